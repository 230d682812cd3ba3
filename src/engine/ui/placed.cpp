#include "engine/ui/placed.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

/// Walks the canvases in the order in which they are drawn.
class Stage {
public:
    std::span<const Placed> boxes() {
        if (interfaceChangeCount() != changes_ || screen::size() != screen_)
            rebuild();
        return placed_;
    }

    /// A hidden box and what it holds that is shown, placed as they would be if it were shown. `chain` runs down to
    /// it from the box below an active `parent`, and all in it are placed as if they were shown.
    std::vector<Placed> asShown(std::span<Box* const> chain, Placed parent) {
        boxes();
        underneath(parent);
        std::vector<Placed> shown = std::exchange(placed_, {});
        for (Box* box : chain.first(chain.size() - 1)) {
            parent = placedIn(*box, inLayer(*box, parent));
            underneath(parent);
        }
        std::vector<Waiting> raised;
        place(*chain.back(), inLayer(*chain.back(), parent), raised);
        placeLayers(raised);
        std::swap(shown, placed_);
        return shown;
    }

private:
    /// A raised box that waits for the rest of its layer, and what it inherits.
    struct Waiting {
        Box* box;
        Placed parent;
    };

    void rebuild() {
        screen_ = screen::size();
        placed_.clear();
        const float scale = canvasScale();
        const Placed whole{
            .onScreen = {.scale = {scale, scale, 1}}, .ink = theme().defaultInk, .groundInk = theme().defaultInk};
        std::vector<Waiting> canvases;
        findCanvases(sceneRoot().node(), whole, canvases);
        placeLayers(canvases);
        changes_ = interfaceChangeCount();
    }

    /// A canvas stands at the top of the scene, so the map need not be searched.
    static void findCanvases(const Node& node, const Placed& whole, std::vector<Waiting>& found) {
        for (const Node* child : node.children)
            if (Box* box = Box::of(*child); box && child->shown && box->isCanvas())
                found.push_back({box, whole});
    }

    void placeLayers(std::vector<Waiting>& layers) {
        std::ranges::stable_sort(layers, {}, [](const Waiting& layer) { return layer.box->depth(); });
        for (Waiting& layer : layers) {
            layer.parent = atTopOfLayer(layer.parent);
            std::vector<Waiting> raised;
            place(*layer.box, layer.parent, raised);
            placeLayers(raised);
        }
    }

    /// What a raised box inherits: it stands above the rest of its layer, unclipped.
    Placed atTopOfLayer(Placed parent) const {
        parent.clip = {0, 0, screen_.x, screen_.y};
        parent.roundClip.reset();
        parent.state = ControlState::normal;
        return parent;
    }

    Placed inLayer(const Box& box, const Placed& parent) const {
        return box.look().raised ? atTopOfLayer(parent) : parent;
    }

    void place(Box& box, const Placed& parent, std::vector<Waiting>& raised) {
        Placed placed = placedIn(box, parent);
        placed_.push_back(placed);

        underneath(placed);
        for (Box* child : shownChildren(box.object().node())) {
            if (child->look().raised)
                raised.push_back({child, placed});
            else
                place(*child, placed, raised);
        }
    }

    static Placed placedIn(Box& box, const Placed& parent) {
        box.seatIfIndependent();
        const Node& node = box.object().node();
        const Look& look = box.look();
        Placed placed = parent;
        placed.object = box.object();
        placed.box = &box;
        placed.onScreen = parent.onScreen.then(node.inParent());
        placed.opacity *= look.opacity;
        placed.sink = 0;
        // Backwards, so that a control has set its state by the time its picture chooses the ink.
        for (const auto& widget : std::views::reverse(box.widgets()))
            widget->dress(placed);
        placed.ink = look.ink.value_or(placed.ink);
        if (look.round)
            placed.roundClip = placed.area();
        return placed;
    }

    /// What a box passes on to those it holds.
    static void underneath(Placed& placed) {
        if (placed.box->look().clips)
            placed.clip = placed.clip.intersection(placed.area());
        placed.onScreen.position.y -= placed.sink * placed.scale();
    }

    static std::vector<Box*> shownChildren(const Node& node) {
        std::vector<Box*> children;
        for (const Node* child : node.children)
            if (child->shown && child->box && !child->doomed)
                children.push_back(Box::of(*child));
        if (!std::ranges::is_sorted(children, {}, &Box::depth))
            std::ranges::stable_sort(children, {}, &Box::depth);
        return children;
    }

    std::vector<Placed> placed_;
    std::uint64_t changes_ = 0;
    Vec2 screen_;
};

Stage& stage() {
    static Stage stage;
    return stage;
}

} // namespace

Rect Placed::toScreen(Rect local) const {
    const Vec3 centre = onScreen.apply({local.centre().x, local.centre().y});
    const float width = local.width * std::abs(onScreen.scale.x);
    const float height = local.height * std::abs(onScreen.scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Vec2 Placed::toLocal(Vec2 pixel) const {
    return onScreen.unapply({pixel.x, pixel.y}).xy();
}

Rect Placed::area() const {
    return toScreen(box->bounds());
}

bool Placed::contains(Vec2 pixel) const {
    return clip.contains(pixel) && scale() > 0 && box->bounds().contains(toLocal(pixel));
}

float Placed::scale() const {
    return std::min(std::abs(onScreen.scale.x), std::abs(onScreen.scale.y));
}

std::span<const Placed> placedBoxes() {
    return stage().boxes();
}

std::vector<Placed> placedAsShown(Object object) {
    Node* node = object ? &object.node() : nullptr;
    if (!node || node->shown || !node->box)
        return {};
    std::vector<Box*> chain;
    for (; node && node->box && !node->active; node = node->parent)
        chain.push_back(Box::of(*node));
    const std::optional<Placed> parent = node ? placedBox(Object(node)) : std::nullopt;
    if (!parent)
        return {};
    std::ranges::reverse(chain);
    return stage().asShown(chain, *parent);
}

std::optional<Placed> placedBox(Object object) {
    if (!object || !object.node().box)
        return std::nullopt;
    const auto boxes = placedBoxes();
    const auto found = std::ranges::find(boxes, Box::of(object.node()), &Placed::box);
    return found == boxes.end() ? std::nullopt : std::optional(*found);
}

} // namespace engine
