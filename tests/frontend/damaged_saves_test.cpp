#include "clock/rules/save_check.h"
#include "core/rules/calendar.h"
#include "core/services/side_messages.h"
#include "core/services/storage/save_files.h"
#include "core/services/storage/save_format.h"
#include "core/services/storage/schema.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/records/city_firm.h"
#include "core/state/records/countdown.h"
#include "core/state/records/person.h"
#include "core/state/records/rival.h"
#include "core/state/records/side_message.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "firm/rules/shares.h"
#include "firm/rules/techs.h"
#include "formats/files/whole_file.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/load_game.h"
#include "frontend/saves/slots.h"
#include "people/rules/abilities.h"
#include "people/rules/new_people.h"
#include "player/trader.h"
#include "support/carts.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/in_game_test.h"
#include "travel/rules/journey.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int damagedSlot = 2;

std::string bytesOf(const std::filesystem::path& file) {
    return files::read(file, std::size_t{1} << 24);
}

/// What every slot holds, file by file.
std::vector<std::optional<std::string>> allSlots() {
    std::vector<std::optional<std::string>> slots;
    for (int slot = 0; slot < storage::slotCount; ++slot)
        slots.push_back(storage::slotExists(slot) ? std::optional(bytesOf(storage::slotFile(slot))) : std::nullopt);
    return slots;
}

/// An open request of the court for a good.
void askTributeOf(GameData& data, std::string_view good) {
    data.JingongRenwuData.GoodName1 = good;
    data.JingongRenwuData.Finish = false;
}

/// The player's branch in Guilin has started to control a good.
void controlIn(GameData& data, std::string_view good) {
    for (const Record& place : data.cityData)
        if (place.get(city::cityName) == "guilin")
            for (const Record& firm : place.get(city::FirmsData))
                firm.edit(cityFirm::StartZhangkong).emplace_back(good);
}

/// An envoy who opens every slot of aid, the first of them aiding `place`.
void aid(GameData& data, std::string_view place) {
    Record envoy = data.staffData.front().deepCopy();
    const int id = ++data.uniqueID;
    envoy.set(person::ID, id)
        .set(person::state, "Shizhe")
        .set(person::Meili, 100)
        .set(person::BaseMeili, 100)
        .set(person::Wuxing, 100);
    data.staffData.push_back(envoy);
    data.ShanghaoGaoguan["Shizhe"] = id;
    data.YuanzhuData.assign(5, YuanzhuDataClass{});
    data.YuanzhuData.front().CityName = place;
    data.YuanzhuData.front().Progress = 99;
    data.money = 1e6f;
}

/// Five units of a good, bought at 10 each.
Record load(std::string_view good) {
    return Record().set(cargo::goodName, good).set(cargo::goodCount, 5).set(cargo::goodCost, 10);
}

/// Nobody in the family or on the staff, and the founder not yet named, as before the naming.
void unpeopled(GameData& data) {
    data.initName = false;
    data.familyData.clear();
    data.staffData.clear();
}

/// A change to a sound save that makes one that no game writes, with its name.
using Change = std::pair<const char*, std::function<void(GameData&)>>;

/// A family a few steps into its game, saved in slot 1: a mansion, a spouse, a child, a clerk, a horse and a branch,
/// so that damage can fall on the IDs and names between them.
class DamagedSaves : public InGameTest {
protected:
    DamagedSaves() {
        CoverClass::sysData.autoSave = "none";
        settleDown(4);
        giveChild(giveSpouse(), 7);
        hireClerk(20);
        giveCart("Ma", 10);
        giveBranch("guilin");
        play::restartGameScene(player);
        readMessages();
        GameManager::SaveGame(1);
        readMessages();
        sound = bytesOf(storage::slotFile(1));
    }

    /// The sound save, changed.
    std::string absurd(const std::function<void(GameData&)>& change) const {
        GameData data = storage::decodeGame(sound);
        change(data);
        return storage::encode(data);
    }

    /// Puts a save into the damaged slot as the last one played, starts the game again and clicks Continue.
    void continueFromTheDamagedSlot(std::string_view bytes) {
        files::replace(storage::slotFile(damagedSlot), bytes);
        CoverClass::sysData.saveIndexRecord = damagedSlot;
        GameManager::saveSystemData();
        player.restart();
        player.waitForScene("Cover");
        player.click("ResumeButton");
    }

    /// Puts a damaged save into its slot. A slot list that shows it as damaged is the end of it; otherwise it is loaded
    /// and played at high speed for a month, then saved in its slot. Returns what went wrong: a logged error, a game
    /// that did not start or stood still, a change to any slot, or a save that the slot list then refuses.
    std::string tryDamaged(std::string_view bytes) {
        files::replace(storage::slotFile(damagedSlot), bytes);
        const auto before = allSlots();
        if (summariseSlot(damagedSlot).state == SlotSummary::State::damaged)
            return "";
        session().front.lasting.saveIndex = damagedSlot;
        engine::loadScene("GameScene");
        player.seconds(0.5f);
        // A game that the load leaves past the bounds of a file is refused there, since it could never be saved.
        if (engine::sceneName() == "Cover" && refusedAsUnsavable()) {
            readMessages();
            return allSlots() != before ? "changed a slot" : "";
        }
        // However long its first month, the game passes a first of the month, and the monthly rules run, unless the
        // calendar ends first.
        const int until = std::min(game().date + 31, dateTextClass::lastDay);
        for (int second = 0; second < 40 && game().date < until && engine::sceneName() == "GameScene"; ++second) {
            readMessages();
            if (player.canClick("HighSpeed"))
                player.click("HighSpeed");
            player.seconds(1);
        }
        std::string problem;
        if (const std::vector<std::string> errors = takeErrors(); !errors.empty())
            problem = "logged: " + errors.front();
        else if (engine::sceneName() != "GameScene")
            problem = "left for the title";
        else if (game().date < until)
            problem = "stood still on day " + std::to_string(game().date);
        else if (const engine::Vec3 caravan = player.find("bigMap/player").position();
                 !std::isfinite(caravan.x) || !std::isfinite(caravan.y))
            problem = "lost the caravan";
        else if (allSlots() != before)
            problem = "changed a slot";
        else if (!GameManager::SaveGame(damagedSlot) || summariseSlot(damagedSlot).state == SlotSummary::State::damaged)
            problem = "wrote a save that is listed as damaged";
        readMessages();
        return problem;
    }

