/*
 * Plays a wedding as one chained animation: the two figures walk in together for half a second,
 * the background changes size eight times for 0.15 seconds each, and `endFunc` runs at the end,
 * 1.7 seconds in. The game is paused before the chain is built.
 */
#include "core/rules/run_state.h"
#include "core/services/sound.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"

namespace marryWindowClass {
namespace {

// Only x is chosen; the figure keeps the height it has when the tween is made, and z becomes 0.
engine::Tween walk(engine::Object figure, float x, float seconds) {
    return engine::moveLocalTo(figure, {x, figure.localPosition().y, 0}, seconds);
}

/// Bride and groom step together under the sign of double happiness.
class Window : public engine::Component {
    void onOpen() override {
        setImage(marryBg, ReturnResource::letteredImage("icon/marry/marryBg"));
        controlButtonClass::pauseGame();
        EffectManagerClass::marryEffect();

        const engine::Sequence ceremony(object());
        ceremony.append(walk(man, -83, 0.5f)).join(walk(woman, 97, 0.5f));
        for (const float scale : {1.1f, 1.0f, 0.9f, 1.0f, 1.1f, 1.0f, 0.9f, 1.0f})
            ceremony.append(engine::scaleTo(marryBg, scale, 0.15f));
        ceremony.call([this] { endFunc(); });
    }

    void endFunc() {
        object().hide();
        walk(man, -280, 0.5f);
        walk(woman, 280, 0.75f);
    }

    engine::Object marryBg = ref("marryBg");
    engine::Object man = ref("man");
    engine::Object woman = ref("woman");
};

const engine::Registration<Window> registration{"marryWindowClass"};

} // namespace
} // namespace marryWindowClass
