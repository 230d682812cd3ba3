#include "core/rules/countdowns.h"

#include "core/rules/festival_goods.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/session.h"

#include <algorithm>
#include <array>

namespace CountDaysClass {

/// A strategy for all of a city's goods has "All" before its name.
Kind kindOf(const Record& entry) {
    std::string_view type = entry.get(countdown::Type);
    if (!enumFromName<CountDayType>(type))
        return Kind::unknown;
    if (type.starts_with("All"))
        type.remove_prefix(3);
    constexpr std::pair<std::string_view, Kind> kinds[]{{"Marry", Kind::betrothal},
                                                        {"CelueXuanchuan", Kind::publicity},
                                                        {"CelueJiagezhan", Kind::priceWar},
                                                        {"CelueZaoyao", Kind::rumour},
                                                        {"Jieri", Kind::festival}};
    const auto* named = std::ranges::find(kinds, type, [](const auto& kind) { return kind.first; });
    return named == std::end(kinds) ? Kind::research : named->second;
}

namespace {

Record makeEntry(std::string_view type, int date, std::string_view city, std::string_view good) {
    return Record()
        .set(countdown::Type, type)
        .set(countdown::Date, date)
        .set(countdown::City, city)
        .set(countdown::GoodName, good);
}

/// A tick of several days may have ended the festival before its countdown is looked at.
const std::string& festivalId(const Record& entry) {
    const std::string& stored = entry.get(countdown::GoodName);
    return game().currentHoliday == "none" && !stored.empty() ? stored : game().currentHoliday;
}

std::string festivalName(const Record& entry) {
    return trans(festivalId(entry));
}

/// A save of another version may run a festival that is none of ours. It discounts nothing and puts up no banner, so
/// its days and its end go untold rather than under a name the player never saw.
bool isUntold(const Record& entry) {
    return kindOf(entry) == Kind::festival && !JieRiClass::isFestival(festivalId(entry));
}

std::string describe(const Record& entry, int daysLeft) {
    constexpr std::array wordings{"媒人回复还有{Value}天",         "{CityName}宣传还有{Value}天",
                                  "{CityName}价格战还有{Value}天", "{CityName}造谣还有{Value}天",
                                  "商号研学还有{Value}天",         "{HolidayName}还有{Value}天"};
    const Kind kind = kindOf(entry);
    if (kind == Kind::unknown)
        return "";
    const std::string& place = entry.get(countdown::City);
    return trans(wordings.at(static_cast<std::size_t>(kind)),
                 {{"Value", daysLeft},
                  {"CityName", place.empty() ? "" : trans(place)},
                  {"HolidayName", kind == Kind::festival ? festivalName(entry) : ""}});
}

/// A festival's countdown counts the festival's own days, and so comes due as it ends. Its due day, counted from the
/// day before the festival began, falls a day early, also in the games stored so far.
int daysLeft(const Record& entry) {
    return kindOf(entry) == Kind::festival ? game().holidayLast : entry.get(countdown::Date) - game().date;
}

void settle(const Record& due) {
    const Kind kind = kindOf(due);
    if (kind == Kind::festival) {
        if (!isUntold(due))
            notices::alert(trans("{HolidayName}已结束", {{"HolidayName", festivalName(due)}}));
        return;
    }
    if (kind == Kind::publicity || kind == Kind::priceWar || kind == Kind::rumour)
        session().clock.LastCelueData = due;
    if (kind != Kind::unknown)
        game().EventData.push_back(due.deepCopy());
}

} // namespace

void AddNewCount(CountDayType Type, int Date, std::string_view City, std::string_view GoodName) {
    game().CountDaysData.push_back(makeEntry(enumName(Type), Date, City, GoodName));
    Refresh();
}

void Refresh() {
    session().clock.runningLines.clear();
    for (const Record& entry : RecordList(game().CountDaysData)) {
        if (const int days = daysLeft(entry); days >= 1) {
            if (!isUntold(entry))
                session().clock.runningLines.push_back(describe(entry, days));
        } else {
            std::erase(game().CountDaysData, entry);
            settle(entry);
        }
    }
}

} // namespace CountDaysClass
