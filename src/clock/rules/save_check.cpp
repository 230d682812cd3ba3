#include "clock/rules/save_check.h"

#include "core/rules/calendar.h"
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/rivals.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/services/side_messages.h"
#include "core/services/storage/save_files.h"
#include "core/services/storage/save_format.h"
#include "core/services/storage/schema.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/game_fields.h"
#include "core/state/records/branch.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/records/city_firm.h"
#include "core/state/records/countdown.h"
#include "core/state/records/legacy_task.h"
#include "core/state/records/map_position.h"
#include "core/state/records/merchant.h"
#include "core/state/records/person.h"
#include "core/state/records/rival.h"
#include "core/state/records/side_message.h"
#include "core/state/records/task.h"
#include "core/state/records/treasure.h"
#include "core/state/records/vehicle.h"
#include "core/state/value.h"
#include "engine/text/utf8.h"
#include "family/rules/mansion.h"
#include "family/rules/rare_treasures.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/shares.h"
#include "firm/rules/techs.h"
#include "market/rules/city_records.h"
#include "people/rules/health.h"
#include "people/rules/new_people.h"
#include "travel/rules/journey.h"
#include "travel/rules/team_props.h"
#include "travel/rules/vehicle_prices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

template <class... Args>
void refuseIf(bool impossible, fmt::format_string<Args...> problem, Args&&... arguments) {
    if (impossible)
        throw ImpossibleGame(fmt::format(problem, std::forward<Args>(arguments)...));
}

/// Every declared key by its name, with the index of its kind among those a `Value` can hold. No two kinds of record
/// give one name two kinds, so the name alone tells what a value under it must be.
using KindTable = std::unordered_map<std::string_view, std::size_t>;

template <class T>
std::size_t kindIndex() {
    return Value{T{}}.held.index();
}

const KindTable& declaredKinds() {
    static const KindTable table = [] {
        KindTable kinds;
        const auto declare = [&kinds](auto... keys) {
            (kinds.emplace(keys.name, kindIndex<typename decltype(keys)::Type>()), ...);
        };
        declare(branch::establish, branch::firmLv, branch::zhanggui, branch::zhangguiID, branch::moneyRate,
                branch::growSpeed, branch::fameAdd, branch::koucaiAdd, branch::guanliAdd, branch::meiliAdd,
                branch::team, branch::rate, branch::lvAllMax, branch::firstShouxi);
        declare(cargo::goodName, cargo::goodCount, cargo::goodCost);
        declare(city::cityName, city::goods, city::GongXian, city::state, city::stateDate, city::comLv, city::allowBuy,
                city::priceMinusDic, city::bigestFirm, city::markrtScale, city::selfFirmData, city::FirmsData,
                city::TotalBuyNum, city::historyBuy, city::historySell, city::TaskData);
        declare(cityGood::goodName, cityGood::inventory, cityGood::value);
        declare(cityFirm::FirmName, cityFirm::Index, cityFirm::Zhangkong, cityFirm::StartZhangkong);
        declare(countdown::Type, countdown::Date, countdown::City, countdown::GoodName);
        declare(legacyTask::name, legacyTask::targetLocation, legacyTask::goodList, legacyTask::needList,
                legacyTask::award);
        declare(mapPosition::nowPosX, mapPosition::nowPosY, mapPosition::nowPosZ);
        declare(merchant::endCity);
        declare(person::ID, person::gender, person::nameA, person::nameB, person::born, person::dead, person::deadAge,
                person::healthy, person::location, person::state, person::salary, person::join, person::retire,
                person::story, person::skill, person::boss, person::BeBoss, person::relation, person::genera,
                person::gDNA, person::pDNA, person::iDNA, person::coupleID, person::fatherID, person::motherID,
                person::affinity, person::huaiyun, person::autoShengyu, person::eduAlert, person::Wuxing);
        for (const auto& abilities : {person::abilities, person::baseAbilities})
            for (const Key<int> ability : abilities)
                declare(ability);
        declare(person::GoodAt, person::EXPDic, person::Baowu, person::UseDaojuTimes, person::beardIndex,
                person::bodyIndex, person::detailIndex, person::earringIndex, person::eyeIndex, person::eyebrowIndex,
                person::faceIndex, person::hairIndex, person::monthIndex, person::noseIndex, person::scarIndex,
                person::topIndex, person::blackText, person::koucai, person::guanli, person::meili, person::Lifa,
                person::Guanli, person::baseKoucai, person::baseGuanli, person::Basemeili, person::BaseLifa,
                person::firstLeader, person::firstZhanggui, person::couple, person::father, person::mother);
        declare(rival::GoodData, rival::LoadMax, rival::BuyMax, rival::BaseFuLsit, rival::InCity, rival::Moving,
                rival::TargetCity, rival::Money, rival::TotalMoeny, rival::Zhangkongli, rival::HaveFirmCityList,
                rival::WaitFirmCityList, rival::CityGongxian, rival::TotalGongxian);
        declare(sideMessage::date, sideMessage::message, sideMessage::TargetCity);
        declare(task::Name, task::Type, task::Target, task::TargetPeople, task::GetTask, task::NeedGood, task::NeedNum,
                task::TaskText, task::Award, task::BaowuAward, task::DaojuAward, task::ID, task::PeopleSayList);
        declare(treasure::ID, treasure::Name, treasure::PeopleID);
        declare(vehicle::exist, vehicle::type, vehicle::Lv, vehicle::LvMax, vehicle::statuMax, vehicle::statu,
                vehicle::distanceRecord, vehicle::TotalDistance, vehicle::buyDate);
        return kinds;
    }();
    return table;
}