    /// Saves that read whole and pass every check, but whose game the load completes past the bounds of a file: every
    /// save and autosave of it failed.
    std::vector<std::pair<std::string, std::string>> unsavableGames() const {
        // The load writes the head's name out whole once more, as the head's full name.
        std::string longName = absurd([](GameData& data) {
            for (const Record& member : data.familyData)
                if (member.get(person::ID) == data.bossID)
                    member.set(person::nameA, std::string(2'100'000, 'x'));
        });
        // The load gives each employee who lacks it a fitness: as many as the file can hold without one.
        const Record employee = storage::decodeGame(sound).staffData.front();
        employee.erase(person::Tige);
        employee.erase(person::BaseTige);
        const auto withStaff = [&](int extra) {
            return absurd([&](GameData& data) {
                for (int i = 0; i < extra; ++i)
                    data.staffData.push_back(employee.deepCopy().set(person::ID, ++data.uniqueID));
            });
        };
        int fits = 0;
        for (int step = 8192; step > 0; step /= 2) {
            try {
                withStaff(fits + step);
                fits += step;
            } catch (const std::runtime_error&) {
                // One step too many.
            }
        }
        std::vector<std::pair<std::string, std::string>> games{
            {"a head's name that the load writes twice", std::move(longName)},
            {"staff whom the load gives more than the file can hold", withStaff(fits)}};
        std::ranges::move(unsavableAfterTheYear(), std::back_inserter(games));
        return games;
    }

    /// A family of `extra` more members, each a copy of a living one with an ID of its own.
    static void enlargeFamily(GameData& data, int extra) {
        const Record child = data.familyData.back();
        for (int i = 0; i < extra; ++i)
            data.familyData.push_back(child.deepCopy().set(person::ID, ++data.uniqueID));
    }

    /// The family with the most members that loads, from a search that halves its steps.
    std::string largestFamilyThatLoads(int more = 0) const {
        const auto enlarged = [&](int extra) {
            return absurd([&](GameData& data) {
                enlargeFamily(data, extra);
                // A few days before the turn of the year.
                const int year = dateTextClass::returnYMDInt(data.date).year;
                while (dateTextClass::returnYMDInt(data.date + 3).year == year)
                    ++data.date;
            });
        };
        // Searched once for each sound save, since each step loads a game of megabytes.
        static std::map<std::string, int> largest;
        if (!largest.contains(sound)) {
            int fits = 0;
            for (int step = 1024; step > 0; step /= 2) {
                try {
                    checkSavable(storage::decodeGame(enlarged(fits + step)));
                    fits += step;
                } catch (const ImpossibleGame&) {
                    // One step too many.
                }
            }
            largest[sound] = fits;
        }
        return enlarged(largest[sound] + more);
    }

    /// Games within every bound that the turn of the year, a new head or a birth takes past one: the living members'
    /// affinity maps come to n² entries, the lists of the years and the heads gain one, and a story a line. No save
    /// could then be written.
    std::vector<std::pair<std::string, std::string>> unsavableAfterTheYear() const {
        const int most = static_cast<int>(storage::schema::limits.arrayLength);
        const Change changes[] = {
            {"a family of 700 more members", [](GameData& data) { enlargeFamily(data, 700); }},
            {"a year's fortune for each of 65,536 years",
             [=](GameData& data) { data.pastYearAssest.assign(most, 1000); }},
            {"a chronicle of 65,535 lines", [=](GameData& data) { data.familyDashijiRecord.assign(most - 1, "x"); }},
            {"65,536 heads", [=](GameData& data) { data.familyBossIDList.assign(most, data.bossID); }},
            // A birth, a death or a hand-over adds a line to a member's story.
            {"a wife's story of 65,536 lines, with her child due",
             [=](GameData& data) {
                 for (const Record& member : data.familyData)
                     if (member.get(person::gender) == "female" && member.get(person::coupleID) != 0) {
                         StringList& story = member.edit(person::story);
                         for (int line = static_cast<int>(story.size()); line < most; ++line)
                             story.push_back(fmt::format("line {}", line));
                         member.set(person::huaiyun, data.date + 2);
                         data.huaiyunIDList = {member.get(person::ID)};
                     }
             }},
        };
        std::vector<std::pair<std::string, std::string>> games;
        for (const auto& [name, change] : changes)
            games.emplace_back(name, absurd(change));
        return games;
    }

    /// Whether the load has just refused the game in the damaged slot, as one that could not be saved again.
    static bool refusedAsUnsavable() {
        const std::vector<std::string>& warnings = engine::loggedLines(engine::LogLevel::warning);
        return !warnings.empty() && warnings.back().find("cannot be saved") != std::string::npos &&
               summariseSlot(damagedSlot).state == SlotSummary::State::damaged;
    }

    std::string sound;
};

/// The player's record in a city's firms.
Record playersFirmIn(GameData& data, std::string_view place) {
    for (const Record& city : data.cityData)
        if (city.get(city::cityName) == place)
            for (const Record& firm : city.get(city::FirmsData))
                if (firm.get(cityFirm::FirmName) == firmTool::playerFirm)
                    return firm;
    throw std::logic_error("no such firm");
}

/// A caravan on its way to `place`.
void underWayTo(GameData& data, std::string_view place) {
    data.canMove = true;
    data.playerInCity = "moving";
    data.playerTargetCity = place;
}

/// Neither a firm nor a branch.
void noFirm(GameData& data) {
    data.firm.clear();
    for (const Record& place : data.cityData)
        place.get(city::selfFirmData).set(branch::establish, false);
}

/// States that no game can write, though each reads whole, and the slot list shows them as damaged. Each was played:
/// control without a firm earned a fortune in commission, the staff member who shared the head's ID took the head
/// along when the staff left unpaid, a newborn took the head's ID, and a caravan that could not go on brought back
/// its alert after every close, never moved, and kept the System menu hidden.
std::vector<Change> unwritableGames() {
    return {
        {"control without a firm or a branch",
         [](GameData& data) {
             noFirm(data);
             playersFirmIn(data, "guilin").edit(cityFirm::Zhangkong)["daogu"] = 1000;
         }},
        {"control started without a firm or a branch",
         [](GameData& data) {
             noFirm(data);
             playersFirmIn(data, "guilin").edit(cityFirm::StartZhangkong).emplace_back("daogu");
         }},
        {"control above a good's whole market",
         [](GameData& data) {
             playersFirmIn(data, "guilin").edit(cityFirm::Zhangkong)["daogu"] = firmTool::marketVolume("daogu") + 1;
         }},
        {"control below none",
         [](GameData& data) { playersFirmIn(data, "guilin").edit(cityFirm::Zhangkong)["daogu"] = -1; }},
        {"an employee with the head's ID", [](GameData& data) { data.staffData.front().set(person::ID, data.bossID); }},
        {"an expelled member with an employee's ID",
         [](GameData& data) {
             data.removeFamilyData.push_back(
                 data.familyData.back().deepCopy().set(person::ID, data.staffData.front().get(person::ID)));
         }},
        {"the last ID issued below those in use", [](GameData& data) { data.uniqueID = data.bossID; }},
        {"a caravan under way at its utmost fatigue",
         [](GameData& data) {
             underWayTo(data, "guilin");
             data.PilaoValueFloat = data.PilaoMaxFloat;
         }},
        {"a caravan under way to a city whose prop it lacks",
         [](GameData& data) {
             underWayTo(data, "dunhuang");
             data.TeamPropList.clear();
         }},
        // The chronicle quoted a fortune of "0", a treasure cost the player less than no fame, and a wage that no
        // recruit is offered was paid, 2.15 billion in the first month.
        {"a fortune that is not a number",
         [](GameData& data) {
             data.familyBossAssetListFloat = {1e6f, std::numeric_limits<float>::quiet_NaN()};
         }},
        {"an endless fortune",
         [](GameData& data) { data.familyBossAssetListFloat = {std::numeric_limits<float>::infinity()}; }},
        {"an endless debt",
         [](GameData& data) { data.familyBossAssetListFloat = {-std::numeric_limits<float>::infinity()}; }},
        {"a treasure bought fewer than no times",
         [](GameData& data) { data.playerZhenbaoHistoryData["wenfangsibao"] = -1; }},
        {"a wage below none", [](GameData& data) { data.staffData.front().set(person::salary, -1); }},
        {"a wage above any offered",
         [](GameData& data) { data.staffData.front().set(person::salary, generaPeopleClass::highestWage + 1); }},
    };
}

