/*
 * Turns the bytes of a saved game or settings file into the game's own values. The reader first
 * parses the bytes into a graph; a Decoder then walks it from the root, and the type of each
 * target selects the decode overload that checks and fills it. Whatever doesn't fit throws
 * nrbf::Error, so a caller gets a complete value or none. The decoder remembers which objects it
 * has met, so each file needs a fresh one.
 */
#include "core/services/storage/save_format.h"

#include "core/services/storage/schema.h"
#include "core/state/value.h"
#include "formats/nrbf/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace storage {
namespace {

using Kind = nrbf::Object::Kind;

/// Far more than any kind of record has. Without a limit, keys made to collide would make loading quadratic.
constexpr std::size_t maxRecordKeys = 1024;

void require(bool condition, const char* problem) {
    if (!condition) {
        throw nrbf::Error(problem);
    }
}

bool isNull(const nrbf::Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// What a member is when the file lacks it: zero or empty, not its default.
template <class T>
void makeBlank(T& value) {
    // Structs are walked member by member because T{} would bring back their default initialisers:
    // a member declared with 5 must end as 0 here.
    if constexpr (schema::Struct<T>) {
        forEachMember(value, [](std::string_view, auto& member) { makeBlank(member); });
    } else {
        value = T{};
    }
}

// Takes a copy, so sorting does not disturb the caller's order. Sorting brings equal keys
// together, as b, a, b becomes a, b, b, and its cost does not depend on how keys hash.
template <class Key>
void requireDistinct(std::vector<Key> keys) {
    if (!std::ranges::is_sorted(keys)) {
        std::ranges::sort(keys);
    }
    require(std::ranges::adjacent_find(keys) == keys.end(), "a key occurs twice");
}

/// Builds the game's values from a file's object graph, and refuses whatever is not of the type expected.
/// Plain recursion is safe, because the reader has checked the graph's shape.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : graph_(nrbf::read(bytes, schema::limits)) {
        // Every class that the file describes is checked before decoding starts, even one that no
        // object reached from the root uses.
        for (const nrbf::Class& description : graph_.classes()) {
            require(std::ranges::count(schema::classes, description.name) != 0, "the file holds a foreign class");
        }
    }

    template <schema::Struct Root>
    void decodeRoot(Root& root) {
        // Must come before decoding, which silently blanks a member that the file lacks. Settings
        // have no such list, so their missing members simply end up blank.
        if constexpr (std::is_same_v<Root, GameData>) {
            requireMembers(instanceOf(graph_.root, schema::className<GameData>), schema::requiredGameMembers);
        }
        decode(graph_.root, root);
    }

private:
    /// The parallel arrays of a record or a map.
    struct Columns {
        const nrbf::Object& keys;
        const nrbf::Object& values;
    };

    /// Null is how a file says that a text or a collection is missing: it leaves the value empty.
    template <class T>
    void decodeOrEmpty(const nrbf::Value& value, T& result) {
        // A null number still goes to decode, which refuses it. For other types null leaves the
        // result untouched, so the caller must pass in a value that is already empty.
        if (schema::Primitive<T> || !isNull(value)) {
            decode(value, result);
        }
    }

    template <schema::Primitive T>
    void decode(const nrbf::Value& value, T& number) {
        // The kind must match exactly and nothing is converted: an int32 in the file is refused
        // where a float is expected.
        require(std::holds_alternative<T>(value), "a number is of the wrong kind");
        number = std::get<T>(value);
    }

    void decode(const nrbf::Value& value, std::string& text) { text = objectOf(value, Kind::string).text; }

    template <class T>
    void decode(const nrbf::Value& value, std::optional<T>& result) {
        // Through decodeOrEmpty this is reached only for a value that is not null, so a null in
        // the file leaves the optional without a value.
        decode(value, result.emplace());
    }

    template <class T>
    void decode(const nrbf::Value& value, std::vector<T>& list) {
        const nrbf::Object& array = objectOf(value, Kind::array);
        takeOnce(array);
        const auto elements = elementsOf<T>(array);
        list.reserve(elements.size());
        for (const nrbf::Value& element : elements) {
            list.push_back(decoded<T>(element));
        }
    }

