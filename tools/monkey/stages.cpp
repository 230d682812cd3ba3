/*
 * Puts the game into the state that a run begins with. An early game is simply a new one; the
 * others start from a prepared game, are granted a fortune and then restart the scene. The restart
 * comes last, so that the scene begins with what was granted.
 */
#include "monkey/stages.h"

#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "family/rules/mansion.h"
#include "firm/rules/firm_data.h"
#include "people/rules/new_people.h"
#include "player/player.h"
#include "player/prepared_game.h"
#include "support/carts.h"
#include "support/family.h"
#include "support/firms.h"

namespace monkey {
namespace {

struct Fortune {
    int title;
    float money;
    int homeLv;
    int contribution;
    int headAge;
    int children;
};

constexpr Fortune middle{.title = 2, .money = 2e6f, .homeLv = 4, .contribution = 30, .headAge = 38, .children = 2};
constexpr Fortune late{.title = 5, .money = 3e8f, .homeLv = 18, .contribution = 150, .headAge = 68, .children = 5};

void grant(const Fortune& fortune) {
    settleDown(fortune.homeLv);
    game().title = fortune.title;
    game().money = fortune.money;
    game().wareHouseMax = 100 * fortune.homeLv;
    for (const Record& place : game().cityData)
        place.set(city::GongXian, fortune.contribution).set(city::allowBuy, true);

    // A year counts as 365 days, so a head of 38 is born 13870 days before the current date.
    dataToolClass::returnBossData().set(person::born, game().date - fortune.headAge * 365);
    const Record wife = giveSpouse();
    // Each child comes with a clerk. The second argument is 7 and 17 in the middle game, and 7,
    // 17, 27, 37 and 47 in the late one.
    for (int child = 0; child < fortune.children; ++child) {
        giveChild(wife, 7 + 10 * child);
        hireClerk(20);
    }
    giveCart("Ma", 10);
    for (const char* cityName : {"zangke", "guilin", "yizhou"})
        giveBranch(cityName);
}

} // namespace

void beginStage(Player& player, std::string_view stage) {
    if (stage == "early")
        return play::newGame(player);
    play::startPreparedGame(player);
    grant(stage == "middle" ? middle : late);
    play::restartGameScene(player);
}

} // namespace monkey
