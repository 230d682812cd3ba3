/*
 * Works out how likely robbery and plague are for a crew short of guards or doctors, and runs the
 * plague itself. The two rate functions turn vacancies into percentages in the game state.
 * checkIll counts its calls, draws for an outbreak, gives the doctors a chance to stop it, and
 * otherwise fallIll sets the status and duration and raises the alerts.
 */
#include "people/legacy/crew_risks.h"

#include "core/rules/static_data.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace calTeamRateClass {
namespace {

// Each vacancy adds 20 to the risk, which is then taken as a percentage of drawRange. With 75 of
// 100 hired and a range of 2000, the risk is 500 and the result 25. A need below 1 returns early,
// which also avoids dividing by zero.
int riskOfShortage(int hired, int needed, int drawRange) {
    constexpr int riskPerVacancy = 20;
    if (needed < 1)
        return 0;
    const float vacant = 1 - static_cast<float>(hired) / static_cast<float>(needed);
    const int risk = toInt(static_cast<float>(needed * riskPerVacancy) * vacant);
    return toInt(static_cast<float>(risk) / static_cast<float>(drawRange) * 100);
}

} // namespace

void calRobRate() {
    game().robRateTeam = riskOfShortage(game().soldierNow, game().soldierMax, robRandomRobMax);
}

void calillRate() {
    game().illRateTeam = riskOfShortage(game().doctorNow, game().doctorMax, robRandomIllMax);
}

} // namespace calTeamRateClass

namespace TeamIllClass {
namespace {

bool plagueBreaksOut() {
    constexpr int longestRespite = 1461;
    // Ten values, 0 to 9, mean an outbreak, about one draw in 4000. Once the respite has run out,
    // the draw no longer matters.
    const bool unlucky = engine::randomInt(0, 40000) <= 9;
    if (game().noillDate < longestRespite)
        return unlucky;
    game().noillDate = 0;
    return true;
}

void alertAboutDays(std::string_view before, int days, std::string_view after) {
    const std::string blank = LanguageData::blankTrans();
    alertWindowClass::addNewAlert(fmt::format("{0}{1}{2}{3}{4}", trans(before), blank, days, blank, trans(after)));
}

void fallIll() {
    game().teamStatu = "ill";
    game().illDate = illDayInit;
    alertAboutDays("商队爆发了瘟疫，移动速度<color=#986A4F>持续", illDayInit, "天减少50%</color>");
    if (const int relief = returnAntiIllRate(); relief > 0) {
        // At level 1 the relief is 25, so 180 days become 135.
        game().illDate = toInt(static_cast<float>(100 - relief) / 100 * illDayInit);
        alertAboutDays("随队郎中全力救治*n感染时长预计<color=#986A4F>缩减至", game().illDate, "天</color>");
    }
    // Has to follow the change of teamStatu, which it tests before showing the icon.
    checkIllStatus();
    alertWindowClass::openAlertWindow();
}

} // namespace

int returnAntiIllRate() {
    constexpr int perLevel = 25;
    return game().langzhongLevel * perLevel;
}

void checkIll() {
    constexpr int callsPerCheck = 60;
    if (game().title == staticData::lowestTitle)
        return;
    // The count goes on rising while the caravan is ill or has no hands, hence the saturating add.
    // The first call after that state ends therefore checks at once.
    session().people.loopTimes = saturatingAdd(session().people.loopTimes, 1);
    if (session().people.loopTimes < callsPerCheck || game().illDate > 0 || game().staffNow < 1)
        return;
    session().people.loopTimes = 0;
    if (!plagueBreaksOut())
        return;
    if (engine::randomInt(0, 100) < returnAntiIllRate())
        return showAlert("商队有伙计出现了瘟疫症状，被郎中及时治愈，真是虚惊一场");
    fallIll();
}

void checkIllStatus() {
    // The caravan may be absent from the scene, and then nothing is marked.
    if (const engine::Object caravan = engine::findInScene("bigMap/player"); caravan && game().teamStatu == "ill")
        caravan["illIcon"].show();
}

} // namespace TeamIllClass
