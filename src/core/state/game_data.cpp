/*
 * Completes a new game's state with the starting figures that the header leaves at zero, and
 * defines the one global game.
 */
#include "core/state/game_data.h"

#include "core/state/starting_figures.h"

GameData::GameData() {
    // Member initialisers have already run, so these assignments replace their zeros.
    gameSpeed = staticData::normalSpeed;
    refreshRenwuTimes = staticData::refreshRenwuTimes;
    teamGuanLi = teamKoucai = teamMeili = teamTige = staticData::playerInitAblity;
    staffMax = staticData::playerInitAblity / staticData::lingduiGuanAddHuoji;
    for (const char* talent : {"zhihui", "jieyue", "yongwu", "qinfen", "jiankang", "shouna", "jingsuan", "xingyun",
                               "mingshi", "lingxiu", "bole", "junmei", "biancai"}) {
        familySkillData[talent] = 0;
    }
}

GameData::GameData(GameData&&) noexcept = default;
GameData& GameData::operator=(GameData&&) noexcept = default;
GameData::~GameData() = default;

// Constructed during static initialisation, so the constructor may only read constants that are
// ready by then.
GameData GameManager::globalGameData;
