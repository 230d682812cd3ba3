/*
 * Checks how names and faces behave across windows and rules: display order, sorting by
 * generation, renaming, paying for a new face, and pictures chosen by language. The fixtures build
 * a family of head, spouse and daughter; the tests then drive the windows through the player and
 * compare labels and alerts with records and game state. Records act as shared handles, so a
 * change made in a window shows in the fixture's own members. Several tests switch the language in
 * the shared settings midway, which governs the names and alerts that follow.
 */
#include "clock/rules/household_month.h"
#include "core/rules/people_data.h"
#include "core/rules/portrait_parts.h"
#include "core/services/resources.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/settings.h"
#include "engine/platform/ads.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "family/rules/family_tree.h"
#include "family/rules/renaming.h"
#include "people/windows/person_window.h"
#include "support/family.h"
#include "support/in_game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class Household : public InGameTest {
protected:
    // The spouse comes before the child, because the child needs its mother's record: the spouse's
    // for a male head, otherwise the head's own. Messages raised by this setup are read last, so
    // that a test starts without them.
    explicit Household(PlayerOptions options = {}) : InGameTest(std::move(options)) {
        settleDown();
        spouse = giveSpouse();
        child = giveChild(isMale(head) ? spouse : head, 20, "female");
        readMessages();
    }

    // A snapshot of the portrait, one value per part in the order of the parts table, so comparing
    // two snapshots tells whether anything in the face changed.
    StringList face() const {
        StringList parts;
        for (const ProfileData::Part& part : ProfileData::parts)
            parts.push_back(head.get(part.key));
        return parts;
    }

    void openMirror() {
        peopleDetailWindowClass::showPerson(head);
        player.click("changeFaceButton");
    }

    // Initialized before the constructor's body runs, which relies on it to pick the child's
    // mother.
    Record head = dataToolClass::returnBossData();
    Record spouse;
    Record child;
};

class HouseholdInEnglish : public Household {
protected:
    HouseholdInEnglish() : Household({.language = "EN"}) {}

    /// The given name first and a blank between, as in English every window names a person.
    static std::string shown(const Record& member) {
        return member.get(person::nameB) + " " + member.get(person::nameA);
    }
    static std::string withAge(const Record& member) {
        return shown(member) + "(" + std::to_string(GetPeopleData::Age(member)) + ")";
    }

    void backToTheMap() {
        // Ends only once the window list is empty, so stepping back must keep closing windows.
        while (!backButtonClass::windowList().empty())
            player.back();
    }

    StringList texts(const std::string& path) const {
        StringList found;
        for (const engine::Object shown : player.findAll(path))
            found.push_back(player.text(shown));
        return found;
    }
};

TEST_F(HouseholdInEnglish, TheWorkIncomeLogPutsTheWordApartFromTheAmount) {
    timeAddOne::calWugongIncome(game().date);
    ASSERT_FALSE(game().familyWugongRecord.empty());
    player.click("familyButton");
    player.click("wugongButton");
    player.click("page1Slider");
    const std::vector<engine::Object> lines = player.findAll("wugongRecordLine");
    ASSERT_FALSE(lines.empty());
    // The pattern has to match the whole line, so the blank before the amount is required and
    // nothing may follow the coins. "300 Coins" and "12.5K Coins" both fit.
    EXPECT_THAT(player.text(lines.back()), MatchesRegex(".* Outside work [0-9.]+K? Coins"));
}

TEST_F(HouseholdInEnglish, EveryFamilyWindowAndTheHandOverNameAMemberGivenNameFirst) {
    // The parent label puts the father first, whichever of the two leads the family.
    const Record father = isMale(head) ? head : spouse;
    const Record mother = isMale(head) ? spouse : head;
    player.click("familyButton");
    EXPECT_EQ(player.text("bossNameLabel"), shown(head));
    player.click("memberTableButton");
    EXPECT_THAT(texts("zupuLine/name"), testing::UnorderedElementsAre(shown(head), shown(spouse), shown(child)));
    player.click("treeButton");
    EXPECT_THAT(texts("FamilyTreePeopleLine/Text"),
                testing::UnorderedElementsAre(withAge(head), withAge(spouse), withAge(child)));
    for (const engine::Object node : player.findAll("FamilyTreePeopleLine"))
        if (player.text(node["Text"]) == withAge(child))
            player.click(node["profile"]);
    EXPECT_EQ(player.text("parentLabel"), shown(father) + "/" + shown(mother));
    player.click("editNameButton");
    EXPECT_EQ(player.text("oldNameLabel"), shown(child));
    backToTheMap();

    player.click("familyButton");
    player.click("bedroomButton");
    EXPECT_EQ(player.text("ProfileModel/peopleName"), shown(spouse));
    readDialogue();
    EXPECT_EQ(player.text("coupleNameLabel"), withAge(spouse));
    player.click("handOverButton");
    player.click(player.row("chooseNewBossWindow//Content", withAge(child)));
    player.click("chooseButton");
    const std::vector<std::string> alerts = closeAlerts();
    // One alert concerns the head who steps down, the next the successor. The size is asserted
    // first because the lines below index into the list.
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_THAT(alerts[0], testing::StartsWith(shown(head) + " "));
    EXPECT_THAT(alerts[1], testing::StartsWith(shown(child) + " "));
    backToTheMap();
    player.click("teamButton");
    EXPECT_EQ(player.text("teamWindow//Leader/Text"), withAge(child));
    // The stored name keeps the family name first and has no blank, even in English; the order
    // seen in the windows is a matter of display.
    EXPECT_EQ(game().bossName, child.get(person::nameA) + child.get(person::nameB));
}

