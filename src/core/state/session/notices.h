#pragma once

#include "core/state/follow_ups.h"
#include "core/state/records/messages.h"
#include "core/state/session/map.h"

#include <string>
#include <vector>

/// What the session keeps of the alerts and dialogue pages that wait their turn, and the side messages of the month.
struct NoticesSession {
    /// Modal messages with a confirm button, shown one at a time.
    struct Alerts {
        /// The alerts that wait their turn, front first.
        std::vector<AlertRecord> alertList;
        bool InAlert = false;
        /// False for the first moment of each alert.
        bool CanClose = true;
        /// Set before opening; runs, and is cleared, when the queue is empty.
        AfterAlert afterAlert = AfterAlert::none;
        /// Whether the game was paused when the queue was opened.
        bool oldPause = false;
        /// Frames of dialogue for which the key that closed an alert cannot turn a page.
        int ProteceTime = 0;
        /// The alert last taken off the queue, which close-all puts back.
        AlertRecord lastAlert;
    };
    /// Pages of speech, shown one at a time.
    struct Dialogue {
        /// The pages that wait their turn, front first.
        std::vector<DialogueRecord> sayList;
        bool InPeopleSay = false;
        /// False for the first moment of each page.
        bool CanClose = true;
        /// Set before opening; runs, and is cleared, when the queue is empty.
        AfterDialogue afterPeopleSay = AfterDialogue::none;
        /// Whether the game was paused when the queue was opened.
        bool oldPause = false;
        /// The page last taken off the queue, which close-all puts back.
        DialogueRecord lastPage;
    };

    Alerts alertWindow;
    Dialogue peopleWindow;
    /// The side messages logged this month, which are not logged again until the next.
    std::vector<std::string> NoRepeatMessage;
    /// The last alert was closed with a follow-up that the presenter is to run at the frame's end; until it has, the
    /// days stand still as they did while the message was read.
    bool followUpWaiting = false;
    /// How taps on the map were taken before a message held them, to give back once it is read.
    TouchMode modeBeforeMessage = TouchMode::map;
};
