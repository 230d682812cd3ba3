/*
 * Measures and places the children of a box, one axis at a time. What a child wants becomes a
 * Request, margins included; requests are either added up into what the parent asks for, or turned
 * into Spans, which leave the margins out. Widths come first, since a child's height depends on
 * the width it gets. Measuring and seating both take those widths from horizontalSpans, so the
 * same inner width leads to the same heights. Anchored children stay out of the flow and are
 * placed against the parent's whole size.
 */
#include "engine/ui/flow.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <span>

namespace engine::flow {
namespace {

using Boxes = std::vector<Box*>;

/// A stretch of one axis.
struct Span {
    float start = 0;
    float length = 0;
};

/// What a child asks for along one axis, its margins included.
struct Request {
    Extent extent;
    float max = 0;
    float grow = 0;
    bool fixed = false;
    float before = 0; ///< The margin at its start.
    float after = 0;
};

using Requests = std::vector<Request>;

/// The least height to which a list lets itself be squeezed before the texts around it shrink.
constexpr float shortestViewport = 120;

Request request(Extent wanted, const Length& length, float grow, float before, float after) {
    const float margins = before + after;
    // The maximum includes the margins too, so that it can be compared with the extents. A fixed
    // length loses its weight and so takes no part in growing.
    return {{wanted.hard + margins, wanted.least + margins, wanted.natural + margins},
            length.max + margins,
            length.fixed ? 0 : grow,
            length.fixed.has_value(),
            before,
            after};
}

Request widthRequest(Box& box) {
    const Layout& layout = box.layout();
    return request(box.widthWanted(), layout.width, layout.grow, layout.margin.left, layout.margin.right);
}

Request heightRequest(Box& box, float width) {
    const Layout& layout = box.layout();
    // A hidden cell asks for no height of its own, though its margins still count.
    const Extent wanted = box.object().shown() ? box.heightWanted(width) : Extent{};
    return request(wanted, layout.height, layout.grow, layout.margin.top, layout.margin.bottom);
}

Boxes inFlow(const Box& box) {
    Boxes boxes;
    for (const Node* child : box.object().node().children) {
        Box* found = Box::of(*child);
        if (!found || child->doomed || found->layout().anchors || found->layout().coversScreen)
            continue;
        // A hidden cell stays in the list, because row and column are worked out from the index
        // and the cells after it would otherwise move up.
        if (child->shown || found->layout().isCell)
            boxes.push_back(found);
    }
    return boxes;
}

Requests widthRequests(const Boxes& boxes) {
    Requests requests;
    requests.reserve(boxes.size());
    for (Box* box : boxes)
        requests.push_back(widthRequest(*box));
    return requests;
}

Requests heightRequests(const Boxes& boxes, std::span<const Span> widths) {
    Requests requests;
    requests.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        requests.push_back(heightRequest(*boxes[i], widths[i].length));
    return requests;
}

float gaps(std::size_t count, float gap) {
    // The check keeps `count - 1` from wrapping round at zero. Three items with a gap of 10 need
    // 20.
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

Extent largest(std::span<const Request> requests) {
    Extent most;
    for (const Request& each : requests)
        most = {std::max(most.hard, each.extent.hard), std::max(most.least, each.extent.least),
                std::max(most.natural, each.extent.natural)};
    return most;
}

/// Those that grow share their room by weight, so the neediest of them decides how much they take together.
Extent inLine(const Requests& requests, float gap) {
    const float between = gaps(requests.size(), gap);
    Extent total{between, between, between};
    float weights = 0;
    float roomPerWeight = 0;
    for (const Request& each : requests) {
        total.hard += each.extent.hard;
        total.least += each.extent.least;
        weights += each.grow;
        // Naturals of 100 and 120 with weights 1 and 2 need 100 and 60 per weight. The larger one
        // counts, so together they ask for 100 * 3 = 300, which is later shared as 100 and 200.
        if (each.grow > 0)
            roomPerWeight = std::max(roomPerWeight, each.extent.natural / each.grow);
        else
            total.natural += each.extent.natural;
    }
    total.natural += roomPerWeight * weights;
    return total;
}

/// Takes up to `excess` off the lengths, in proportion to how far each is above `floor`. Gives what is still too much.
float shrink(std::vector<float>& lengths, const Requests& requests, float Extent::*floor, float excess) {
    float slack = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        slack += lengths[i] - requests[i].extent.*floor;
    // Without slack there is nothing to take, and zero must not reach the division below.
    if (excess <= 0 || slack <= 0)
        return excess;
    const float share = std::min(1.0f, excess / slack);
    // Lengths of 100 and 60 over floors of 40 have a slack of 80. An excess of 40 takes half of
    // what each has to spare and leaves 70 and 50.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] -= (lengths[i] - requests[i].extent.*floor) * share;
    return excess - slack * share;
}

/// Shares `room` out by weight. One that hits a limit stays there, and the rest is shared again.
void growInto(std::vector<float>& lengths, const Requests& requests, float room) {
    std::vector<std::size_t> open;
    float weights = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].grow > 0)
            open.push_back(i);
        else
            room -= lengths[i];
        weights += requests[i].grow;
    }
    // From here on `room` and `weights` cover just the items in `open`, and each pass of the loop
    // below keeps it so.
    const auto fairShare = [&](std::size_t i) { return room * requests[i].grow / weights; };
    const auto limited = [&](std::size_t i) {
        return std::max(requests[i].extent.least, std::min(fairShare(i), requests[i].max));
    };
    for (;;) {
        // The comparison can be exact, because `limited` returns the fair share itself where no
        // limit applies. With room for 300, equal weights and a maximum of 100 on the first of
        // two, the first stays at 100 and the second then gets 200. Each pass removes one item, so
        // the loop ends.
        const auto stuck = std::ranges::find_if(open, [&](std::size_t i) { return limited(i) != fairShare(i); });
        if (stuck == open.end())
            break;
        lengths[*stuck] = limited(*stuck);
        room -= lengths[*stuck];
        weights -= requests[*stuck].grow;
        open.erase(stuck);
    }
    for (const std::size_t i : open)
        lengths[i] = fairShare(i);
}

