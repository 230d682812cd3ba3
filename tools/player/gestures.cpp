// What the player's hands do. Everything here reaches the game as input events.
#include "player/player.h"

#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/plane.h"
#include "engine/platform/input.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "player/paths.h"
#include "player/reach.h"
#include "travel/map/map_taps.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <ranges>

using namespace engine;
using play::exactPath;
using play::Failure;

namespace {

/// A drag or a pinch is spread over this many frames.
constexpr int strokeFrames = 10;

template <class Kind>
Kind& widgetOf(Object object, std::string_view kind) {
    if (auto* widget = object.tryGet<Kind>())
        return *widget;
    throw Failure("{} is not {}.", exactPath(object), kind);
}

bool hangsOnSomethingTapped(Object object) {
    for (Object above = object.parent(); above; above = above.parent())
        if (above.tryGet<Collider>() != nullptr)
            return true;
    return false;
}

Vec2 middleOf(Object object) {
    const std::vector<Vec2> corners = object.get<Collider>().worldShape().corners;
    return std::accumulate(corners.begin(), corners.end(), Vec2{}) / static_cast<float>(corners.size());
}

/// The points of the map where a player would tap a thing, the middle first. What hangs on another is small, and is
/// tapped in its middle alone; anything else may be tapped wherever it shows.
std::vector<Vec2> pointsToTap(Object object) {
    const Vec2 middle = middleOf(object);
    std::vector<Vec2> points{middle};
    if (hangsOnSomethingTapped(object))
        return points;
    const Collider::Shape shape = object.get<Collider>().worldShape();
    const Rect around = grown(rectHolding(shape.corners), shape.radius);
    constexpr std::array steps{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float across : steps)
        for (const float up : steps)
            points.push_back({around.x + around.width * across, around.y + around.height * up});
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return distance(point, middle); });
    return points;
}

/// Of the things on the map that a path fits, the one that the map's mode taps: a city or its copy, which share a name
/// and a place, or else the last, which lies on top.
Object tappedAmong(const std::vector<Object>& objects) {
    const auto tappable = [](Object object) { return object.tryGet<Collider>() != nullptr; };
    const auto city =
        std::ranges::find_if(objects, [&](Object object) { return tappable(object) && clickMain::takesTap(object); });
    if (city != objects.end())
        return *city;
    for (const Object object : objects | std::views::reverse)
        if (tappable(object))
            return object;
    throw Failure("There is no collider to tap on:{}", play::listPaths(objects));
}

/// What a tap at that point of the map reaches in place of `object`, if anything, in the map's order: what hangs on a
/// thing that is tapped, as a city's move button does, lies over the whole map; then comes the nearest city of those
/// that the map's mode taps, before a rival's flag. A city's namesake in the same place is the same to the map.
Object takerInstead(Object object, Vec2 point) {
    const std::vector<Object> hits = collidersAt(point);
    if (std::ranges::find(hits, object) == hits.end())
        return object; // The point lies outside it.
    const auto over =
        std::ranges::find_if(hits, [&](Object hit) { return hangsOnSomethingTapped(hit) && !hit.isWithin(object); });
    if (over != hits.end() || hangsOnSomethingTapped(object))
        return over == hits.end() ? Object{} : *over;
    const auto city = std::ranges::find_if(hits, clickMain::takesTap);
    const bool same = city == hits.end() || city->name() == object.name();
    return same ? Object{} : *city;
}

Camera& mapCamera() {
    if (Camera* camera = Camera::main())
        return *camera;
    throw Failure("The scene \"{}\" has no map to tap.", sceneName());
}

bool isOnScreen(Vec2 pixel) {
    return Rect{0, 0, screen::size().x, screen::size().y}.contains(pixel);
}

void lookAt(Vec2 point) {
    const Object eye = mapCamera().object();
    eye.setPosition({point.x, point.y, eye.position().z});
}

/// A pixel where a tap reaches `object`: its middle, or else another point of it that is in the open.
Vec2 pixelToTap(Object object) {
    std::string covered;
    for (const Vec2 at : pointsToTap(object)) {
        const Vec2 pixel = mapCamera().worldToScreen(at);
        const Object cover = isOnScreen(pixel) ? topmostAt(pixel) : Object{};
        const Object taker = cover ? cover : takerInstead(object, at);
        if (!isOnScreen(pixel) || taker == object)
            continue;
        if (!taker)
            return pixel;
        if (covered.empty())
            covered = exactPath(taker);
    }
    throw Failure("Cannot tap {}: it is covered by {}.", exactPath(object),
                  covered.empty() ? "the edge of the screen" : covered);
}