/// A typed read of a key that holds another kind of value fails, wherever the record is. A record that several lists
/// share is looked at once.
class KindCheck {
public:
    void check(const Record& record) {
        if (!seen_.insert(record.identity()).second)
            return;
        for (std::size_t i = 0; i < record.size(); ++i) {
            const RecordEntry& entry = record.entry(i);
            const auto declared = kinds_.find(entry.name);
            refuseIf(declared != kinds_.end() && declared->second != entry.value.held.index(),
                     "record key \"{}\" holds another kind of value", entry.name);
            if (const auto* nested = std::get_if<Record>(&entry.value.held))
                check(*nested);
            else if (const auto* list = std::get_if<RecordList>(&entry.value.held))
                check(*list);
        }
    }

    void check(const RecordList& records) {
        for (const Record& record : records)
            check(record);
    }

    void check(const OrderedMap<std::string, Record>& records) {
        for (const auto& [name, record] : records)
            check(record);
    }

private:
    const KindTable& kinds_ = declaredKinds();
    std::unordered_set<const void*> seen_;
};

/// The records of every field, and the plain numbers that must be numbers.
void checkFields(const GameData& data) {
    KindCheck kinds;
    for (const GameField& field : gameFields()) {
        field.visit(data, [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, float>)
                refuseIf(!std::isfinite(value), "{} is {}", field.name, value);
            else if constexpr (requires { kinds.check(value); })
                kinds.check(value);
        });
    }
}

/// The keys that the rules read as always there, by where the records are kept.
void requireKeys(const RecordList& records, std::string_view where, std::initializer_list<KeyName> keys) {
    for (const Record& record : records)
        for (const KeyName& key : keys)
            refuseIf(!record.has(key), "a record of {} lacks \"{}\"", where, key.name);
}

void refuseOutside(std::string_view what, int value, int lowest, int highest) {
    refuseIf(value < lowest || value > highest, "{} is {}", what, value);
}

/// Whether a count of something held, such as items or rare treasures, has any.
bool holdsAny(const StringIntMap& counts) {
    return std::ranges::any_of(counts, [](const auto& entry) { return entry.second != 0; });
}

/// Whether a firm's record in a city holds or has started control of a good.
bool controls(const Record& firm) {
    return holdsAny(firm.get(cityFirm::Zhangkong)) || !firm.get(cityFirm::StartZhangkong).empty();
}

bool hasBranch(const GameData& data) {
    return std::ranges::any_of(data.cityData, [](const Record& place) {
        if (!place.has(city::selfFirmData))
            return false;
        const Record branchOfPlace = place.get(city::selfFirmData);
        return branchOfPlace.get(branch::establish);
    });
}

