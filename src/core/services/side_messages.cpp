#include "core/services/side_messages.h"

#include "core/hooks.h"
#include "core/state/game_data.h"
#include "core/state/records/side_message.h"
#include "engine/text/utf8.h"

#include <algorithm>

void sideWindowClass::addNewSideMessage(std::string_view message, std::string_view TargetCity) {
    if (std::ranges::find(NoRepeatMessage, message) != NoRepeatMessage.end())
        return;
    NoRepeatMessage.emplace_back(message);

    RecordList& log = game().sideWindowListNew;
    const Record entry = log.emplace_back();
    entry.set(sideMessage::date, game().date)
        .set(sideMessage::message, engine::utf8::truncate(message, longestMessage))
        .set(sideMessage::TargetCity, TargetCity);
    hooks::showSideMessage(entry);
    if (std::ssize(log) > keptMessages)
        log.erase(log.begin());
}
