/*
 * Picks the candidates for the next head from the living family, and keeps the history of assets
 * from one change of head to the next.
 */
#include "people/rules/heirs.h"

#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "people/rules/living_family.h"

RecordList possibleHeirs() {
    RecordList heirs = GlobalFamilyClass::aliveFamilyData();
    std::erase_if(heirs, [](const Record& member) {
        return !isActiveMember(member) || !isAdult(member) || member.get(person::BeBoss);
    });
    return heirs;
}

float recordAssetsAtHandOver(float assets) {
    FloatList& history = game().familyBossAssetListFloat;
    // Older saves kept whole numbers.
    if (history.empty())
        history.assign(game().familyBossAssetList.begin(), game().familyBossAssetList.end());
    // Read before the push: with 100 and 250 on record, adding 400 returns 250.
    const float before = history.empty() ? 0 : history.back();
    history.push_back(assets);
    return before;
}
