#include "travel/map/move_button.h"

#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "engine/platform/platform.h"
#include "engine/scene/tween.h"
#include "engine/world/camera.h"
#include "travel/rules/journey.h"
#include "travel/rules/move_speed.h"

namespace moveToButtonClass {
namespace {

/// Pops up over a city and says how many days away it is.
class Button : public engine::Component {
    void onCreate() override {
        constexpr float popSeconds = 0.15f;
        engine::moveLocalTo(object(), {0, 1.5f, 0}, popSeconds);
        engine::scaleTo(object(), steadyScale(), popSeconds).onComplete([this] { scaleUpdate = true; });
        calMovePathPre();
    }

    void onFrame() override {
        if (game().canMove && !game().gamePause && totalDistance > 0 && updateCount % engine::framesPerSecond == 0) {
            calMovePathPre();
            updateCount = 0;
        }
        ++updateCount;
        if (scaleUpdate)
            object().setScale(steadyScale());
    }

    /// Keeps its size on the screen as the map zooms out.
    static float steadyScale() {
        const float cameraStdSize = engine::isDesktop() ? 13 : 10;
        return std::max(1.0f, engine::Camera::main()->size() / cameraStdSize);
    }

    void calMovePathPre() {
        const std::string& city = object().parent().parent().name();
        totalDistance = 0;
        if (city == game().playerInCity)
            return setTextTrans(find("dayText"), "你正在*n当前城市");
        totalDistance = estimatedDistance(city);
        const std::string days = std::to_string(travelDays(totalDistance)) + LanguageData::blankTrans() + trans("天");
        setText(find("dayText"), days);
        setText(find("dayTextBottom"), days);
    }

    float totalDistance = 0;
    int updateCount = 0;
    bool scaleUpdate = false;
};

const engine::Registration<Button> registration{"moveToButtonClass"};

} // namespace
} // namespace moveToButtonClass

void clickMain::addMoveButton(engine::Object node) {
    // One that was removed in this frame is still there to be found.
    if (const engine::Object present = node.tryFind("Canvas/MoveButton"); !present || present.doomed())
        engine::objectTemplate("Prefeb/cityNodePerfeb/MoveButton").instantiate(node["Canvas"]);
}

void clickCity::cleanMoveButton() {
    if (const engine::Object node = std::exchange(cityHaveMoveButton, {}))
        toolClass::destoryMoveButton(node);
}

void clickCity::CleanAllMoveButton() {
    for (const engine::Object node : engine::findInScene("bigMap/cityFatherNode").children())
        toolClass::destoryMoveButton(node);
}
