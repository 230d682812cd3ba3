// Small behaviours that a layout can give to any element.

#include "core/services/scene_objects.h"
#include "core/services/sound.h"
#include "core/state/game_data.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/slider.h"

namespace {

/// Shows `childObj` while the pointer rests on the element; on a touch screen, from one tap to the next.
class HoverTip : public engine::Component {
public:
    void pointIn() {
        if (object().parent().name() == "control")
            ClickEffectManagerClass::paopaoClickEffect();
        if (delay)
            run(delayDisplay());
        else
            childObj.show();
    }

    void pointOut() {
        engine::stopRoutines(object());
        childObj.hide();
    }

    void clickSwitch() { childObj.shown() ? pointOut() : pointIn(); }

private:
    void onClose() override { childObj.hide(); }

    engine::Routine delayDisplay() {
        co_await engine::seconds(0.8f);
        childObj.show();
    }

    engine::Object childObj = ref("childObj");
    bool delay = parameter("delay") == "true";
};

/// Makes a tip's background tall enough for the text that it first shows.
class TipBox : public engine::Component {
    static constexpr float margin = 20;

    engine::Object TipsBg = find("tipsBg");
    engine::Object TipsText = find("tipsBg/tipsText");

    void onSceneStart() override {
        auto& background = TipsBg.get<engine::Box>();
        const float needed = std::trunc(TipsText.get<engine::Box>().size().y) + margin;
        if (std::trunc(background.size().y) < needed)
            background.setHeight(needed);
    }
};

/// A label that can be seen only while the game is paused.
class PauseTip : public engine::Component {
    void onFrame() override { setTextColor(object(), {1, 0, 0, game().gamePause ? 1.0f : 0.0f}); }
};

void stepSliderBeside(engine::Object button, float step) {
    for (const engine::Object sibling : button.layoutParent().children())
        if (auto* slider = sibling.tryGet<engine::Slider>())
            slider->setValue(slider->value() + step);
}

const engine::Registration<HoverTip> hoverTip{
    "mouseOverTipsClass",
    {{"pointIn", &HoverTip::pointIn}, {"pointOut", &HoverTip::pointOut}, {"clickSwitch", &HoverTip::clickSwitch}}};
const engine::Registration<TipBox> tipBox{"TipsClass"};
const engine::Registration<PauseTip> pauseTip{"PauseTipClass"};
const engine::GlobalHandlers handlers{
    {"plusButtonClass::clickPlusButton", +[](engine::Object button) { stepSliderBeside(button, 1); }},
    {"plusButtonClass::clickMinusButton", +[](engine::Object button) { stepSliderBeside(button, -1); }}};

} // namespace
