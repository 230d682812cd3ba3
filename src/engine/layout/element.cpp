/*
 * Reads layout XML into plain Element trees and offers the small edits that expansion makes on
 * them. Byte offsets from the parser are turned into line numbers while reading, so that elements
 * and attributes carry their place with them and a fault found much later can still name it. Text
 * between tags and repeated attributes are refused here.
 */
#include "engine/layout/element.h"

#include "engine/ui/layouts.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace engine::layout {
namespace {

class Reader {
public:
    Reader(std::string_view xml, std::string fileName) {
        static std::set<std::string> fileNames;
        // The strings of a set stay where they are as it grows, so the view in an Origin remains
        // valid after this Reader is gone.
        file_ = *fileNames.insert(std::move(fileName)).first;
        for (std::size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Origin originAt(std::ptrdiff_t offset) const {
        return {file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
    }

    std::vector<Element> childrenOf(pugi::xml_node parent) const {
        std::vector<Element> elements;
        for (const pugi::xml_node node : parent.children()) {
            const Origin origin = originAt(node.offset_debug());
            if (node.type() != pugi::node_element)
                origin.fail("text belongs in an attribute");
            Element& element = elements.emplace_back(Element{node.name(), {}, childrenOf(node), origin});
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // pugixml lets a repeated attribute through, and find() would then see only the
                // first.
                if (element.find(attribute.name()))
                    origin.fail(fmt::format("'{}' is given twice", attribute.name()));
                element.attributes.push_back({attribute.name(), attribute.value(), origin});
            }
        }
        return elements;
    }

private:
    std::string_view file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

} // namespace

void Origin::fail(std::string_view problem) const {
    throw LayoutError(fmt::format("{}:{}: {}", file, line, problem));
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::get(std::string_view name) const {
    const Attribute* found = find(name);
    return found ? std::string_view(found->value) : std::string_view();
}

void Element::set(Attribute attribute) {
    // The new attribute goes to the end, whatever place the old one had.
    remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::remove(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute removed = std::move(*found);
    attributes.erase(found);
    return removed;
}

std::vector<Element> parseElements(std::string_view xml, std::string fileName) {
    const Reader reader(xml, std::move(fileName));
    pugi::xml_document document;
    // parse_fragment keeps text at the top level, so that childrenOf can refuse it, and lets a
    // file without elements give an empty list. Comments are dropped by parse_default and never
    // get that far.
    if (const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
        !result)
        reader.originAt(result.offset).fail(result.description());
    return reader.childrenOf(document);
}

std::vector<Element> readElements(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw LayoutError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return parseElements(text.view(), file.string());
}

// The pieces are views into the list, so its text must outlive them.
std::vector<std::string_view> split(std::string_view list, char separator) {
    std::vector<std::string_view> pieces;
    while (!list.empty()) {
        std::string_view piece = list.substr(0, list.find(separator));
        // The last piece has no separator after it, so the length is capped.
        list.remove_prefix(std::min(list.size(), piece.size() + 1));
        // A piece of blanks alone becomes empty here and is dropped: " a ; ; b" split at ';' gives
        // "a" and "b".
        piece.remove_prefix(std::min(piece.size(), piece.find_first_not_of(' ')));
        if (!piece.empty())
            pieces.push_back(piece.substr(0, piece.find_last_not_of(' ') + 1));
    }
    return pieces;
}

} // namespace engine::layout
