#pragma once

#include "core/state/events.h"
#include "core/state/session/clock.h"
#include "core/state/session/family.h"
#include "core/state/session/firm.h"
#include "core/state/session/front.h"
#include "core/state/session/map.h"
#include "core/state/session/market.h"
#include "core/state/session/notices.h"
#include "core/state/session/people.h"
#include "core/state/session/run.h"
#include "core/state/session/tasks.h"
#include "core/state/session/travel.h"

#include <utility>
#include <vector>

/// What outlives a window but is not saved: what the map and the windows leave for each other, the lists of
/// candidates on offer, and what the rules made happen that the player has yet to see. Leaving a game, for the title,
/// and so for a load or a new game, replaces it whole with the game (frontend/settings/leave_game.cpp), so nothing of
/// one game is carried into the next; a game scene always starts on a fresh one.
struct Session {
    /// What the rules made happen since the presenter last looked, oldest first.
    std::vector<Event> events;

    NoticesSession notices;
    MapSession map;
    ClockSession clock;
    TravelSession travel;
    MarketSession market;
    PeopleSession people;
    FirmSession firm;
    FamilySession family;
    TasksSession tasks;
    FrontSession front;
    /// Kept from one session to the next.
    RunSession run;
};

namespace GameManager {
/// The session of the game being played. Replaced, never rebuilt field by field.
extern Session globalSession;
} // namespace GameManager

/// The session of the game being played.
inline Session& session() {
    return GameManager::globalSession;
}

/// Replaces the session by a fresh one, for the title, a load or a new game; only what lives as long as the program
/// runs goes on: the front end's and the run's.
inline void replaceSession() {
    session() = Session{.front = {.lasting = std::move(session().front.lasting)}, .run = std::move(session().run)};
}
