/*
 * Shows one dialogue page at a time from the session's queue and turns it by button or confirm
 * key. Opening with an empty queue goes straight to closePeopleWindow; otherwise a routine takes
 * the next page, shows it and bars closing for a short guard. The window also counts down the key
 * protection that the alert window sets, which keeps the two from answering the same key.
 */
#include "app/follow_ups.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/message_queue.h"
#include "core/services/platform_tool.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/windows/message_keys.h"
#include "core/windows/speaker_view.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace peopleWindowClass {
namespace {

/// Turns the page, and runs at once what follows the last.
void closePeopleWindow() {
    if (const std::optional<AfterDialogue> code = closePage())
        app::runAfterDialogue(*code);
}

/// Shows the front page of the queue, beside whoever says it.
class Window : public engine::Component {
    engine::Object mainLabel = find("mainLabel");
    engine::Object PeopleModel = ref("PeopleModel");
    engine::Object ProfileModel = ref("ProfileModel");

    void onCreate() override {
        mainLabel.get<engine::Text>().setFontSize(CoverClass::sysData.language == "CN" ? 46 : 40);
        // The phone keeps the scene's own sizes; from here on the desktop's parts are shrunk and
        // its button text is shown.
        if (platformTool::isMobile())
            return;
        find("bg").setScale({1, 0.9f, 1});
        for (const engine::Object part : {mainLabel, find("buttonBg"), PeopleModel, ProfileModel})
            part.setScale(0.8f);
        find("buttonBg/Text").show();
    }

    void onOpen() override {
        // Leaves before takeNextPage could be asked for a page from an empty queue, and before
        // InPeopleSay is set.
        if (session().notices.peopleWindow.sayList.empty())
            return closePeopleWindow();
        windowManagerClass::noScaleObj(object());
        session().notices.peopleWindow.InPeopleSay = true;
        run(MyUpdate());
    }

    void onClose() override {
        session().notices.peopleWindow.InPeopleSay = false;
        session().notices.peopleWindow.CanClose = true;
    }

    void onFrame() override {
        // One is taken off per frame and the key is not looked at meanwhile: starting from 60, the
        // 61st frame is the first that can turn a page. While an alert is open, the key belongs to
        // the alert.
        if (session().notices.alertWindow.ProteceTime > 0)
            --session().notices.alertWindow.ProteceTime;
        else if (!session().notices.alertWindow.InAlert && confirmKeyReleased())
            closePeopleWindow();
    }

    engine::Routine MyUpdate() {
        session().notices.peopleWindow.CanClose = false;
        present(takeNextPage());
        co_await engine::seconds(messageQueue::closeGuardSeconds);
        session().notices.peopleWindow.CanClose = true;
    }

    // The emphasis colour is swapped after trans(), so that colours standing in the translated
    // text are replaced too.
    void present(const DialogueRecord& page) {
        // Texts are highlighted for paper, and this window is dark.
        setText(mainLabel,
                replaceAll(trans(page.get(dialogueKey::content)), textColor::emphasis, textColor::dialogueEmphasis));
        setTextTrans(find("buttonBg/buttonLabel"), page.get(dialogueKey::button));
        showSpeaker(page, PeopleModel, ProfileModel);
    }
};

const engine::Registration<Window> registration{"peopleWindowClass", {{"closePeopleWindow", closePeopleWindow}}};

} // namespace
} // namespace peopleWindowClass
