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

DrawOrder orderOf(const Drawable& drawable) {
    if (const SortingGroup* group = drawable.object().tryGetAbove<SortingGroup>())
        return {group->sorting(), group->serial(), drawable.sorting(), drawable.serial()};
    return {drawable.sorting(), drawable.serial(), {}, 0};
}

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
    for (const Drawable* drawable : activeDrawables()) {
        if (overlap(drawable->bounds(), visible))
            queue.emplace_back(orderOf(*drawable), drawable);
    }
    std::ranges::sort(queue);
    for (const auto& [order, drawable] : queue)
        drawable->draw(list, view);
}

} // namespace engine
