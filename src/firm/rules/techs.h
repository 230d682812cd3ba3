#pragma once

// The eight techs: their levels, what a level gives, and what it costs.

#include "core/state/enums/firm_techs.h"

#include <cstdint>
#include <string>

namespace GetFirmTech {

/// One tech's level, called like a function: `GetFirmTech::YongjinLv()`. With `Change` it first adds `ChangeValue`.
struct Level {
    ShanghaoKejiEnum tech;
    int operator()(bool Change = false, int ChangeValue = 0) const;
};

inline constexpr Level ShanghaoMaxLv{ShanghaoKejiEnum::ShanghaoMax};
inline constexpr Level ZhangkongEDuLv{ShanghaoKejiEnum::ZhangkongEDu};
inline constexpr Level ZhangkongLv{ShanghaoKejiEnum::ZhangkongLi};
inline constexpr Level YongjinLv{ShanghaoKejiEnum::YongjinLv};
inline constexpr Level XuanchuanLv{ShanghaoKejiEnum::Xuanchuan};
inline constexpr Level JiagezhanLv{ShanghaoKejiEnum::Jiagezhan};
inline constexpr Level ZaoyaoLv{ShanghaoKejiEnum::Zaoyao};
inline constexpr Level YuanzhuliLv{ShanghaoKejiEnum::Yuanzhuli};

int levelOf(ShanghaoKejiEnum tech);
int TechMaxLv(ShanghaoKejiEnum SelectKeji);

/// What a tech gives at a level.
float TechEffectValue(ShanghaoKejiEnum SelectKeji, int Lv);
/// What it gives at the level the firm has reached.
float currentEffect(ShanghaoKejiEnum tech);
/// A level's effect in words.
std::string TechEffectText(ShanghaoKejiEnum SelectKeji, int Lv);

/// The price of researching a tech from one level up to another.
float TechUpCost(ShanghaoKejiEnum SelectKeji, int startLv, int endLv);
/// The same for any base price.
int CalCost(int startLv, int endLv, int BaseCost);

// What one strategy does to the control of one good. The strategist and the treasure bowl raise the first three.

float XuanchuanEffect();
std::int64_t JiagezhanEffect();
std::int64_t ZaoyaoEffect();
/// What the player loses when a rumour fails.
std::int64_t ZaoyaoFailEffect();

} // namespace GetFirmTech
