/*
 * Builds a whole `GameData` from fixed formulas, without random numbers, so that figures can be
 * traced to an id, a town number or a loop index. `lateGame` makes the people first, then
 * `addWorld` makes the towns and after them the accepted tasks and the rivals, and `addHistories`
 * fills the message lists. `measuredGame` chooses between this game and a save decoded from disk.
 */
#include "late_game.h"

#include "core/rules/world_tables.h"
#include "core/state/records/branch.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/records/city_firm.h"
#include "core/state/records/person.h"
#include "core/state/records/rival.h"
#include "core/state/records/side_message.h"
#include "core/state/records/task.h"

#include "core/services/storage/save_format.h"
#include "formats/files/whole_file.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr int today = 36'525;
constexpr int familySize = 240;
constexpr int staffSize = 60;
constexpr int livingFamily = 80;
constexpr int storiesPerPerson = 10;
constexpr int goodsPerCity = 8;
constexpr int tasksPerBoard = 5;
constexpr int acceptedTasks = 10;
constexpr int messageHistory = 500;
constexpr int sideMessageHistory = 200;
// These ids serve both as the keys of `EnemyData` and as firm names in the towns, so the two
// agree.
constexpr std::array rivalIds{"fulu", "guangyuan", "caifeng", "daheng", "tianyuan"};

std::string sentence(int number) {
    return fmt::format("{}年3月1日 商队抵达<color=#986A4F>洛阳</color>，卖出丝绸，获利颇丰", number);
}

StringList sentences(int count) {
    StringList list;
    for (int i = 0; i < count; ++i) {
        list.push_back(sentence(i));
    }
    return list;
}

// Abilities run from 20 to 99: person 70 gets 20 + 83 % 80 = 23 for ability 1. One index walks
// both key arrays, so `baseAbilities` needs at least as many keys as `abilities`.
void addAbilities(const Record& member, int id) {
    member.set(person::Wuxing, 120).set(person::GoodAt, {"Shangxue", "Suanshu"}).set(person::Baowu, {});
    for (std::size_t i = 0; i < person::abilities.size(); ++i) {
        const int ability = 20 + (id + 13 * static_cast<int>(i)) % 80;
        member.set(person::abilities[i], ability).set(person::baseAbilities[i], ability);
        member.edit(person::EXPDic)[person::baseAbilities[i].name] = 12.5f;
    }
}

void addPortrait(const Record& member) {
    for (const Key<std::string> part :
         {person::beardIndex, person::bodyIndex, person::detailIndex, person::earringIndex, person::eyeIndex,
          person::eyebrowIndex, person::faceIndex, person::hairIndex, person::monthIndex, person::noseIndex,
          person::scarIndex, person::topIndex}) {
        member.set(part, "blank");
    }
}

/// The family has the ids from 1 to `familySize`, the living last; the staff follow.
Record makePerson(int id) {
    const bool inFamily = id <= familySize;
    // Ids 1 to 160 are dead and 161 to 240 alive. Staff ids start at 241, so this never marks them
    // dead.
    const bool dead = id <= familySize - livingFamily;
    const Record member;
    member.set(person::ID, id).set(person::nameA, "沈").set(person::nameB, "万三");
    // The highest id, 300, gives 30,000, still below `today`, so nobody is born after the game's
    // date.
    member.set(person::gender, id % 2 == 0 ? "male" : "female").set(person::born, id * 100);
    member.set(person::dead, dead).set(person::deadAge, dead ? 70 : 0).set(person::healthy, dead ? 0 : 90);
    member.set(person::location, "luoyang").set(person::state, "free").set(person::skill, "jingsuan");
    member.set(person::salary, inFamily ? 0 : 300).set(person::join, id * 100).set(person::retire, false);
    member.set(person::boss, false).set(person::BeBoss, false).set(person::relation, inFamily ? "族人" : "staff");
    // In the family these values follow the halving that gives `fatherID`: person 200 has father
    // 100, whose `iDNA` 100 and `pDNA` 50 are the `pDNA` and `gDNA` of 200. For id 1 the halving
    // gives father 0, an id that no person has.
    member.set(person::genera, 1 + id / 50).set(person::gDNA, id / 4).set(person::pDNA, id / 2).set(person::iDNA, id);
    member.set(person::coupleID, 0).set(person::fatherID, inFamily ? id / 2 : 0).set(person::motherID, 0);
    member.set(person::huaiyun, 0).set(person::autoShengyu, false).set(person::eduAlert, false);
    member.set(person::story, sentences(storiesPerPerson)).set(person::UseDaojuTimes, {{98, 2}, {99, 1}});
    IntIntMap& affinity = member.edit(person::affinity);
    // Relatives get an entry for each id within 80 of their own, cut to the family's range and
    // including themselves: person 200 covers 120 to 240, which is 121 entries. For staff the
    // `inFamily` test ends the loop at once. The keys rise by one, so none is appended twice.
    for (int other = std::max(1, id - livingFamily); inFamily && other <= std::min(familySize, id + livingFamily);
         ++other) {
        affinity.appendNew(other, other % 100);
    }
    addAbilities(member, id);
    addPortrait(member);
    return member;
}