/// A played game emptied of its people, money and days, and of all that play brought.
void notBegun(GameData& data) {
    const GameData fresh;
    unpeopled(data);
    data.removeFamilyData.clear();
    data.money = 0;
    data.date = fresh.date;
    data.title = fresh.title;
    data.homeLv = fresh.homeLv;
    data.firm = fresh.firm;
    for (const Record& place : data.cityData)
        place.get(city::selfFirmData).set(branch::establish, false);
    data.playerGoodsData.clear();
    data.wareHouseGoodsData.clear();
    for (const Record& cart : data.ZaijuData)
        cart.set(vehicle::exist, false).set(vehicle::Lv, 0).set(vehicle::LvMax, 0);
    for (const Record& place : data.cityData)
        place.set(city::GongXian, 0).set(city::comLv, 0).set(city::FirmsData, {});
    data.fame = 0;
    data.FirmTech.clear();
    data.TeamPropList.clear();
    data.finishedAchieves.clear();
    data.title0Date = data.title1Date = data.title2Date = data.title3Date = fresh.title0Date;
    data.title4Date = data.title5Date = data.title6Date = data.title7Date = fresh.title0Date;
    data.MaxOnceSell = 0;
}

/// What only play brings, each given to a game that has not begun.
std::vector<Change> gainsOfPlay() {
    return {
        {"a title", [](GameData& data) { data.title = 0; }},
        {"a mansion", [](GameData& data) { data.homeLv = 1; }},
        {"a firm", [](GameData& data) { data.firm = firmTool::playerFirm; }},
        {"a branch",
         [](GameData& data) { data.cityData.front().get(city::selfFirmData).set(branch::establish, true); }},
        // The caravan's and the warehouse's goods and the carts passed to the new founder as well.
        {"cargo", [](GameData& data) { data.playerGoodsData.push_back(load("daogu")); }},
        {"goods in the warehouse", [](GameData& data) { data.wareHouseGoodsData.push_back(load("daogu")); }},
        {"a cart", [](GameData& data) { data.ZaijuData.front() = ZaijuWindowClass::newVehicle("Ma", 1); }},
        // So did everything else that play brings, and control earned commission once the founder was named.
        {"control of a market",
         [](GameData& data) {
             data.cityData.front()
                 .edit(city::FirmsData)
                 .push_back(firmTool::newCityFirm(firmTool::playerFirm).set(cityFirm::Zhangkong, {{"daogu", 10'000}}));
         }},
        {"research", [](GameData& data) { data.FirmTech["ZhangkongEDu"] = 3; }},
        {"research points", [](GameData& data) { data.YanxueDian = 5; }},
        {"fame", [](GameData& data) { data.fame = 500; }},
        {"a contribution to a city", [](GameData& data) { data.cityData.front().set(city::GongXian, 900); }},
        {"commerce in a city", [](GameData& data) { data.cityData.front().set(city::comLv, 3); }},
        {"a caravan prop", [](GameData& data) { data.TeamPropList.emplace_back("Shuihu"); }},
        {"an heirloom", [](GameData& data) { data.heirLoomDic["suanpan"] = 1; }},
        {"a rare treasure", [](GameData& data) { data.playerZhenbaoData["linglongyu"] = 2; }},
        {"an item", [](GameData& data) { data.DaojuDic["ShangxueEXPSmall"] = 3; }},
        {"an achievement", [](GameData& data) { data.finishedAchieves.emplace_back("buyGoodCount1"); }},
        {"the day of a title", [](GameData& data) { data.title2Date = 300; }},
        {"a best sale", [](GameData& data) { data.MaxOnceSell = 50'000; }},
        {"a cart's level", [](GameData& data) { data.ZaijuData.front().set(vehicle::LvMax, 4); }},
        {"merger deeds", [](GameData& data) { data.Jianbingwenshu = 2; }},
        {"treasure points", [](GameData& data) { data.BaowuDian = 40; }},
        {"a journey under way", [](GameData& data) { underWayTo(data, "guilin"); }},
    };
}

/// The corpus is played in shards, so that they run side by side.
constexpr int corpusShards = 4;

class DamagedSaveCorpus : public DamagedSaves, public testing::WithParamInterface<int> {
protected:
    /// Every damaged save, with its name.
    std::vector<std::pair<std::string, std::string>> corpus() const;
};

std::vector<std::pair<std::string, std::string>> DamagedSaveCorpus::corpus() const {
    std::vector<std::pair<std::string, std::string>> cases;
    // Other kinds of damage are kept here too: each file is a save.
    for (const auto& file : std::filesystem::directory_iterator("tests/frontend/fixtures/damaged-saves"))
        cases.emplace_back(file.path().filename().string(), bytesOf(file.path()));

    std::mt19937 random(20);
    for (int flip = 0; flip < 210; ++flip) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, sound.size() - 1)(random);
        const int bit = flip % 8;
        std::string damaged = sound;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        cases.emplace_back("bit " + std::to_string(bit) + " of byte " + std::to_string(at), std::move(damaged));
    }

    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, std::function<void(GameData&)>> changes[] = {
        {"title -5", [](GameData& data) { data.title = -5; }},
        {"title -2", [](GameData& data) { data.title = -2; }},
        {"a title above the highest", [](GameData& data) { data.title = 8; }},
        {"a position that is not a number", [&](GameData& data) { data.playerPosY = notANumber; }},
        {"cash that is not a number", [&](GameData& data) { data.money = notANumber; }},
        {"in a city that does not exist", [](GameData& data) { data.playerInCity = "atlantis"; }},
        {"bound for a city that does not exist",
         [](GameData& data) {
             data.playerTargetCity = "atlantis";
             data.canMove = true;
         }},
        {"a record of a city that does not exist",
         [](GameData& data) { data.cityData.back().set(city::cityName, "atlantis"); }},
        {"no cities", [](GameData& data) { data.cityData.clear(); }},
        {"a city twice", [](GameData& data) { data.cityData.push_back(data.cityData.front().deepCopy()); }},
        {"no branch in a city", [](GameData& data) { data.cityData.front().erase(city::selfFirmData); }},
        {"an empty family", [](GameData& data) { data.familyData.clear(); }},
        {"an empty person", [](GameData& data) { data.familyData.back() = Record(); }},
        {"an empty employee", [](GameData& data) { data.staffData.back() = Record(); }},
        {"a head who is not in the family", [](GameData& data) { data.bossID = 99; }},
        {"a health that is a text",
         [](GameData& data) { data.familyData.front().set(Key<std::string>{"healthy"}, "hale"); }},
        {"day 0", [](GameData& data) { data.date = 0; }},
        {"day 2^31-1", [](GameData& data) { data.date = std::numeric_limits<int>::max(); }},
        {"a played game whose founder is not named", [](GameData& data) { data.initName = false; }},
        {"a good bought that does not exist", [](GameData& data) { data.unlockGoodsList.emplace_back("unobtainium"); }},
        {"a tribute of a good that does not exist", [](GameData& data) { askTributeOf(data, "unobtainium"); }},
        {"control of a good that does not exist", [](GameData& data) { controlIn(data, "unobtainium"); }},
        {"a rival's load of 2^31-1 units of a real good",
         [](GameData& data) {
             data.EnemyData.begin()->second.set(rival::GoodData, {{"daogu", std::numeric_limits<int>::max()}});
         }},
        {"refresh vouchers at 2^31-1", [](GameData& data) { data.RefreshRenwuQuan = std::numeric_limits<int>::max(); }},
        {"months toward a price event at 2^31-1",
         [](GameData& data) { data.goodValueRandomEvent = std::numeric_limits<int>::max(); }},
        {"a wage of 2^31-1",
         [](GameData& data) { data.staffData.front().set(person::salary, std::numeric_limits<int>::max()); }},
        {"the head count at 2^31-1", [](GameData& data) { data.bossDaiShu = std::numeric_limits<int>::max(); }},
        {"a fortune of 3.4e38", [](GameData& data) { data.familyBossAssetListFloat = {3.4e38f}; }},
        {"a treasure bought a hundred million times",
         [](GameData& data) { data.playerZhenbaoHistoryData["wenfangsibao"] = 100'000'000; }},
        {"a stock far below none where a rival is bound",
         [](GameData& data) {
             const Record& firm = data.EnemyData.begin()->second;
             for (const Record& place : data.cityData)
                 if (place.get(city::cityName) == firm.get(rival::TargetCity))
                     for (const Record& good : place.get(city::goods))
                         good.set(cityGood::inventory, -1'000'000'000);
         }},
        {"a city name of a million letters",
         [](GameData& data) { data.cityData.back().set(city::cityName, std::string(1'000'000, 'x')); }},
        // Its saves were refused once the days had passed the calendar's end.
        {"three weeks before the calendar ends", [](GameData& data) { data.date = dateTextClass::lastDay - 20; }},
        {"a rival missing from the list while a city names it",
         [](GameData& data) {
             const std::string rival = data.EnemyData.begin()->first;
             data.cityData.front().edit(city::FirmsData).push_back(firmTool::newCityFirm(rival));
             data.EnemyData.erase(rival);
         }},
        {"aid to a city without a name", [](GameData& data) { aid(data, ""); }},
        {"aid to a city that does not exist", [](GameData& data) { aid(data, "atlantis"); }},
        {"a caravan free to move and bound for nowhere",
         [](GameData& data) {
             data.canMove = true;
             data.playerTargetCity = "";
         }},
        {"a caravan free to move and bound for none",
         [](GameData& data) {
             data.canMove = true;
             data.playerTargetCity = "none";
         }},
        {"a caravan on the road towards none",
         [](GameData& data) {
             data.playerInCity = "moving";
             data.playerTargetCity = "none";
         }},
        {"a played game emptied of its people, money and days",
         [](GameData& data) {
             unpeopled(data);
             data.money = 0;
             data.date = 1;
             data.title = 3;
         }},
    };
    for (const auto& [name, change] : changes)
        cases.emplace_back(name, absurd(change));
    for (const auto& [name, change] : unwritableGames())
        cases.emplace_back(name, absurd(change));
    for (const auto& [name, gain] : gainsOfPlay())
        cases.emplace_back(std::string("a game whose founder is not named, with ") + name, absurd([&](GameData& data) {
                               notBegun(data);
                               gain(data);
                           }));
    for (const auto& [name, bytes] : unsavableGames())
        cases.emplace_back(name, bytes);
    cases.emplace_back("the sound save", sound);
    return cases;
}

TEST_P(DamagedSaveCorpus, EachIsListedAsDamagedOrPlaysAMonth) {
    const auto cases = corpus();
    for (std::size_t i = GetParam(); i < cases.size(); i += corpusShards)
        EXPECT_EQ(tryDamaged(cases[i].second), "") << cases[i].first;
    EXPECT_EQ(bytesOf(storage::slotFile(1)), sound);
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedSaveCorpus, testing::Range(0, corpusShards));

/// A running strategy.
Record strategy(std::string_view type, std::string_view place, std::string_view good) {
    return Record()
        .set(countdown::Type, type)
        .set(countdown::Date, 9)
        .set(countdown::City, place)
        .set(countdown::GoodName, good);
}

TEST_F(DamagedSaves, LevelsAndPlacesBeyondTheGamesAreListedAsDamaged) {
    // Prices and effects add up level by level, and the family tree has a line for each generation: at levels like
    // these a month took minutes, and the tree ran out of memory. A teacher's level and a rival's city are looked up,
    // and the lookup failed only once the game had been installed, as did the price of a good that a rival or the
    // caravan carries or that a strategy is for. A health beyond its bounds ran over when it was healed, and the family
    // died.
    constexpr int huge = std::numeric_limits<int>::max();
    const auto cart = [](GameData& data) {
        return *std::ranges::find_if(data.ZaijuData, [](const Record& slot) { return slot.get(vehicle::exist); });
    };
    const std::pair<const char*, std::function<void(GameData&)>> changes[] = {
        {"a cart's level", [&](GameData& data) { cart(data).set(vehicle::Lv, huge); }},
        {"a cart's highest level", [&](GameData& data) { cart(data).set(vehicle::LvMax, huge); }},
        {"a research level", [](GameData& data) { data.FirmTech["ZhangkongEDu"] = huge; }},
        {"a city's commerce level", [](GameData& data) { data.cityData.front().set(city::comLv, -huge); }},
        {"the generations", [](GameData& data) { data.familyGenera = huge; }},
        {"the mansion's level", [](GameData& data) { data.homeLv = huge; }},
        {"a teacher's level", [](GameData& data) { data.eduListID[1] = 99; }},
        {"a rival bound for a city that does not exist",
         [](GameData& data) { data.EnemyData.begin()->second.set(rival::TargetCity, "atlantis"); }},
        {"a rival in a city that does not exist",
         [](GameData& data) { data.EnemyData.begin()->second.set(rival::InCity, "atlantis"); }},
        {"a rival on the road without a city",
         [](GameData& data) { data.EnemyData.begin()->second.set(rival::InCity, "moving"); }},
        {"a rival bound for nowhere",
         [](GameData& data) { data.EnemyData.begin()->second.set(rival::TargetCity, ""); }},
        // One founded branches under a name that the next load refused.
        {"a rival that is none of the five",
         [](GameData& data) { data.EnemyData["nobody"] = data.EnemyData.begin()->second.deepCopy(); }},
        // Whenever the manager's abilities were worked out again, the branch of no city was looked for.
        {"a branch manager of a city that is no city",
         [](GameData& data) {
             const Record& clerk = data.staffData.front().set(person::state, "zhanggui");
             data.ZhanguiIDList["atlantis"] = clerk.get(person::ID);
         }},
        // A round of aid was complete every month, at a progress shown as the highest number or as none.
        {"aid whose progress is not a number",
         [](GameData& data) {
             aid(data, "guilin");
             data.YuanzhuData.front().Progress = std::numeric_limits<float>::quiet_NaN();
         }},
        {"aid whose progress is endless",
         [](GameData& data) {
             aid(data, "guilin");
             data.YuanzhuData.back().Progress = std::numeric_limits<float>::infinity();
         }},
        {"a pupil of an older save under a teacher beyond the best",
         [](GameData& data) { data.eduList["nobody"] = 99; }},
        {"a health beyond the full", [](GameData& data) { data.familyData.front().set(person::healthy, huge); }},
        {"a health below none", [](GameData& data) { data.staffData.front().set(person::healthy, -huge); }},
        {"a rival carrying a good that does not exist",
         [](GameData& data) {
             data.EnemyData.begin()->second.set(rival::GoodData, {{"unobtainium", 5}});
         }},
        {"a load of a good that does not exist",
         [](GameData& data) { data.playerGoodsData.push_back(load("unobtainium")); }},
        {"a strategy for a good that does not exist",
         [](GameData& data) { data.CountDaysData.push_back(strategy("CelueJiagezhan", "guilin", "unobtainium")); }},
        {"a strategy in a city that does not exist",
         [](GameData& data) { data.EventData.push_back(strategy("AllCelueXuanchuan", "atlantis", "")); }},
        // The market's books, the court and the firm's monthly upkeep look up the goods named here.
        {"a good bought that does not exist", [](GameData& data) { data.unlockGoodsList.emplace_back("unobtainium"); }},
        {"a tribute of a good that does not exist", [](GameData& data) { askTributeOf(data, "unobtainium"); }},
        {"control of a good that does not exist", [](GameData& data) { controlIn(data, "unobtainium"); }},
        // Naming the founder founds the family afresh: a game that has begun would lose its people and money.
        {"a played game whose founder is not named", [](GameData& data) { data.initName = false; }},
        {"a game without people, whose founder is not named, on a later day",
         [](GameData& data) {
             unpeopled(data);
             data.money = 0;
             data.date = 400;
         }},
        {"a game without people or days, whose founder is not named, with money",
         [](GameData& data) {
             unpeopled(data);
             data.date = 1;
         }},
    };
    for (const auto& [name, change] : changes) {
        files::replace(storage::slotFile(damagedSlot), absurd(change));
        EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::damaged) << name;
    }
}

TEST_F(DamagedSaves, AGameWhoseFounderIsNotNamedHoldsNothingThatOnlyPlayBrings) {
    // Emptied of its people, money and days, a played game was taken for one not begun, and the new founder inherited
    // what the game had won.
    files::replace(storage::slotFile(damagedSlot), absurd(notBegun));
    EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::saved);

    for (const auto& [name, gain] : gainsOfPlay()) {
        files::replace(storage::slotFile(damagedSlot), absurd([&](GameData& data) {
                           notBegun(data);
                           gain(data);
                       }));
        EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::damaged) << name;
    }
}

TEST_F(DamagedSaves, WhatNoGameWritesIsListedAsDamaged) {
    for (const auto& [name, change] : unwritableGames()) {
        files::replace(storage::slotFile(damagedSlot), absurd(change));
        EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::damaged) << name;
    }
}

TEST_F(DamagedSaves, AGameThatCouldNeverBeSavedAgainIsRefusedAtItsLoad) {
    // Each loaded and played, and every save and autosave of it failed. The slot list reads no more than the file,
    // which is within the bounds, so it is the load that finds the game past them and refuses it.
    for (const auto& [name, bytes] : unsavableGames()) {
        continueFromTheDamagedSlot(bytes);
        player.waitForScene("Cover");
        player.waitFor("noticeWindow//OKButton");
        EXPECT_EQ(player.text("noticeWindow/mainText"), trans("存档已损坏")) << name;
        player.click("noticeWindow//OKButton");
        EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::damaged) << name;
        EXPECT_EQ(bytesOf(storage::slotFile(damagedSlot)), bytes) << name;
    }
}

