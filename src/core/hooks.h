#pragma once

#include "core/state/record.h"

/// Where a lower floor has to set something above it in motion. app/wiring.cpp connects them all; until then, as in
/// a test of the rules alone, a hook does nothing.
namespace hooks {

template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> {
public:
    void connect(Result (*target)(Arguments...)) { target_ = target; }
    Result operator()(Arguments... arguments) const { return target_ ? target_(arguments...) : Result(); }

private:
    Result (*target_)(Arguments...) = nullptr;
};

// The HUD. Game code reaches these through core/services/header.h.
inline Hook<void()> refreshFigures;
inline Hook<void()> refreshHeadName;
inline Hook<void()> refreshAssets;
inline Hook<void()> refreshDate;
inline Hook<void()> refreshTitleBadge;
/// Windows have begun, or ceased, to cover the HUD.
inline Hook<void(bool covered)> coverHud;
/// The dialogue's box has begun, or ceased, to lie over the foot of the HUD.
inline Hook<void(bool covered)> coverHudFoot;

// The features, as the ledger and the records need them.
inline Hook<int()> vehicleAssets;
inline Hook<void(int id)> removePerson;
inline Hook<void()> recountMonthlyBalance;

// The front end.
inline Hook<bool(int slot)> saveGame;

} // namespace hooks