Record makeTask(std::string_view cityName, int id) {
    const Record request;
    request.set(task::Name, "采购货物").set(task::Type, "NeedGood").set(task::ID, id).set(task::GetTask, cityName);
    request.set(task::Target, "luoyang").set(task::TargetPeople, "none").set(task::TaskText, sentence(id));
    request.set(task::NeedGood, "sichou").set(task::NeedNum, 30).set(task::PeopleSayList, sentences(2));
    request.set(task::Award, {{"Money", 9000}, {"Fame", 0}, {"Gongxian", 10}});
    return request.set(task::BaowuAward, "none").set(task::DaojuAward, "none");
}

Record makeBranch() {
    const Record own;
    own.set(branch::establish, true).set(branch::firmLv, 5).set(branch::zhanggui, "none").set(branch::zhangguiID, 0);
    own.set(branch::moneyRate, 0.1f).set(branch::growSpeed, 1).set(branch::fameAdd, 1);
    own.set(branch::koucaiAdd, 0).set(branch::guanliAdd, 0).set(branch::meiliAdd, 0);
    return own.set(branch::team, {}).set(branch::rate, 0).set(branch::lvAllMax, false);
}

// Needs the town's goods to be in place, since the firm gets its entries from them; a firm added
// earlier would have none.
void addFirm(const Record& town, std::string_view firmName) {
    RecordList& firms = town.edit(city::FirmsData);
    const Record firm;
    // The size is read before the push, so `Index` equals the firm's position in the list, 0 for
    // the first.
    firm.set(cityFirm::FirmName, firmName).set(cityFirm::Index, static_cast<int>(firms.size()));
    for (const Record& good : town.get(city::goods)) {
        firm.edit(cityFirm::Zhangkong)[good.get(cityGood::goodName)] = 5000;
        firm.edit(cityFirm::StartZhangkong).push_back(good.get(cityGood::goodName));
    }
    firms.push_back(firm);
}

Record makeCity(std::string_view name, int number) {
    const Record town;
    town.set(city::cityName, name).set(city::GongXian, 150).set(city::state, "normal").set(city::stateDate, 0);
    town.set(city::comLv, 8)
        .set(city::allowBuy, true)
        .set(city::bigestFirm, "天府商号")
        .set(city::markrtScale, 9'000'000);
    town.set(city::TotalBuyNum, 4000).set(city::historyBuy, 0).set(city::historySell, 0);
    town.set(city::selfFirmData, makeBranch());
    for (int i = 0; i < goodsPerCity; ++i) {
        // Takes every eleventh good, starting at the town's own number: town 2 begins with 2, 13
        // and 24. The remainder wraps past the table's end and keeps the index in range.
        const GoodStaticRecord& good = staticData::goods[(number + 11 * i) % staticData::goods.size()];
        const Record offer;
        offer.set(cityGood::goodName, good.goodName).set(cityGood::inventory, 150).set(cityGood::value, good.baseValue);
        town.edit(city::goods).push_back(offer);
        town.edit(city::priceMinusDic)[good.goodName] = 0.05f;
    }
    addFirm(town, "self");
    // Picks three neighbours in a ring of five, so no rival is entered twice: town 3 gets daheng,
    // tianyuan and, past the end, fulu.
    for (int i = 0; i < 3; ++i) {
        addFirm(town, rivalIds[(number + i) % rivalIds.size()]);
    }
    for (int i = 0; i < tasksPerBoard; ++i) {
        // Gives each town its own block of five ids: town 2 has 10 to 14, and town 3 starts at 15.
        town.edit(city::TaskData).push_back(makeTask(name, number * tasksPerBoard + i));
    }
    return town;
}

