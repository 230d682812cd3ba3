/*
 * Manages the family's treasures and the points they are traded for. A treasure's holder is
 * written on both sides, as an ID on the treasure and as a name on the person, so give and breakUp
 * first free things through takeBack, which also recomputes whoever loses the bonus. The level
 * decides both what a treasure yields and what it costs.
 */
#include "people/rules/treasures.h"

#include "core/rules/notices.h"
#include "core/rules/treasure_holders.h"
#include "core/services/texts.h"
#include "core/state/enums/treasures.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/records/treasure.h"
#include "people/rules/abilities.h"

#include <fmt/format.h>

#include <algorithm>

namespace BaowuWindowClass {
namespace {

constexpr int levels = 3;
constexpr int costPerLevel = 3;
constexpr std::array<std::string_view, 7> skillWords{"商学", "武艺", "机具", "厨艺", "算术", "地理", "谋略"};

StringList treasuresOfLevel(int level) {
    StringList names;
    for (const std::string_view name : enumNames<BaowuEnum>)
        if (treasureLevel(name) == level)
            names.emplace_back(name);
    return names;
}

} // namespace

const StringList BaowuLevel1 = treasuresOfLevel(1);
const StringList BaowuLevel2 = treasuresOfLevel(2);
const StringList BaowuLevel3 = treasuresOfLevel(3);

std::string ReturnBaowuEffectText(std::string_view BaowuName) {
    const auto kind = enumFromName<BaowuEnum>(BaowuName);
    if (!kind)
        return "---";
    // The enum runs through the three levels of one skill before the next, so dividing by the
    // number of levels gives the skill: index 7 becomes 7 / 3 = 2, the third word.
    return fmt::format("{0} + {1}", trans(skillWords.at(static_cast<std::size_t>(*kind) / levels)),
                       ReturnBaowuEffectValue(BaowuName));
}

int ReturnBaowuFenjieDian(std::string_view BaowuName) {
    return treasureLevel(BaowuName);
}

int exchangeCost(std::string_view BaowuName) {
    // A level 2 treasure costs 6 points but yields only 2 when broken up.
    return costPerLevel * treasureLevel(BaowuName);
}

void AddNewBaowu(std::string_view Name) {
    // The counter is raised first, so the new ID is one above the last. Holder 0 means that it
    // lies in the store.
    game().BaowuData.push_back(
        Record().set(treasure::ID, ++game().BaowuID).set(treasure::Name, Name).set(treasure::PeopleID, 0));
}

void BaowuDianChange(int ChangeValue) {
    // With 5 points, a change of -8 leaves 0, not -3.
    game().BaowuDian = std::max(0, saturatingAdd(game().BaowuDian, ChangeValue));
    if (ChangeValue > 0)
        notices::sideMessage(trans("获得宝物点：{Value}", {{"Value", ChangeValue}}));
}

int OwnBaowuNum(std::string_view BaowuName) {
    return static_cast<int>(std::ranges::count_if(
        game().BaowuData, [&](const Record& item) { return item.get(treasure::Name) == BaowuName; }));
}

void takeBack(const Record& item) {
    if (const Record holder = release(item); !holder.empty())
        GlobalFamilyClass::recalPeopleAblity(holder);
}

void give(const Record& item, const Record& receiver) {
    // Both sides must be free before the new link is written: the treasure may belong to someone
    // else, and the receiver may hold another.
    takeBack(item);
    takeBack(GetPeopleBaowu(receiver));
    item.set(treasure::PeopleID, receiver.get(person::ID));
    receiver.set(person::Baowu, {item.get(treasure::Name)});
    GlobalFamilyClass::recalPeopleAblity(receiver);
}

void breakUp(const Record& item) {
    takeBack(item);
    BaowuDianChange(ReturnBaowuFenjieDian(item.get(treasure::Name)));
    // The caller's reference may point into this very list, whose elements move during the
    // erasure. The copy keeps the value compared against steady.
    std::erase(game().BaowuData, Record(item));
}

} // namespace BaowuWindowClass
