/*
 * Rewrites a layout element from the top down until its styles, pieces, includes and table columns
 * are gone. At each element the styles are written out first. A piece is then swapped for its body
 * and the result goes round again; in any other element the children are expanded and, where
 * asked, divided into cells. Definitions are copied from the library and not changed there. A
 * depth handed down through the expansion stops definitions that lead back to themselves.
 */
#include "engine/layout/library.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <ranges>
#include <utility>

namespace engine::layout {
namespace {

/// Deeper than this, a piece, style or fragment must be using itself.
constexpr int deepestNesting = 100;

void checkDepth(int depth, const Element& element) {
    if (depth > deepestNesting)
        element.origin.fail(fmt::format("<{}> is defined in terms of itself", element.tag));
}

void flattenStyles(Element& element, int depth) {
    checkDepth(depth, element);
    const auto names = element.remove("style");
    if (!names)
        return;
    const auto styles = split(names->value);
    // Only missing attributes are added, so going backwards lets the last name win: for style="a
    // b" with a fill in both, b's is taken and a's is skipped.
    for (const auto& name : std::views::reverse(styles)) {
        Element style = lookUp(library().styles, name, "style", names->origin);
        style.remove("name");
        // Flattened first, so that what this style says itself beats the styles it builds on.
        flattenStyles(style, depth + 1);
        for (Attribute& attribute : style.attributes)
            if (!element.find(attribute.name))
                element.attributes.push_back({std::move(attribute.name), std::move(attribute.value), names->origin});
    }
}

bool isTrue(std::string_view value) {
    // Only an empty value and "false" count as false, so "0" and "no" are true.
    return !value.empty() && value != "false";
}

/// One use of a piece: its body, with the parameters and the children of that use put in.
class PieceUse {
public:
    // Divides the attributes of a use. Those that the piece declares become parameters, with the
    // declared value as the default, and the rest stay in use_ for the root. If label="-" is
    // declared, a use with label="Gold" x="5" sets the parameter label to Gold and leaves x.
    PieceUse(const Element& piece, Element use) : piece_(piece), use_(std::move(use)) {
        for (const Attribute& declared : piece.attributes) {
            if (declared.name == "name")
                continue;
            // On a piece, "name" is the name of the piece itself, so a parameter called name is
            // declared as "param-name".
            const std::string name = declared.name == "param-name" ? "name" : declared.name;
            const auto given = use_.remove(name);
            parameters_.set({name, given ? given->value : declared.value, use_.origin});
        }
    }

    // Can be called only once, as it moves the children and attributes out of use_.
    Element body() {
        if (piece_.children.size() != 1)
            piece_.origin.fail("a piece has one root");
        Element root = piece_.children.front();
        fillIn(root);
        // The slots have taken their children out by now, so what is left matched none of them.
        if (!use_.children.empty())
            use_.children.front().origin.fail(fmt::format("<{}> has no place for this child", use_.tag));
        // Done before the use's attributes go in, so that a component that comes from a style is
        // found below and joined, not replaced.
        applyStyles(root);
        for (Attribute& attribute : use_.attributes) {
            if (attribute.name == "component" && root.find("component"))
                attribute.value = fmt::format("{} {}", root.get("component"), attribute.value);
            root.set(std::move(attribute));
        }
        return root;
    }

private:
    // Braces mark where a name ends: with icon="coin", "${icon}-big" gives "coin-big", while
    // "$icon-big" asks for a parameter called icon-big. Values that are put in are not searched
    // for '$' again.
    std::string substituted(const Attribute& attribute) const {
        std::string_view rest = attribute.value;
        std::string result;
        for (std::size_t dollar; (dollar = rest.find('$')) != std::string_view::npos;) {
            result += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            const bool braced = rest.starts_with('{');
            const auto end = std::find_if(rest.begin() + braced, rest.end(),
                                          [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '_'; });
            const std::string_view name(rest.begin() + braced, end);
            if (!parameters_.find(name))
                attribute.origin.fail(fmt::format("unknown parameter '{}'", name));
            result += parameters_.get(name);
            rest.remove_prefix(std::min(rest.size(), name.size() + (braced ? 2 : 0)));
        }
        return result.append(rest);
    }

    bool wanted(Element& element) const {
        const auto when = element.remove("if");
        const auto unless = element.remove("unless");
        return (!when || isTrue(substituted(*when))) && !(unless && isTrue(substituted(*unless)));
    }