TEST_F(DamagedSaves, ARefusedLoadLeavesTheTitleOnTheScreenUntilItSaysSo) {
    // It drew a frame of the map and the HUD before the title said that the save was damaged.
    continueFromTheDamagedSlot(unsavableGames().front().second);
    engine::DrawList title = player.picture();
    int gameFrames = 0;
    for (int frame = 0; frame < 600 && !player.isShown("noticeWindow//OKButton"); ++frame) {
        player.frames(1);
        if (engine::sceneName() != "GameScene") {
            title = player.picture();
            continue;
        }
        ++gameFrames;
        EXPECT_TRUE(player.picture() == title) << "frame " << frame;
    }
    EXPECT_GT(gameFrames, 0) << "the scene of the game was never started";
    EXPECT_EQ(engine::sceneName(), "Cover");
    EXPECT_EQ(player.text("noticeWindow/mainText"), trans("存档已损坏"));
}

TEST_F(DamagedSaves, ANewGameLoadsWhetherSavedBeforeOrAfterTheNaming) {
    // What the start writes is none of what play brings: before the naming the cities, an empty cart slot and the
    // firm's vacant offices; at it the rivals, the player's place in every market with no control, and the founder.
    constexpr int beforeNaming = 3;
    constexpr int afterNaming = 4;
    const auto load = [&](int slot) {
        player.restart();
        player.waitForScene("Cover");
        player.click("LoadButton");
        player.click("SaveDataWindow//Content/*[" + std::to_string(slot) + "]");
        player.click("saveDataInfo/okButton");
        player.waitForScene("GameScene");
        player.seconds(1);
        return engine::sceneName() == "GameScene" && session().front.lasting.saveIndex == slot;
    };
    player.restart();
    player.waitForScene("Cover");
    player.click("StartButton");
    player.waitForScene("GameScene");
    readDialogue();
    // There is no menu before the naming, so only the game writes such a save.
    ASSERT_TRUE(GameManager::SaveGame(beforeNaming));
    player.click("initNameWindow/okButton");
    readDialogue();
    player.click("bronWindow/okButton");
    player.click("closeTutorialButton");
    readMessages();
    player.click("settingButton");
    player.click("ButtonList/saveButton");
    player.click("SaveDataWindow//Content/*[" + std::to_string(afterNaming) + "]");
    player.click("saveDataInfo/saveButton");
    ASSERT_TRUE(storage::slotExists(afterNaming));

    EXPECT_TRUE(load(beforeNaming));
    EXPECT_FALSE(game().initName);
    EXPECT_TRUE(load(afterNaming));
    EXPECT_TRUE(game().initName);
}

