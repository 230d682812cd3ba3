#include "travel/map/camera.h"

#include "core/rules/run_state.h"
#include "core/services/sound.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/interface.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "travel/map/map_taps.h"
#include "travel/map/move_button.h"
#include "travel/map/world_map.h"
#include "travel/rules/journey.h"
#include "travel/rules/routes.h"

#include <algorithm>

namespace input = engine::input;
using engine::Camera;
using engine::Vec2;
using engine::Vec3;

bool KeyBoardCheck::IsAnyMovementKeyPressed() {
    using enum input::Key;
    return std::ranges::any_of(std::array{w, a, s, d, up, down, left, right},
                               [](input::Key key) { return input::isHeld(key); });
}

namespace cameraControl {
namespace {

// Sizes are half the height of the view, in map units.
constexpr float minSize = 10;
constexpr float maxSize = 32;
constexpr float zoomSpeed = 0.8f;
constexpr float cameraStdSize = 12;
constexpr float desktopSize = 16;
constexpr float fuNameCanvasViewSize = 12;

constexpr float depth = -100;
constexpr float glideSeconds = 0.75f;

Vec3 withinBounds(float x, float y) {
    return {std::clamp(x, -session().map.cameraMaxX, session().map.cameraMaxX),
            std::clamp(y, -session().map.cameraMaxY, session().map.cameraMaxY), depth};
}

Vec3 overCaravan() {
    const Vec3 caravan = playerMoveClass::caravanPosition();
    return {caravan.x, caravan.y, depth};
}

void tap(Vec2 pixel) {
    if (const auto hits = engine::collidersAt(Camera::main()->screenToWorld(pixel)); !hits.empty())
        clickMain::clickMainFunc(hits);
    else
        clickCity::cleanMoveButton();
}

/// Everything that the player does to the view of the map. Panning sets the camera's velocity.
class Control : public engine::Component {
    void onSceneStart() override {
        camera().setSize(engine::isDesktop() ? desktopSize : cameraStdSize);
        engine::screen::setKeepAwake(true);
        cameraMoveMax();
    }

    void onDestroy() override { engine::screen::setKeepAwake(false); }

    void onFrame() override {
        if (session().map.followPlayer && !game().gamePause)
            CameraTweenMove(overCaravan().x, overCaravan().y, 0);
        notePress();
        // The question whether to quit answers the right button itself.
        if (input::wasPressed(input::MouseButton::right) && session().map.touchMode != TouchMode::message &&
            session().map.touchMode != TouchMode::overlay && !isWindowOpen(windowName::quitWindow))
            backButtonClass::backButtonStatic();
        else
            takeInput();
        // Wherever the button came up, and even where the map never saw it come up, the drag is over.
        if (pressOnMap && !input::isHeld(input::MouseButton::left))
            endMouseDrag();
        if (fingerOnMap && input::touches().empty())
            endFingerDrag();
        pinching = pinching && !input::touches().empty();
    }

    /// Where a press lands makes it the map's or not, even while the map takes no input for a moment, as just after a
    /// control was clicked; it drags once the map takes input again.
    void notePress() {
        if (input::wasPressed(input::MouseButton::left))
            pressOnMap = !engine::isWidgetSelected();
        const auto fingers = input::touches();
        if (fingers.size() == 1 && fingers[0].phase == input::TouchPhase::began) {
            startPos = fingers[0].position;
            direction = {};
            directionChosen = false;
            fingerOnMap = !engine::isWidgetSelected();
        }
    }

    void takeInput() {
        const auto fingers = input::touches();
        if (input::wasReleased(input::MouseButton::left) && fingers.empty())
            ClickEffectManagerClass::clickEffect();

        if (session().map.touchMode == TouchMode::window || session().map.touchMode == TouchMode::message)
            stopPanning();
        else if (fingers.empty())
            followMouseAndKeys();
        else if (fingers.size() == 1)
            std::exchange(pinching, false) ? dragOnAfterPinch(fingers[0]) : touchDrag(fingers[0]);
        else if (fingers.size() == 2)
            fingerZoom(fingers[0], fingers[1]);
    }

    void followMouseAndKeys() {
        if (!windowManagerClass::windowFatherNode().active())
            keyboardCheck();
        mouseDrag();
        if (session().map.inPCSideWindow)
            return cameraMoveMax();
        mouseScorllZoom();
    }

    static void keyboardCheck() { KeyBoardCheck::IsAnyMovementKeyPressed() ? panWithKeys() : stopPanning(); }

    void mouseScorllZoom() {
        if (input::wheel() != 0)
            zoom(input::wheel() < 0);
        cameraMoveMax();
        bigMap::showProvinceNames(camera().size() >= fuNameCanvasViewSize);
    }

    void zoom(bool out) {
        const float size = camera().size();
        if (out && size + zoomSpeed <= maxSize && size < bigMap::bigMapSize.y / 2)
            camera().setSize(size + zoomSpeed);
        else if (!out && size - zoomSpeed >= minSize)
            camera().setSize(size - zoomSpeed);
    }

    /// Only a press on the open map drags it, and only its release there is a tap.
    void mouseDrag() {
        using enum input::MouseButton;
        if (input::wasPressed(left)) {
            resetMousePosLast();
            directionChosen = false;
        }
        if (pressOnMap && input::isHeld(left))
            dragTo({input::mousePosition().x, input::mousePosition().y});
        if (input::wasReleased(left) && pressOnMap && !directionChosen && !engine::isWidgetSelected())
            tap(input::mousePosition());
        if (input::wasReleased(left))
            endMouseDrag();
        else if (input::wasReleased(right) || input::wasReleased(middle))
            dragAfresh(); // The left button, still down, drags on from where the pointer is.
    }

