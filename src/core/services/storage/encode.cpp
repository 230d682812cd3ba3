/*
 * Turns a game or the settings into the bytes of a file. A fresh Encoder walks the value
 * recursively: the encode overload for each kind of value adds what it meets to one nrbf::Graph
 * and returns a number, a reference or an empty value, which the caller stores in its own object.
 * bytesOf then sets the root and has nrbf::write produce the bytes. Texts, lists of keys and
 * records are remembered in maps, so a repeated one becomes another reference to the first. The
 * maps hold views and addresses, so the value must stay alive and unchanged until bytesOf returns.
 */
#include "core/services/storage/save_format.h"

#include "core/services/storage/schema.h"
#include "core/state/value.h"
#include "formats/nrbf/writer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace storage {
namespace {

using KeyList = std::vector<std::string_view>;

struct KeyListHash {
    // The lengths alone tell the game's kinds of record apart, at a fraction of the cost of hashing the texts.
    std::size_t operator()(const KeyList& keys) const {
        std::size_t hash = 0;
        for (const std::string_view key : keys) {
            // Keys of lengths 2 and 4 give 2 * 31 + 4 = 66. Lists with the same lengths collide,
            // which costs a comparison but cannot mix them up, as the map still compares the
            // texts.
            hash = hash * 31 + key.size();
        }
        return hash;
    }
};

/// Builds the object graph of a value. The graph borrows that value's texts.
class Encoder {
public:
    Encoder() = default;
    Encoder(std::size_t objectCount, std::size_t valueCount) { graph_.reserve(objectCount, valueCount); }

    template <schema::Struct Root>
    std::string bytesOf(const Root& root, const nrbf::Limits& limits = schema::limits) {
        // A Struct encodes to the reference of its instance, so std::get finds the alternative it
        // asks for.
        graph_.root = std::get<nrbf::Reference>(encode(root));
        return nrbf::write(graph_, schema::library, limits);
    }

private:
    nrbf::Value encode(std::monostate) { return {}; }
    nrbf::Value encode(schema::Primitive auto number) { return number; }
    /// Equal texts are written once: a late game repeats its names, places and states thousands of times.
    nrbf::Value encode(std::string_view text) {
        const auto [known, isNew] = strings_.try_emplace(text);
        if (isNew) {
            known->second = graph_.addString(text);
        }
        return known->second;
    }

    template <class T>
    nrbf::Value encode(const std::optional<T>& value) {
        return value ? encode(*value) : nrbf::Value{};
    }

    // Lists are not compared with earlier ones: two equal lists become two arrays, though the
    // texts in them are shared.
    template <class T>
    nrbf::Value encode(const std::vector<T>& list) {
        return arrayOf(schema::typeOf<T>, list.size(), [&](std::size_t i) { return encode(list[i]); });
    }

    template <class K, class V>
    nrbf::Value encode(const OrderedMap<K, V>& map) {
        const auto entries = map.begin();
        // Positions 0 and 1 below follow the order in which mapClass_ declares its keys and its
        // values.
        const nrbf::Reference instance = graph_.addInstance(mapClass_);
        if constexpr (std::is_same_v<K, std::string>) {
            // The explicit const K& matters: without it the lambda would return a copy, and the
            // view kept in keyList_ would point into a destroyed string.
            graph_.set(instance, 0,
                       sharedKeys(map.size(), [&](std::size_t i) -> const K& { return entries[i].first; }));
        } else {
            graph_.set(instance, 0,
                       arrayOf(schema::typeOf<K>, map.size(), [&](std::size_t i) { return entries[i].first; }));
        }
        const auto valueAt = [&](std::size_t i) { return encode(entries[i].second); };
        graph_.set(instance, 1, arrayOf(schema::typeOf<V>, map.size(), valueAt));
        return instance;
    }

    nrbf::Value encode(const Record& record) {
        const auto [known, isNew] = records_.try_emplace(record.identity());
        if (!isNew) {
            return known->second;
        }
        // The reference is noted before the contents are encoded, so a record that is reached
        // again from within itself finds its own entry and the recursion ends. Encoding the values
        // may add to records_ and rehash it, which invalidates known; from here on the copy in
        // instance is used.
        const nrbf::Reference instance = known->second = graph_.addInstance(recordClass_);
        const auto keyAt = [&](std::size_t i) -> std::string_view { return record.entry(i).name; };
        const auto valueAt = [&](std::size_t i) { return encodeBoxed(record.entry(i).value); };
        // The shared keyList_ is finished with before the values are encoded, so records nested in
        // those values may refill it.
        graph_.set(instance, 0, sharedKeys(record.size(), keyAt));
        graph_.set(instance, 1, arrayOf(nrbf::Type::object, record.size(), valueAt));
        return instance;
    }