TEST_F(DamagedSaves, AnAutosaveOnTheRoadLoadsAndPlays) {
    // Under way, and tiring as it goes: the checks of a journey take such a save as it is.
    std::string farthest;
    for (const Record& place : game().cityData) {
        const std::string& name = place.get(city::cityName);
        if (!propNeededFor(name) && (farthest.empty() || moveToButtonClass::estimatedDistance(name) >
                                                             moveToButtonClass::estimatedDistance(farthest)))
            farthest = name;
    }
    CoverClass::sysData.autoSave = "month";
    Trader(player).setOut(farthest);
    for (int second = 0; second < 40 && !storage::slotExists(storage::autosaveSlot); ++second) {
        readMessages();
        if (player.canClick("HighSpeed"))
            player.click("HighSpeed");
        player.seconds(1);
    }
    ASSERT_TRUE(storage::slotExists(storage::autosaveSlot));
    const std::string autosave = bytesOf(storage::slotFile(storage::autosaveSlot));
    const GameData onTheRoad = storage::decodeGame(autosave);
    ASSERT_TRUE(onTheRoad.canMove);
    EXPECT_GT(onTheRoad.PilaoValueFloat, 0);
    CoverClass::sysData.autoSave = "none";
    files::replace(storage::slotFile(damagedSlot), autosave);
    EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::saved);
    EXPECT_EQ(tryDamaged(autosave), "");
}