bool underWay(const GameData& data) {
    return data.canMove || data.playerInCity == "moving";
}

/// What only play brings, each with whether the game holds it.
std::vector<std::pair<std::string_view, bool>> gainsOfPlay(const GameData& data) {
    const GameData fresh;
    const auto anyCity = [&](const auto& holds) { return std::ranges::any_of(data.cityData, holds); };
    const auto anyCart = [&](const auto& holds) { return std::ranges::any_of(data.ZaijuData, holds); };
    const int titleDates[] = {data.title0Date, data.title1Date, data.title2Date, data.title3Date,
                              data.title4Date, data.title5Date, data.title6Date, data.title7Date};
    return {
        {"a title", data.title != fresh.title},
        {"a mansion", data.homeLv != fresh.homeLv},
        {"a firm", data.firm != fresh.firm},
        {"a branch", hasBranch(data)},
        {"control of a market",
         anyCity([](const Record& place) { return std::ranges::any_of(place.get(city::FirmsData), controls); })},
        {"research", holdsAny(data.FirmTech) || data.YanxueDian != 0 || data.YanxueEXP != 0},
        {"fame", data.fame != 0},
        {"a contribution to a city", anyCity([](const Record& place) { return place.get(city::GongXian) != 0; })},
        {"commerce in a city", anyCity([](const Record& place) { return place.get(city::comLv) != 0; })},
        {"goods", !data.playerGoodsData.empty() || !data.wareHouseGoodsData.empty()},
        {"a cart", anyCart([](const Record& cart) { return cart.get(vehicle::exist); })},
        {"a cart's level",
         anyCart([](const Record& cart) { return cart.get(vehicle::Lv) != 0 || cart.get(vehicle::LvMax) != 0; })},
        {"a caravan prop", !data.TeamPropList.empty()},
        {"an heirloom", !data.heirLoomDic.empty()},
        {"a rare treasure", holdsAny(data.playerZhenbaoData)},
        {"an item", holdsAny(data.DaojuDic)},
        {"treasure points", data.BaowuDian != 0},
        {"merger deeds", data.Jianbingwenshu != 0},
        {"an achievement", !data.finishedAchieves.empty()},
        {"the day of a title", std::ranges::any_of(titleDates, [&](int day) { return day != fresh.title0Date; })},
        {"a best sale", data.MaxOnceSell != 0},
        {"a journey under way", underWay(data)},
    };
}

/// Each person has an ID of their own, among the family, the expelled and the staff: people are found by it, and one
/// who leaves takes whoever else has it along. An older save's people without one are given one at the load, which
/// also keeps only the first of the family members who share one. Each new person takes the next after `uniqueID`.
void checkIDs(const GameData& data) {
    std::unordered_set<int> held;
    int highest = 0;
    for (const RecordList* people : {&data.familyData, &data.removeFamilyData, &data.staffData})
        for (const Record& someone : *people) {
            const int id = someone.get(person::ID);
            const bool heldBefore = !held.insert(id).second;
            refuseIf(id != 0 && heldBefore && people != &data.familyData, "two people have the ID {}", id);
            highest = std::max(highest, id);
        }
    refuseIf(highest > data.uniqueID, "the ID {} is beyond the last one issued, {}", highest, data.uniqueID);
}

