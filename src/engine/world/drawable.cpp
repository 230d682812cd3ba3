#include "engine/world/drawable.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/scene/scene.h"
#include "engine/world/change.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

/// A drawable's place in the queue: first its group's, or its own if it has none, and then its place in the group.
using DrawOrder = std::tuple<Sorting, std::uint64_t, Sorting, std::uint64_t>;

DrawOrder orderIn(const Drawable& drawable, const SortingGroup* group) {
    if (group)
        return {group->sorting(), group->serial(), drawable.sorting(), drawable.serial()};
    return {drawable.sorting(), drawable.serial(), {}, 0};
}

DrawOrder orderOf(const Drawable& drawable) {
    return orderIn(drawable, drawable.object().tryGetAbove<SortingGroup>());
}

/// Finds the group above each drawable as `tryGetAbove` does, remembering the last parent's answer: drawables that
/// share a parent come one after another.
class GroupFinder {
public:
    const SortingGroup* above(const Drawable& drawable) {
        if (SortingGroup::made() == 0)
            return nullptr;
        const Object object = drawable.object();
        if (const SortingGroup* own = object.tryGet<SortingGroup>())
            return own;
        const Object parent = object.layoutParent();
        if (!parent)
            return nullptr;
        if (parent != lastParent_) {
            lastParent_ = parent;
            lastGroup_ = parent.tryGetAbove<SortingGroup>();
        }
        return lastGroup_;
    }

private:
    Object lastParent_;
    const SortingGroup* lastGroup_ = nullptr;
};

/// The active drawables in the order of their roster, kept in a row while none come or go: a map is slow to walk.
const std::vector<const Drawable*>& activeDrawables() {
    static std::vector<const Drawable*> row;
    static std::optional<std::uint64_t> madeAt;
    if (madeAt != Drawable::comings()) {
        row.clear();
        for (const auto& [serial, drawable] : Drawable::active())
            row.push_back(drawable);
        madeAt = Drawable::comings();
    }
    return row;
}

bool liesInABox(const Drawable& drawable) {
    for (const Node* node = drawable.object().tryNode(); node; node = node->parent)
        if (node->box)
            return true;
    return false;
}

/// The active drawables that may show within `visible`, in the order they are drawn.
std::vector<std::pair<DrawOrder, const Drawable*>> inView(const Rect& visible) {
    std::vector<std::pair<DrawOrder, const Drawable*>> queue;
    GroupFinder groups;
    for (const Drawable* drawable : activeDrawables()) {
        if (overlap(drawable->bounds(), visible))
            queue.emplace_back(orderIn(*drawable, groups.above(*drawable)), drawable);
    }
    std::ranges::sort(queue);
    return queue;
}

/// Keeps the world's origin on a whole pixel, so that a panning map moves as one piece instead of shimmering.
WorldView steadied(WorldView view) {
    const Vec2 pixels = view.centre * view.pixelsPerUnit;
    view.centre = Vec2{std::round(pixels.x), std::round(pixels.y)} / view.pixelsPerUnit;
    return view;
}

} // namespace

Sorting::Sorting(std::string_view layerName, int orderInLayer)
    : layer(static_cast<std::size_t>(std::ranges::find(sortingLayers, layerName) - sortingLayers.begin())),
      order(orderInLayer) {
    if (layer == sortingLayers.size())
        throw std::invalid_argument("unknown sorting layer \"" + std::string(layerName) + '"');
}

void Drawable::setSorting(Sorting sorting) {
    setVisibly(sorting_, sorting);
}

void SortingGroup::setSorting(Sorting sorting) {
    setVisibly(sorting_, sorting);
}

bool drawnOver(const Drawable& upper, const Drawable& lower) {
    return orderOf(upper) > orderOf(lower);
}

void drawWorld(DrawList& list) {
    if (const Camera* camera = Camera::main())
        drawWorld(list, camera->view());
}