    void endMouseDrag() {
        pressOnMap = false;
        dragAfresh();
    }

    void dragAfresh() {
        resetMousePosLast();
        directionChosen = false;
        stopPanning();
    }

    void dragTo(Vec3 mousePos) {
        constexpr float leastDrag = 0.1f;
        if (session().map.mousePosLast == Vec3{})
            session().map.mousePosLast = mousePos;
        const Vec2 moved = (mousePos - session().map.mousePosLast).xy();
        if (moved.length() <= leastDrag) {
            // Under an overlay nothing else would stop the map while the mouse rests.
            if (!KeyBoardCheck::IsAnyMovementKeyPressed())
                stopPanning();
            return;
        }
        directionChosen = true;
        session().map.followPlayer = false;
        camera().setVelocity(notOutOfBounds(-moved * (CoverClass::sysData.mouseDragSpeed * camera().size() / 10)));
        cameraMoveMax();
        session().map.mousePosLast = mousePos;
    }

    Vec2 notOutOfBounds(Vec2 velocity) const {
        const auto along = [](float speed, float at, float bound) {
            return (speed > 0 && at >= bound) || (speed < 0 && at <= -bound) ? 0 : speed;
        };
        const Vec3 at = object().position();
        return {along(velocity.x, at.x, session().map.cameraMaxX), along(velocity.y, at.y, session().map.cameraMaxY)};
    }

    /// As with the mouse, only a finger that came down on the open map drags it.
    void touchDrag(const input::Touch& finger) {
        if (finger.phase == input::TouchPhase::moved && fingerOnMap) {
            direction = finger.position - std::exchange(startPos, finger.position);
            directionChosen = directionChosen || direction != Vec2{};
            session().map.followPlayer = session().map.followPlayer && direction == Vec2{};
        } else if (finger.phase == input::TouchPhase::ended || finger.phase == input::TouchPhase::cancelled) {
            if (finger.phase == input::TouchPhase::ended && fingerOnMap && !directionChosen &&
                !engine::isWidgetSelected())
                tap(finger.position);
            endFingerDrag();
        }
        camera().setVelocity(-direction * CoverClass::sysData.mouseDragSpeed * camera().size() / 30);
        cameraMoveMax();
    }

    void endFingerDrag() {
        fingerOnMap = false;
        direction = {};
        directionChosen = false;
        stopPanning();
    }

    /// The finger left on the screen drags on from where it is, whenever the fingers came down; its lift is no tap.
    void dragOnAfterPinch(const input::Touch& finger) {
        startPos = finger.position;
        direction = {};
        directionChosen = true;
        fingerOnMap = !engine::isWidgetSelected();
        touchDrag(finger);
    }

    void fingerZoom(const input::Touch& one, const input::Touch& other) {
        pinching = true;
        const auto either = [&](input::TouchPhase phase) { return one.phase == phase || other.phase == phase; };
        const float twoTouchDistanceNew = distance(one.position, other.position);
        if (either(input::TouchPhase::began)) {
            twoTouchDistanceLast = twoTouchDistanceNew;
            return;
        }
        if (either(input::TouchPhase::moved) && twoTouchDistanceNew != twoTouchDistanceLast)
            zoom(twoTouchDistanceNew < std::exchange(twoTouchDistanceLast, twoTouchDistanceNew));
        if (either(input::TouchPhase::ended))
            twoTouchDistanceLast = 0;
    }

    /// Works the bounds out for the present zoom, and keeps the camera within them.
    void cameraMoveMax() const {
        const Vec2 screen = engine::screen::size();
        const float size = camera().size();
        session().map.cameraMaxX = std::max(0.0f, bigMap::bigMapSize.x / 2 - size * (screen.x / screen.y));
        session().map.cameraMaxY = std::max(0.0f, bigMap::bigMapSize.y / 2 - size);
        object().setPosition(withinBounds(object().position().x, object().position().y));
    }

    Camera& camera() const { return object().get<Camera>(); }

    /// The left button went down on the open map, and is still down.
    bool pressOnMap = false;
    /// The same for the one finger on the screen.
    bool fingerOnMap = false;
    /// The press or touch has dragged, so its release is no tap.
    bool directionChosen = false;
    Vec2 startPos;
    Vec2 direction;
    float twoTouchDistanceLast = 0;
    /// Two fingers were on the screen at the last look.
    bool pinching = false;
};

const engine::Registration<Control> registration{"cameraControl"};
const engine::GlobalHandlers handlers{{"cameraControl::followPlayerFunc", followPlayerFunc},
                                      {"cameraControl::findPlayer", findPlayer}};

} // namespace

void CameraTweenMove(float posX, float posY, float time) {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    if (time > 0)
        engine::moveTo(camera->object(), withinBounds(posX, posY), time);
    else
        camera->object().setPosition(withinBounds(posX, posY));
}

void CameraMoveToCity(std::string_view CityName) {
    if (const MapNode* node = findMapNode(CityName))
        CameraTweenMove(node->position.x, node->position.y, glideSeconds);
}

void followPlayerFunc() {
    session().map.followPlayer = !session().map.followPlayer;
    controlButtonClass::lockTouchMode();
}

void findPlayer() {
    engine::moveTo(Camera::main()->object(), overCaravan(), glideSeconds);
    controlButtonClass::lockTouchMode();
}

void centreOnCaravan() {
    if (const Camera* camera = Camera::main())
        camera->object().setPosition(overCaravan());
}

void panWithKeys() {
    Camera::main()->setVelocity(input::movementAxes() * keyBoardMoveSpeed * Camera::main()->size() / 5);
}

void stopPanning() {
    Camera::main()->setVelocity({});
}

} // namespace cameraControl