TEST_F(Household, TheTreePutsTheHeadsNearestFirst) {
    const Record brother = giveChild(isMale(head) ? spouse : head, 18, "male");
    const Record sisterInLaw = giveSpouse(brother);
    const Record husband = giveSpouse(child);
    const Record niece = giveChild(child, 2, "female");
    const Record son = giveChild(sisterInLaw, 1, "male");
    game().bossID = brother.get(person::ID);
    head.set(person::dead, true);

    // Closeness to the new head outranks age: the brother, 18, and his wife come before the
    // sister, 20, and her husband, and his son of 1 before her daughter of 2.
    EXPECT_THAT(membersByGeneration({.containDead = true}),
                ElementsAre(ElementsAre(spouse, head), ElementsAre(brother, sisterInLaw, child, husband),
                            ElementsAre(son, niece)));
    // Without containDead the former head drops out. If he was a man, his widow is left in the
    // first generation; if a woman, nobody is, yet the generation keeps its place as an empty
    // list.
    EXPECT_THAT(
        membersByGeneration({.sex = MemberFilter::Sex::women}),
        ElementsAre(testing::SizeIs(isMale(head) ? 1 : 0), ElementsAre(sisterInLaw, child), ElementsAre(niece)));
}

TEST_F(Household, TheRegisterSortsFiltersAndTurnsIntoTheTreeAndTheList) {
    // The values tell the cases apart: -3 is displayed as 0, and the dead child's 9 is missing
    // until the toggle lets her in.
    head.set(person::koucai, 5);
    spouse.set(person::koucai, -3);
    child.set(person::koucai, 9).set(person::dead, true).set(person::deadAge, 19);
    const auto column = [&](const std::string& cell) {
        StringList texts;
        for (const engine::Object shown : player.findAll("zupuLine/" + cell))
            texts.push_back(player.text(shown));
        return texts;
    };
    player.click("familyButton");
    player.click("memberTableButton");
    EXPECT_THAT(column("koucai"), ElementsAre("5", "0"));
    // The first click on the title sorts upwards, the next one downwards.
    player.click("title/koucai");
    EXPECT_THAT(column("koucai"), ElementsAre("0", "5"));
    player.click("deadToggle");
    player.click("title/koucai");
    EXPECT_THAT(column("koucai"), ElementsAre("9", "5", "0"));
    // Shows the age at death, 19, and not the 20 she was created with.
    EXPECT_EQ(column("age").front(), "19(去世)");
    // The family has one man and two women, so a single remaining line means that this entry
    // selects the men.
    player.choose("genderDropdown", 1);
    EXPECT_EQ(column("age").size(), 1U);

    player.click("treeButton");
    player.click("deadCover");
    EXPECT_EQ(peopleDetailWindowClass::shownPerson(), child);
    player.back();
    player.click("listButton");
    EXPECT_TRUE(game().zupuListMode);
    player.back();
    EXPECT_TRUE(player.canClick("registerButton"));
}