/// Where `object` lies, and each thing that hangs on another, as a move button does: on the screen, or in the world
/// while the camera follows the running caravan, as the map then never stands still.
std::vector<Rect> placesAround(Object object) {
    const bool following = session().map.followPlayer && !game().gamePause;
    const WorldView view = mapCamera().view();
    const auto placeOf = [&](Object thing) {
        const Rect area = rectHolding(thing.get<Collider>().worldShape().corners);
        return following ? area : view.toScreen(area);
    };
    std::vector<Rect> places{placeOf(object)};
    for (const auto& [serial, collider] : Collider::active())
        if (hangsOnSomethingTapped(collider->object()))
            places.push_back(placeOf(collider->object()));
    return places;
}

std::vector<input::Key> parseChord(std::string_view chord) {
    std::vector<input::Key> keys;
    for (const auto part : chord | std::views::split('+')) {
        const auto key = input::keyNamed({part.begin(), part.end()});
        if (!key)
            throw Failure("There is no key \"{}\". Names are like a, 7, keypad7, plus, space, enter, control+v.",
                          chord);
        keys.push_back(*key);
    }
    return keys;
}

} // namespace

void Player::deliverInput() {
    do
        frames();
    while (input::hasQueuedEvents());
}

void Player::movePointer(Vec2 pixel) {
    pointer_ = pixel;
    if (!isPhone())
        input::post(input::MouseMove{pixel});
    else if (pointerDown_)
        input::post(input::Touch{0, pixel, input::TouchPhase::moved});
    deliverInput();
}

void Player::setPointerDown(bool down) {
    pointerDown_ = down;
    if (isPhone())
        input::post(input::Touch{0, pointer_, down ? input::TouchPhase::began : input::TouchPhase::ended});
    else
        input::post(input::MouseButtonChange{input::MouseButton::left, down, pointer_});
    deliverInput();
}

void Player::approach(Object object, std::string_view verb, bool toClick) {
    const std::string path = exactPath(object);
    const auto aim = [&] {
        if (!object)
            throw Failure("Cannot {} {}: it went away as the pointer came.", verb, path);
        if (const auto obstacle = play::obstacleTo(object, toClick ? play::Intent::click : play::Intent::point))
            throw Failure("Cannot {} {}: {}.", verb, path, *obstacle);
        scrollIntoView(object);
        return play::aimAt(object);
    };
    movePointer(aim());
    // That took a frame, in which it may have moved or something may have come over it.
    pointer_ = aim();
}

void Player::click(const Target& target) {
    press(target);
    release();
}

void Player::press(const Target& target) {
    approach(find(target), "click", true);
    setPointerDown(true);
}

void Player::release() {
    setPointerDown(false);
}

void Player::clickCaption(std::string_view caption) {
    clickCaption(caption, sceneRoot());
}

void Player::clickCaption(std::string_view caption, const Target& within) {
    click(play::controlCaptioned(caption, find(within)));
}

void Player::clickAt(Vec2 pixel) {
    hoverAt(pixel);
    setPointerDown(true);
    release();
}

void Player::hover(const Target& target) {
    approach(find(target), "point at", false);
}

void Player::hoverAt(Vec2 pixel) {
    if (!isOnScreen(pixel))
        throw Failure("({:.0f}, {:.0f}) is off the screen.", pixel.x, pixel.y);
    movePointer(pixel);
}

void Player::rightClick() {
    for (const bool down : {true, false})
        input::post(input::MouseButtonChange{input::MouseButton::right, down, pointer_});
    deliverInput();
}

void Player::back() {
    std::vector<Object> buttons = findAll("backButton");
    std::erase_if(buttons, [&](Object button) { return !canClick(button); });
    if (buttons.empty())
        rightClick();
    else
        click(buttons.back());
}