    nrbf::Value encodeBoxed(const Value& value) {
        return std::visit([this](const auto& held) { return encode(held); }, value.held);
    }

    template <schema::Struct T>
    nrbf::Value encode(const T& object) {
        const nrbf::Reference instance = graph_.addInstance(classOf(object));
        // Counts the members in the order of forEachMember, the same order in which classOf
        // declares them; the two must agree, or values land in the wrong members.
        std::size_t position = 0;
        forEachMember(object,
                      [&](std::string_view, const auto& value) { graph_.set(instance, position++, encode(value)); });
        return instance;
    }

    // Describes a struct on its first appearance and returns the same id from then on. The object
    // serves just to deduce the member types; its values are not read.
    template <schema::Struct T>
    nrbf::ClassId classOf(const T& object) {
        const auto [known, isNew] = structClasses_.try_emplace(schema::className<T>);
        if (isNew) {
            nrbf::Class description{schema::className<T>, {}};
            forEachMember(object, [&]<class Member>(std::string_view name, const Member&) {
                description.members.push_back({name, schema::typeOf<Member>});
            });
            known->second = graph_.addClass(std::move(description));
        }
        return known->second;
    }

    nrbf::Reference arrayOf(nrbf::Type elementType, std::size_t length, const auto& elementAt) {
        const nrbf::Reference array = graph_.addArray(elementType, length);
        for (std::size_t i = 0; i < length; ++i) {
            graph_.set(array, i, elementAt(i));
        }
        return array;
    }

    /// Hundreds of people have the same keys, so each list of keys is stored once.
    nrbf::Reference sharedKeys(std::size_t count, const auto& keyAt) {
        keyList_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            keyList_.push_back(keyAt(i));
        }
        // The map keeps a copy of the list, and encoding the texts touches neither keyList_ nor
        // keyArrays_, so both known and the list stay valid while the array is filled. Order
        // counts: the same keys in another order make a second array.
        const auto [known, isNew] = keyArrays_.try_emplace(keyList_);
        if (isNew) {
            known->second = arrayOf(nrbf::Type::string, count, [this](std::size_t i) { return encode(keyList_[i]); });
        }
        return known->second;
    }

    // Must stay ahead of the two class ids: members are initialised in the order of their
    // declaration, and those initialisers already add classes to the graph.
    nrbf::Graph graph_;
    nrbf::ClassId recordClass_ = graph_.addClass({schema::recordClass, {{schema::keysMember}, {schema::valuesMember}}});
    nrbf::ClassId mapClass_ = graph_.addClass({schema::mapClass, {{schema::keysMember}, {schema::valuesMember}}});
    std::map<std::string_view, nrbf::ClassId> structClasses_;
    std::unordered_map<const void*, nrbf::Reference> records_;
    std::unordered_map<std::string_view, nrbf::Reference> strings_;
    std::unordered_map<KeyList, nrbf::Reference, KeyListHash> keyArrays_;
    KeyList keyList_; ///< Reused, to spare an allocation for each record.
};

} // namespace

std::string encode(const GameData& data, std::size_t valuesToCome) {
    // Twice what a century of play needs. Room that stays unused costs nothing.
    constexpr std::size_t objectCount = 64'000;
    constexpr std::size_t valueCount = 256'000;
    nrbf::Limits limits = schema::limits;
    // Lowers the bounds by what is still to come: of 1,000,000 values, 1,000 to come leave
    // 999,000. Both bounds are unsigned, so std::min makes a larger demand leave 0 instead of
    // wrapping round to a huge number.
    limits.values -= std::min(limits.values, valuesToCome);
    limits.unfoldedBytes -= std::min<std::uint64_t>(limits.unfoldedBytes, valuesToCome * nrbf::bytesPerValue);
    return Encoder(objectCount, valueCount).bytesOf(data, limits);
}

std::string encode(const systemData& settings) {
    return Encoder().bytesOf(settings);
}

} // namespace storage
