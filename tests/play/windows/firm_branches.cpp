/*
 * Fills cities with branches that hold graded shares of the local goods, then walks to the firm
 * windows either through a city's menu or through the firm's own page. prosper does the common
 * setup on top of holdShares; openBranch and fromFirmPage both start from it. The two steps that
 * found a firm skip prosper, because what the player already owns decides which window appears.
 */
#include "core/services/window_stack.h"
#include "core/state/records/rival.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/shares.h"
#include "play/window_tour.h"
#include "support/firms.h"

namespace {

// Halves the percentage from one good to the next in whole numbers: 56 gives 56, 28, 14, 7, 3, 1,
// then 0. Goods above 20 percent also go into StartZhangkong, here the first two. Calling it twice
// on one entry overwrites the amounts but appends those names again.
void holdShares(const Record& entry, std::string_view cityName, int firstPercent) {
    int percent = firstPercent;
    for (const Record& good : GetCityData::findCityData(cityName).get(city::goods)) {
        const std::string& name = good.get(cityGood::goodName);
        entry.edit(cityFirm::Zhangkong)[name] = firmTool::marketVolume(name) / 100 * percent;
        if (percent > 20)
            entry.edit(cityFirm::StartZhangkong).push_back(name);
        percent /= 2;
    }
}

void prosper() {
    for (const char* cityName : {"zangke", "mianzhu", "yizhou", "guilin"})
        holdShares(giveBranch(cityName), cityName, 56);
    // Raised by 5 before use, so rivals begin at 25, 30, 35 and so on, in the order of EnemyData.
    // At 40 the second good gets exactly 20 and stays out of StartZhangkong; at 45 it gets 22 and
    // goes in.
    int percent = 20;
    for (const auto& [id, firm] : game().EnemyData) {
        const std::string cityName = firm.get(rival::InCity);
        holdShares(giveRivalBranch(cityName, id), cityName, percent += 5);
    }
    hireOfficer(choosePeopleTypeEnum::DaZhanggui, 48);
    hireOfficer(choosePeopleTypeEnum::Xueshi, 35);
    game().ZhanguiIDList["yizhou"] = hireClerk(42).set(person::state, "zhanggui").get(person::ID);
    GetCityData::findCityData("yizhou").set(city::GongXian, 60);
    game().YanxueDian = 2;
}

void enterFirmOf(Player& player, const char* cityName) {
    game().playerInCity = cityName;
    player.tap(cityName);
    player.waitFor("cityMenu/firmButton");
    player.click("cityMenu/firmButton");
}

void openBranch(Player& player) {
    prosper();
    // With 31 percent the second good falls to 15, so this call lists only the first one.
    holdShares(giveRivalBranch("yizhou", "caifeng"), "yizhou", 31);
    enterFirmOf(player, "yizhou");
}

/// Opens the firm's page and clicks on from there.
auto fromFirmPage(std::vector<const char*> clicks = {}) {
    return [clicks](Player& player) {
        prosper();
        player.click("shanghaoButton");
        // Read as string_view so that the comparison below looks at the text; two const char
        // pointers would be compared by address.
        for (const std::string_view button : clicks) {
            player.click(button);
            // The branches show on the map until the player asks for their list.
            if (button == "branchesButton")
                player.click("ListButton");
        }
    };
}

const Tour tour{
    "firm_branches",
    {
        {"createFirmWindow", [](Player& player) { enterFirmOf(player, "zangke"); }},
        {"createSubFirmWindow",
         [](Player& player) {
             // A branch elsewhere makes the same walk into zangke end at the window for a further
             // branch, not at the one for a first firm.
             giveBranch("mianzhu");
             enterFirmOf(player, "zangke");
         }},
        {"SelfFirmWindow", openBranch},
        {"OpenZhangkongWindow",
         [](Player& player) {
             openBranch(player);
             player.click("Content/ZhangkongLine[0]/Button/Zhangkong");
         }},
        {"shanghaoPageWindow", fromFirmPage()},
        {"ReFirmNameWindow", fromFirmPage({"renameButton"})},
        {"ShanghaoKejiWindow", fromFirmPage({"researchButton"})},
        {"ShanghaoKejiWindow", fromFirmPage({"researchButton", "Left/Jiagezhan"}), "selected"},
        {"shanghaoRankWindow", fromFirmPage({"rankButton"})},
        {"ShanghaoListWindow", fromFirmPage({"branchesButton"})},
        {"ZhangguiCaozuoWindow", fromFirmPage({"branchesButton", "managersButton"})},
        {"ShangHaoZongGuan", [](Player&) { windowManagerClass::onlyOpenNewWindow(windowName::ShangHaoZongGuan); }},
    }};

} // namespace
