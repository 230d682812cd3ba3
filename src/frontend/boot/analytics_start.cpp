/*
 * Starts the analytics service and, once it is up, asks which consents are required; a failed
 * check is logged and `answer` is not called, nor is an empty one.
 */
#include "frontend/boot/analytics_start.h"

#include "core/state/session.h"
#include "engine/platform/log.h"

void PrivacyClass::initAnalyti(std::function<void(const std::vector<std::string>&)> answer) {
    session().front.lasting.haveAnalytiInit = true;
    engine::analytics().initialize([answer] {
        engine::analytics().checkRequiredConsents([answer](const engine::ConsentCheck& check) {
            if (check.failure)
                engine::logWarning(*check.failure);
            else if (answer)
                answer(check.identifiers);
        });
    });
}
