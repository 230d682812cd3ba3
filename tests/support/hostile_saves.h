#pragma once

// Saves made to hurt whoever reads them, for the tests and the benchmarks. Large ones are made here rather than kept
// as files; small ones are in tests/frontend/fixtures/damaged-saves.

#include "core/services/storage/save_format.h"
#include "core/state/game_data.h"
#include "formats/nrbf/graph.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace hostile {

/// A stream whose root is a `GameData` that declares `count` members, all null and none of them a game's. It takes
/// two bytes a member.
inline std::string hugeMemberCount(std::size_t count) {
    const auto int32 = [](std::uint32_t number) {
        return std::string{static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 24)};
    };
    constexpr std::uint32_t rootId = 1;
    constexpr std::uint32_t libraryId = 2;
    std::string bytes;
    bytes.reserve(2 * count + 64);
    bytes += '\x00' + int32(rootId) + int32(-1) + int32(1) + int32(0);              // header
    bytes += '\x0C' + int32(libraryId) + "\x09Quellmark";                           // library
    bytes += '\x05' + int32(rootId) + "\x08GameData" + int32(std::uint32_t(count)); // class
    bytes.append(count, '\x00');                                                    // the members' empty names
    bytes.append(count, '\x02');                                                    // each of any kind
    bytes += int32(libraryId);
    if (count > 0) {
        bytes += '\x0E' + int32(std::uint32_t(count)); // the members' values, all null
    }
    bytes += '\x0B';
    return bytes;
}

/// The largest game that the save format lets the game write and read again: a family of as many people as fit, each
/// with as many keys as a record may have, and a long text under each key.
inline GameData largestGame() {
    constexpr int keysPerRecord = 1024;
    const std::string text(40, 'x');
    Record person;
    for (int key = 0; key < keysPerRecord; ++key)
        person.set(Key<std::string>(fmt::format("k{}", key)), text);
    const auto gameOf = [&](int people) {
        GameData data;
        for (int i = 0; i < people; ++i)
            data.familyData.push_back(person.deepCopy());
        return data;
    };
    // The most people with which the game still writes the file.
    int fits = 0;
    for (int step = 1024; step > 0; step /= 2) {
        try {
            storage::encode(gameOf(fits + step));
            fits += step;
        } catch (const nrbf::Error&) {
            // One step too many.
        }
    }
    return gameOf(fits);
}

} // namespace hostile
