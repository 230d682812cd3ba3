/*
 * Shows one rival firm: its flag and portrait, the cargo it carries and the city it is heading
 * for. open() hands the rival's id to the window as args, and onOpen() looks up the record in the
 * game state and passes its parts to the drawing methods. The firm's finances are written to the
 * log and not shown.
 */
#include "firm/map/rival_window.h"

#include "core/state/records/rival.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "firm/rules/firm_data.h"
#include "travel/map/camera.h"

#include <fmt/format.h>

using engine::Object;

namespace EnemyInfoWindowClass {
namespace {

// Both money figures are shortened for reading, the others are printed as they are stored, and the
// branches are given as the size of the city list.
void logStanding(const std::string& EnemyFirmName, const Record& firm) {
    engine::logInfo(fmt::format(
        "{0}现金为{1} 总资产为{2}  掌控力为{3} 商号个数为{4} 载重上限为{5} 总贡献为{6}", // not a key
        firmTool::FirmNameTrans(EnemyFirmName), toolClass::returnShortMoney(firm.get(rival::Money)),
        toolClass::returnShortMoney(firm.get(rival::TotalMoeny)), firm.get(rival::Zhangkongli),
        firm.get(rival::HaveFirmCityList).size(), firm.get(rival::LoadMax), firm.get(rival::TotalGongxian)));
}

/// A rival's owner, what the caravan carries and where it is bound.
class Window : public engine::Component {
public:
    // onOpen() reads this, so it must be filled before the window is drawn; open() passes it
    // through openWith().
    EnemyArgs args;

private:
    void onOpen() override {
        const std::string& EnemyFirmName = args.EnemyFirmName;
        const Record firm = game().EnemyData.at(EnemyFirmName);
        // The id is more than a lookup key: it also selects the flag and names the portrait under
        // "people/", so a new rival needs images to match.
        setImage(find("Bg/Flag"), ReturnResource::enemyFlag(EnemyFirmName));
        setText(find("Bg/Flag/Text"), firmTool::FirmNameTrans(EnemyFirmName));
        setImage(find("Bg/People"), ReturnResource::returnImage("people/" + EnemyFirmName));
        showCargo(firm.get(rival::GoodData));
        showDestination(firm.get(rival::TargetCity));
        logStanding(EnemyFirmName, firm);
    }

    void showCargo(const StringIntMap& cargo) const {
        // Set either way on each drawing, so the label goes away again when the next rival shown
        // has cargo.
        find("Bg/Good/emptyLabel").setShown(cargo.empty());
        rebuildList(find("Bg/Good/Content"), returnPrefeb::linePrefeb("GoodIconNumLine"), cargo,
                    [](Object line, const auto& lot) {
                        setImage(line["Icon"], ReturnResource::returnGoodIcon(lot.first));
                        setTextTrans(line["Name"], lot.first);
                        setText(line["Text"], lot.second);
                    });
    }

    void showDestination(const std::string& cityName) const {
        const Object line = find("Bg/Target/Content/Line");
        setTextTrans(line["Text"], cityName);
        // The city name "none" means no destination. The text is still shown, but the icon is
        // disabled so that the camera is not sent to a city of that name.
        setInteractable(line["Icon"], cityName != "none");
        onClick(line["Icon"], [cityName] {
            // The window is closed before the camera moves. The city name is captured by copy, as
            // the parameter is a reference that ends with this call.
            closeButtonClass::closeButtonFuncStatic();
            cameraControl::CameraMoveToCity(cityName);
        });
    }
};

const engine::Registration<Window> registration{"EnemyInfoWindowClass"};

} // namespace

void open(const EnemyArgs& args) {
    windowManagerClass::openWith<Window>(windowName::EnemyInfoWindow, args);
}

} // namespace EnemyInfoWindowClass
