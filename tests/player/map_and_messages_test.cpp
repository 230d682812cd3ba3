#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "engine/scene/tween.h"
#include "support/in_game_test.h"

namespace {

using testing::ElementsAre;

class OnTheMap : public InGameTest {
protected:
    OnTheMap() : InGameTest({.language = "CN", .size = {1280, 720}}) {}
};

TEST_F(OnTheMap, ReadsAnAlertThatOpensOverAPageBeforeThePage) {
    peopleWindowClass::addNewPeopleSay("银两不足", speaker::mentor);
    peopleWindowClass::openPeopleWindow();
    // As one that research finishes on the day that the page comes up, while the page waits to be turned.
    engine::after(0.05f, [] { showAlert("研学点不足"); });
    EXPECT_THAT(readMessages(), ElementsAre(trans("研学点不足"), trans("银两不足")));
}

} // namespace