Record makeRival(const RecordList& cities) {
    const Record firm;
    firm.set(rival::InCity, "luoyang").set(rival::Moving, false).set(rival::TargetCity, "none");
    firm.set(rival::LoadMax, 5000).set(rival::BuyMax, 100).set(rival::Money, 2e6f).set(rival::TotalMoeny, 5e7f);
    for (const Record& town : cities) {
        firm.edit(rival::HaveFirmCityList).push_back(town.get(city::cityName));
        firm.edit(rival::CityGongxian)[town.get(city::cityName)] = 120;
    }
    return firm;
}

void addWorld(GameData& data) {
    for (const CityStaticRecord& place : staticData::cityDataStatic) {
        if (place.cityName != staticData::capital) {
            // The list's size before the push numbers the towns 0, 1, 2 and on, without a gap for
            // the skipped capital.
            data.cityData.push_back(makeCity(place.cityName, static_cast<int>(data.cityData.size())));
            data.arriveCityTimesRecord[place.cityName] = 40;
        }
    }
    for (int i = 0; i < acceptedTasks; ++i) {
        // Needs at least ten towns, each with a task on its board. The ids taken are 0, 5, 10 and
        // on to 45.
        data.RenwuData2_0.push_back(data.cityData[i].get(city::TaskData).front());
    }
    for (const char* id : rivalIds) {
        data.EnemyData[id] = makeRival(data.cityData);
    }
    for (const GoodStaticRecord& good : staticData::goods) {
        data.unlockGoodsList.emplace_back(good.goodName);
        data.buyGoodValueRecord[good.goodName] = data.sellGoodValueRecord[good.goodName] = 1000 * good.baseValue;
        data.wareHouseGoodsData.push_back(
            Record().set(cargo::goodName, good.goodName).set(cargo::goodCount, 5).set(cargo::goodCost, good.baseValue));
    }
}

void addHistories(GameData& data) {
    for (int i = 0; i < messageHistory; ++i) {
        data.alertRecord.push_back({{"content", sentence(i)}, {"button", "确定"}});
        data.peopleSayRecord.push_back({{"content", sentence(i)}, {"button", "确定"}, {"peopleName", "沈万三"}});
    }
    for (int i = 0; i < sideMessageHistory; ++i) {
        const Record line;
        line.set(sideMessage::date, today - i).set(sideMessage::message, sentence(i)).set(sideMessage::TargetCity, "");
        data.sideWindowListNew.push_back(line);
    }
    data.familyDashijiRecord = sentences(messageHistory);
    data.familyWugongRecord = sentences(messageHistory);
    data.pastYearAssest.assign(100, 50'000'000);
}

} // namespace

GameData lateGame() {
    GameData data;
    data.date = today;
    data.firstLoad = false;
    data.initName = data.initBase = true;
    data.playerBase = data.playerInCity = "luoyang";
    data.money = 8e7f;
    data.title = 6;
    for (int id = 1; id <= familySize + staffSize; ++id) {
        (id <= familySize ? data.familyData : data.staffData).push_back(makePerson(id));
    }
    data.uniqueID = familySize + staffSize;
    // The last family id, 240, is among the living. It names the same person as
    // `familyData.back()` below, because the loop adds the family in rising order of id.
    data.bossID = familySize;
    data.familyData.back().set(person::boss, true).set(person::BeBoss, true);
    data.familyNameA = "沈";
    data.bossName = "沈万三";
    addWorld(data);
    addHistories(data);
    return data;
}

GameData measuredGame() {
    const char* path = std::getenv("QUELLMARK_BENCH_SAVE");
    // A variable that is set but empty counts as unset.
    if (path == nullptr || *path == '\0')
        return lateGame();
    constexpr std::size_t maxSaveSize = std::size_t{128} << 20;
    // Covers both reading and decoding. Exiting with a failure code, instead of falling back on
    // `lateGame`, keeps figures for the wrong game from being reported.
    try {
        return storage::decodeGame(files::read(path, maxSaveSize));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Cannot measure {}: {}\n", path, failure.what());
        std::exit(EXIT_FAILURE);
    }
}