    void fillSlot(std::string_view name, std::vector<Element>& into) {
        // Children without a slot attribute match a slot without a name. The partition keeps their
        // order, and because they are taken out of use_, a second slot of the same name gets
        // nothing.
        const auto others = std::ranges::stable_partition(
            use_.children, [&](const Element& child) { return child.get("slot") != name; });
        for (Element& child : others) {
            child.remove("slot");
            into.push_back(std::move(child));
        }
        use_.children.erase(others.begin(), others.end());
    }

    /// Faults in what comes out are reported at the use, which is where they can be mended.
    void fillIn(Element& element) {
        element.origin = use_.origin;
        // substituted() still sees the old origin of the attribute, so an unknown parameter is
        // reported in the piece and not at the use.
        for (Attribute& attribute : element.attributes)
            attribute = {attribute.name, substituted(attribute), use_.origin};
        // An empty parameter thus drops the attribute altogether, and its reader sees it as not
        // given.
        std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.value.empty(); });

        for (Element& child : std::exchange(element.children, {})) {
            // Tested before any slot is filled, so an unwanted slot leaves the children for a
            // later one of the same name.
            if (!wanted(child))
                continue;
            if (child.tag == "slot")
                fillSlot(child.get("name"), element.children);
            else
                fillIn(element.children.emplace_back(std::move(child)));
        }
    }

    const Element& piece_;
    Element use_;
    Element parameters_;
};

/// Puts each child of a table's line into a box of its column's width.
void divideIntoCells(Element& line, const Attribute& columnsName) {
    const auto& columns = lookUp(library().columns, columnsName.value, "columns", columnsName.origin).children;
    auto column = columns.begin();
    for (Element& child : line.children) {
        // An anchored child stays outside the columns and uses none up.
        if (child.find("anchor"))
            continue;
        if (column == columns.end())
            child.origin.fail(fmt::format("'{}' has only {} columns", columnsName.value, columns.size()));
        Element cell{"stack", {}, {}, child.origin};
        cell.set("is-cell", "true");
        for (const char* shared : {"width", "grow", "text-align"})
            if (const Attribute* attribute = column->find(shared))
                cell.set(*attribute);
        if (const std::string_view side = column->get("text-align");
            child.tag == "image" || child.find("width") || child.find("size"))
            if (!child.find("place"))
                child.set("place", side.empty() ? "left" : side);
        cell.children.push_back(std::move(child));
        child = std::move(cell);
        ++column;
    }
}

std::vector<Element> headerCells(const Element& marker) {
    std::vector<Element> cells;
    for (const Element& column : lookUp(library().columns, marker.get("columns"), "columns", marker.origin).children) {
        Element& cell = cells.emplace_back(Element{"text", column.attributes, {}, column.origin});
        // Width and grow belong to the cell that divideIntoCells puts around the text. A width
        // left here would make the text count as a child with a size of its own.
        cell.remove("width");
        cell.remove("grow");
    }
    return cells;
}

Element expandAt(Element element, int depth);

void appendExpanded(Element child, std::vector<Element>& into, int depth) {
    checkDepth(depth, child);
    if (child.tag == "include") {
        for (const Element& included :
             lookUp(library().fragments, child.get("file"), "fragment", child.origin).children)
            appendExpanded(included, into, depth + 1);
    } else if (child.tag == "header-cells") {
        for (Element& cell : headerCells(child))
            appendExpanded(std::move(cell), into, depth + 1);
    } else {
        into.push_back(expandAt(std::move(child), depth + 1));
    }
}

Element expandAt(Element element, int depth) {
    checkDepth(depth, element);
    // Comes before the piece is looked up, so that a style can supply a piece's parameters too.
    applyStyles(element);
    if (const auto piece = library().pieces.find(element.tag); piece != library().pieces.end())
        return expandAt(PieceUse(piece->second, std::move(element)).body(), depth + 1);
    for (Element& child : std::exchange(element.children, {}))
        appendExpanded(std::move(child), element.children, depth);
    // The children are expanded by now, so each element that an include or header-cells brought in
    // gets its own column.
    if (const auto columns = element.remove("cells"))
        divideIntoCells(element, *columns);
    return element;
}

} // namespace

void applyStyles(Element& element) {
    flattenStyles(element, 0);
}

Element expand(Element element) {
    return expandAt(std::move(element), 0);
}

} // namespace engine::layout
