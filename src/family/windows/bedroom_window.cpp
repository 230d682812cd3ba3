/*
 * Fills the couple's portraits and the list of children on opening, and turns the buttons into
 * other windows or into an alert that says why not. The head's record is read first, and the
 * spouse and children are found from it. Rest, conceiving and succession each test their own
 * condition before a window opens, so a refusal leaves the bedroom as it is. The homecoming
 * greeting hangs on a session flag that showing the spouse uses up.
 */
#include "core/rules/lookups.h"
#include "core/rules/random_picks.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "family/rules/bedroom.h"
#include "family/rules/hand_over.h"
#include "family/windows/bedroom_activities.h"
#include "family/windows/name_label.h"
#include "people/windows/person_window.h"
#include "tasks/rules/tutorial.h"

namespace bedroomWindowClass {
namespace {

/// What the spouse says when the head comes home.
constexpr std::array CoupleWordList{"回家了吗？这次就好好休息一下吧。",
                                    "请好好在家休息休息吧。",
                                    "有一阵子没回家了，最近的工作是不是很忙？",
                                    "家里有我很好，放心吧，请继续打拼您的事业。",
                                    "您看起来气色不错，我就放心了。",
                                    "有什么开心事要和我分享吗？",
                                    "今晚......能不能在家陪陪我呢？"};

/// A click on `detailButton` opens the member's page.
void showMember(engine::Object portrait, engine::Object nameLabel, engine::Object detailButton, const Record& member) {
    DisplayProfile::display(portrait, member);
    showNameAndAge(nameLabel, member);
    // The click comes after this call has returned, so the handler keeps `member` by value and not
    // the reference.
    onClick(detailButton, [member] { peopleDetailWindowClass::showPerson(member); });
}

/// The head's couple and their children; the place to rest and to try for another.
class Window : public engine::Component {
public:
    void sexButton() {
        if (refusedWhileBrowsing())
            return;
        // An empty string means that nothing stands in the way; otherwise the string itself is
        // what the player is told.
        if (const std::string obstacle = obstacleToConceiving(); !obstacle.empty())
            return showAlert(obstacle);
        windowManagerClass::openNewWindow(object(), "sexWindow");
    }

    void SleepButton() {
        if (refusedWhileBrowsing())
            return;
        // Counted once, so that the test and the sleep window work with the same number. The sleep
        // takes its turns while at least 1 day is left, so 0 or less is answered here with an
        // alert.
        const int days = daysOfSleepNeeded();
        if (days <= 0)
            return showAlert("您精力充沛，无需休息");
        BedroomSleepWindowClass::open(object(), {days});
    }

    void openChangeFamilyNameAWindow() { windowManagerClass::onlyOpenNewWindow("changeFamilyNameAWindow"); }

    // Tested before opening, because the succession window would otherwise have no row to pick,
    // and its choose button stays hidden until a row is picked.
    void openChooseNewBossWindow() {
        if (chooseNewBossWindowClass::possibleSuccessors().empty())
            return showAlert("没有家族成员可以接任*n需在世且年龄16岁以上");
        windowManagerClass::openNewWindow(object(), "chooseNewBossWindow");
    }

private:
    void onOpen() override {
        const Record head = dataToolClass::returnBossData();
        // The portrait is passed twice: it shows the face and is also the button that opens the
        // page.
        showMember(bossProfile, selfNameLabel, bossProfile, head);
        // A `coupleID` below 1 counts as unmarried.
        showSpouse(head.get(person::coupleID) >= 1);
        showChildren(dataToolClass::findSomeOneChild(head));
        setTextTrans(find("button/sexButton/SubText"), "耗时7天，一定概率怀孕*n同时可以减少疲劳");
        setText(find("button/SleepButton/SubText"),
                trans("消除全部疲劳*n每日疲劳减少{Value}点", {{"Value", dailyRest()}}));
    }

    // For an unmarried head this returns early, so the homecoming flag stays set and no tutorial
    // record is added.
    void showSpouse(bool isMarried) {
        coupleProfile.setShown(isMarried);
        noneWifeLabel.setShown(!isMarried);
        if (!isMarried)
            return;
        // An empty record skips the portrait and the greeting, but the tutorial record below is
        // still added.
        if (const Record spouse = spouseOfHead(); !spouse.empty()) {
            showMember(coupleProfile, coupleProfile["coupleNameLabel"], coupleProfile, spouse);
            // Reading the flag also clears it, so the greeting is not repeated at the next opening
            // unless the flag is set again. The line must be added before the people window is
            // opened to speak it.
            if (std::exchange(session().family.IsFromZhaidi, false)) {
                peopleWindowClass::AddNewProfileSay(randomElement(CoupleWordList), spouse.get(person::ID));
                peopleWindowClass::openPeopleWindow();
            }
        }
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Chengqin);
    }

    void showChildren(const RecordList& children) {
        noneChildLabel.setShown(children.empty());
        rebuildList(
            Content, returnPrefeb::linePrefeb("bedroomLine"), children,
            [](engine::Object row, const Record& child) { showMember(row, row["Text"], row["Button"], child); });
    }

    engine::Object bossProfile = find("wifeInfo/bossProfile");
    engine::Object coupleProfile = find("wifeInfo/coupleProfile");
    engine::Object selfNameLabel = ref("selfNameLabel");
    engine::Object noneWifeLabel = ref("noneWifeLabel");
    engine::Object noneChildLabel = ref("noneChildLabel");
    engine::Object Content = ref("Content");
};

const engine::Registration<Window> registration{"bedroomWindowClass",
                                                {{"sexButton", &Window::sexButton},
                                                 {"SleepButton", &Window::SleepButton},
                                                 {"openChangeFamilyNameAWindow", &Window::openChangeFamilyNameAWindow},
                                                 {"openChooseNewBossWindow", &Window::openChooseNewBossWindow}}};

} // namespace
} // namespace bedroomWindowClass
