/*
 * Starts city events and keeps the wording and bookkeeping that go with them. Opening a city's
 * panel may draw an event; its code goes into the session, its intro is queued as speech, and the
 * choice follows that dialogue. The quiet days are counted by the day tick and set back to 0 here.
 */
#include "clock/rules/city_events.h"

#include "core/rules/city_data.h"
#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"

#include <algorithm>
#include <array>

namespace cityRandomEventClass {
namespace {

// Chance needs at least 60 quiet days; from 241 on an event comes whatever is drawn.
constexpr int quietDays = 59;
constexpr int longestWait = 240;
constexpr int oddsPerDay = 30;

void GetPeopleSayData(int ID) {
    for (const std::string_view line : ChooseEventDatas.at(static_cast<std::size_t>(ID)).IntroSay)
        notices::queueSpeech(line);
}

} // namespace

void checkRandomEvent(const Record& cityData) {
    if (GetCityData::IsChangAn(cityData) || std::ranges::count(session().run.CheckDateList, game().date) > 0)
        return;
    // Noted before the draw, so that reopening the panel on the same day gives no second draw.
    session().run.CheckDateList.push_back(game().date);

    const bool byChance = engine::randomInt(0, oddsPerDay) == 0;
    if (game().cityRandomEventProtect <= (byChance ? quietDays : longestWait))
        return;
    game().cityRandomEventProtect = 0;
    // The list can be emptied, since 0 quiet days rule out a second event today.
    session().run.CheckDateList.clear();
    eventHappen();
}

void eventHappen() {
    session().clock.EventCode = engine::randomInt(0, static_cast<int>(ChooseEventDatas.size()));
    GetPeopleSayData(session().clock.EventCode);
    game().cityRandomEvent = true;
    notices::afterDialogue(AfterDialogue::cityEvent);
    notices::showDialogue();
}

std::string ChooseEffectToText(ChooseEventEffectType EffectKey) {
    // The labels stand in the order of the enum, whose value is the index, so a new effect needs
    // its label at the same place.
    constexpr std::array labels{"无事发生",       "获得城市贡献", "获得随机商品", "魅力增加", "疲劳增加",  "疲劳减少",
                                "商队好感度增加", "移动速度减少", "移动速度增加", "铜钱减少", "健康值减少"};
    return trans(labels.at(static_cast<std::size_t>(EffectKey)));
}

std::string optionRecord(std::string_view Code) {
    return std::to_string(session().clock.EventCode).append(Code);
}

void rememberOption(StringList& taken, std::string_view Code) {
    if (!listToolClass::listContainString(taken, optionRecord(Code)))
        taken.push_back(optionRecord(Code));
}

void CopyEventData(bool IsAll, int minID, int MaxID) {
    // Two lists, so that the story texts are looked up before the first button. Both ends of the
    // id range count: 2 to 4 takes three events.
    std::vector<std::string_view> stories;
    std::vector<std::string_view> buttons;
    for (int id = 0; id < std::ssize(ChooseEventDatas); ++id) {
        if (!IsAll && (id < minID || id > MaxID))
            continue;
        const CityEventRecord& event = ChooseEventDatas[static_cast<std::size_t>(id)];
        stories.insert(stories.end(), event.IntroSay.begin(), event.IntroSay.end());
        stories.insert(stories.end(), {event.MainText, event.A.AlertText, event.B.AlertText});
        buttons.insert(buttons.end(), {event.ButtonTextA, event.ButtonTextB});
    }
    // The report lists a key once, however often it is asked for.
    for (const auto* texts : {&stories, &buttons})
        for (const std::string_view key : *texts)
            trans(key);
}

} // namespace cityRandomEventClass
