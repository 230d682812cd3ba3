/*
 * Shows the envoy and the city slots that are open for aid, and lets the player fill or clear a
 * slot. onOpen() builds it all from the game data, and each line's buttons remember the index of
 * their slot. Clearing happens here and redraws the window, while choosing a city hands the index
 * to the map through the session.
 */
#include "core/rules/city_data.h"
#include "core/rules/header.h"
#include "core/rules/people_data.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/techs.h"

#include <ranges>

using engine::Object;

namespace ShanghaoYuanzhuWindowClass {
namespace {

/// The record is empty if the envoy has died or left since the window was opened.
void showEnvoy(Object panel, const Record& envoy) {
    panel["profile"].setShown(!envoy.empty());
    if (!envoy.empty())
        DisplayProfile::display(panel, envoy);
    setText(panel["NameLabel"], envoy.empty() ? trans("无") : GetPeopleData::NameWithColor(envoy, true));

    // These figures are filled in without an envoy as well, so the getters are also called with an
    // empty record.
    setText(panel["Meili/Text"], GetPeopleData::Meili(envoy));
    setText(panel["Meili/Hint"], trans("每{Value}点魅力可以开启一个城市栏位，最多{Max}个栏位",
                                       {{"Value", EveryYuanzhuByMeili}, {"Max", YuanzhuMax}}));
    setText(panel["Shangxue/Text"], GetPeopleData::Shangxue(envoy));
    setText(panel["Shangxue/Hint"],
            trans("每个城市每个月增加{Value}%的援助进度，每100%进度城市贡献+{Value2}",
                  {{"Value", monthlyProgress()}, {"Value2", GetFirmTech::currentEffect(ShanghaoKejiEnum::Yuanzhuli)}}));
}

/// The envoy, and one line for each city that they can aid.
class Window : public engine::Component {
    void onOpen() override {
        setText(find("Top/TotalCost"), trans("<b>每月总成本：</b>{Money}文",
                                             {{"Money", toolClass::returnShortMoney(RetuanTotalCostMonth())}}));
        showEnvoy(find("Top/Shizhe"), GetFirmData::officer(choosePeopleTypeEnum::Shizhe));
        // The number of open slots sets the number of lines, and fillLine() uses the same index
        // into YuanzhuData, which must have at least that many entries.
        const std::size_t openSlots = YuanzhuCityList().size();
        noneLabel.setShown(openSlots == 0);
        rebuildList(Content, returnPrefeb::linePrefeb("YuanzhuLine"), std::views::iota(std::size_t{0}, openSlots),
                    [this](Object line, std::size_t index) { fillLine(line, index); });
    }

    void fillLine(Object line, std::size_t index) {
        const YuanzhuDataClass& slot = game().YuanzhuData.at(index);
        setTextTrans(line["CityName/Text"], slot.CityName);
        // "none" marks a slot without a city, so its contribution is written as 0 without a
        // lookup.
        setText(line["GongxianValue/Text"], slot.CityName == "none" ? 0 : GetCityData::GongxianByName(slot.CityName));
        line["Progress/Bar"].get<engine::Slider>().setValue(slot.Progress);
        setText(line["Progress/Text"], numberText(toInt(slot.Progress)) + "%");
        setText(line["Cost/Text"], moneyText(YuanzhuCostMonth(slot.CityName)));
        // The handlers keep the index, not the slot reference, and look the slot up again when
        // clicked.
        onClick(line["Caozuo/blueButton"], [this, index] { chooseCity(index); });
        onClick(line["Caozuo/redButton"], [this, index] { stopAid(index); });
    }

    void chooseCity(std::size_t index) const {
        // The map flags and the slot index are set before the window opens, so they are in place
        // for whatever reads them from then on.
        session().map.IsYuanzhu = true;
        session().map.IsShanghaoView = false;
        session().firm.SelectIndex = static_cast<int>(index);
        windowManagerClass::openNewWindow(object(), windowName::emptyWindow);
    }

    void stopAid(std::size_t index) const {
        // The slot is cleared before the redraw, which would otherwise show the city again.
        game().YuanzhuData.at(index).RemoveCityName();
        redraw();
        UIClass::RefreshUITopRight();
    }

    Object Content = ref("Content");
    Object noneLabel = ref("noneLabel");
};

const engine::Registration<Window> registration{"ShanghaoYuanzhuWindowClass"};

} // namespace
} // namespace ShanghaoYuanzhuWindowClass
