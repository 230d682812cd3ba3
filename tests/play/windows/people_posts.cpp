/*
 * Staffs the caravan and opens the windows for posts, for choosing people and for a person's
 * details. gatherCrew is the shared base: openCaravan adds the team window, pickGuard and
 * openSpouse go on from that, and staffPage takes the staff button instead. The four staffPage
 * entries show one window at different pages.
 */
#include "core/services/window_stack.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"
#include "people/windows/picker.h"
#include "play/window_tour.h"
#include "support/family.h"
#include "support/firms.h"

namespace {

constexpr std::string_view firstRow = "choosePeopleWindow//Scroll View/Viewport/Content/*[0]";

void gatherCrew() {
    const Record spouse = giveSpouse();
    BaowuWindowClass::AddNewBaowu(BaowuWindowClass::BaowuLevel3.front());
    // Takes the treasure just added, which relies on AddNewBaowu putting it at the end of
    // BaowuData.
    BaowuWindowClass::give(game().BaowuData.back(), spouse);
    spouse.edit(person::EXPDic)["BaseTige"] = 60;
    changePeopleClass::putPeopleToNewState(spouse.get(person::ID), "subLeader1");
    // The skill rises by 5 before hiring, so the clerks get 17, 22, 27, 32 and 37 from Huwei to
    // free. The last one is given no post.
    for (int skill = 12; const char* post : {"Huwei", "Xiangdao", "Kuaiji", "Chushi", "free"})
        changePeopleClass::putPeopleToNewState(hireClerk(skill += 5).get(person::ID), post);
}

void openCaravan(Player& player) {
    gatherCrew();
    player.click("teamButton");
}

void pickGuard(Player& player) {
    openCaravan(player);
    // gatherCrew has already filled this post with the clerk of skill 17, so the picker opens on a
    // place that is taken.
    player.click("Huwei/ButtonCover");
    player.click(firstRow);
}

void openSpouse(Player& player) {
    openCaravan(player);
    // Counts on gatherCrew having put the spouse at subLeader1.
    player.click("Fulingdui1/Text");
}

auto staffPage(int turns) {
    return [turns](Player& player) {
        gatherCrew();
        player.click("staffButton");
        // The picker keeps the page where it was left.
        while (!player.isShown("choosePeopleWindow/Title/1"))
            player.click("pageButton");
        // Page 1 is in view by now, so turns counts from there: 0 stays and 3 shows the fourth.
        // The search before it needs the pages to wrap round, or it would not end.
        for (int turn = 0; turn < turns; ++turn)
            player.click("pageButton");
    };
}

const Tour tour{"people_posts",
                {
                    {"teamWindow", openCaravan},
                    {"choosePeopleWindow",
                     [](Player& player) {
                         pickGuard(player);
                         player.click("SpecialTitle/1");
                     }},
                    {"choosePeopleWindow", staffPage(0), "attributes"},
                    {"choosePeopleWindow", staffPage(1), "skills"},
                    {"choosePeopleWindow", staffPage(2), "standing"},
                    {"choosePeopleWindow", staffPage(3), "treasures"},
                    {"choosePeopleWindow/comfirmWindow",
                     [](Player& player) {
                         pickGuard(player);
                         player.click("chooseButton");
                     }},
                    {"peopleDetailWindow", openSpouse},
                    {"affinityHelp",
                     [](Player& player) {
                         openSpouse(player);
                         player.click("affinityHelpButton");
                     }},
                    {"peopleIndexWindow", [](Player&) { windowManagerClass::onlyOpenNewWindow("peopleIndexWindow"); }},
                }};

} // namespace
