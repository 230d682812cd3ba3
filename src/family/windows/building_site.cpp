/*
 * Compares the money and materials at hand with what the next building step needs, and runs the
 * panel that deposits a material. `showNeeds()` colours the figures and sets `allowBuild` by the
 * same tests. A deposit goes from `openComfirmInputWindow()`, which remembers the material and
 * sets the slider's range, to `okButton()`, which reads both back.
 */
#include "family/windows/building_site.h"

#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "family/rules/mansion.h"
#include "market/windows/where_to_buy_window.h"

#include <fmt/format.h>

using namespace homeDataClass;

namespace {

void showStanding(engine::Object label, std::string_view text, bool suffices) {
    setText(label, text);
    setTextColor(label, suffices ? ColorClass::HealthyGreen : ColorClass::DeepRed);
}

} // namespace

bool BuildingSite::moneyIsShort() {
    // Having exactly the price is enough.
    return game().money < static_cast<float>(nextStep().money);
}

void BuildingSite::showNeeds() {
    const Need need = nextStep();
    // Money and both materials must suffice: if material 1 is complete and material 2 lacks 3
    // units, `allowBuild` is false.
    allowBuild = !moneyIsShort() && stillMissing(1) < 1 && stillMissing(2) < 1;
    showStanding(moneyLabel, toolClass::returnShortMoney(need.money), !moneyIsShort());
    // Materials are numbered from 1, so the index goes up before its first use in the loop.
    int index = 0;
    for (const engine::Object line : materials) {
        ++index;
        setImage(line["icon"], ReturnResource::returnGoodIcon(need.material(index)));
        setTextTrans(line["name"], need.material(index));
        showStanding(line["count"], fmt::format("{0}/{1}", deposited(index), need.units), stillMissing(index) < 1);
        // Cast before dividing: 30 of 120 units gives 0.25, where whole numbers would give 0.
        line["progress"].get<engine::Slider>().setValue(static_cast<float>(deposited(index)) /
                                                        static_cast<float>(need.units));
    }
}

void BuildingSite::openComfirmInputWindow(int index) {
    const int most = mostToDeposit(index);
    // Tested before the stock, so a material that is already complete is reported as enough even
    // when none is at hand.
    if (stillMissing(index) < 1)
        return showAlert("该材料已足够");
    if (most < 1)
        return showAlert("没有该材料");

    // Kept for `okButton()`, which gets no index of its own.
    inputGoodIndex = index;
    const std::string_view inputGoodName = nextStep().material(index);
    setImage(dealWindow["goodIcon"], ReturnResource::returnGoodIcon(inputGoodName));
    setText(dealWindow["titleLabel"], trans("要投入的{Something}数量", {{"Something", trans(inputGoodName)}}));
    setText(dealWindow["maxLabel"], most);
    auto& slider = dealWindow["Slider"].get<engine::Slider>();
    slider.setRange(0, static_cast<float>(most));
    slider.setValue(0);
    sliderChange();
    windowManagerClass::onlyOpenNewWindow(dealWindow);
}

void BuildingSite::sliderChange() {
    setText(dealWindow["countLabel"], chosenAmount());
}

void BuildingSite::okButton() {
    deposit(inputGoodIndex, chosenAmount());
    backButtonClass::backButtonStatic();
}

void BuildingSite::queryMaterial(int index) {
    whereBuyWinClass::showWhereToBuy({std::string(nextStep().material(index))});
}

int BuildingSite::chosenAmount() const {
    return toInt(dealWindow["Slider"].get<engine::Slider>().value());
}