void checkPeople(const GameData& data) {
    const std::initializer_list<KeyName> personKeys{person::ID,     person::gender, person::born,
                                                    person::dead,   person::boss,   person::relation,
                                                    person::genera, person::pDNA,   person::iDNA};
    requireKeys(data.familyData, "familyData", personKeys);
    requireKeys(data.staffData, "staffData", personKeys);
    // Health is summed with what heals it: beyond its bounds the sum runs over.
    for (const RecordList* people : {&data.familyData, &data.staffData})
        for (const Record& someone : *people)
            refuseOutside("a health", someone.get(person::healthy), 0, fullHealth);
    checkIDs(data);
    if (!data.initName) {
        // Until the founder is named, the game is where every new one begins: nobody in it, no money, the first day.
        // Naming founds the family afresh, so a game that had begun would lose its people, its money and its head.
        const GameData fresh;
        const bool begun = !data.familyData.empty() || !data.removeFamilyData.empty() || !data.staffData.empty() ||
                           data.money != 0 || data.date != fresh.date;
        refuseIf(begun, "the founder of a game on day {} is not named", data.date);
        // Nor has it anything that only play brings, which the new founder would inherit: the game cannot be played
        // before the naming, and its start writes none of these.
        for (const auto& [gain, held] : gainsOfPlay(data))
            refuseIf(held, "a game whose founder is not named has {}", gain);
        return;
    }
    const bool headFound = std::ranges::any_of(
        data.familyData, [&](const Record& member) { return member.get(person::ID) == data.bossID; });
    refuseIf(!headFound, "the head of the family, {}, is not in it", data.bossID);
}

void checkCities(const GameData& data) {
    // The loader makes the cities of a new game, and sets them up on the first load.
    if (data.cityData.empty() && data.firstLoad)
        return;
    std::set<std::string_view> named;
    for (const Record& place : data.cityData) {
        const std::string& name = place.get(city::cityName);
        refuseIf(!addCityData::CityGoodReferen.contains(name), "a city record names \"{}\"", name);
        refuseIf(!named.insert(name).second, "the city \"{}\" has two records", name);
        requireKeys(place.get(city::goods), "a city's goods", {cityGood::goodName, cityGood::inventory});
        for (const Record& firm : place.get(city::FirmsData)) {
            const std::string& firmName = firm.get(cityFirm::FirmName);
            refuseIf(firmName != firmTool::playerFirm && !firmTool::isRival(firmName), "a city has the firm \"{}\"",
                     firmName);
        }
        requireKeys(place.get(city::FirmsData), "a city's firms", {cityFirm::FirmName, cityFirm::Zhangkong});
        if (!data.firstLoad) {
            requireKeys({place}, "cityData", {city::markrtScale, city::selfFirmData});
            requireKeys({place.get(city::selfFirmData)}, "a branch", {branch::establish});
        }
    }
    refuseIf(named.size() != addCityData::CityGoodReferen.size(), "{} of the cities have records", named.size());
}

/// Who and what the firms' records name.
void checkFirms(const GameData& data) {
    // The rivals are founded all together, and a city's firm is looked up among them.
    if (!data.EnemyData.empty())
        for (const Record& place : data.cityData)
            for (const Record& firm : place.get(city::FirmsData)) {
                const std::string& firmName = firm.get(cityFirm::FirmName);
                refuseIf(firmTool::isRival(firmName) && !data.EnemyData.contains(firmName),
                         "a city has a branch of {}, who is not among the rivals", firmName);
            }
    // Control is gained by the branches, each good at most to its whole market, and the player's earns commission each
    // month: without a firm or a branch, the player has none.
    const bool founded = data.firm == firmTool::playerFirm || hasBranch(data);
    for (const Record& place : data.cityData)
        for (const Record& firm : place.get(city::FirmsData)) {
            refuseIf(!founded && firm.get(cityFirm::FirmName) == firmTool::playerFirm && controls(firm),
                     "the player controls a market without a firm");
            for (const auto& [good, held] : firm.get(cityFirm::Zhangkong)) {
                const int whole = staticData::findGood(good) != nullptr ? firmTool::marketVolume(good) : 0;
                refuseIf(held < 0 || held > whole, "a firm controls {} of \"{}\", whose market is {}", held, good,
                         whole);
            }
        }
    // A branch manager works in the branch of a city, and an aid goes to a city or to none. A vacant post may be noted
    // under any name.
    for (const auto& [place, manager] : data.ZhanguiIDList)
        refuseIf(manager != 0 && !addCityData::CityGoodReferen.contains(place), "a branch manager in \"{}\"", place);
    for (const YuanzhuDataClass& aid : data.YuanzhuData) {
        refuseIf(aid.CityName != "none" && !addCityData::CityGoodReferen.contains(aid.CityName), "an aid to \"{}\"",
                 aid.CityName);
        // Beyond every number, a round of aid would be complete every month.
        refuseIf(!std::isfinite(aid.Progress), "an aid's progress is {}", aid.Progress);
    }
}