void Player::tap(const Target& target) {
    const Object object = tappedAmong(target.all());
    const std::string path = exactPath(object);
    const Vec2 point = middleOf(object);
    const auto pixel = [&] { return mapCamera().worldToScreen(point); };
    // The camera goes to a city as the player would pan there. What hangs on a city, as its move button does, takes its
    // place by the view, so it is tapped where it stands or not at all.
    const bool hangsOnAnother = hangsOnSomethingTapped(object);
    if (hangsOnAnother && !isOnScreen(pixel()))
        throw Failure("Cannot tap {}: it is off the screen.", path);
    if (!hangsOnAnother && (!isOnScreen(pixel()) || isOverInterface(pixel()))) {
        lookAt(point);
        frames(); // The game may pull the camera back within its bounds.
    }
    if (!isOnScreen(pixel()))
        throw Failure("Cannot tap {}: the camera does not stay where it can be seen.", path);
    // The map may still be moving, as while a move button pops up or the map glides to show one: the tap is judged
    // again, in the frame that the pointer takes to come or else in the next, until nothing moved in that frame.
    const int longestWait = static_cast<int>(patience) * framesPerSecond;
    for (int waited = 0;; ++waited) {
        const std::vector<Rect> before = placesAround(object);
        std::optional<Failure> refusal;
        try {
            hoverAt(pixelToTap(object));
        } catch (const Failure& failure) {
            refusal = failure;
            frames();
        }
        if (placesAround(object) == before) {
            if (refusal)
                throw *refusal;
            break;
        }
        if (waited == longestWait)
            throw Failure("Cannot tap {}: the map does not stand still.", path);
    }
    setPointerDown(true);
    release();
}

void Player::slide(const Target& slider, float value) {
    const Object object = find(slider);
    const Slider& widget = widgetOf<Slider>(object, "a slider");
    if (!(value >= widget.min() && value <= widget.max()))
        throw Failure("Cannot slide {} to {}: it runs from {} to {}.", exactPath(object), value, widget.min(),
                      widget.max());
    approach(object, "slide", true);
    // No frame may pass between aiming and pressing: the window may still be growing.
    pointer_ = widget.pixelOf(value);
    setPointerDown(true);
    release();
}

void Player::choose(const Target& dropdown, int option) {
    const Object object = find(dropdown);
    const auto count = std::ssize(widgetOf<Dropdown>(object, "a dropdown").options());
    if (option < 0 || option >= count)
        throw Failure("Cannot choose option {} of {}: it has {}.", option, exactPath(object), count);
    click(object);
    click(object[fmt::format("List/Options/Viewport/Content/{}", option)]);
}

void Player::drag(const Target& target, Vec2 pixels) {
    approach(find(target), "drag", false);
    dragAt(pointer_, pointer_ + pixels);
}

void Player::dragAt(Vec2 from, Vec2 to) {
    hoverAt(from);
    setPointerDown(true);
    for (int frame = 1; frame <= strokeFrames; ++frame)
        movePointer(mix(from, to, static_cast<float>(frame) / strokeFrames));
    release();
}

void Player::wheel(float notches) {
    input::post(input::WheelTurn{notches});
    deliverInput();
}

void Player::pinch(float from, float to) {
    const auto placeFingers = [&](float apart, input::TouchPhase phase) {
        input::post(input::Touch{0, screen::size() / 2 - Vec2{apart / 2, 0}, phase});
        input::post(input::Touch{1, screen::size() / 2 + Vec2{apart / 2, 0}, phase});
        deliverInput();
    };
    placeFingers(from, input::TouchPhase::began);
    for (int frame = 1; frame <= strokeFrames; ++frame)
        placeFingers(mix(from, to, static_cast<float>(frame) / strokeFrames), input::TouchPhase::moved);
    placeFingers(to, input::TouchPhase::ended);
}

void Player::key(std::string_view name, float secondsHeld) {
    const std::vector<input::Key> keys = parseChord(name);
    for (const input::Key pressed : keys)
        input::post(input::KeyChange{pressed, true});
    deliverInput();
    if (secondsHeld > 0)
        seconds(secondsHeld);
    for (const input::Key released : keys | std::views::reverse)
        input::post(input::KeyChange{released, false});
    deliverInput();
}

void Player::type(std::string_view text) {
    if (!isTyping())
        throw Failure("Cannot type \"{}\": no field is being edited. Click one first.", text);
    input::post(input::TextTyped{std::string(text)});
    deliverInput();
}

void Player::closeWindow() {
    input::post(input::CloseRequest{});
    deliverInput();
}

void Player::fillIn(const Target& field, std::string_view text) {
    const Object object = find(field);
    const std::size_t longestCount = widgetOf<InputField>(object, "an input field").text().size();
    click(object);
    key("end");
    // Bounded, because a window may put a text back as soon as its field is empty.
    for (std::size_t i = 0; i < longestCount && !play::textOf(object).empty(); ++i)
        key("backspace");
    type(text);
}
