#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/interface.h"
#include "engine/ui/placed.h"
#include "engine/ui/widget.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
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

/// The windows that have been opened in each scene, by the scene's name and their paths.
std::unordered_map<std::string, std::unordered_set<std::string>> openedWindows;

/// What a window would have to read to draw itself.
struct Lacking {
    std::vector<pictures::Level> levels;
    bool openedBefore = false;
    std::size_t filePixels = 0; ///< Of those halved at least once.
    std::size_t pixels = 0;     ///< The same, as kept.
};

/// The windows of the running scene, and what they lack, for as many as have been looked over.
struct WindowsAhead {
    Object scene;
    std::vector<Object> windows;
    std::vector<bool> opened;
    std::vector<Lacking> lacking;
    bool read = false;
};

/// What to read ahead: all that the windows opened before lack. Where none was, a guess: for the windows that would
/// read most first, the levels that they draw halved at least once, which cost four times what they keep and more,
/// while those keep within `room` pixels; what several windows draw counts once.
std::vector<pictures::Level> chooseAhead(std::vector<Lacking> windows, std::size_t room) {
    std::vector<pictures::Level> chosen;
    const auto isChosen = [&](const pictures::Level& level) {
        return std::ranges::any_of(chosen, [&](const pictures::Level& other) {
            return other.sprite == level.sprite && other.halvings == level.halvings;
        });
    };
    for (const Lacking& window : windows) {
        if (window.openedBefore)
            std::ranges::copy_if(window.levels, std::back_inserter(chosen), std::not_fn(isChosen));
    }
    if (std::ranges::any_of(windows, &Lacking::openedBefore))
        return chosen;
    std::ranges::stable_sort(windows, std::greater{}, &Lacking::filePixels);
    for (const Lacking& window : windows) {
        std::vector<pictures::Level> levels;
        std::size_t pixels = 0;
        for (const pictures::Level& level : window.levels) {
            if (level.halvings > 0 && !isChosen(level)) {
                levels.push_back(level);
                pixels += level.pixels();
            }
        }
        if (pixels <= room) {
            room -= pixels;
            chosen.insert(chosen.end(), levels.begin(), levels.end());
        }
    }
    return chosen;
}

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
        ahead = {sceneRoot(), {}, {}, {}, false};
        findHiddenWindows(sceneRoot().node(), ahead.windows);
        ahead.opened.assign(ahead.windows.size(), false);
    }
    for (std::size_t index = 0; index < ahead.windows.size(); ++index) {
        if (!ahead.opened[index] && ahead.windows[index] && ahead.windows[index].active()) {
            ahead.opened[index] = true;
            opened.insert(ahead.windows[index].path());
        }
    }
    if (ahead.read || pictures::readingAhead())
        return !ahead.read;
    const auto until = std::chrono::steady_clock::now() + share;
    while (ahead.lacking.size() < ahead.windows.size() && std::chrono::steady_clock::now() < until) {
        const Object window = ahead.windows[ahead.lacking.size()];
        Lacking& lacking = ahead.lacking.emplace_back();
        if (!window || window.shown() || window.doomed())
            continue;
        DrawList list;
        drawAsShown(list, window);
        lacking.levels = picturesLacking(list, screen::resolution());
        lacking.openedBefore = opened.contains(window.path());
        for (const pictures::Level& level : lacking.levels) {
            if (level.halvings > 0) {
                lacking.filePixels += level.filePixels();
                lacking.pixels += level.pixels();
            }
        }
    }
    if (ahead.lacking.size() < ahead.windows.size())
        return true;
    const screen::Resolution screen = screen::resolution();
    const std::size_t screenPixels = static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height);
    // What may be kept ahead on a guess: a screen of pixels.
    pictures::readAhead(chooseAhead(std::move(ahead.lacking), screenPixels));
    ahead.read = true;
    return false;
}

} // namespace engine
