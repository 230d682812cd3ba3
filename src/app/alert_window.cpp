/*
 * Shows one queued alert at a time and turns the player's answer into a close or an event. Opening
 * starts a routine that takes the next alert, fills the window and bars closing until a short
 * guard has run. The buttons and the confirm key end in closeAndFollowUp, except for the green
 * button of a question, which raises an event instead.
 */
#include "app/follow_ups.h"
#include "core/services/alerts.h"
#include "core/services/message_queue.h"
#include "core/services/platform_tool.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/state/session.h"
#include "core/windows/message_keys.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_list.h"

namespace alertWindowClass {
namespace {

/// Closes the alert, and runs at once what follows the last.
void closeAndFollowUp() {
    if (const std::optional<AfterAlert> code = closeAlert())
        app::runAfterAlert(*code);
}

constexpr int keyProtectionFrames = 60;

/// Shows the front alert of the queue.
class Window : public engine::Component {
    engine::Object GreenButton = find("ButtonList/GreenButton");
    engine::Object RedButton = find("ButtonList/RedButton");
    // Found through GreenButton, so it must stay declared after it: members are initialised in
    // declaration order.
    engine::Object SkipText = GreenButton["Text"];

    void onOpen() override {
        session().notices.alertWindow.InAlert = true;
        run(MyUpdate());
    }

    void onClose() override {
        session().notices.alertWindow.InAlert = false;
        // Set here too, so that a window closed before its guard ran out does not leave the flag
        // false.
        session().notices.alertWindow.CanClose = true;
    }

    void onFrame() override {
        // On a question the key does what the red button does, and so never raises the green
        // button's event.
        if (!confirmKeyReleased())
            return;
        closeAndFollowUp();
        // Counted down by the dialogue window's frames, which ignore the key until it reaches 0,
        // so that closing an alert by key does not turn a page as well.
        session().notices.alertWindow.ProteceTime = keyProtectionFrames;
    }

    engine::Routine MyUpdate() {
        session().notices.alertWindow.CanClose = false;
        present(takeNextAlert());
        co_await engine::nextFrame();
        co_await engine::seconds(messageQueue::closeGuardSeconds);
        session().notices.alertWindow.CanClose = true;
    }

    void present(const AlertRecord& alert) {
        // Only the exact text True makes a question with two buttons.
        const bool asks = alert.get(alertKey::DoubleButton) == "True";
        RedButton.setShown(asks);
        SkipText.setShown(!asks && !platformTool::isMobile());
        onClick(RedButton, closeAndFollowUp);
        // Captures the bool by value, as the handler runs after present() has returned.
        onClick(GreenButton, [asks] {
            if (asks)
                session().events.emplace_back(event::RepeatLastStrategy{});
            else
                closeAndFollowUp();
        });

        const std::string scene = alert.get(sceneKey);
        find("painting").setShown(!scene.empty());
        if (!scene.empty())
            setImage(find("painting"), ReturnResource::returnImage("scene/" + scene));
        setTextTrans(find("Scroll View/Viewport/Content"), alert.get(alertKey::content));
        find("Scroll View").get<engine::ScrollList>().scrollToTop();
        engine::logInfo("alert MyUpdate:" + alert.get(alertKey::content));
        setTextTrans(GreenButton["buttonLabel"], alert.get(alertKey::button));
        setTextTrans(RedButton["buttonLabel"], alert.get(alertKey::RedButtonText));
    }
};

const engine::Registration<Window> registration{"alertWindowClass"};

} // namespace
} // namespace alertWindowClass
