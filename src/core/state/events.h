#pragma once

#include "core/state/enums/task_types.h"
#include "core/state/follow_ups.h"
#include "core/state/record.h"
#include "engine/geometry.h"

#include <string>
#include <variant>

/// What the rules made happen that the player must see or hear. A rule appends them to the session, in the order
/// they happen; the presenter turns them into windows once a frame, in the same order. A rule never opens, closes
/// or asks about a window itself.
namespace event {

/// Shows the alerts that wait their turn, unless one is showing already.
struct ShowAlerts {
    bool changeOldPause = true; ///< Whether the pause of this moment is the one to return to.
};

/// Shows the dialogue pages that wait their turn.
struct ShowDialogue {
    bool changeOldPause = true;
};

/// A side message was logged: the panel shows it.
struct SideMessageLogged {
    Record entry;
};

/// The green button of the one alert that asks a question: the last strategy again.
struct RepeatLastStrategy {};

/// The last queued alert was closed by a window that cannot run its follow-up, one that leads to another window: the
/// presenter runs it.
struct AlertsFollowedUp {
    AfterAlert code;
};

// Each room adds its own below, in its own section, and to the list at the end; the presenter shows each kind.

// The clock.

/// A festival is on, begun or brought back by a load: its banner hangs under a city's name on the map.
struct FestivalBannerHung {
    std::string city;
    std::string festival;
};

/// A festival is over: its banner comes down from a city's name.
struct FestivalBannerTakenDown {
    std::string city;
};

/// What the head may be promoted to could have changed: the title's badge says whether a promotion is due.
struct PromotionMayBeDue {};

// Travel.

/// The caravan stands in a city: its figure stops walking and loses the move button, and if the camera was following
/// it, the windows close and the city's panel opens; a panel open on that city is shown anew.
struct CaravanArrived {
    std::string city;
    bool opensCity = false; ///< The camera was following the caravan.
};

/// The caravan was put in another place: its figure on the map shows where the game has it.
struct CaravanMoved {};

/// The caravan takes a new leg: its figure faces the way it goes.
struct CaravanTurned {
    engine::Vec3 toward;
    engine::Vec3 from;
};

/// The caravan set out: the windows close, back to the map, and its figure walks.
struct CaravanSetOut {};

/// A city was tapped while the player picks a new residence: the question whether to move there opens.
struct HomeCityTapped {
    std::string city;
};

/// The camera is set over a point of the map at once, as far as its bounds allow.
struct CameraSetOver {
    float x = 0;
    float y = 0;
};

// The market.

/// The cargo changed: the caravan's figure shows its cart loaded or empty.
struct CargoChanged {};

/// Money changed hands in a deal: the coins' sound plays.
struct MoneyChangedHands {};

/// The player did what a step of the tutorial may ask for: the tutorial hears of it, and ticks the step off if it is
/// the one that is due, in this frame still.
struct TutorialStepTaken {
    TutorialRecordEnum step;
};

// People.

/// The family has a new head: the header, the date line and the caravan's figure show them, and the heir's picker
/// may be left again.
struct HeadChanged {};

/// The crew's figures changed: the caravan's figure shows whether it has a cart.
struct CrewChanged {};

/// The head was promoted: the caravan's figure is dressed for the new title.
struct TitleRaised {};

/// The first crew is hired: the mentor's pages are shown, and the pointer at the buy window's maximum load goes.
struct FirstCrewHired {};

/// The head died: every window closes, for the mentor's word and the heir's picker that follow.
struct HeadDied {};

// The firm.

/// A branch was founded, by the player or a rival, or the month changed who holds what: the cities' badges are drawn
/// again.
struct BranchesChanged {};

/// The rivals were founded, or found again in a game that resumes: each gets its flag on the map.
struct RivalsFounded {};

// The family.

// Tasks.

/// The accepted tasks or the cargo changed: the guide's lines are built again.
struct TasksChanged {};

/// The tutorial points at the guide, once its lines are built.
struct PointAtGuide {};

// The front end and the HUD.

} // namespace event

using Event = std::variant<event::ShowAlerts, event::ShowDialogue, event::SideMessageLogged, event::FestivalBannerHung,
                           event::FestivalBannerTakenDown, event::PromotionMayBeDue, event::RepeatLastStrategy,
                           event::AlertsFollowedUp, event::BranchesChanged, event::RivalsFounded, event::TasksChanged,
                           event::PointAtGuide, event::HeadChanged, event::CrewChanged, event::TitleRaised,
                           event::FirstCrewHired, event::HeadDied, event::CaravanArrived, event::CaravanMoved,
                           event::CaravanTurned, event::CaravanSetOut, event::CameraSetOver, event::CargoChanged,
                           event::HomeCityTapped, event::MoneyChangedHands, event::TutorialStepTaken>;
