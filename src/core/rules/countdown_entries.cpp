/*
 * Appends a countdown to the game's list and queues an event instead of wording the list itself.
 */
#include "core/rules/countdown_entries.h"

#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/records/countdown.h"
#include "core/state/session.h"

// `date` is the due day itself, not a number of days left, so an entry needs no update as time
// passes.
void countdownEntries::add(CountDayType type, int date, std::string_view city, std::string_view good) {
    game().CountDaysData.push_back(Record()
                                       .set(countdown::Type, enumName(type))
                                       .set(countdown::Date, date)
                                       .set(countdown::City, city)
                                       .set(countdown::GoodName, good));
    session().events.emplace_back(event::CountdownsChanged{});
}
