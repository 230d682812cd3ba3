#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Saves and text keys know an enumeration's members by name. The names are read from the compiler, so the declaration
// is the only list. This works for any `enum class` whose members count up from 0 without gaps.

namespace enum_detail {

/// The name of `member`, cut from a signature that ends in "member = moneyType::salary]". A number that is no member
/// is printed as "(moneyType)41" instead, which gives the empty text.
template <auto member>
constexpr auto nameOf() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::size_t separator = signature.find_last_of(":)");
    return signature[separator] == ':' ? signature.substr(separator + 1) : std::string_view();
}

template <class Enum, std::size_t index = 0>
constexpr std::size_t countMembers() {
    if constexpr (nameOf<static_cast<Enum>(index)>().empty()) {
        return index;
    } else {
        return countMembers<Enum, index + 1>();
    }
}

template <class Enum, std::size_t... index>
constexpr auto listMembers(std::index_sequence<index...>) {
    return std::array{static_cast<Enum>(index)...};
}

template <class Enum, std::size_t... index>
constexpr auto listNames(std::index_sequence<index...>) {
    return std::array{nameOf<static_cast<Enum>(index)>()...};
}

} // namespace enum_detail

/// How many members `Enum` has.
template <class Enum>
inline constexpr std::size_t enumCount = enum_detail::countMembers<Enum>();

/// The members of `Enum` in declaration order.
template <class Enum>
inline constexpr auto enumValues = enum_detail::listMembers<Enum>(std::make_index_sequence<enumCount<Enum>>());

/// The member names of `Enum` in declaration order.
template <class Enum>
inline constexpr auto enumNames = enum_detail::listNames<Enum>(std::make_index_sequence<enumCount<Enum>>());

/// The name of `member`, as records and text keys spell it.
template <class Enum>
constexpr std::string_view enumName(Enum member) {
    return enumNames<Enum>.at(static_cast<std::size_t>(member));
}

/// The member of `Enum` called `name`, if there is one.
template <class Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    for (const Enum member : enumValues<Enum>) {
        if (enumName(member) == name) {
            return member;
        }
    }
    return std::nullopt;
}
