/*
 * Builds the Box of an element from its attributes. addBox hands one Layout through the readers
 * for size, place, anchor and arrangement, then reads the look straight into the finished Box.
 * Anchors and pivots are fractions, with 0 at the left and bottom and 1 at the right and top. The
 * readers mark what they use in the shared Attributes; addBox does not call finish, so the
 * element's other attributes can still be read afterwards.
 */
#include "engine/layout/builder.h"

#include "engine/ui/box.h"

#include <algorithm>

namespace engine::layout {
namespace {

constexpr std::string_view boxTags[]{"stack", "row", "column", "grid", "box", "viewport", "canvas", "text", "image"};

struct NamedAnchor {
    std::string_view name;
    Anchors anchors;
    Vec2 pivot;
};

// Anchor and pivot are the same fraction, so the box lies inside: "top-left" puts its top left
// corner on that of the area it is anchored to.
constexpr NamedAnchor at(std::string_view name, Vec2 point) {
    return {name, {point, point}, point};
}

// Mirrors the pivot so that the box lies beyond the edge: for "above", the point (0.5, 1) gives
// the pivot (0.5, 0), the middle of the box's lower edge.
constexpr NamedAnchor outside(std::string_view name, Vec2 point) {
    return {name, {point, point}, Vec2{1, 1} - point};
}

// The pivot is the middle of the span: "top-edge" gives (0.5, 1).
constexpr NamedAnchor spanning(std::string_view name, Vec2 from, Vec2 to) {
    return {name, {from, to}, (from + to) / 2};
}

constexpr NamedAnchor namedAnchors[]{
    at("center", {0.5f, 0.5f}),
    at("top", {0.5f, 1}),
    at("bottom", {0.5f, 0}),
    at("left", {0, 0.5f}),
    at("right", {1, 0.5f}),
    at("top-left", {0, 1}),
    at("top-right", {1, 1}),
    at("bottom-left", {0, 0}),
    at("bottom-right", {1, 0}),
    outside("above", {0.5f, 1}),
    outside("below", {0.5f, 0}),
    outside("left-of", {0, 0.5f}),
    outside("right-of", {1, 0.5f}),
    spanning("fill", {0, 0}, {1, 1}),
    spanning("top-edge", {0, 1}, {1, 1}),
    spanning("bottom-edge", {0, 0}, {1, 0}),
    spanning("left-edge", {0, 0}, {0, 1}),
    spanning("right-edge", {1, 0}, {1, 1}),
};

void readAnchor(Attributes& attributes, Layout& layout) {
    const auto name = attributes.text("anchor");
    if (!name)
        return;
    if (*name == "screen") {
        layout.coversScreen = true;
    } else if (const auto* named = std::ranges::find(namedAnchors, *name, &NamedAnchor::name);
               named != std::end(namedAnchors)) {
        layout.anchors = named->anchors;
        layout.pivot = named->pivot;
    } else {
        // A misspelt name gets here too, and numbers rejects it unless it happens to be a length
        // of the theme.
        const std::vector<float> corners = attributes.numbers("anchor");
        if (corners.size() != 2 && corners.size() != 4)
            attributes.reject("anchor", "a name, or two or four fractions");
        // With two numbers both corners are the same point: "0.5 1" gives (0.5, 1) twice. Four, as
        // in "0 0 1 0.5", span from (0, 0) to (1, 0.5). The pivot is left as it was.
        layout.anchors = Anchors{{corners[0], corners[1]}, {corners[corners.size() - 2], corners.back()}};
    }
}

void readPlace(Attributes& attributes, Layout& layout) {
    std::optional<Align> bothWays;
    for (const std::string_view word : split(attributes.text("place").value_or(""))) {
        if (word == "left" || word == "right")
            layout.placeX = word == "left" ? Align::start : Align::end;
        else if (word == "top" || word == "bottom")
            layout.placeY = word == "top" ? Align::start : Align::end;
        else if (word == "center" || word == "stretch")
            bothWays = word == "center" ? Align::center : Align::stretch;
        else
            attributes.reject("place", "made of left, right, top, bottom, center and stretch");
    }
    // Done after the loop, so that a word for one side wins over center or stretch in either
    // order: "stretch top" gives stretch across and start in height. With "left" alone, placeY
    // stays unset.
    layout.placeX = layout.placeX ? layout.placeX : bothWays;
    layout.placeY = layout.placeY ? layout.placeY : bothWays;
}

void readSize(Attributes& attributes, Layout& layout) {
    if (const auto size = attributes.pair("size")) {
        layout.width.fixed = size->x;
        layout.height.fixed = size->y;
    }
    // Runs after size, whose value stays where the single attribute is absent: size "100 50" with
    // width "80" gives 80 by 50.
    const auto read = [&](Length& length, std::string_view fixed, std::string_view min, std::string_view max) {
        if (const auto value = attributes.number(fixed))
            length.fixed = value;
        length.min = attributes.number(min).value_or(length.min);
        length.max = attributes.number(max).value_or(length.max);
    };
    read(layout.width, "width", "min-width", "max-width");
    read(layout.height, "height", "min-height", "max-height");
    layout.grow = attributes.number("grow").value_or(0);
    layout.margin = attributes.edges("margin");
    layout.isCell = attributes.flag("is-cell").value_or(false);
}

// The tag decides the flow, except for "box", which has an attribute for it. On other tags that
// attribute stays unread, so finish reports it as unknown. Tags outside the table, such as "text",
// are stacks.
Flow readFlow(Attributes& attributes) {
    constexpr std::pair<std::string_view, Flow> flows[]{
        {"row", Flow::row}, {"column", Flow::column}, {"grid", Flow::grid}, {"viewport", Flow::viewport}};
    if (attributes.tag() == "box")
        return attributes.oneOf<Flow>("flow", {"stack", "row", "column", "grid"}).value_or(Flow::stack);
    const auto* named = std::ranges::find(flows, attributes.tag(), [](const auto& flow) { return flow.first; });
    return named == std::end(flows) ? Flow::stack : named->second;
}

void readArrangement(Attributes& attributes, Layout& layout) {
    layout.flow = readFlow(attributes);
    layout.padding = attributes.edges("padding");
    layout.gap = attributes.pair("gap").value_or(Vec2{});
    // The default depends on the flow, which must therefore be read first.
    layout.align = attributes.oneOf<Align>("align", {"start", "center", "end", "stretch"})
                       .value_or(layout.flow == Flow::row ? Align::center : Align::stretch);
    layout.justify =
        attributes.oneOf<Justify>("justify", {"start", "center", "end", "between"}).value_or(Justify::start);
    layout.columns = static_cast<int>(attributes.number("columns").value_or(0));
    layout.cell = attributes.pair("cell").value_or(Vec2{});
    if (layout.flow == Flow::viewport) {
        enum class Direction { vertical, horizontal, both };
        const auto direction =
            attributes.oneOf<Direction>("direction", {"vertical", "horizontal", "both"}).value_or(Direction::vertical);
        layout.scrollsX = direction != Direction::vertical;
        layout.scrollsY = direction != Direction::horizontal;
    }
}

Look readLook(Attributes& attributes) {
    enum class Clip { none, square, round };
    // The words follow the order of Clip's members, as oneOf converts by index. "round" sets both
    // clips and round below.
    const Clip clip = attributes.oneOf<Clip>("clip", {"false", "true", "round"}).value_or(Clip::none);
    return {.opacity = attributes.number("opacity").value_or(1),
            .ink = attributes.color("color"),
            .order = static_cast<int>(attributes.number("order").value_or(0)),
            .raised = attributes.flag("raised").value_or(false),
            .clips = clip != Clip::none,
            .round = clip == Clip::round,
            .blocks = attributes.flag("blocks").value_or(false)};
}

} // namespace

bool isBoxElement(std::string_view tag) {
    return std::ranges::find(boxTags, tag) != std::end(boxTags);
}

void addBox(Object object, Attributes& attributes) {
    const bool isCanvas = attributes.tag() == "canvas";
    Layout layout;
    readSize(attributes, layout);
    readPlace(attributes, layout);
    readAnchor(attributes, layout);
    // Read after the anchor, so that an explicit pivot replaces the one a named anchor brought.
    layout.pivot = attributes.pair("pivot").value_or(layout.pivot);
    readArrangement(attributes, layout);
    object.add<Box>(layout, isCanvas).editLook() = readLook(attributes);
}

} // namespace engine::layout
