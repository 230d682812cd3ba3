#pragma once

#include "core/state/enum_names.h"

/// The kinds of task.
enum class RenwuTypeEnum {
    SongXin, ///< Deliver a letter.
    NeedGood,
    Tutorial,
};

/// The tutorial's steps, in the order they are played.
enum class TutorialRecordEnum {
    BuyZaiju, ///< Buy a vehicle.
    BuyGood,
    Xunjia, ///< Ask for prices.
    SellGood,
    Getrenwu, ///< Accept a task.
    FinishRenwu,
    ShengjiTouxian, ///< Rise in title.
    Zhaomu,         ///< Recruit.
    CheckTeam,
    CheckTeamProp,
    ShengjiZaiju, ///< Upgrade a vehicle.
    Jianzhaidi,   ///< Build the mansion.
    Chengqin,     ///< Marry.
    Fangshi,      ///< Try for a child.
    CheckBaowu,   ///< Look at the treasures.
    CheckDaoju,   ///< Look at the items.
    SetupFirm,
    Zhangkong, ///< Start market control.
    Yanxue,    ///< Research.
    Celue,     ///< Run a strategy.
};
