/*
 * Encodes games and settings, decodes them again and checks that content, kinds, order and sharing
 * survive. recordOfEveryKind() and Filler produce the data, and SameContent compares it, because
 * records themselves compare only by identity. For files that the encoder would not write,
 * fileWith() and intMap() assemble an object graph by hand. The last tests feed in wrong, cyclic
 * or damaged data, which has to end in nrbf::Error or, for some damage, in a readable result.
 */
#include "core/services/storage/save_format.h"
#include "core/services/storage/schema.h"
#include "core/state/records/city.h"
#include "core/state/value.h"
#include "formats/nrbf/writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ranges>

namespace {

using nrbf::Graph;
using nrbf::Type;

// The number 3 appears as int, int64 and float so that a change of kind is noticed. 0.1 would
// change if a double passed through a float. The map keys are deliberately unsorted, z before a
// and 9 before 2, to show that order is kept, and several lists are empty because even those must
// keep their kind.
Record recordOfEveryKind() {
    Record record;
    record.set(Key<int>("int"), 3)
        .set(Key<std::int64_t>("int64"), 3)
        .set(Key<float>("float"), 3)
        .set(Key<double>("double"), 0.1)
        .set(Key<bool>("bool"), true)
        .set(Key<std::string>("text"), "瀚岚")
        .set(Key<Record>("record"), Record().set(Key<int>("inner"), 1))
        .set(Key<IntList>("ints"), {2, 1})
        .set(Key<FloatList>("floats"), {})
        .set(Key<StringList>("texts"), {})
        .set(Key<RecordList>("records"), {})
        .set(Key<StringIntMap>("counts"), {{"z", 1}, {"a", 2}})
        .set(Key<StringFloatMap>("rates"), {})
        .set(Key<IntIntMap>("affinity"), {{9, 1}, {2, -5}});
    // Adds a name whose value is null, which must come back as null and not vanish.
    record.slot(KeyName("null"));
    return record;
}

/// Equality by content, kind and order, where a `Record` itself compares by identity.
struct SameContent {
    bool operator()(const Record& a, const Record& b) const {
        bool same = a.size() == b.size();
        for (std::size_t i = 0; same && i < a.size(); ++i) {
            // Visiting both values at once picks the overload from the two kinds together, and
            // nested records come back to this operator.
            same =
                a.entry(i).name == b.entry(i).name && std::visit(*this, a.entry(i).value.held, b.entry(i).value.held);
        }
        return same;
    }
    bool operator()(const RecordList& a, const RecordList& b) const { return std::ranges::equal(a, b, *this); }
    template <class K>
    bool operator()(const OrderedMap<K, Record>& a, const OrderedMap<K, Record>& b) const {
        // Keys are compared first, in order, then the records in pairs by content. The general
        // overload would compare those records by identity and fail after loading.
        return a.keys() == b.keys() && std::ranges::equal(std::views::values(a), std::views::values(b), *this);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Two different kinds are unequal even when the number is the same, so an int 3 does not
        // match an int64 3.
        if constexpr (std::is_same_v<A, B>) {
            return a == b;
        }
        return false;
    }
};

/// Gives every value it is called with a content of its own.
struct Filler {
    // Rises with each number and text, so two members that were swapped on the way cannot look
    // alike.
    int next = 1000;

