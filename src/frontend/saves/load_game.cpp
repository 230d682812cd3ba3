#include "frontend/saves/load_game.h"

#include "core/rules/ledger.h"
#include "core/rules/new_world.h"
#include "core/services/side_messages.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/plain_names.h"
#include "frontend/saves/slots.h"
#include "market/rules/city_records.h"
#include "travel/rules/journey.h"

namespace loadGame {
namespace {

/// A collection that an older save lacks has been read as empty, which leaves only these.
void completeOlderSave() {
    const GameData fresh;
    if (game().PilaoMaxFloat == 0)
        game().PilaoMaxFloat = fresh.PilaoMaxFloat;
    // A save that lacks the count of heads has read it as 0: the chronicle and the household would name head no. 0,
    // and the next succession no. 1. Such a game goes on with the founder's count.
    if (game().bossDaiShu < fresh.bossDaiShu)
        game().bossDaiShu = fresh.bossDaiShu;
    if (game().familySkillData.empty())
        game().familySkillData = fresh.familySkillData;
    for (const char* laterTalent : {"yongwu", "biancai"})
        game().familySkillData[laterTalent] += 0;
    if (game().JingongRenwuData.GoodName1.empty()) {
        game().JingongRenwuData = fresh.JingongRenwuData;
        game().JingongRenwuData.RefreshRenwu();
    }
    makeNamesPlain();
}

/// Older games wrote an heir's name as it is shown, which in English puts the given name first.
void spellHeadsName() {
    for (const Record& member : game().familyData)
        if (member.get(person::boss))
            game().bossName = member.get(person::nameA) + member.get(person::nameB);
}

/// The game keeps the newest side messages only, and a save that holds more is cut to them, as the next message would
/// cut it: the panel makes a row of each at the start, and the game would never trim the list back.
void keepTheNewestSideMessages() {
    RecordList& messages = game().sideWindowListNew;
    if (std::ssize(messages) > sideWindowClass::keptMessages)
        messages.erase(messages.begin(), messages.end() - sideWindowClass::keptMessages);
}

void payOutDeposit() {
    if (game().qianzhuangSave <= 0)
        return;
    toolClass::addMoney(game().qianzhuangSave, moneyType::save);
    game().qianzhuangSave = 0;
}

} // namespace

bool LoadGame() {
    if (!GameManager::LoadGame())
        return false;
    return installed([] {
        addCityData::SyncCityDataFunc();
        if (std::exchange(game().firstLoad, false))
            newWorld::setUpCities();
        playerMoveClass::placeCaravan({game().playerPosX, game().playerPosY, game().playerPosZ});
        keepTheNewestSideMessages();
        completeOlderSave();
        spellHeadsName();
        payOutDeposit();
    });
}

bool installed(const std::function<void()>& steps) {
    if (!storage::slotExists(session().front.lasting.saveIndex)) {
        steps();
        return true;
    }
    try {
        steps();
        return true;
    } catch (const std::exception& error) {
        GameManager::leaveDamagedSlot(error.what());
        return false;
    }
}

} // namespace loadGame
