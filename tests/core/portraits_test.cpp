/*
 * Checks that portraits are composed of the right layers and that the picture files match what the
 * code can ask for. sitter() makes people from the part lists, layersOf turns a person and an age
 * into layers, and shownFiles() or everyPortraitSprite() gathers the sprite names to compare. The
 * last test draws people into a real layout, one after another in the same frame, to see that
 * nothing carries over.
 */
#include "core/rules/portrait_parts.h"
#include "core/rules/rivals.h"
#include "core/services/dialogue.h"
#include "core/services/resources.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/windows/portrait.h"
#include "engine/render/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "formats/files/whole_file.h"
#include "support/in_game_test.h"

#include <map>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Somebody with entry `index` of every list, counting round and round.
Record sitter(std::string_view gender, std::size_t index, std::string_view skin = "") {
    const Record who;
    who.set(person::gender, gender).set(person::blackText, skin);
    for (const ProfileData::Part& part : ProfileData::parts) {
        // A part that has no list for this gender becomes blank. The remainder lets a short list
        // wrap: index 7 in a list of 5 picks entry 2.
        const StringList* list = gender == "male" ? part.male : part.female;
        who.set(part.key, list != nullptr ? (*list)[index % list->size()] : "blank");
    }
    return who;
}

// Drops the folders and the layers without a sprite but keeps the order, so ElementsAre also
// checks which layer lies above which.
StringList shownFiles(const Record& who, int age) {
    StringList files;
    for (const DisplayProfile::Layer& layer : DisplayProfile::layersOf(who, age)) {
        if (!layer.sprite.empty()) {
            files.push_back(layer.sprite.substr(layer.sprite.rfind('/') + 1));
        }
    }
    return files;
}

std::set<std::string> everyPortraitSprite() {
    std::set<std::string> sprites;
    // The beard list sets the number of rounds while shorter lists wrap round. A list longer than
    // it would have entries that are not reached here.
    for (std::size_t index = 0; index < ProfileData::maleBeardList.size(); ++index) {
        for (const Record& who : {sitter("male", index), sitter("male", index, "Black"), sitter("female", index),
                                  sitter("female", index, "Black")}) {
            // The first round gives the head's background and the second the staff's; the rest get
            // the ordinary one.
            who.set(person::boss, index == 0).set(person::relation, index == 1 ? "staff" : "none");
            // One age from each stage: baby, child, adult and old.
            for (const int age : {0, 4, 16, 50}) {
                for (const DisplayProfile::Layer& layer : DisplayProfile::layersOf(who, age)) {
                    sprites.insert(layer.sprite);
                }
            }
        }
    }
    // An empty name stands for a layer with nothing to draw, not for a picture.
    sprites.erase("");
    return sprites;
}

TEST(Portraits, AFaceAgesAtFourSixteenAndFifty) {
    // Index 1 picks the second entry of each list, hence the 2 in most of the names below.
    const Record man = sitter("male", 1, "Black");
    EXPECT_THAT(shownFiles(man, 3), ElementsAre("profileBgMale", "babyMale"));
    EXPECT_THAT(shownFiles(man, 4),
                ElementsAre("profileBgMale", "maleBody2BlackChild", "maleFace2BlackChild", "maleEyebrow2", "maleEye2",
                            "childNose", "maleMouth2", "childMaleHair1"));
    // The last year of a stage must look like its first, which fixes the change at exactly 16; the
    // check at 49 does the same for 50.
    EXPECT_EQ(shownFiles(man, 15), shownFiles(man, 4));
    EXPECT_THAT(shownFiles(man, 16), IsSupersetOf({"maleTop2", "maleFace2Black", "beard2", "maleHair2"}));
    EXPECT_EQ(shownFiles(man, 49), shownFiles(man, 16));
    EXPECT_THAT(shownFiles(man, 50), ElementsAre("profileBgMale", "maleTop2Old", "maleBody2Black", "maleFace2OldBlack",
                                                 "maleEyebrow2Old", "maleEye2", "maleNose2", "maleMouth2", "detail2",
                                                 "maleScar2", "beard2Old", "maleHair2Old"));
}

