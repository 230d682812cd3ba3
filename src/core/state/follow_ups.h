#pragma once

/// What happens when the last queued alert has been closed.
enum class AfterAlert {
    none = 0,
    showRewards = 1,
    gameOver = 3,
    openDialogue = 4,
    pointAtFamilyMenu = 5,
};

/// What happens when the last queued dialogue page has been turned.
enum class AfterDialogue {
    none = 0,
    openAlerts = 1,
    robbery = 2,
    nameFounder = 3,
    chooseStartCity = 4,
    chooseHeir = 5,
    cityEvent = 8,
    pointAtBuyAll = 10,
    pointAtTitle = 15,
};