    template <class K, class V>
    void decode(const nrbf::Value& value, OrderedMap<K, V>& map) {
        const Columns columns = columnsOf(value, schema::mapClass);
        // The array of keys may serve several maps, but the values may not. This also refuses one
        // map held in two places, since its values array would turn up twice.
        takeOnce(columns.values);
        const auto values = elementsOf<V>(columns.values);
        map.reserve(values.size());
        if constexpr (std::is_same_v<K, std::string>) {
            // keyNames has already refused duplicate texts, so these keys can be appended without
            // a search. Keys of other types are checked after the loop instead.
            const std::vector<KeyName>& keys = keyNames(columns.keys);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                map.appendNew(K(keys[i].name), decoded<V>(values[i]));
            }
        } else {
            const auto keys = elementsOf<K>(columns.keys);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                map.appendNew(decoded<K>(keys[i]), decoded<V>(values[i]));
            }
            requireDistinct(map.keys());
        }
    }

    /// A record that the file holds once is built once, however many lists it is in.
    void decode(const nrbf::Value& value, Record& record) {
        const Columns columns = columnsOf(value, schema::recordClass);
        // Looked up by graph index; columnsOf has already proved that the value is a reference.
        // The entry is made before the record is filled, so this relies on copies of a Record
        // sharing their contents.
        const auto [known, isNew] = records_.try_emplace(std::get<nrbf::Reference>(value).index, record);
        if (!isNew) {
            record = known->second;
            return;
        }
        // Comes after the early return, so meeting the same record again is fine, while two
        // different records with one values array are refused.
        takeOnce(columns.values);
        const std::vector<KeyName>& keys = keyNames(columns.keys);
        require(keys.size() <= maxRecordKeys, "a record has too many keys");
        const auto values = elementsOf<Value>(columns.values);
        record.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            decodeBoxed(values[i], record.slot(keys[i]));
        }
    }

    template <schema::Struct T>
    void decode(const nrbf::Value& value, T& object) {
        const nrbf::Object& instance = instanceOf(value, schema::className<T>);
        takeOnce(instance);
        const std::vector<nrbf::Member>& members = graph_.classOf(instance).members;
        // Counts the struct's members, found or not. If a struct has A, B, C and the file has A,
        // C, then C is expected at 2, which is out of range, and the search finds it at 1.
        std::size_t usualPosition = 0;
        forEachMember(object, [&](std::string_view name, auto& member) {
            // Blanking first covers both a member that the file lacks and one that it holds as
            // null. Members of the file that the struct doesn't know are ignored.
            makeBlank(member);
            const std::size_t position = positionOf(name, members, usualPosition++);
            if (position < members.size()) {
                decodeOrEmpty(graph_.values(instance)[position], member);
            }
        });
    }

    template <class T>
    T decoded(const nrbf::Value& value) {
        // A null element yields an empty value instead of being dropped, so the later elements of
        // a list keep their positions.
        T result{};
        decodeOrEmpty(value, result);
        return result;
    }

    /// A value of a record, which has whatever kind the file gives it.
    void decodeBoxed(const nrbf::Value& value, Value& result) {
        std::visit(
            [&]<class T>(T plain) {
                if constexpr (std::is_same_v<T, nrbf::Reference>) {
                    decodeBoxedObject(plain, result);
                } else {
                    // Numbers keep the exact type they have in the file, and null is stored as
                    // std::monostate, so its key remains in the record.
                    result.held.emplace<T>(plain);
                }
            },
            value);
    }

    void decodeBoxedObject(nrbf::Reference value, Value& result) {
        const nrbf::Object& object = graph_.object(value);
        if (object.kind == Kind::string) {
            result.held.emplace<std::string>(object.text);
        } else if (object.kind == Kind::array) {
            decodeBoxedList(value, object.elementType, result);
        } else if (graph_.classOf(object).name == schema::mapClass) {
            decodeBoxedMap(value, result);
        } else {
            // Any other class ends here too, and columnsOf then refuses it unless it is the record
            // class.
            decode(value, result.held.emplace<Record>());
        }
    }

    void decodeBoxedList(nrbf::Reference value, nrbf::Type elementType, Value& result) {
        switch (elementType) {
        case nrbf::Type::int32:
            return decode(value, result.held.emplace<IntList>());
        case nrbf::Type::float32:
            return decode(value, result.held.emplace<FloatList>());
        case nrbf::Type::string:
            return decode(value, result.held.emplace<StringList>());
        default:
            // Arrays of other types also land here, and elementsOf refuses those whose element
            // type is not the record's.
            return decode(value, result.held.emplace<RecordList>());
        }
    }

    void decodeBoxedMap(nrbf::Reference value, Value& result) {
        const Columns columns = columnsOf(value, schema::mapClass);
        // Two tests are enough to choose, because decoding checks both arrays again: int32 keys
        // with float32 values choose IntIntMap and then fail on the type of the values.
        if (columns.keys.elementType == nrbf::Type::int32) {
            decode(value, result.held.emplace<IntIntMap>());
        } else if (columns.values.elementType == nrbf::Type::int32) {
            decode(value, result.held.emplace<StringIntMap>());
        } else {
            decode(value, result.held.emplace<StringFloatMap>());
        }
    }

    /// Only records, texts and the keys of records and maps are shared in a file. Anything else would be copied for
    /// each place that holds it, and the game would grow past what it can save again.
    void takeOnce(const nrbf::Object& object) {
        // The subtraction gives an index only if the object lies in the graph's own array, so pass
        // on references and not a copy of an Object.
        const auto index = static_cast<std::size_t>(&object - graph_.objects().data());
        require(!taken_[index], "a list, map or class is held in two places");
        taken_[index] = true;
    }

    void requireMembers(const nrbf::Object& instance, std::span<const std::string_view> names) const {
        const std::vector<nrbf::Member>& members = graph_.classOf(instance).members;
        for (const std::string_view name : names) {
            if (std::ranges::find(members, name, &nrbf::Member::name) == members.end()) {
                // Thrown directly instead of through require, so the message is formatted only
                // when a member is missing.
                throw nrbf::Error(fmt::format("a game without {}", name));
            }
        }
    }

    const nrbf::Object& objectOf(const nrbf::Value& value, Kind kind) const {
        const auto* reference = std::get_if<nrbf::Reference>(&value);
        // Null holds no reference, so it is refused here as well; the test must come first,
        // because the second half dereferences the pointer.
        require(reference && graph_.object(*reference).kind == kind, "a value is of the wrong kind");
        return graph_.object(*reference);
    }

    const nrbf::Object& instanceOf(const nrbf::Value& value, std::string_view className) const {
        const nrbf::Object& instance = objectOf(value, Kind::instance);
        require(graph_.classOf(instance).name == className, "an object is of the wrong class");
        return instance;
    }

    template <class T>
    std::span<const nrbf::Value> elementsOf(const nrbf::Object& array) const {
        // Compares the array's declared element type. The elements are still checked one by one
        // when they are decoded.
        require(array.elementType == schema::typeOf<T>, "an array is of the wrong type");
        return graph_.values(array);
    }

    Columns columnsOf(const nrbf::Value& value, std::string_view className) const {
        const nrbf::Object& instance = instanceOf(value, className);
        const std::vector<nrbf::Member>& members = graph_.classOf(instance).members;
        // The size is tested first so that the indexing stays in range. The fixed order of the two
        // members is what lets arrays[0] be taken as the keys below.
        require(members.size() == 2 && members[0].name == schema::keysMember && members[1].name == schema::valuesMember,
                "a record or map has foreign members");
        const auto arrays = graph_.values(instance);
        const Columns columns{objectOf(arrays[0], Kind::array), objectOf(arrays[1], Kind::array)};
        // The loops that run over the keys index the values with the same number, so both arrays
        // must be equally long.
        require(columns.keys.valueCount == columns.values.valueCount, "keys and values differ in number");
        return columns;
    }

    /// An array of keys is shared by many records, so it is checked and hashed only once.
    const std::vector<KeyName>& keyNames(const nrbf::Object& array) {
        // The address can serve as the key because the graph is constant and its objects stay
        // where they are.
        const auto [known, isNew] = keyNames_.try_emplace(&array);
        if (isNew) {
            std::vector<std::string_view> texts;
            for (const nrbf::Value& key : elementsOf<std::string>(array)) {
                // The views point into the graph's texts, which outlive this check. A null key is
                // refused here by objectOf.
                texts.push_back(objectOf(key, Kind::string).text);
                known->second.emplace_back(texts.back());
            }
            requireDistinct(std::move(texts));
        }
        // The reference stays valid when more entries are added, as std::unordered_map does not
        // move its elements. Decoding a record depends on that: nested records may add key arrays
        // while its loop still reads this one.
        return known->second;
    }

    /// The size of `members` when none has the name.
    static std::size_t positionOf(std::string_view name, std::span<const nrbf::Member> members, std::size_t usual) {
        // Files usually list members in the struct's order, so this guess avoids a search through
        // the whole list for each member.
        if (usual < members.size() && members[usual].name == name) {
            return usual;
        }
        return static_cast<std::size_t>(std::ranges::find(members, name, &nrbf::Member::name) - members.begin());
    }

    // Must be declared before taken_, whose initialiser asks the graph for its number of objects.
    const nrbf::Graph graph_;
    std::unordered_map<std::uint32_t, Record> records_; ///< By their index in the graph.
    std::vector<bool> taken_ = std::vector<bool>(graph_.objects().size());
    std::unordered_map<const nrbf::Object*, std::vector<KeyName>> keyNames_;
};

} // namespace

GameData decodeGame(std::string_view bytes) {
    GameData data;
    Decoder(bytes).decodeRoot(data);
    return data;
}

systemData decodeSettings(std::string_view bytes) {
    systemData settings;
    Decoder(bytes).decodeRoot(settings);
    return settings;
}

} // namespace storage