TEST_F(Household, NamesFollowTheRulesOfTheLanguage) {
    struct Case {
        const char* language;
        std::string typed;
        std::string_view kept;
        std::string_view refusal;
    };
    engine::setPlatform(engine::Platform::Windows);
    for (const Case& c :
         std::vector<Case>{{"CN", "一二三", "一二", ""},
                           {"CN", "ab", "ab", "只能输入中文"},
                           {"CN", "一\U00020000", "一", ""},
                           {"TC", "一二三", "一二三", "字数超标"},
                           {"EN", "Bartholomew", "Bartholome", ""},
                           {"TC", head.get(person::nameB), head.get(person::nameB), "存在重名，修改失败"}}) {
        // An empty refusal means the name is accepted. The check gets the cut name, so "一二三"
        // passes in CN as "一二", while in TC the cut leaves three characters and the length is
        // refused. U+20000, outside the Basic Multilingual Plane, is dropped although a second
        // character would fit. The last row shows that a person's present name counts as taken.
        CoverClass::sysData.language = c.language;
        EXPECT_EQ(cutTypedName(c.typed), c.kept);
        EXPECT_EQ(obstacleToGivenName(head, c.kept), c.refusal) << c.typed;
    }
}

TEST_F(Household, TypingANewNameStopsWhereTheNameIsCut) {
    peopleDetailWindowClass::showPerson(head);
    player.click("editNameButton");
    // Spelling out the tuple in the first row fixes the element type for the braces after it. TC
    // keeps ten of the eleven characters.
    for (const auto& [language, typed, kept] :
         {std::tuple{"CN", "一二三", "一二"}, {"TC", "一二三四五六七八九十百", "一二三四五六七八九十"}}) {
        CoverClass::sysData.language = language;
        player.fillIn("inputField", typed);
        EXPECT_EQ(player.text("inputField"), kept);
    }
    player.back();
    CoverClass::sysData.language = "EN";
    windowManagerClass::onlyOpenNewWindow("changeFamilyNameAWindow");
    player.fillIn("inputField", "Bartholomew");
    EXPECT_EQ(player.text("inputField"), "Bartholome");
    EXPECT_TRUE(passesAudit(player));
}

TEST_F(Household, RenamingClosesItsWindow) {
    peopleDetailWindowClass::showPerson(head);
    player.click("editNameButton");
    player.fillIn("inputField", "子安");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("更名成功"));
    EXPECT_FALSE(player.isShown("editNameWindow"));
    EXPECT_TRUE(sees(player, "子安"));

    // Taken before the family name changes, to show at the end that the spouse keeps a name of
    // their own.
    const std::string spouseName = fullName(spouse);
    windowManagerClass::onlyOpenNewWindow("changeFamilyNameAWindow");
    // The present family name is refused as a duplicate and the window stays open, so the next
    // name goes into the same field.
    player.fillIn("inputField", head.get(person::nameA));
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("修改后存在重名，修改失败"));
    player.fillIn("inputField", "欧阳");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("家族姓氏改为 欧阳"));
    EXPECT_FALSE(player.isShown("changeFamilyNameAWindow"));
    EXPECT_EQ(game().bossName, "欧阳子安");
    EXPECT_EQ(game().familyNameA, "欧阳");
    EXPECT_EQ(child.get(person::nameA), "欧阳");
    // The child's record holds her parent's full name as text, so the renaming has to rewrite it
    // there too.
    EXPECT_EQ(child.get(isMale(head) ? person::father : person::mother), "欧阳子安");
    EXPECT_EQ(fullName(spouse), spouseName);
}

TEST_F(Household, TheHeaderShowsTheHeadsNewNameAtOnce) {
    player.click("headerLeft/profile");
    player.click("editNameButton");
    player.fillIn("inputField", "子安");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("更名成功"));
    // The game is still paused, so the header's new name does not depend on the clock moving on.
    EXPECT_TRUE(game().gamePause);
    EXPECT_EQ(player.text("headerLeft/nameBg/left"), head.get(person::nameA) + "子安");
}

TEST_F(Household, ATypedNameIsPlainTextAndOneOfBlanksIsNone) {
    CoverClass::sysData.language = "EN";
    const std::string givenName = head.get(person::nameB);
    peopleDetailWindowClass::showPerson(head);
    player.click("editNameButton");
    // Ideographic, plain and zero-width spaces, then an emoji with a right-to-left override:
    // nothing remains of either, so OK raises no alert and the old name stays.
    for (const char* blank : {"\u3000 \u200B", "\U0001F600\u202E"}) {
        player.fillIn("inputField", blank);
        EXPECT_THAT(alertsOf("OKButton"), ElementsAre()) << blank;
        EXPECT_EQ(head.get(person::nameB), givenName);
    }
    // The angle brackets and the asterisk are dropped while the slash stays, so the rest is shown
    // as ordinary letters.
    player.fillIn("inputField", "</color>Zi*");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre(trans("更名成功")));
    EXPECT_EQ(head.get(person::nameB), "/colorZi");

    windowManagerClass::onlyOpenNewWindow("changeFamilyNameAWindow");
    // The leading blank, the direction mark, the bell character and the asterisk go, which leaves
    // "Ou". The hex escape stops before the u, as that is no hex digit.
    player.fillIn("inputField", " \u2067O\x07u*");
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre(trans("家族姓氏改为") + " Ou"));
    EXPECT_EQ(game().familyNameA, "Ou");
    EXPECT_EQ(game().bossName, "Ou/colorZi");
    EXPECT_EQ(player.text("nameBg/left"), "/colorZi Ou");
}

