#include "engine/world/drawable.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/world/change.h"

#include <algorithm>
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
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    const WorldView view = steadied(camera->view());
    list.add(FillDraw{{0, 0, view.screenSize.x, view.screenSize.y}, camera->background()});

    const Rect visible = view.visible();
    const PlacementHold hold; // Drawing moves nothing.
    std::vector<std::pair<DrawOrder, const Drawable*>> queue;
    GroupFinder groups;
    for (const Drawable* drawable : activeDrawables()) {
        if (overlap(drawable->bounds(), visible))
            queue.emplace_back(orderIn(*drawable, groups.above(*drawable)), drawable);
    }
    std::ranges::sort(queue);
    for (const auto& [order, drawable] : queue)
        drawable->draw(list, view);
}

} // namespace engine
