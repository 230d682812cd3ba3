/*
 * Checks the table that names every field of the game state, and the JSON text that is written and
 * read through it. The table must cover each field once, since the round trip below copies a whole
 * state field by field using its names. Values can also be reached by a dotted path, through
 * nested records and list positions.
 */
#include "core/state/game_fields.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "core/state/state_json.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GameData, TheFieldTableReachesEachFieldOnce) {
    // A set drops repeated addresses, so two entries leading to the same field would make it
    // smaller than 365. Adding a field to the state means raising this number.
    std::set<const void*> addresses;
    for (const GameField& field : gameFields()) {
        addresses.insert(field.visit(game(), [](const auto& value) -> const void* { return &value; }));
        // Finding the very same entry by its name also shows that no earlier entry uses that name.
        EXPECT_EQ(findGameField(field.name), &field);
    }
    EXPECT_EQ(addresses.size(), 365U);
    EXPECT_EQ(gameFields().front().name, "WindowRecordList_2_0");
    EXPECT_EQ(gameFields().back().name, "ignoreQueryBool");
}

TEST(GameData, ANewGameHasItsStartingValues) {
    // Values are compared as JSON text, so strings carry their quotes and a float prints as 2.0,
    // which keeps it distinct from an integer.
    const std::pair<const char*, const char*> cases[] = {{"date", "1"},
                                                         {"title7Date", "-1"},
                                                         {"gameSpeed", "2.0"},
                                                         {"qianzhuangRate", "0.3"},
                                                         {"staffMax", "5"},
                                                         {"refreshRenwuTimes", "6"},
                                                         {"version1_0_6", "true"},
                                                         {"playerInCity", R"("none")"},
                                                         {"JingongRenwuData.GoodName1", R"("none")"}};
    for (const auto& [path, value] : cases) {
        EXPECT_EQ(fieldToJson(game(), path), value) << path;
    }
    EXPECT_EQ(game().familySkillData.size(), 13U);
}

TEST(StateJson, EveryFieldTakesBackWhatItPrints) {
    // One sample for each awkward shape: a record holding a list, a map with number keys, a map of
    // maps, fractions, and text outside ASCII.
    game().familyData = {Record().set(person::ID, 1).set(person::story, {"出生"})};
    game().eduListID[4] = 2;
    game().EnemyZhangkongForbid["fulu"]["qiao"] = 90;
    game().YuanzhuData = {{"qiao", 12.5F}};
    game().alertRecord = {{{"content", "你好"}}};
    // Too large for a double, which at this size can only step by 128 and would lose the final 1.
    // It must therefore travel as an integer.
    game().playTime = 638'000'000'000'000'001;

    GameData copy;
    for (const GameField& field : gameFields()) {
        setFieldFromJson(copy, field.name, fieldToJson(game(), field.name));
    }
    EXPECT_EQ(stateToJson(copy), stateToJson(game()));
    // Compared as a number too, because a loss while printing would look the same on both sides of
    // the text comparison.
    EXPECT_EQ(copy.playTime, game().playTime);
}

TEST(StateJson, SettingByPathKeepsKindsAndRefusesWhatDoesNotFit) {
    // Kept outside the list so that reading it later shows that the path changed this record in
    // place and did not replace it.
    const Record firm = Record().set(branch::rate, 0);
    game().cityData = {Record().set(city::selfFirmData, firm)};

    setFieldFromJson(game(), "cityData.0.selfFirmData.rate", "60");
    // The city has no contribution yet; setting it by path adds it.
    setFieldFromJson(game(), "cityData.0.GongXian", "12");
    EXPECT_EQ(firm.get(branch::rate), 60.0);
    EXPECT_EQ(game().cityData[0].get(city::GongXian), 12);

    // Refused are a fraction for an integer, a number above 2,147,483,647, a position past the end
    // of the list, and an unknown field name. The date must still be 1 afterwards, so a refusal
    // changes nothing.
    EXPECT_ANY_THROW(setFieldFromJson(game(), "date", "1.5"));
    EXPECT_ANY_THROW(setFieldFromJson(game(), "date", "3000000000"));
    EXPECT_ANY_THROW(setFieldFromJson(game(), "cityData.1.GongXian", "1"));
    EXPECT_ANY_THROW(fieldToJson(game(), "cash"));
    EXPECT_EQ(game().date, 1);
}

} // namespace