float sum(const std::vector<float>& lengths) {
    float total = 0;
    for (const float length : lengths)
        total += length;
    return total;
}

std::vector<float> shareOut(const Requests& requests, float room) {
    std::vector<float> lengths;
    lengths.reserve(requests.size());
    // Items that grow start at their least, so in a shortage the others give up their surplus
    // before these lose anything.
    for (const Request& each : requests)
        lengths.push_back(each.grow > 0 ? each.extent.least : each.extent.natural);
    const float excess = sum(lengths) - room;
    // The inner call runs first and squeezes towards `least`; what it could not take off is left
    // to the outer call, which goes on towards `hard`. If that is not enough either, the lengths
    // stay larger than the room.
    if (excess > 0)
        shrink(lengths, requests, &Extent::hard, shrink(lengths, requests, &Extent::least, excess));
    else
        growInto(lengths, requests, room);
    return lengths;
}

float leadOf(Justify justify, float spare) {
    return justify == Justify::center ? spare / 2 : justify == Justify::end ? spare : 0;
}

/// Lays the requests end to end.
std::vector<Span> along(const Requests& requests, float room, float gap, Justify justify) {
    room -= gaps(requests.size(), gap);
    const std::vector<float> lengths = shareOut(requests, room);
    const float spare = std::max(0.0f, room - sum(lengths));
    // With a gap of 1, `gaps` gives the number of gaps. Three items of 50 in 250 with a gap of 10
    // leave 80 to spare, so each gap becomes 50 and the last item ends at 250. A lone item stays
    // at the start.
    if (justify == Justify::between && requests.size() > 1)
        gap += spare / gaps(requests.size(), 1);

    std::vector<Span> spans;
    spans.reserve(requests.size());
    float at = leadOf(justify, spare);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Lengths include the margins and spans do not, so they come off here, while `at` moves on
        // by the full length.
        spans.push_back({at + requests[i].before, lengths[i] - requests[i].before - requests[i].after});
        at += lengths[i] + gap;
    }
    return spans;
}

/// Places one request in room of its own. Only a stack makes a fixed size give way: that is how a window fits a phone.
Span within(const Request& wanted, float room, Align align, bool fixedGivesWay) {
    float length = align == Align::stretch && !wanted.fixed ? std::min(room, wanted.max) : wanted.extent.natural;
    if (!wanted.fixed || fixedGivesWay)
        length = std::min(length, room);
    // This is negative for a fixed size that may not give way: 120 centred in 100 starts at -10
    // and hangs over both ends alike. Stretch also ends up centred where a maximum or a fixed size
    // keeps it short of the room.
    const float spare = room - length;
    const float lead = align == Align::start ? 0 : align == Align::end ? spare : spare / 2;
    return {lead + wanted.before, std::max(0.0f, length - wanted.before - wanted.after)};
}