TEST_F(DamagedSaves, FamilyMembersWhoShareAnIDAreLeftToTheLoad) {
    // Older games wrote them, and the load keeps the first of them.
    const std::string bytes = absurd([](GameData& data) {
        data.familyData.push_back(data.familyData.back().deepCopy().set(person::nameB, "twin"));
    });
    files::replace(storage::slotFile(damagedSlot), bytes);
    EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::saved);
    EXPECT_EQ(tryDamaged(bytes), "");
    EXPECT_TRUE(std::ranges::none_of(game().familyData,
                                     [](const Record& member) { return member.get(person::nameB) == "twin"; }));
}

TEST_F(DamagedSaves, AGameWithoutItsCountOfHeadsGoesOnWithTheFounders) {
    // A save that lacks the count reads it as 0, with which the household would name head no. 0, and the next
    // succession no. 1.
    for (const int count : {0, -5}) {
        const std::string bytes = absurd([count](GameData& data) { data.bossDaiShu = count; });
        files::replace(storage::slotFile(damagedSlot), bytes);
        EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::saved) << count;
        ASSERT_EQ(tryDamaged(bytes), "") << count;
        readMessages();
        player.click("familyButton");
        EXPECT_EQ(player.text("familyIndexWindow//bossGeneraLabel"), "1") << count;
    }
}

TEST_F(DamagedSaves, TheLoadWindowListsAnImpossibleGameAsDamaged) {
    files::replace(storage::slotFile(damagedSlot), absurd([](GameData& data) { data.title = -2; }));
    player.click("settingButton");
    player.click("ButtonList/loadButton");
    const std::string row = "SaveDataWindow//Content/*[" + std::to_string(damagedSlot) + "]";
    player.click(row);
    EXPECT_THAT(player.text(row), HasSubstr(trans("存档已损坏")));
    EXPECT_FALSE(player.isShown("SaveDataWindow//loadButton"));

    player.click("SaveDataWindow//Content/*[1]");
    EXPECT_TRUE(player.isShown("SaveDataWindow//loadButton"));
}

/// The sprite of the title's Continue button.
std::string continueSprite(const Player& player) {
    return player.find("ResumeButton").get<engine::Image>().sprite().name();
}

TEST_F(DamagedSaves, APlayedGameWhoseFounderIsNotNamedCannotBeContinued) {
    // Continued, it began anew: after the naming the money fell, and the founder took the ID of the first head.
    files::replace(storage::slotFile(1), absurd([](GameData& data) { data.initName = false; }));
    player.restart();
    player.waitForScene("Cover");
    EXPECT_EQ(continueSprite(player), "Image/cover/coverButtonGray");
    EXPECT_THAT([&] { player.click("ResumeButton"); },
                testing::ThrowsMessage<play::Failure>(HasSubstr("it is disabled")));
    player.click("LoadButton");
    EXPECT_THAT(player.text("SaveDataWindow//Content/*[1]"), HasSubstr(trans("存档已损坏")));
    EXPECT_EQ(engine::sceneName(), "Cover");
}

TEST_F(DamagedSaves, TheWarningQuotesOnlyTheHeadOfALongText) {
    const std::string name = "atlantis" + std::string(1'000'000, 'x');
    files::replace(storage::slotFile(damagedSlot),
                   absurd([&](GameData& data) { data.cityData.back().set(city::cityName, name); }));
    EXPECT_EQ(summariseSlot(damagedSlot).state, SlotSummary::State::damaged);
    const std::string& warning = engine::loggedLines(engine::LogLevel::warning).back();
    EXPECT_THAT(warning, HasSubstr("\"atlantisxxx"));
    EXPECT_LT(warning.size(), 300U);
}