TEST(Portraits, TheHeadsGroundWinsOverTheStaffs) {
    const Record woman = sitter("female", 0);
    EXPECT_EQ(shownFiles(woman.set(person::relation, "staff"), 20).front(), "profileBgStaff");
    // set() changes the same record, so she is still staff here and both backgrounds compete.
    EXPECT_EQ(shownFiles(woman.set(person::boss, true), 20).front(), "profileBgBoss");
}

TEST(Portraits, EveryPartThatCanBeAskedForIsPaintedAndNoOther) {
    // Compares both ways: a part without a picture fails, and so does a picture that no part asks
    // for.
    EXPECT_THAT(engine::spriteNames("Image/profile/"), testing::UnorderedElementsAreArray(everyPortraitSprite()));
}

TEST(Portraits, EverySpeakerRivalAndTitleHasAPicture) {
    using namespace speaker;
    for (const auto id : {mentor, shopkeeper, robber, matchmaker, innkeeper, postmaster, pedlar, officer}) {
        EXPECT_TRUE(engine::spriteExists("Image/people/" + std::string(id))) << id;
    }
    for (const firmTool::RivalOrigin& rival : firmTool::enemyFirmNameOrigin) {
        EXPECT_TRUE(engine::spriteExists("Image/people/" + std::string(rival.id))) << rival.id;
    }
    for (int title = -1; title <= 7; ++title) {
        EXPECT_TRUE(ReturnResource::playerFrontImage("man", title)) << title;
        EXPECT_TRUE(ReturnResource::playerFrontImage("woman", title)) << title;
    }
}

TEST(Portraits, NoTwoShareAPicture) {
    constexpr std::size_t largestFile = 4'000'000;
    // Keyed by the file's content. emplace keeps the first entry, so for repeated bytes it returns
    // the earlier sprite and the comparison fails with both names; for new bytes it returns the
    // sprite itself.
    std::map<std::string, std::string> spriteByBytes;
    for (const char* family : {"Image/profile/", "Image/people/", "Image/peopleMove/"}) {
        for (const std::string& sprite : engine::spriteNames(family)) {
            // Blank pictures are left out, as they may well be identical.
            if (sprite.find("/blank") == std::string::npos) {
                const std::string bytes = files::read(engine::pictures::fileOf(engine::Sprite(sprite)), largestFile);
                EXPECT_EQ(spriteByBytes.emplace(bytes, sprite).first->second, sprite);
            }
        }
    }
}

using PortraitOnScreen = InGameTest;

TEST_F(PortraitOnScreen, GivesAFaceOnceAndKeepsNothingOfTheLastSitter) {
    const engine::Object frame = engine::buildLayout(R"(<stack name="frame"><portrait/></stack>)", {});
    const Record woman;
    // Leap days are ignored, so she is slightly under 20, but still well inside the adult stage of
    // 16 to 49.
    woman.set(person::gender, "female").set(person::born, game().date - 20 * 365);
    // The record has no face yet. Displaying it picks the parts and writes them into the record,
    // where shownFiles() finds them.
    DisplayProfile::display(frame, woman);
    const StringList face = shownFiles(woman, 20);
    EXPECT_EQ(woman.get(person::beardIndex), "blank");

    // An old man is drawn into the same frame, so that his beard would remain visible if the next
    // display did not hide it.
    DisplayProfile::display(frame, sitter("male", 0).set(person::born, game().date - 60 * 365));
    EXPECT_TRUE(frame["profile/beard"].shown());
    EXPECT_FALSE(frame["profile/earring"].shown());

    DisplayProfile::display(frame, woman);
    // A second display must reuse the stored parts and not pick new ones.
    EXPECT_EQ(shownFiles(woman, 20), face);
    EXPECT_FALSE(frame["profile/beard"].shown());
    EXPECT_EQ(frame["profile/eye"].get<engine::Image>().sprite().name(),
              "Image/profile/eye/" + woman.get(person::eyeIndex));
}

} // namespace