Span widthWithin(Box& child, const Layout& parent, float room) {
    const Request wanted = widthRequest(child);
    // Under a parent that scrolls, the child keeps at least its natural width and overflows
    // instead of being squeezed.
    if (parent.scrollsX)
        room = std::max(room, wanted.extent.natural);
    return within(wanted, room, child.layout().placeX.value_or(parent.align), parent.flow == Flow::stack);
}

Span heightWithin(const Box& child, const Request& wanted, const Layout& parent, float room) {
    if (parent.scrollsY)
        room = std::max(room, wanted.extent.natural);
    return within(wanted, room, child.layout().placeY.value_or(parent.align), parent.flow == Flow::stack);
}

std::size_t gridColumns(const Layout& grid, float room) {
    if (grid.columns > 0)
        return static_cast<std::size_t>(grid.columns);
    constexpr float roundingAllowance = 0.01f;
    // A row has one gap fewer than cells, so a gap is added to the room before dividing: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The allowance saves a column when rounding
    // leaves the quotient just under a whole number.
    const float fitting = grid.cell.x > 0 ? (room + grid.gap.x) / (grid.cell.x + grid.gap.x) + roundingAllowance : 1;
    return static_cast<std::size_t>(std::max(1.0f, fitting));
}

Extent gridWidth(const Layout& grid, const Requests& requests) {
    const Extent cell = grid.cell.x > 0 ? Extent{grid.cell.x, grid.cell.x, grid.cell.x} : largest(requests);
    const auto across = [&](float width, std::size_t count) {
        return width * static_cast<float>(count) + gaps(count, grid.gap.x);
    };
    // Squeezed, the grid wraps to its fewest columns; at its natural width all cells stand in one
    // row. Five cells of 100 with gaps of 10 ask for 100 and 540. A set number of columns serves
    // for both.
    const std::size_t fewest = gridColumns(grid, 0);
    const std::size_t most = grid.columns > 0 ? fewest : std::max(fewest, requests.size());
    return {across(cell.hard, fewest), across(cell.least, fewest), across(cell.natural, most)};
}

std::vector<Span> gridWidths(const Layout& grid, const Boxes& boxes, float room) {
    const std::size_t columns = gridColumns(grid, room);
    const float forCells = room - gaps(columns, grid.gap.x);
    const float cell = grid.cell.x > 0 ? grid.cell.x : forCells / static_cast<float>(columns);
    // Only a set cell width can leave something over. A room of 350 holds three cells of 100 with
    // gaps of 10 and has 30 left, so centring starts them at 15.
    const float lead = leadOf(grid.justify, forCells - cell * static_cast<float>(columns));
    std::vector<Span> spans;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        spans.push_back(widthWithin(*boxes[i], grid, cell));
        spans.back().start += lead + static_cast<float>(i % columns) * (cell + grid.gap.x);
    }
    return spans;
}

/// The band that each row of a grid takes.
std::vector<Span> gridRows(const Layout& grid, std::span<const Request> heights, std::size_t columns) {
    std::vector<Span> rows;
    float at = 0;
    for (std::size_t first = 0; first < heights.size(); first += columns) {
        const auto row = heights.subspan(first, std::min(columns, heights.size() - first));
        // Rows take the natural height of their tallest cell whatever room there is, so a grid is
        // not squeezed in height.
        rows.push_back({at, grid.cell.y > 0 ? grid.cell.y : largest(row).natural});
        at += rows.back().length + grid.gap.y;
    }
    return rows;
}

std::vector<Span> horizontalSpans(const Layout& layout, const Boxes& boxes, float room) {
    if (layout.flow == Flow::row)
        return along(widthRequests(boxes), room, layout.gap.x, layout.justify);
    if (layout.flow == Flow::grid)
        return gridWidths(layout, boxes, room);
    std::vector<Span> spans;
    spans.reserve(boxes.size());
    for (Box* box : boxes)
        spans.push_back(widthWithin(*box, layout, room));
    return spans;
}

std::vector<Span> verticalSpans(const Layout& layout, const Boxes& boxes, const Requests& heights, Vec2 room) {
    if (layout.flow == Flow::column)
        return along(heights, room.y, layout.gap.y, layout.justify);
    const bool isGrid = layout.flow == Flow::grid;
    // A row or a stack counts as one band as high as the room: with as many columns as boxes, `i /
    // columns` is 0 throughout. A grid must count its columns from the same width as
    // horizontalSpans did, or boxes would land in the wrong band.
    const std::size_t columns = isGrid ? gridColumns(layout, room.x) : boxes.size();
    const std::vector<Span> rows = isGrid ? gridRows(layout, heights, columns) : std::vector<Span>{{0, room.y}};
    std::vector<Span> spans;
    spans.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Span row = rows[i / columns];
        spans.push_back(heightWithin(*boxes[i], heights[i], layout, row.length));
        spans.back().start += row.start;
    }
    return spans;
}