/// Where the caravan is, was and goes: a place on the map, or a word for none.
void checkWhereabouts(const GameData& data) {
    const std::pair<std::string_view, const std::string*> places[] = {
        {"playerInCity", &data.playerInCity},
        {"playerBase", &data.playerBase},
        {"playerTargetCity", &data.playerTargetCity},
    };
    const auto isPlace = [](const std::string& place) {
        return place.empty() || place == "none" || place == "moving" || findMapNode(place) != nullptr;
    };
    for (const auto& [field, place] : places)
        refuseIf(!isPlace(*place), "{} is \"{}\"", field, *place);
    // A caravan under way, or free to set out again after the load, goes to a place on the map.
    refuseIf(underWay(data) && findMapNode(data.playerTargetCity) == nullptr, "the caravan is under way to \"{}\"",
             data.playerTargetCity);
    // It sets out only when it is not too tired and has the prop that its city needs, and neither is ever lost: at
    // its utmost fatigue it is carried to the nearest city, and a prop is kept for good. The load gives an older save
    // without a limit the new game's.
    if (underWay(data)) {
        const auto owns = [&](TeamPropEnum prop) {
            return std::ranges::find(data.TeamPropList, enumName(prop)) != data.TeamPropList.end();
        };
        const float limit = (data.PilaoMaxFloat != 0 ? data.PilaoMaxFloat : GameData().PilaoMaxFloat) +
                            (owns(TeamPropEnum::Bingchuanchongcao) ? TeamPropWindowClass::BingchuanchongcaoEffect : 0);
        refuseIf(data.PilaoValueFloat >= limit, "the caravan is under way at a fatigue of {}", data.PilaoValueFloat);
        if (const std::optional<TeamPropEnum> needed = propNeededFor(data.playerTargetCity))
            refuseIf(!owns(*needed), "the caravan is under way to {} without {}", data.playerTargetCity,
                     enumName(*needed));
    }
    // A rival is one of the five, since the branches that it founds carry its name; it is always in a city or bound
    // for one, and "none" between journeys.
    const auto isCityOrNone = [](const std::string& place) {
        return place == "none" || !dataToolClass::findCityDataStatic(place).cityName.empty();
    };
    for (const auto& [name, firm] : data.EnemyData) {
        refuseIf(!firmTool::isRival(name), "the rival \"{}\" is not one of the game's", name);
        for (const Key<std::string> place : {rival::InCity, rival::TargetCity})
            refuseIf(!isCityOrNone(firm.get(place)), "the rival {} has {} \"{}\"", name, place.name, firm.get(place));
    }
}

/// Numbers that index a table or reckon days.
void checkRanges(const GameData& data) {
    refuseOutside("title", data.title, staticData::lowestTitle, staticData::highestTitle);
    refuseOutside("date", data.date, 1, dateTextClass::lastDay);
}

/// Levels that prices and effects are summed over one by one, and the generations that the family tree has a line
/// for: each is at most what the game lets it reach, or what a list of members can hold.
void checkLevels(const GameData& data) {
    int highestVehicleLevel = 0;
    for (const std::string_view rank : staticData::cityRanks)
        highestVehicleLevel = std::max(highestVehicleLevel, YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(rank));
    for (const Record& cart : data.ZaijuData) {
        refuseOutside("a vehicle's level", cart.get(vehicle::Lv), 0, highestVehicleLevel);
        refuseOutside("a vehicle's highest level", cart.get(vehicle::LvMax), 0, highestVehicleLevel);
    }
    for (const ShanghaoKejiEnum tech : enumValues<ShanghaoKejiEnum>)
        refuseOutside(enumName(tech), data.FirmTech.get(enumName(tech), 0), 0, GetFirmTech::TechMaxLv(tech));
    for (const Record& place : data.cityData)
        refuseOutside("a city's commerce level", place.get(city::comLv), 0, staticData::investMaxLevel);
    refuseOutside("homeLv", data.homeLv, 0, homeDataClass::homeLvMax);
    refuseOutside("familyGenera", data.familyGenera, 0, static_cast<int>(storage::schema::limits.arrayLength));
    // Older saves keep the pupils by name, and the loader carries them over by id.
    for (const auto& [child, teacher] : data.eduListID)
        refuseOutside("a teacher's level", teacher, 1, staticData::LevelTable<int>::topLevel);
    for (const auto& [child, teacher] : data.eduList)
        refuseOutside("a teacher's level", teacher, 1, staticData::LevelTable<int>::topLevel);
}