void drawWorld(DrawList& list, WorldView unsteady) {
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    const WorldView view = steadied(unsteady);
    list.add(FillDraw{{0, 0, view.screenSize.x, view.screenSize.y}, camera->background()});

    const Rect visible = view.visible();
    const PlacementHold hold; // Drawing moves nothing.
    for (const auto& [order, drawable] : inView(visible))
        drawable->draw(list, view);
}

void drawWorldAfterChanges(DrawList& list) {
    /// What the last drawing drew, one part for each drawable in view, in the order drawn.
    struct Part {
        DrawOrder order;
        const Drawable* drawable;
        std::size_t begin;
        std::size_t end;
    };
    struct Drawn {
        const Camera* camera = nullptr;
        WorldView view;
        std::uint64_t comings = 0;
        std::uint64_t ancestries = 0;
        std::uint64_t otherMarks = 0;
        std::uint64_t moves = 0;
        DrawList commands;
        std::vector<Part> parts;
    };
    static Drawn& last = *new Drawn;
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        last.camera = nullptr;
        return;
    }
    const WorldView view = steadied(camera->view());
    const auto moved = movesSince(last.moves);
    const bool onlyMoved = last.camera == camera && last.view == view && last.comings == Drawable::comings() &&
                           last.ancestries == ancestryChanges() && last.otherMarks == worldMarksOtherThanMoves() &&
                           moved && !worldLiesInBoxes();
    const Rect visible = view.visible();
    const PlacementHold hold; // Drawing moves nothing.
    DrawList commands;
    std::vector<Part> parts;
    commands.add(FillDraw{{0, 0, view.screenSize.x, view.screenSize.y}, camera->background()});
    const auto drawPart = [&](const DrawOrder& order, const Drawable& drawable) {
        const std::size_t begin = commands.commands().size();
        drawable.draw(commands, view);
        parts.push_back({order, &drawable, begin, commands.commands().size()});
    };
    if (onlyMoved) {
        // Only nodes moved: what lies on and below them is drawn again, and the rest is taken as it was drawn.
        std::vector<const Drawable*> movers;
        std::vector<const Node*> pending;
        for (const auto& [node, generation] : *moved)
            if (node->generation == generation && node->active)
                pending.push_back(node);
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            for (const auto& attachment : node->attachments)
                if (const auto* drawable = dynamic_cast<const Drawable*>(attachment.get()))
                    movers.push_back(drawable);
            for (const Node* child : node->children)
                if (child->active)
                    pending.push_back(child);
        }
        std::ranges::sort(movers);
        const auto [gone, end] = std::ranges::unique(movers);
        movers.erase(gone, end);
        std::vector<std::pair<DrawOrder, const Drawable*>> queue;
        for (const Drawable* drawable : movers)
            if (Drawable::active().contains(drawable->serial()) && overlap(drawable->bounds(), visible))
                queue.emplace_back(orderOf(*drawable), drawable);
        std::ranges::sort(queue);
        auto next = queue.begin();
        for (const Part& part : last.parts) {
            if (std::ranges::binary_search(movers, part.drawable))
                continue;
            for (; next != queue.end() && next->first < part.order; ++next)
                drawPart(next->first, *next->second);
            const std::size_t begin = commands.commands().size();
            commands.append(last.commands, part.begin, part.end);
            parts.push_back({part.order, part.drawable, begin, commands.commands().size()});
        }
        for (; next != queue.end(); ++next)
            drawPart(next->first, *next->second);
    } else {
        for (const auto& [order, drawable] : inView(visible))
            drawPart(order, *drawable);
    }
    list.append(commands);
    last.camera = camera;
    last.view = view;
    last.comings = Drawable::comings();
    last.ancestries = ancestryChanges();
    last.otherMarks = worldMarksOtherThanMoves();
    last.moves = movesNoted();
    last.commands = std::move(commands);
    last.parts = std::move(parts);
}