    // Flipping makes the flag differ from its default, so a flag that is lost in the file shows
    // up.
    void operator()(bool& flag) { flag = !flag; }
    void operator()(storage::schema::Primitive auto& number) { number = ++next; }
    void operator()(std::string& text) { text = "文" + std::to_string(++next); }
    void operator()(Record& record) { record = recordOfEveryKind().set(Key<int>("int"), ++next); }
    void operator()(storage::schema::Struct auto& object) {
        // Walks the members and fills each by its own type, going down into nested structs with
        // the same counter.
        forEachMember(object, [this](std::string_view, auto& member) { (*this)(member); });
    }
    // An optional is given a value first, for an empty one would leave its content untested.
    template <class T>
    void operator()(std::optional<T>& value) {
        (*this)(value.emplace());
    }
    // One element is enough for the element type to pass through the file.
    template <class T>
    void operator()(std::vector<T>& list) {
        (*this)(list.emplace_back());
    }
    // The key is filled before it is used, so that it too differs from its default.
    template <class K, class V>
    void operator()(OrderedMap<K, V>& map) {
        K key{};
        (*this)(key);
        (*this)(map[key]);
    }
};

/// A file whose root, of class `rootClass`, has the one member that `make` builds. A game has beside it the members
/// that every game has, at zero, except `lacking`.
std::string fileWith(std::string_view rootClass, std::string_view member,
                     const std::function<nrbf::Value(Graph&)>& make, std::string_view lacking = "") {
    // The members of the description and the entries of values grow in step: the same index means
    // the same member. Place 0 belongs to the requested member and is filled last.
    nrbf::Class description{rootClass, {{member}}};
    std::vector<nrbf::Value> values(1);
    GameData blank;
    for (const GameField& field : gameFields()) {
        const bool required = std::ranges::count(storage::schema::requiredGameMembers, field.name) != 0;
        // Other classes get no extra members. In a game, the requested member must not be listed
        // twice, and the lacking one is left out so that its absence can be reported.
        if (rootClass != "GameData" || !required || field.name == member || field.name == lacking) {
            continue;
        }
        // The blank game only serves to reveal the type T of the field; its value is not used.
        field.visit(blank, [&]<class T>(const T&) {
            description.members.push_back({field.name, storage::schema::typeOf<T>});
            if constexpr (storage::schema::Primitive<T>) {
                values.emplace_back(T{});
            } else {
                // What is not primitive is written as null.
                values.emplace_back();
            }
        });
    }
    Graph graph;
    graph.root = graph.addInstance(graph.addClass(std::move(description)));
    // make() needs the graph, to which it may add objects, so it can only run now.
    values[0] = make(graph);
    for (std::size_t i = 0; i < values.size(); ++i) {
        graph.set(graph.root, i, values[i]);
    }
    return nrbf::write(graph, "Quellmark");
}

nrbf::Value intMap(Graph& graph, const std::vector<int>& keys, std::size_t valueCount) {
    // A map is stored as an object with two arrays side by side, in which equal positions belong
    // together.
    const auto map = graph.addInstance(graph.addClass({"Map", {{"Keys"}, {"Values"}}}));
    for (const std::size_t column : {0, 1}) {
        // The values repeat the keys, so valueCount must not exceed the number of keys, or the
        // loop would read past their end. A smaller count gives columns of unequal length.
        const std::size_t length = column == 0 ? keys.size() : valueCount;
        const auto array = graph.addArray(Type::int32, length);
        for (std::size_t i = 0; i < length; ++i) {
            graph.set(array, i, keys[i]);
        }
        graph.set(map, column, array);
    }
    return map;
}

TEST(SaveFormat, EveryFieldComesBackWithItsKindsAndOrder) {
    GameData saved;
    Filler()(saved);

    const GameData loaded = storage::decodeGame(storage::encode(saved));

    for (const GameField& field : gameFields()) {
        // field.member holds one of several pointer-to-member types, and the visit applies it to
        // both games. A failure names the field.
        EXPECT_TRUE(std::visit([&](auto member) { return SameContent()(saved.*member, loaded.*member); }, field.member))
            << field.name;
    }
}

TEST(SaveFormat, AnAcceptedTaskIsStillOneRecordAfterLoading) {
    const Record task = recordOfEveryKind();
    GameData saved;
    // A copy with equal content stands before the real task. Had the link been restored by
    // content, the loaded task would be joined to the wrong one.
    saved.cityData = {Record().set(city::TaskData, {task.deepCopy(), task})};
    saved.RenwuData2_0 = {task};

    const GameData loaded = storage::decodeGame(storage::encode(saved));

    const RecordList& board = loaded.cityData.at(0).get(city::TaskData);
    // These compare identity: the accepted task and the second on the board must be one record,
    // not two alike.
    EXPECT_EQ(loaded.RenwuData2_0.at(0), board.at(1));
    EXPECT_NE(loaded.RenwuData2_0.at(0), board.at(0));
}

TEST(SaveFormat, SettingsComeBackWhole) {
    systemData saved;
    Filler()(saved);

    const systemData loaded = storage::decodeSettings(storage::encode(saved));

    // Equal bytes cover the members that are written. One that the encoder left out would be
    // absent from both sides, so the next two checks look at the loaded values directly.
    EXPECT_EQ(storage::encode(loaded), storage::encode(saved));
    EXPECT_TRUE(SameContent()(loaded.saveData, saved.saveData));
    EXPECT_EQ(loaded.HotkeyDic, saved.HotkeyDic);
    // Default settings come back with an empty map, not with nullopt, which is kept for a file
    // without that member.
    EXPECT_EQ(storage::decodeSettings(storage::encode(systemData())).HotkeyDic, StringMap());
}

TEST(SaveFormat, WhatAnOlderFileLacksIsZeroOrEmptyNotTheDefault) {
    // Apart from title the file holds just the required members, at zero or null.
    const GameData game = storage::decodeGame(fileWith("GameData", "title", [](Graph&) { return 4; }));
    EXPECT_EQ(game.title, 4);
    EXPECT_EQ(game.date, 0);
    EXPECT_FALSE(game.version1_1_0);
    EXPECT_EQ(game.playerInCity, "");
    EXPECT_TRUE(game.familySkillData.empty());
    // A nested struct that is absent is blank as well, down to its texts.
    EXPECT_EQ(game.JingongRenwuData.GoodName1, "");

    // A member that the settings do not know is skipped when its value is a plain number.
    const systemData settings = storage::decodeSettings(fileWith("systemData", "retired", [](Graph&) { return 1; }));
    EXPECT_EQ(settings.mouseDragSpeed, 0);
    EXPECT_TRUE(settings.saveData.empty());
    EXPECT_EQ(settings.HotkeyDic, std::nullopt);
}

TEST(SaveFormat, RefusesSoundStreamsThatHoldNoGame) {
    Graph memberless;
    memberless.root = memberless.addInstance(memberless.addClass({"GameData"}));
    // Each pair is a stream and a piece of the message expected for it. The streams are well
    // formed, so the refusal has to come from the check against the game's members, not from the
    // parser.
    const std::pair<std::string, const char*> cases[] = {
        {storage::encode(systemData()), "wrong class"},
        {nrbf::write(memberless, "Quellmark"), "a game without date"},
        {fileWith(
             "GameData", "title", [](Graph&) { return 4; }, "familyData"),
         "a game without familyData"},
        {fileWith("GameData", "unknown", [](Graph& g) { return g.addInstance(g.addClass({"Process"})); }), "foreign"},
        {fileWith("GameData", "date", [](Graph&) { return 1.0f; }), "wrong kind"},
        {fileWith("GameData", "bossName", [](Graph& g) { return g.addArray(Type::string, 0); }), "wrong kind"},
        {fileWith("GameData", "familyData", [](Graph& g) { return g.addArray(Type::int32, 0); }), "wrong type"},
        {fileWith("GameData", "eduListID",
                  [](Graph& g) {
                      // Two keys with only one value.
                      return intMap(g, {1, 2}, 1);
                  }),
         "differ in number"},
        {fileWith("GameData", "eduListID",
                  [](Graph& g) {
                      // The key 2 occurs twice with as many values as keys, so only the repetition
                      // can be the reason.
                      return intMap(g, {2, 1, 2}, 3);
                  }),
         "twice"},
        {fileWith("GameData", "familyData",
                  [](Graph& g) {
                      const auto recordClass = g.addClass({"Record", {{"Keys"}, {"Values"}}});
                      const auto keys = g.addArray(Type::string, 0);
                      const auto values = g.addArray(Type::object, 0);
                      const auto people = g.addArray(Type::object, 2);
                      for (const std::size_t i : {0, 1}) {
                          const auto person = g.addInstance(recordClass);
                          // Both people point at the same two arrays. Sharing a whole record is
                          // allowed, but two records sharing their content are refused.
                          g.set(person, 0, keys);
                          g.set(person, 1, values);
                          g.set(people, i, person);
                      }
                      return people;
                  }),
         "two places"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { storage::decodeGame(refused.first); },
                    testing::ThrowsMessage<nrbf::Error>(testing::HasSubstr(refused.second)));
    }
}

TEST(SaveFormat, ARecordThatHoldsItselfIsNotWritten) {
    constexpr Key<Record> self{"self"};
    GameData saved;
    // The record becomes its own entry, so writing it out by following its values would not end.
    saved.marryPeople.set(self, saved.marryPeople);
    EXPECT_THROW(storage::encode(saved), nrbf::Error);
    // Undoes the cycle, so that no record is left holding itself when saved goes away.
    saved.marryPeople.erase(self);
}

TEST(SaveFormat, ADamagedFileIsRefusedOrReadButNothingElse) {
    // Settings go through the same code as a game, and are small enough to damage at every byte.
    systemData saved;
    // One saved entry with each kind of value lets the damage reach the reading of all of them.
    saved.saveData[1] = recordOfEveryKind();
    const std::string bytes = storage::encode(saved);

    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The loop ends before the full length, so each prefix is truly cut short and must be
        // refused.
        EXPECT_THROW(storage::decodeSettings(bytes.substr(0, at)), nrbf::Error) << at;
        // One mask flips the lowest bit, a small change such as a neighbouring number or tag; the
        // other flips the whole byte.
        for (const char flip : {'\x01', '\xFF'}) {
            std::string damaged = bytes;
            damaged[at] ^= flip;
            try {
                // The result is ignored, since damage inside a number or a text can still leave a
                // readable file. An exception of another type is not caught and fails the test.
                storage::decodeSettings(damaged);
            } catch (const nrbf::Error&) {
                // Refused as damaged, which is as good as read.
            }
        }
    }
}

} // namespace
