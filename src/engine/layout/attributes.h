#pragma once

#include "engine/geometry.h"
#include "engine/layout/element.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"

#include <span>

namespace engine::layout {

/// Reads an element's attributes as values, and remembers which were asked for: any other is a mistake.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element), unread_(element.attributes.size(), true) {}

    const std::string& tag() const { return element_.tag; }
    Origin origin() const { return element_.origin; }
    bool has(std::string_view name) const { return element_.find(name) != nullptr; }

    std::optional<std::string_view> text(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    /// A number, or a length of the theme.
    std::optional<float> number(std::string_view name);
    std::vector<float> numbers(std::string_view name);
    /// Two numbers, or one for both.
    std::optional<Vec2> pair(std::string_view name);
    /// One number, or "vertical horizontal", or "top right bottom left".
    Edges edges(std::string_view name);
    std::optional<Color> color(std::string_view name);
    /// "colour width".
    std::optional<std::pair<Color, float>> outline(std::string_view name);
    std::optional<Sprite> sprite(std::string_view name);

    /// The member of an enumeration whose members are spelt, in order, as `words`.
    template <class Enum>
    std::optional<Enum> oneOf(std::string_view name, std::initializer_list<std::string_view> words) {
        const std::optional<int> index = indexIn(name, words);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    [[noreturn]] void reject(std::string_view name, std::string_view expected) const;
    /// Fails on the first attribute that nothing has read.
    void finish() const;

private:
    std::optional<int> indexIn(std::string_view name, std::span<const std::string_view> words);
    float toNumber(std::string_view name, std::string_view word) const;
    Color toColor(std::string_view name, std::string_view word) const;

    const Element& element_;
    std::vector<bool> unread_;
};

} // namespace engine::layout
