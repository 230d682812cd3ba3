/*
 * Turns the text of an element's attributes into numbers, colours, sprites and choices from word
 * lists. Every reader goes through text, directly or by way of numbers or indexIn, and text marks
 * the attribute as read; finish, called after the readers, fails on one that is still unmarked. A
 * missing attribute gives an empty or default result, whereas a number, colour or word that does
 * not fit goes to reject, which reports it at the attribute's origin.
 */
#include "engine/layout/attributes.h"

#include "engine/ui/kit.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace engine::layout {

std::optional<std::string_view> Attributes::text(std::string_view name) {
    const Attribute* found = element_.find(name);
    if (!found)
        return std::nullopt;
    // The pointer from find leads into the element's own attribute list, so its distance from the
    // start is the index of the mark.
    unread_[static_cast<std::size_t>(found - element_.attributes.data())] = false;
    return found->value;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    // The index in this list becomes the bool, so "false" must stand first.
    return oneOf<bool>(name, {"false", "true"});
}

std::optional<float> Attributes::number(std::string_view name) {
    const auto word = text(name);
    return word ? std::optional(toNumber(name, *word)) : std::nullopt;
}

std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string_view word : split(text(name).value_or("")))
        values.push_back(toNumber(name, word));
    return values;
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
    const std::vector<float> values = numbers(name);
    if (values.size() > 2)
        reject(name, "one or two numbers");
    // A single number is both front and back: "8" gives (8, 8), while "8 4" gives (8, 4).
    return values.empty() ? std::nullopt : std::optional(Vec2{values.front(), values.back()});
}

Edges Attributes::edges(std::string_view name) {
    const std::vector<float> values = numbers(name);
    if (values.size() == 4)
        return {values[0], values[1], values[2], values[3]};
    if (values.size() > 2)
        reject(name, "one, two or four numbers");
    // The order is top, right, bottom, left: "4 8" gives 4, 8, 4, 8, and a lone "4" gives 4 on all
    // sides.
    return values.empty() ? Edges{} : Edges{values.front(), values.back(), values.front(), values.back()};
}

std::optional<Color> Attributes::color(std::string_view name) {
    const auto word = text(name);
    return word ? std::optional(toColor(name, *word)) : std::nullopt;
}

std::optional<std::pair<Color, float>> Attributes::outline(std::string_view name) {
    const auto value = text(name);
    if (!value)
        return std::nullopt;
    const auto words = split(*value);
    if (words.size() != 2)
        reject(name, "a colour and a width");
    return std::pair(toColor(name, words[0]), toNumber(name, words[1]));
}

std::optional<Sprite> Attributes::sprite(std::string_view name) {
    const auto path = text(name);
    return path ? std::optional(Sprite(inReadersScript(*path))) : std::nullopt;
}

void Attributes::reject(std::string_view name, std::string_view expected) const {
    // Call this only for an attribute that the element has, since the result of find is
    // dereferenced.
    const Attribute& attribute = *element_.find(name);
    attribute.origin.fail(fmt::format("{}=\"{}\" should be {}", name, attribute.value, expected));
}

void Attributes::finish() const {
    for (std::size_t i = 0; i < unread_.size(); ++i)
        if (const Attribute& attribute = element_.attributes[i]; unread_[i])
            attribute.origin.fail(fmt::format("unknown attribute '{}' here", attribute.name));
}

std::optional<int> Attributes::indexIn(std::string_view name, std::span<const std::string_view> words) {
    const auto word = text(name);
    if (!word)
        return std::nullopt;
    const auto found = std::ranges::find(words, *word);
    if (found == words.end())
        reject(name, fmt::format("one of: {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

float Attributes::toNumber(std::string_view name, std::string_view word) const {
    float value = 0;
    // The number must fill the whole word: "12px" stops after 12, so it is looked up as the name
    // of a length instead.
    if (const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        error == std::errc() && end == word.end())
        return value;
    const auto named = theme().lengths.find(word);
    if (named == theme().lengths.end())
        reject(name, "made of numbers or the theme's lengths");
    return named->second;
}

Color Attributes::toColor(std::string_view name, std::string_view word) const {
    try {
        return themeColor(word);
    } catch (const std::invalid_argument&) {
        // Turns the exception into an error that shows the attribute, its value and its origin.
        reject(name, "#RRGGBB, #RRGGBBAA or a colour of the theme");
    }
}

} // namespace engine::layout