TEST_F(DamagedSaves, AGameThatFailsToStartReturnsToTheTitleAndIsGreyUntilItsSlotIsSavedAgain) {
    session().front.lasting.saveIndex = 1;
    EXPECT_FALSE(loadGame::installed([] { throw RecordError("record key \"pDNA\" is missing"); }));
    player.waitForScene("Cover");
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), trans("存档已损坏"));
    EXPECT_EQ(session().front.lasting.saveIndex, storage::noSlot);
    EXPECT_EQ(bytesOf(storage::slotFile(1)), sound);
    player.click("noticeWindow//OKButton");
    EXPECT_FALSE(player.isShown("noticeWindow"));

    // Continue, which started the same failure again at each press, stays grey.
    EXPECT_EQ(continueSprite(player), "Image/cover/coverButtonGray");
    EXPECT_THAT([&] { player.click("ResumeButton"); },
                testing::ThrowsMessage<play::Failure>(HasSubstr("it is disabled")));
    player.seconds(8);
    EXPECT_EQ(engine::sceneName(), "Cover");
    EXPECT_EQ(summariseSlot(1).state, SlotSummary::State::damaged);
    files::replace(storage::slotFile(1), absurd([](GameData& data) { data.money += 1; }));
    EXPECT_EQ(summariseSlot(1).state, SlotSummary::State::saved);
}

/// A child due in two days to the wife of the family.
void birthDue(GameData& data) {
    for (const Record& member : data.familyData)
        if (member.get(person::gender) == "female" && member.get(person::coupleID) != 0) {
            member.set(person::huaiyun, data.date + 2);
            data.huaiyunIDList = {member.get(person::ID)};
        }
}

/// Research of a tech, due in two days, waiting in the list of countdowns or, already due, in that of events.
void researchDue(GameData& data, std::string_view tech, RecordList GameData::*list) {
    (data.*list).push_back(strategy(tech, "", "").set(countdown::Date, data.date + 2));
}

TEST_F(DamagedSaves, WhatPlayWouldTakePastTheBoundsIsPlayedSoundlyOrRefused) {
    // Each was listed as playable, and within a month it was played to a state that every later save was refused for.
    using enum ShanghaoKejiEnum;
    const auto top = [](ShanghaoKejiEnum tech) { return GetFirmTech::TechMaxLv(tech); };
    // The first rival has a branch in Guilin, where what it loses of its power takes away from its control.
    const auto branchedRival = [](GameData& data) {
        const auto& [name, firm] = *data.EnemyData.begin();
        firm.edit(rival::HaveFirmCityList).emplace_back("guilin");
        for (const Record& place : data.cityData)
            if (place.get(city::cityName) == "guilin")
                place.edit(city::FirmsData).push_back(firmTool::newCityFirm(name));
        return firm;
    };
    const Change states[] = {
        {"research due at the top level",
         [&](GameData& data) {
             data.FirmTech["YongjinLv"] = top(YongjinLv);
             researchDue(data, "YongjinLv", &GameData::CountDaysData);
             data.FirmTech["ZhangkongLi"] = top(ZhangkongLi);
             researchDue(data, "ZhangkongLi", &GameData::EventData);
         }},
        {"research due twice a level below the top",
         [&](GameData& data) {
             data.FirmTech["Jiagezhan"] = top(Jiagezhan) - 1;
             researchDue(data, "Jiagezhan", &GameData::CountDaysData);
             researchDue(data, "Jiagezhan", &GameData::EventData);
         }},
        {"a rival's power below none", [&](GameData& data) { branchedRival(data).set(rival::Zhangkongli, -5000.0f); }},
        {"a rival's power of -1e9", [&](GameData& data) { branchedRival(data).set(rival::Zhangkongli, -1e9f); }},
        {"the last ID issued at 2^31-1, with a birth due",
         [](GameData& data) {
             data.uniqueID = std::numeric_limits<int>::max();
             birthDue(data);
         }},
        {"generations at the bound, with a birth due",
         [](GameData& data) {
             data.familyGenera = static_cast<int>(storage::schema::limits.arrayLength);
             for (const Record& member : data.familyData)
                 member.set(person::genera, data.familyGenera);
             birthDue(data);
         }},
        {"strategies due without a firm",
         [](GameData& data) {
             noFirm(data);
             for (RecordList* list : {&data.CountDaysData, &data.EventData}) {
                 list->push_back(strategy("CelueXuanchuan", "guilin", "daogu"));
                 list->push_back(strategy("AllCelueXuanchuan", "guilin", ""));
             }
         }},
    };
    for (const auto& [name, change] : states)
        EXPECT_EQ(tryDamaged(absurd(change)), "") << name;
}

TEST_F(DamagedSaves, AFamilyThatLoadsTurnsTheYearAndSavesAgain) {
    // Each member's affinity comes to hold every living member at the turn of the year. A family of 511 loaded, and
    // then no save could be written; the load now refuses the first family that the year would take past the bounds.
    // One member fewer leaves room for the month's news.
    EXPECT_EQ(tryDamaged(largestFamilyThatLoads(-1)), "");
    EXPECT_GE(game().familyData.front().get(person::affinity).size(), game().familyData.size());

    game() = storage::decodeGame(largestFamilyThatLoads(1));
    GlobalFamilyClass::affinityYearCal();
    EXPECT_THROW(storage::encode(game()), std::runtime_error);
}

TEST_F(DamagedSaves, AGameThatItsLoadWouldRefuseIsNotSavedAndThePlayerIsTold) {
    // Research that came due at the top level raised the tech past it, and the game said that it saved.
    GameManager::SaveGame(storage::autosaveSlot);
    readMessages();
    const std::string autosave = bytesOf(storage::slotFile(storage::autosaveSlot));
    game().FirmTech["YongjinLv"] = GetFirmTech::TechMaxLv(ShanghaoKejiEnum::YongjinLv) + 1;
    session().front.lasting.saveIndex = 1;

    player.click("settingButton");
    player.click("QuickSave");
    EXPECT_THAT(closeAlerts(), testing::Contains(trans("无法保存：游戏数据有误，原存档保留不变")));
    EXPECT_EQ(bytesOf(storage::slotFile(1)), sound);

    player.click("ButtonList/saveButton");
    player.click("SaveDataWindow//Content/*[1]");
    player.click("saveDataInfo/saveButton");
    player.click("comfirmWindow//OKButton");
    EXPECT_THAT(closeAlerts(), testing::Contains(trans("无法保存：游戏数据有误，原存档保留不变")));
    EXPECT_EQ(bytesOf(storage::slotFile(1)), sound);
    EXPECT_EQ(summariseSlot(1).state, SlotSummary::State::saved);
    // An empty slot has no earlier save to keep, and stays empty.
    player.click("SaveDataWindow//Content/*[5]");
    player.click("saveDataInfo/saveButton");
    EXPECT_THAT(closeAlerts(), testing::ElementsAre(trans("无法保存：游戏数据有误")));
    EXPECT_FALSE(storage::slotExists(5));
    player.back();
    player.back();

    // The autosave keeps out of the way, with a line among the messages.
    CoverClass::sysData.autoSave = "month";
    const int month = dateTextClass::returnYMDInt(game().date).month;
    for (int second = 0; second < 40 && dateTextClass::returnYMDInt(game().date).month == month; ++second) {
        readMessages();
        if (player.canClick("HighSpeed"))
            player.click("HighSpeed");
        player.seconds(1);
    }
    EXPECT_EQ(bytesOf(storage::slotFile(storage::autosaveSlot)), autosave);
    EXPECT_TRUE(std::ranges::any_of(game().sideWindowListNew, [](const Record& line) {
        return line.get(sideMessage::message) == trans("自动保存失败：游戏数据有误");
    }));
    EXPECT_THAT(engine::loggedLines(engine::LogLevel::warning).back(), HasSubstr("YongjinLv is"));
}

} // namespace