/// Goods that the rules price or count, and the cities of a strategy that comes due: a strategy for one good needs the
/// good, and one for all of a city's goods needs the city's market. The caravan and the warehouse also hold rare
/// treasures, and a tribute request names "none" until the first is made (an older save, nothing).
void checkGoods(const GameData& data) {
    const auto isGood = [](const std::string& good) { return staticData::findGood(good) != nullptr; };
    for (const RecordList* held : {&data.playerGoodsData, &data.wareHouseGoodsData})
        for (const Record& lot : *held) {
            const std::string& good = lot.get(cargo::goodName);
            refuseIf(!isGood(good) && !isRareTreasure(good), "a load of \"{}\"", good);
        }
    for (const auto& [name, firm] : data.EnemyData) {
        const Record rivalFirm = firm;
        for (const auto& [good, units] : rivalFirm.get(rival::GoodData))
            refuseIf(!isGood(good), "the rival {} carries \"{}\"", name, good);
    }
    for (const std::string& good : data.unlockGoodsList)
        refuseIf(!isGood(good), "\"{}\" was bought", good);
    const std::string& tribute = data.JingongRenwuData.GoodName1;
    refuseIf(!tribute.empty() && tribute != "none" && !isGood(tribute), "the court asks for \"{}\"", tribute);
    for (const Record& place : data.cityData)
        for (const Record& firm : place.get(city::FirmsData))
            for (const std::string& good : firm.get(cityFirm::StartZhangkong))
                refuseIf(!isGood(good), "a firm controls \"{}\"", good);
    for (const RecordList* waiting : {&data.CountDaysData, &data.EventData}) {
        for (const Record& due : *waiting) {
            const std::string& type = due.get(countdown::Type);
            if (type.find("Celue") == std::string::npos)
                continue;
            const std::string& place = due.get(countdown::City);
            refuseIf(!addCityData::CityGoodReferen.contains(place), "a strategy in \"{}\"", place);
            const std::string& good = due.get(countdown::GoodName);
            refuseIf(!type.starts_with("All") && staticData::findGood(good) == nullptr, "a strategy for \"{}\"", good);
        }
    }
}

/// Numbers of the family and the staff that only grow from where the game sets them, or that the game never writes
/// outside a range: the fortunes at each succession that the chronicle quotes, the rare treasures' purchase counts
/// that their price in fame rises by, and the wages. A count of heads below the founder's is the load's to complete.
void checkTallies(const GameData& data) {
    for (const float fortune : data.familyBossAssetListFloat)
        refuseIf(!std::isfinite(fortune), "a head's fortune is {}", fortune);
    // Nothing counts the purchases yet; a count below none would make a treasure pay the player fame.
    for (const auto& [treasure, bought] : data.playerZhenbaoHistoryData)
        refuseIf(bought < 0, "\"{}\" was bought {} times", treasure, bought);
    // A wage is set once, at the hiring, from the recruit's attributes.
    for (const Record& employee : data.staffData)
        refuseOutside("a wage", employee.get(person::salary), 0, generaPeopleClass::highestWage);
}

/// Each side message is laid out whole in the panel at the start, so one longer than the game writes would cost the
/// start seconds and gigabytes.
void checkSideMessages(const GameData& data) {
    for (const Record& message : data.sideWindowListNew) {
        const int length = engine::utf8::utf16Length(message.get(sideMessage::message));
        refuseIf(length > sideWindowClass::longestMessage, "a side message is {} letters long", length);
    }
}

