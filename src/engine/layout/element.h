#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::layout {

/// Where something was written.
struct Origin {
    std::string_view file; ///< Lives as long as the program.
    int line = 0;

    /// Throws a `LayoutError` that names this place.
    [[noreturn]] void fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
};

/// One XML element of a layout, as plain data that can be copied and rewritten.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Origin origin;

    const Attribute* find(std::string_view name) const;
    /// Empty if it is not given.
    std::string_view get(std::string_view name) const;
    /// Replaces an attribute of the same name.
    void set(Attribute attribute);
    void set(std::string name, std::string_view value) { set({std::move(name), std::string(value), origin}); }
    std::optional<Attribute> remove(std::string_view name);
};

/// The elements at the top of a text, of which there may be many.
std::vector<Element> parseElements(std::string_view xml, std::string fileName);
std::vector<Element> readElements(const std::filesystem::path& file);

/// The pieces of a list, without the blanks around them and without empty ones.
std::vector<std::string_view> split(std::string_view list, char separator = ' ');

} // namespace engine::layout