namespace {

/// Slot 1 holds the sound save changed, and the title is shown anew.
void backToTheTitleWith(Player& player, const std::string& bytes) {
    files::replace(storage::slotFile(1), bytes);
    player.restart();
    player.waitForScene("Cover");
}

Record sideMessageOf(int date, std::string_view text) {
    return Record().set(sideMessage::date, date).set(sideMessage::message, text).set(sideMessage::TargetCity, "");
}

TEST_F(DamagedSaves, ASideMessageLongerThanTheGameWritesCannotBeContinued) {
    // A side message of three million letters took the start three seconds and 1.8 GB.
    backToTheTitleWith(player, absurd([](GameData& data) {
                           data.sideWindowListNew.push_back(
                               sideMessageOf(data.date, std::string(sideWindowClass::longestMessage + 1, 'x')));
                       }));
    EXPECT_EQ(continueSprite(player), "Image/cover/coverButtonGray");
    player.click("LoadButton");
    EXPECT_THAT(player.text("SaveDataWindow//Content/*[1]"), HasSubstr(trans("存档已损坏")));
    player.click("SaveDataWindow//closeButton");

    // A festival under way, told by its own name, and the longest message that the game writes.
    backToTheTitleWith(player, absurd([](GameData& data) {
                           data.currentHoliday = "fengshoujie";
                           data.holidayLast = 30;
                           data.CountDaysData.push_back(Record()
                                                            .set(countdown::Type, "Jieri")
                                                            .set(countdown::Date, data.date + 30)
                                                            .set(countdown::City, "")
                                                            .set(countdown::GoodName, "fengshoujie"));
                           data.sideWindowListNew.push_back(
                               sideMessageOf(data.date, std::string(sideWindowClass::longestMessage, 'x')));
                       }));
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    readMessages();
    player.waitForText("丰收节还有");
}

TEST_F(DamagedSaves, AFestivalOfAnotherVersionPlaysOnUntoldAndEnds) {
    // Its id was told as it stood, in the countdown and at its end, and one of 100,000 letters kept 5.5 MB more for
    // every day it ran.
    const std::string unknown = "nosuchholiday" + std::string(100'000, 'x');
    backToTheTitleWith(player, absurd([&](GameData& data) {
                           data.currentHoliday = unknown;
                           data.holidayLast = 3;
                           data.CountDaysData.push_back(Record()
                                                            .set(countdown::Type, "Jieri")
                                                            .set(countdown::Date, data.date + 3)
                                                            .set(countdown::City, "")
                                                            .set(countdown::GoodName, unknown));
                       }));
    EXPECT_NE(continueSprite(player), "Image/cover/coverButtonGray");
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    readMessages();
    EXPECT_FALSE(sees(player, "nosuchholiday"));

    player.click("NormalSpeed");
    player.waitUntil([] { return game().currentHoliday == "none"; }, "the festival to end");
    player.frames(2);
    EXPECT_FALSE(sees(player, "nosuchholiday"));
    EXPECT_THAT(closeAlerts(), Not(Contains(HasSubstr("nosuchholiday"))));
    EXPECT_TRUE(game().CountDaysData.empty());
}

TEST_F(DamagedSaves, AGameSavedWithMoreSideMessagesThanTheGameKeepsGoesOnWithTheNewest) {
    // 20,000 of them took the load two seconds, and the game never cut the list back, so its own saves loaded as
    // slowly.
    backToTheTitleWith(player, absurd([](GameData& data) {
                           data.sideWindowListNew.clear();
                           for (int i = 0; i < 20'000; ++i)
                               data.sideWindowListNew.push_back(sideMessageOf(data.date, fmt::format("news {}", i)));
                       }));
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    readMessages();
    player.click("historyButton");
    const std::vector<engine::Object> rows = player.findAll("messageHistoryWindow//messageLine/message");
    ASSERT_EQ(rows.size(), std::size_t{sideWindowClass::keptMessages});
    EXPECT_EQ(play::textOf(rows.front()), "news 19800");
    EXPECT_EQ(play::textOf(rows.back()), "news 19999");
    player.click("messageHistoryWindow//closeButton");

    player.click("settingButton");
    player.click("ButtonList/saveButton");
    player.click("SaveDataWindow//Content/*[3]");
    player.click("saveDataInfo/saveButton");
    readMessages();
    const RecordList saved = storage::decodeGame(bytesOf(storage::slotFile(3))).sideWindowListNew;
    ASSERT_EQ(saved.size(), std::size_t{sideWindowClass::keptMessages});
    EXPECT_EQ(saved.front().get(sideMessage::message), "news 19800");
    EXPECT_EQ(saved.back().get(sideMessage::message), "news 19999");
}

TEST_F(DamagedSaves, GamesOfAWholeLifeAreContinuedPlayedAndSavedAgain) {
    // Saves that the autopilot's games wrote some sixty years in, each family in its third generation: an autosave on
    // the road and a won game in a city. A check that refuses what long play brings refuses these first.
    Trader trader(player);
    for (const auto& file : std::filesystem::directory_iterator("tests/frontend/fixtures/real-saves")) {
        const std::string bytes = bytesOf(file.path());
        backToTheTitleWith(player, bytes);
        ASSERT_EQ(summariseSlot(1).state, SlotSummary::State::saved) << file.path();
        player.click("ResumeButton");
        player.waitForScene("GameScene");
        readMessages();
        ASSERT_EQ(engine::sceneName(), "GameScene") << file.path();
        const int until = game().date + 31;
        trader.waitUntil([&] { return game().date >= until; });
        trader.useMenu({"settingButton", "ButtonList/saveButton", "SaveDataWindow//Content/*[1]",
                        "saveDataInfo/saveButton", "comfirmWindow/OKButton"});
        readMessages();
        const std::string saved = bytesOf(storage::slotFile(1));
        EXPECT_GE(storage::decodeGame(saved).date, until) << file.path();
        EXPECT_EQ(summariseSlot(1).state, SlotSummary::State::saved) << file.path();
    }
}

} // namespace
