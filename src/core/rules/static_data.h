#pragma once

// The balance figures of the game. The cities and goods are in world_tables.h.

#include "core/state/game_speed.h"
#include "core/state/starting_figures.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace staticData {

// Clock and travel

/// Kilometres in one map unit.
inline constexpr int OneMapDistanceKM = 30;
/// Kilometres travelled for one step of fatigue.
inline constexpr float KMMinuOnePilao = 100;
/// Kilometres travelled for one point of a vehicle's condition.
inline constexpr float KMMinuOneZaijuStatu = 150;

// Caravan staffing

inline constexpr int fulingduiGuanAddHuoji = 4; ///< The deputies' management points per hand.
inline constexpr int perCarLoad = 4;            ///< Load of one donkey cart.
inline constexpr int huojiToHuwei = 4;          ///< Hands per guard.
inline constexpr int huojiToDoc = 7;            ///< Hands per doctor.
inline constexpr int huojiToCook = 10;          ///< Hands per cook.
inline constexpr float cookAddSpeed = 4;        ///< Percent of speed per cook.

// Daily wages

inline constexpr int staffCost = 5;
inline constexpr int carCost = 10;
inline constexpr int soldierCost = 25;
inline constexpr int doctorCost = 80;
inline constexpr int cookCost = 250;

// Markets, warehouse, work, study and tasks

inline constexpr int investMaxLevel = 10;       ///< A city's highest commercial level.
inline constexpr int warehouseCost = 4;         ///< Upkeep per stored unit.
inline constexpr float dagongIncome = 500;      ///< Base pay of an odd job.
inline constexpr int queryTimeLast = 180;       ///< Days for which a paid price query holds.
inline constexpr int wugongIncomePerAblity = 5; ///< Monthly pay for outside work, per attribute point.
inline constexpr int maxAblity = 155;           ///< No study raises an attribute beyond this.

// Bounds of the bank's interest, in percent a month

inline constexpr float minQianZhuangRate = 0.1f;
inline constexpr float maxQianZhuangRate = 0.3f;

// Talents: the effect of holding one once

inline constexpr int shounaAblity = 5;        ///< Caravan load.
inline constexpr int jieyueAblity = 10;       ///< Percent off the caravan's wages.
inline constexpr int zhihuiAblity = 1;        ///< Caravan speed.
inline constexpr int yongwuAblity = 2;        ///< Percent of guard power.
inline constexpr float lingxiuAblity = 1;     ///< Percent of growth rate, as a branch manager.
inline constexpr float jingsuanAblity = 0.2f; ///< Percent of commission rate, as a branch manager.
inline constexpr float mingshiAblity = 1;     ///< Percent of reputation rate, as a branch manager.
inline constexpr int qinfenAblity = 10;       ///< Percent of chance to gain from education.
inline constexpr int jiankangAblity = 50;     ///< Percent off the chance of illness.
inline constexpr float junmeiAblity = 15;     ///< Percent of matchmaking success.
inline constexpr float biancaiAblity = 20;    ///< Percent of every attribute in a business war.

// Special props

inline constexpr int beilouAdd = 10;           ///< Load.
inline constexpr float suanpanAdd = 1;         ///< Percent of bargaining power.
inline constexpr float shenxingRate = 10;      ///< Percent of speed.
inline constexpr int lvchePlusAdd = 20;        ///< Load.
inline constexpr float jingshangyaolueAdd = 2; ///< Percent of bargaining power.
inline constexpr float xiongmaoRate = 20;      ///< Percent of speed.

// Branch firms

inline constexpr float moneyRateInit = 0.1f;        ///< Base commission rate.
inline constexpr float growSpeedInit = 1;           ///< Base growth rate.
inline constexpr float fameAddInit = 1;             ///< Base reputation rate.
inline constexpr float firmLvAddChengzhang = 0.25f; ///< Growth rate per branch level.

// Fame steps, from which the fame needed for a branch upgrade is derived

inline constexpr int needFame1 = 0;
inline constexpr int needFame2 = 25;
inline constexpr int needFame3 = 50;
inline constexpr int needFame4 = 75;
inline constexpr int needFame5 = 100;

/// One value for each of the levels 1 to 6.
template <typename T>
struct LevelTable {
    static constexpr int topLevel = 6;

    std::array<T, topLevel> values;

    /// Throws for a level outside 1 to 6.
    constexpr T operator[](int level) const { return values.at(static_cast<std::size_t>(level) - 1); }
};

/// Monthly fee for one child, by teacher level.
inline constexpr LevelTable<int> eduCostLv{{150, 300, 600, 1000, 1500, 2200}};
/// Percent chance that a month of lessons raises an attribute, by teacher level.
inline constexpr LevelTable<int> eduRateLv{{5, 10, 15, 20, 25, 30}};
/// Text keys of the teachers' titles.
inline constexpr LevelTable<std::string_view> teacherLevel{
    {"乡村先生", "小镇先生", "县城先生", "郡城先生", "州城先生", "皇城先生"}};
/// The matchmaker's fee, by her level.
inline constexpr LevelTable<int> meirenCostLv{{5000, 30000, 60000, 100000, 150000, 220000}};
/// The inn's fee, by recruiting level.
inline constexpr LevelTable<int> recruitCostLv{{5000, 25000, 75000, 180000, 320000, 500000}};
/// The cost of founding a branch, from a village (1) to the capital (6).
inline constexpr LevelTable<int> createFirmCost{{80000, 160000, 300000, 500000, 800000, 1000000}};

/// The cost of founding a branch in a city of this rank; 0 for a text that names no rank.
int createFirmCostOfRank(std::string_view rank);

inline constexpr int lowestTitle = -1;
inline constexpr int highestTitle = 7;

/// One condition of a promotion. Every figure is a minimum except "ShanghaoRank", where 1 is the best.
struct TitleNeed {
    /// "totalAsset", "TotalZhangkong", "OnceSell", "findGoods", "QuanguoLv" or "ShanghaoRank".
    std::string_view key;
    int value = 0;
};

/// What the holder of `title` needs for the next one. Throws for the highest title, which has no next.
std::span<const TitleNeed> titleLevelUpNeed(int title);

} // namespace staticData
