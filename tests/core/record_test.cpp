/*
 * Fixes the contract of Record and OrderedMap, and of the names taken from enumerations. Typed
 * keys choose the kind of value, a record is a shared handle, and both containers keep insertion
 * order.
 */
#include "core/state/enum_names.h"
#include "core/state/value.h"

#include <gtest/gtest.h>

namespace {

constexpr Key<int> count{"count"};
constexpr Key<std::string> label{"label"};
constexpr Key<StringList> lines{"lines"};
constexpr Key<Record> favourite{"favourite"};
constexpr Key<RecordList> members{"members"};

enum class Season { spring, Summer2, late_autumn };

TEST(Record, AMissingKeyReadsAsEmptyAndStaysMissing) {
    // Const covers only the handle; the content can still be changed through it.
    const Record record;
    EXPECT_EQ(record.get(count), 0);
    EXPECT_EQ(record.get(label), "");
    EXPECT_TRUE(record.get(lines).empty());
    EXPECT_THROW(record.at(count), RecordError);
    // The missing record is read as a detached empty one, so writing to it does not reach the
    // parent.
    record.get(favourite).set(count, 1);
    EXPECT_TRUE(record.get(favourite).empty());
    EXPECT_TRUE(record.empty());
}

TEST(Record, ValuesNeverConvert) {
    const Record record = Record().set(Key<float>{"count"}, 3.0F);
    EXPECT_THROW(record.get(count), RecordError);
    EXPECT_THROW(record.add(count, 1), RecordError);
    EXPECT_THROW(record.get(Key<double>{"count"}), RecordError);
    // find() answers a wrong kind with null, where get() and add() throw.
    EXPECT_EQ(record.find(count), nullptr);
    record.slot(label); // the null value
    // A null value is not a missing key: the name exists, so reading it as a bool throws.
    EXPECT_THROW(record.get(Key<bool>{"label"}), RecordError);
}

TEST(Record, OrderAndReferencesSurviveGrowthAndErasure) {
    const Record record;
    // This reference must stay valid through 100 insertions and 50 erasures, since it is written
    // to afterwards.
    StringList& story = record.edit(lines);
    for (int i = 0; i < 100; ++i) {
        record.set(Key<int>{std::to_string(i)}, i);
    }
    for (int i = 0; i < 100; i += 2) {
        EXPECT_TRUE(record.erase(KeyName{std::to_string(i)}));
    }
    story.emplace_back("born");

    EXPECT_EQ(record.get(lines), StringList{"born"});
    // The lines entry plus the 50 odd numbers. Entry 0 is lines, so entry 1 holds 1 and entry 50
    // holds 99.
    ASSERT_EQ(record.size(), 51U);
    for (std::size_t i = 1; i < record.size(); ++i) {
        EXPECT_EQ(record.get(Key<int>{record.entry(i).name}), static_cast<int>(2 * i - 1));
    }
    EXPECT_FALSE(record.has(KeyName{"4"}));
}

TEST(Record, ADeepCopyIsIndependentButKeepsItsInnerSharing) {
    const Record child = Record().set(label, "Li").set(lines, {"born"});
    // The same child is reachable in two ways, and the copy must likewise hold one new child
    // reachable in both.
    const Record family = Record().set(members, {child}).set(favourite, child);

    const Record copy = family.deepCopy();
    copy.get(favourite).edit(lines).emplace_back("married");

    EXPECT_EQ(child.get(lines).size(), 1U);
    EXPECT_EQ(copy.get(members).at(0), copy.get(favourite));
    EXPECT_NE(copy.get(favourite), child);
}

TEST(OrderedMap, KeepsInsertionOrderAndOnlyBracketsAdd) {
    StringIntMap map{{"b", 1}, {"a", 2}};
    // Brackets add a missing key at zero, so c becomes 3.
    map["c"] += 3;
    map.erase("b");
    // Once erased, b returns at the end and not in its old place.
    map["b"] = 4;
    EXPECT_EQ(map.get("z", -1), -1);
    EXPECT_THROW(map.at("z"), std::out_of_range);
    EXPECT_EQ(map.keys(), (StringList{"a", "c", "b"}));
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_EQ(enumCount<Season>, 3U);
    EXPECT_EQ(enumName(Season::Summer2), "Summer2");
    EXPECT_EQ(enumFromName<Season>("late_autumn"), Season::late_autumn);
    EXPECT_EQ(enumFromName<Season>("Spring"), std::nullopt);
}

} // namespace