/// `from`, `to` and `pivot` are fractions counted from the start of the axis.
Span anchored(float from, float to, float pivot, float natural, float before, float after, float room) {
    if (from != to)
        return {from * room + before, std::max(0.0f, (to - from) * room - before - after)};
    // Lays the pivot, a fraction of the length with its margins, on the anchor point. A length of
    // 80 without margins, pivot and anchor both 0.5, starts at 100 - 40 = 60 in a room of 200. The
    // length is not cut to the room.
    return {from * room - pivot * (natural + before + after) + before, natural};
}

Vec2 innerSize(const Box& box) {
    const Edges& padding = box.layout().padding;
    return {std::max(0.0f, box.arrangedSize().x - padding.horizontal()),
            std::max(0.0f, box.arrangedSize().y - padding.vertical())};
}

Rect insidePadding(const Box& parent, Span x, Span y) {
    const Edges& padding = parent.layout().padding;
    return {padding.left + x.start, padding.top + y.start, x.length, y.length};
}

} // namespace

Extent childrenWidth(const Box& box) {
    const Layout& layout = box.layout();
    const Requests requests = widthRequests(inFlow(box));
    if (layout.flow == Flow::row)
        return inLine(requests, layout.gap.x);
    if (layout.flow == Flow::grid)
        return gridWidth(layout, requests);
    const Extent widest = largest(requests);
    // Contents 300 wide that scroll give a hard width of 0, a least of 120 and a natural of 300;
    // at 80 wide the least is 80. Rows and grids have returned above, so `scrollsX` does not
    // change what they ask for.
    return layout.scrollsX ? Extent{0, std::min(widest.natural, shortestViewport), widest.natural} : widest;
}

Extent childrenHeight(const Box& box, float innerWidth) {
    const Layout& layout = box.layout();
    const Boxes boxes = inFlow(box);
    // The grid branch takes the last row with `back()`, which needs at least one.
    if (boxes.empty())
        return {};
    const Requests requests = heightRequests(boxes, horizontalSpans(layout, boxes, innerWidth));
    if (layout.flow == Flow::column)
        return inLine(requests, layout.gap.y);
    if (layout.flow == Flow::grid) {
        const Span last = gridRows(layout, requests, gridColumns(layout, innerWidth)).back();
        const float height = last.start + last.length;
        return {height, height, height};
    }
    const Extent tallest = largest(requests);
    return layout.scrollsY ? Extent{0, std::min(tallest.natural, shortestViewport), tallest.natural} : tallest;
}

void seatChildren(const Box& box) {
    if (const Boxes boxes = inFlow(box); !boxes.empty()) {
        const Vec2 room = innerSize(box);
        const std::vector<Span> xs = horizontalSpans(box.layout(), boxes, room.x);
        const std::vector<Span> ys = verticalSpans(box.layout(), boxes, heightRequests(boxes, xs), room);
        // Hidden cells have spans as well, which keeps their place empty, but they are not seated.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->object().shown())
                boxes[i]->seat(insidePadding(box, xs[i], ys[i]), box);
    }
    for (const Node* node : box.object().node().children)
        if (Box* child = Box::of(*node); child && node->shown && child->layout().anchors)
            child->seat(areaAlone(*child, box), box);
}

Rect areaAlone(Box& child, const Box& parent) {
    const Layout& layout = child.layout();
    // A child without anchors gets its width as if it were alone in the parent, and its natural
    // height from the top of the padding down.
    if (!layout.anchors) {
        const Span x = widthWithin(child, parent.layout(), innerSize(parent).x);
        return insidePadding(parent, x, {0, child.heightWanted(x.length).natural});
    }
    const auto [min, max] = *layout.anchors;
    const Edges& margin = layout.margin;
    // The whole size, not the inner one, so the parent's padding does not move anchored children.
    const Vec2 room = parent.arrangedSize();
    const Span x =
        anchored(min.x, max.x, layout.pivot.x, child.widthWanted().natural, margin.left, margin.right, room.x);
    // Anchors and pivot count upward but rectangles downward, so the axis is turned over and the
    // two ends swap. Anchors at 0 with a pivot of 1 become 1 and 0: the child starts at the
    // parent's bottom edge and hangs below it.
    const Span y = anchored(1 - max.y, 1 - min.y, 1 - layout.pivot.y, child.heightWanted(x.length).natural, margin.top,
                            margin.bottom, room.y);
    return {x.start, y.start, x.length, y.length};
}

} // namespace engine::flow