bool worldLiesInBoxes() {
    static bool answer = false;
    static std::optional<std::pair<std::uint64_t, std::uint64_t>> madeAt;
    if (const std::pair now{Drawable::comings(), ancestryChanges()}; madeAt != now) {
        answer = std::ranges::any_of(activeDrawables(), [](const Drawable* drawable) { return liesInABox(*drawable); });
        madeAt = now;
    }
    return answer;
}

bool readWorldAhead(bool zooming, const ScaleAhead& scale) {
    /// Where the view stood when the ground around it was last looked over, and where it was heading.
    struct Looked {
        Object scene;
        WorldView view;
        Vec2 heading;
        /// Whether the tiles ahead are yet to be scaled, once what they are scaled from is read.
        bool scaling = false;
    };
    static Looked last;
    const Camera* camera = Camera::main();
    if (camera == nullptr || zooming)
        return false;
    if (pictures::readingAhead())
        return true;
    const WorldView view = camera->view();
    const Vec2 screen = view.screenSize;
    // The view with a margin of a share of the screen all round, in pixels from the top left.
    const auto withMargin = [&](float share) {
        return screen::Resolution{static_cast<int>(screen.x * (1 + 2 * share)),
                                  static_cast<int>(screen.y * (1 + 2 * share))};
    };
    const screen::Resolution around = withMargin(0.5f);
    const auto drawnAround = [&](WorldView at, screen::Resolution size) {
        at.screenSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
        DrawList list;
        drawWorld(list, at);
        return list;
    };
    if (last.scene == sceneRoot() && last.scaling) {
        // Half a screen ahead, where the view last went.
        last.scaling = false;
        if (last.view.pixelsPerUnit == view.pixelsPerUnit && last.view.screenSize == screen) {
            const Rect ahead{screen.x / 2 * (1 + last.heading.x), screen.y / 2 * (1 - last.heading.y), screen.x,
                             screen.y};
            scale(drawnAround(view, around), around, ahead);
        }
        return false;
    }
    if (last.scene != sceneRoot()) {
        // A scene's first view is left as it is until the player moves it: a guess would hold its memory to the end.
        last = {sceneRoot(), view, {}};
        return false;
    }
    if (last.view.pixelsPerUnit != view.pixelsPerUnit || last.view.screenSize != screen) {
        last = {sceneRoot(), view, {}};
    } else {
        // Looked over again once the view has gone an eighth of the screen, in the direction it went.
        const Vec2 moved = (view.centre - last.view.centre) * view.pixelsPerUnit;
        if (std::abs(moved.x) < screen.x / 8 && std::abs(moved.y) < screen.y / 8)
            return false;
        last = {sceneRoot(), view, moved / std::hypot(moved.x, moved.y), true};
    }
    std::vector<pictures::Level> levels;
    const auto lookAt = [&](const DrawList& list, screen::Resolution resolution) {
        for (const pictures::Level& level : picturesLacking(list, resolution)) {
            if (std::ranges::none_of(levels, [&](const pictures::Level& other) {
                    return other.sprite == level.sprite && other.halvings == level.halvings;
                }))
                levels.push_back(level);
        }
    };
    // The screen ahead first, then a quarter of a screen all round, then half.
    if (last.heading != Vec2{}) {
        WorldView ahead = view;
        ahead.centre += Vec2{last.heading.x * screen.x, last.heading.y * screen.y} / view.pixelsPerUnit;
        DrawList list;
        drawWorld(list, ahead);
        lookAt(list, screen::resolution());
    }
    for (const float share : {0.25f, 0.5f})
        lookAt(drawnAround(view, withMargin(share)), withMargin(share));
    // What may be kept ahead: three screens of pixels, the nearest first.
    std::size_t room = 3 * static_cast<std::size_t>(screen.x) * static_cast<std::size_t>(screen.y);
    std::vector<pictures::Level> chosen;
    for (const pictures::Level& level : levels) {
        if (level.pixels() <= room) {
            room -= level.pixels();
            chosen.push_back(level);
        }
    }
    pictures::readAhead(chosen);
    return pictures::readingAhead() || last.scaling;
}

} // namespace engine
