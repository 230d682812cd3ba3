#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/interface.h"
#include "engine/ui/placed.h"
#include "engine/ui/widget.h"

#include <chrono>
#include <numbers>
#include <ranges>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

/// A circle is cut from this many bands, whose corners stray from it by under 5% of its radius.
constexpr int bandsPerCircle = 24;

void drawWidgets(DrawList& list, const Placed& placed) {
    for (const Widget* widget : placed.box->widgets())
        widget->draw(list, placed);
}

void drawInCircle(DrawList& list, const Placed& placed, Rect circle) {
    const Vec2 centre = circle.centre();
    const auto angle = [](float band) { return std::numbers::pi_v<float> * band / bandsPerCircle; };
    const auto level = [&](float band) { return std::round(centre.y - std::cos(angle(band)) * circle.height / 2); };
    for (int i = 0; i < bandsPerCircle; ++i) {
        const auto band = static_cast<float>(i);
        const float reach = std::sin(angle(band + 0.5f)) * circle.width / 2;
        const Rect strip{centre.x - reach, level(band), 2 * reach, level(band + 1) - level(band)};
        if (strip.empty())
            continue;
        list.add(PushClip{strip});
        drawWidgets(list, placed);
        list.add(PopClip{});
    }
}

bool showsAnything(const Placed& placed) {
    if (placed.box->widgets().empty() || placed.opacity <= 0)
        return false;
    return placed.onScreen.rotation != 0 || !placed.area().intersection(placed.clip).empty();
}

void drawPlaced(DrawList& list, std::span<const Placed> boxes) {
    std::optional<Rect> clip;
    for (const Placed& placed : boxes) {
        if (!showsAnything(placed))
            continue;
        if (clip != placed.clip) {
            if (clip)
                list.add(PopClip{});
            list.add(PushClip{clip.emplace(placed.clip)});
        }
        if (placed.roundClip)
            drawInCircle(list, placed, *placed.roundClip);
        else
            drawWidgets(list, placed);
    }
    if (clip)
        list.add(PopClip{});
}

/// The hidden windows below `node`, within boxes whether they are shown or not.
void findHiddenWindows(const Node& node, std::vector<Object>& found) {
    for (Node* child : node.children) {
        if (!child->box || child->doomed)
            continue;
        if (child->tag == "window" && !child->shown)
            found.emplace_back(child);
        else
            findHiddenWindows(*child, found);
    }
}

/// The windows of the running scene, and those whose pictures are yet to be read ahead, the first last.
struct WindowsAhead {
    Object scene;
    std::vector<Object> windows;
    std::vector<bool> opened;
    std::vector<Object> left;
};

/// The windows that have been opened in each scene, by the scene's name and their paths.
std::unordered_map<std::string, std::unordered_set<std::string>> openedWindows;

} // namespace

void drawInterface(DrawList& list) {
    drawPlaced(list, placedBoxes());
}

void drawAsShown(DrawList& list, Object hidden) {
    drawPlaced(list, placedAsShown(hidden));
}

bool readWindowsAhead() {
    // A share of the time to spare, so that the next step comes on time.
    constexpr std::chrono::milliseconds share{3};
    static WindowsAhead ahead;
    if (!sceneBeingLoaded().empty())
        return true;
    std::unordered_set<std::string>& opened = openedWindows[sceneName()];
    if (ahead.scene != sceneRoot()) {
        ahead = {sceneRoot(), {}, {}, {}};
        findHiddenWindows(sceneRoot().node(), ahead.windows);
        ahead.opened.assign(ahead.windows.size(), false);
        for (const Object& window : std::views::reverse(ahead.windows))
            if (opened.contains(window.path()))
                ahead.left.push_back(window);
    }
    for (std::size_t index = 0; index < ahead.windows.size(); ++index) {
        if (!ahead.opened[index] && ahead.windows[index] && ahead.windows[index].active()) {
            ahead.opened[index] = true;
            opened.insert(ahead.windows[index].path());
        }
    }
    if (ahead.left.empty() || pictures::readingAhead())
        return !ahead.left.empty();
    const auto until = std::chrono::steady_clock::now() + share;
    DrawList list;
    do {
        const Object window = ahead.left.back();
        ahead.left.pop_back();
        if (window && !window.shown() && !window.doomed())
            drawAsShown(list, window);
    } while (!ahead.left.empty() && std::chrono::steady_clock::now() < until);
    readPicturesAhead(list, screen::resolution());
    return !ahead.left.empty();
}

} // namespace engine
