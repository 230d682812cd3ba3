#pragma once

// The codes of the published format that the reader and the writer share.

#include "formats/nrbf/graph.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace nrbf::wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;

/// The first byte of every record. Remote calls, untyped classes and arrays of several dimensions are left out.
enum class RecordType : std::uint8_t {
    streamHeader = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    library = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

/// How a class declares a member.
enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    userClass = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

/// The primitives of a graph and their codes in a stream.
inline constexpr std::array<std::pair<Type, std::uint8_t>, 5> primitiveCodes{{
    {Type::boolean, 1},
    {Type::int32, 8},
    {Type::int64, 9},
    {Type::float32, 11},
    {Type::float64, 6},
}};

/// Whether a member or element of this type is written bare, without a record around it.
constexpr bool isPrimitive(Type type) {
    return type != Type::string && type != Type::object;
}

// A string's length is written seven bits to a byte, lowest first; the top bit says that another byte follows.
inline constexpr unsigned lengthBitsPerByte = 7;
inline constexpr unsigned lengthContinues = 0x80;

} // namespace nrbf::wire