/// Each new person, born, married in or hired, takes the ID after `uniqueID`: near the end of the Int32 range the count
/// would run past it, and every later save would be refused. Half the range is more than a game could ever issue.
void checkRoomForIDs(const GameData& data) {
    constexpr int lastID = std::numeric_limits<int>::max() / 2;
    refuseIf(data.uniqueID > lastID, "uniqueID is {}, which leaves no room for new people", data.uniqueID);
}

} // namespace

void checkPlayable(const GameData& data) {
    checkRanges(data);
    checkFields(data);
    checkLevels(data);
    checkPeople(data);
    checkCities(data);
    checkFirms(data);
    checkWhereabouts(data);
    checkGoods(data);
    checkSideMessages(data);
    checkTallies(data);
    checkRoomForIDs(data);
}

namespace {

/// The entries that the turn of the year adds to the affinity maps: each living member comes to hold one for every
/// living member, which makes them n² in all. A map's keys are its own, so only those of the living count.
std::size_t affinityEntriesToCome(const GameData& data) {
    std::unordered_set<int> living;
    for (const Record& member : data.familyData)
        if (!member.get(person::dead))
            living.insert(member.get(person::ID));
    std::size_t toCome = 0;
    for (const Record& member : data.familyData) {
        if (member.get(person::dead))
            continue;
        std::size_t held = 0;
        // The load gives a member of an older save without one an empty map.
        if (const IntIntMap* affinity = member.find(person::affinity))
            held = static_cast<std::size_t>(
                std::ranges::count_if(*affinity, [&](const auto& entry) { return living.contains(entry.first); }));
        toCome += living.size() - held;
    }
    return toCome;
}

/// The lists that the turn of the year or a new head of the family, which can come any day, add to. Each keeps room
/// for what comes next, or once it came no save could be written.
void checkRoomInLists(const GameData& data) {
    // The old head's leaving and the heir's taking over.
    constexpr std::size_t linesOfAHandOver = 2;
    // Older saves kept the heads' fortunes as whole numbers, which the next hand-over copies.
    const std::size_t fortunes =
        data.familyBossAssetListFloat.empty() ? data.familyBossAssetList.size() : data.familyBossAssetListFloat.size();
    const std::pair<std::string_view, std::size_t> grown[] = {
        {"pastYearAssest", data.pastYearAssest.size() + 1},
        {"familyDashijiRecord", data.familyDashijiRecord.size() + linesOfAHandOver},
        {"familyBossIDList", data.familyBossIDList.size() + 1},
        {"familyBossList", data.familyBossList.size() + 1},
        {"familyBossAssetListFloat", fortunes + 1},
    };
    for (const auto& [list, length] : grown)
        refuseIf(length > storage::schema::limits.arrayLength,
                 "{} has no room for the next entry, and the game cannot be saved after it", list);
    // A member's story gains a line at a birth, a death or a hand-over; a head who dies gains two.
    constexpr std::size_t linesOfADay = 2;
    for (const Record& member : data.familyData)
        if (const StringList* story = member.find(person::story); story && !member.get(person::dead))
            refuseIf(story->size() + linesOfADay > storage::schema::limits.arrayLength,
                     "the story of member {} has no room for the next line, and the game cannot be saved after it",
                     member.get(person::ID));
}

/// Every value that an entry of an affinity map adds: its key and its value.
constexpr std::size_t valuesOfAnEntry = 2;

std::string bytesThatStaySavable(const GameData& data) {
    checkRoomInLists(data);
    try {
        return storage::encode(data, affinityEntriesToCome(data) * valuesOfAnEntry);
    } catch (const std::runtime_error& error) {
        throw ImpossibleGame(
            fmt::format("the game as loaded cannot be saved, or not after the year: {}", error.what()));
    }
}

} // namespace

void checkSavable(const GameData& data) {
    bytesThatStaySavable(data);
}

std::string checkedSave(const GameData& data) {
    checkPlayable(data);
    return bytesThatStaySavable(data);
}

GameData readPlayableSlot(int slot) {
    GameData data = storage::readSlot(slot);
    checkPlayable(data);
    return data;
}