TEST_F(Household, ARenameIsConfirmedInWordsThatFitAPerson) {
    CoverClass::sysData.language = "EN";
    peopleDetailWindowClass::showPerson(child);
    player.click("editNameButton");
    player.fillIn("inputField", "Lan");
    // Written out instead of passed through trans, so the English wording itself is checked.
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("Name changed."));
}

TEST_F(Household, AFaceIsPaidForAndKeptOnlyWithAPill) {
    const StringList old = face();
    game().money = 12'000;
    game().yirongCard = 1;
    openMirror();
    // Confirming before a new face is drawn uses up no pill.
    player.click("OKButton");
    EXPECT_EQ(game().yirongCard, 1);
    player.click("newFaceButton");
    player.click("newFaceButton");
    // The two draws took 10,000 together, so the third finds 2,000 left and is refused.
    EXPECT_THAT(alertsOf("newFaceButton"), ElementsAre(trans("银两不足")));
    player.click("adButton");
    player.frames(2);
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("广告加载失败")));
    // Faces drawn so far are a preview; the record changes with OK.
    EXPECT_EQ(face(), old);

    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("易容成功"));
    EXPECT_NE(face(), old);
    EXPECT_EQ(game().money, 2'000);
    player.click("changeFaceButton");
    // The single pill is spent, and its lack is reported although no new face was drawn this time.
    EXPECT_THAT(alertsOf("OKButton"), ElementsAre("易容丹不足"));
}

TEST_F(Household, OnlyAnAdvertisementWatchedToItsEndStandsInForThePill) {
    struct Advertiser : engine::AdService {
        // Read when the answer goes out, since show captures this and not the value, so a test can
        // change the ending between two shows.
        engine::AdCompletion ending = engine::AdCompletion::skipped;

        void load(const std::string& unit, engine::AdListener& listener) override {
            // The unit is captured by copy, because the reference may be gone by the time the
            // answer is delivered.
            answerLater(listener, [=](engine::AdListener& to) { to.onAdLoaded(unit); });
        }
        void show(const std::string& unit, engine::AdListener& listener) override {
            answerLater(listener, [=, this](engine::AdListener& to) { to.onAdShowComplete(unit, ending); });
        }
    };
    const auto advertiser = std::make_shared<Advertiser>();
    engine::setAdService(advertiser);
    const StringList old = face();
    openMirror();
    player.click("newFaceButton");
    player.click("adButton");
    player.frames(4);
    EXPECT_EQ(face(), old);

    advertiser->ending = engine::AdCompletion::completed;
    player.click("adButton");
    // OK is not pressed here: the completed advertisement itself puts the new face into the
    // record.
    player.waitForText("易容成功");
    EXPECT_NE(face(), old);
}

/// The household's doors in a language, and the vignettes that they show.
class HouseholdDoors : public Household, public testing::WithParamInterface<std::string> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
    HouseholdDoors() : Household({.language = GetParam()}) {}

    std::string paintingOf(const std::string& door) const {
        return player.find(door + "/painting").get<engine::Image>().sprite().name();
    }
};

TEST_P(HouseholdDoors, ShowThePicturesWordsInTheScriptOfTheGame) {
    player.click("familyButton");
    // TC has pictures of its own under a suffix, while CN and EN share the plain name.
    const std::string script = GetParam() == "TC" ? "TC" : "";
    EXPECT_EQ(paintingOf("registerButton"), "Image/scene/ancestralHall" + script);
    EXPECT_EQ(paintingOf("eduButton"), "Image/scene/school" + script);
    EXPECT_EQ(paintingOf("heirButton"), "Image/scene/permit" + script);
    EXPECT_EQ(paintingOf("heirloomButton"), "Image/scene/treasureShop" + script);
    EXPECT_EQ(ReturnResource::returnHeirloomIcon("lunyu").name(), "Image/icon/chuanjiabao/lunyu" + script)
        << "Pictures that code looks up are copied too";
}

// The generator returns the language itself as the test's name, which works because GoogleTest
// accepts letters and digits there.
INSTANTIATE_TEST_SUITE_P(, HouseholdDoors, testing::Values("CN", "TC", "EN"),
                         [](const auto& language) { return language.param; });

} // namespace
