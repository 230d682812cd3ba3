#include "people/rules/treasures.h"

#include "core/rules/lookups.h"
#include "core/services/side_messages.h"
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
constexpr int skillPerLevel = 5;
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

int treasureLevel(std::string_view BaowuName) {
    const auto kind = enumFromName<BaowuEnum>(BaowuName);
    return kind ? static_cast<int>(*kind) % levels + 1 : 1;
}

int ReturnBaowuEffectValue(std::string_view BaowuName) {
    return skillPerLevel * treasureLevel(BaowuName);
}

std::string ReturnBaowuEffectText(std::string_view BaowuName) {
    const auto kind = enumFromName<BaowuEnum>(BaowuName);
    if (!kind)
        return "---";
    return fmt::format("{0} + {1}", trans(skillWords.at(static_cast<std::size_t>(*kind) / levels)),
                       ReturnBaowuEffectValue(BaowuName));
}

int ReturnBaowuFenjieDian(std::string_view BaowuName) {
    return treasureLevel(BaowuName);
}

int exchangeCost(std::string_view BaowuName) {
    return costPerLevel * treasureLevel(BaowuName);
}

void AddNewBaowu(std::string_view Name) {
    game().BaowuData.push_back(
        Record().set(treasure::ID, ++game().BaowuID).set(treasure::Name, Name).set(treasure::PeopleID, 0));
}

void BaowuDianChange(int ChangeValue) {
    game().BaowuDian = std::max(0, saturatingAdd(game().BaowuDian, ChangeValue));
    if (ChangeValue > 0)
        sideWindowClass::addNewSideMessage(trans("获得宝物点：{Value}", {{"Value", ChangeValue}}));
}

int OwnBaowuNum(std::string_view BaowuName) {
    return static_cast<int>(std::ranges::count_if(
        game().BaowuData, [&](const Record& item) { return item.get(treasure::Name) == BaowuName; }));
}

Record GetPeopleBaowu(const Record& PeopleData) {
    const StringList& held = PeopleData.get(person::Baowu);
    if (held.empty())
        return {};
    for (const Record& item : game().BaowuData)
        if (item.get(treasure::Name) == held.front() && item.get(treasure::PeopleID) == PeopleData.get(person::ID))
            return item;
    return {};
}

Record holderOf(const Record& item) {
    const int id = item.get(treasure::PeopleID);
    return id == 0 ? Record() : FindClass::FindPeopleWithID(id);
}

void takeBack(const Record& item) {
    if (const Record holder = holderOf(item); !holder.empty()) {
        if (StringList& held = holder.edit(person::Baowu); !held.empty())
            held.erase(held.begin());
        GlobalFamilyClass::recalPeopleAblity(holder);
    }
    item.set(treasure::PeopleID, 0);
}

void give(const Record& item, const Record& receiver) {
    takeBack(item);
    takeBack(GetPeopleBaowu(receiver));
    item.set(treasure::PeopleID, receiver.get(person::ID));
    receiver.set(person::Baowu, {item.get(treasure::Name)});
    GlobalFamilyClass::recalPeopleAblity(receiver);
}

void breakUp(const Record& item) {
    takeBack(item);
    BaowuDianChange(ReturnBaowuFenjieDian(item.get(treasure::Name)));
    std::erase(game().BaowuData, Record(item));
}

} // namespace BaowuWindowClass
