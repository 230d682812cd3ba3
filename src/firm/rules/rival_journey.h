#pragma once

#include "core/state/record.h"
#include "travel/rules/routes.h"

namespace EnemyFlagNodeClass {

/// Map units a second. Rivals travel in real time, whatever the calendar does, and stand still while play does.
float moveSpeed();

/// A rival caravan's endless way from city to city. Its position and destination are kept in the firm's record; the
/// route between them is worked out anew after a load.
class Journey {
public:
    /// Resumes the way to the saved destination, or picks the first.
    explicit Journey(std::string rivalId);

    engine::Vec3 position() const { return nowPos; }
    /// False only while no city nearby can be reached.
    bool hasRoute() const { return !path.empty(); }

    /// Goes that far, or as far as the next waypoint. True if the caravan has arrived, traded and set out again.
    bool advance(float length);

    /// Sets out for a random city nearby that can be reached.
    void GeneraNewTargetCity();

private:
    /// False if there is no way there.
    bool CalPath(std::string_view TargetCity);
    void savePath(Route pathPre);
    bool maySail() const;

    std::string id;
    Record EnemyData;
    engine::Vec3 nowPos;
    Route path; ///< The waypoints still to reach.
};

} // namespace EnemyFlagNodeClass
