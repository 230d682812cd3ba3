/*
 * Runs the privacy screen shown at boot. It first shows the notice in the system's language, then
 * asks the analytics service which consents apply and remembers the first. Accepting stores the
 * consent, passes it on where an opt-in is required, and loads the next scene; declining quits the
 * game.
 */
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "frontend/boot/analytics_start.h"
#include "frontend/saves/game_manager.h"
#include "frontend/title/language_choice.h"

namespace PrivacyClass {
namespace {

// Any language other than the two forms of Chinese falls back to "EN".
std::string_view languageOfSystem() {
    using enum engine::SystemLanguage;
    const engine::SystemLanguage system = engine::systemLanguage();
    return system == simplifiedChinese ? "CN" : system == traditionalChinese ? "TC" : "EN";
}

/// Asks, before the first game, for the player's consent to the privacy notice.
class Screen : public engine::Component {
public:
    void clickOKButton() {
        // Set before saving, so that the stored settings already contain the consent.
        CoverClass::sysData.Privacy = true;
        GameManager::saveSystemData();
        if (isOptInConsentRequired())
            engine::analytics().provideOptInConsent(*consentIdentifier, true);
        engine::loadScene("Cover");
    }

    void cancelButton() { GameManager::quitGame(); }

    void changeToggle(engine::Object toggle) {
        // The toggle's name serves as the language code, so renaming the object changes what is
        // chosen. A toggle that goes off applies the current language again.
        localCoverText(toggle.get<engine::Toggle>().isOn() ? toggle.name() : CoverClass::sysData.language);
    }

private:
    void onCreate() override {
        if (engine::isDesktop())
            mainContent.setScale(0.75f);
        localCoverText(std::string(languageOfSystem()));
        run(syncToggleNextFrame(languages));
    }

    void onSceneStart() override {
        // Captures the shared string and not `this`, so a late answer never touches a destroyed
        // screen.
        initAnalyti([first = consentIdentifier](const std::vector<std::string>& identifiers) {
            if (!identifiers.empty())
                *first = identifiers.front();
            for (const std::string& identifier : identifiers)
                engine::logInfo(identifier);
        });
    }

    static void localCoverText(std::string language) {
        engine::logInfo("localCoverText");
        chooseLanguage(language);
    }

    bool isOptInConsentRequired() const { return *consentIdentifier == "pipl"; }

    engine::Object mainContent = ref("mainContent");
    engine::Object languages = ref("languages");
    /// Shared with the service's answer, which may come after this screen has gone.
    std::shared_ptr<std::string> consentIdentifier = std::make_shared<std::string>();
};

// These strings are the names under which the handlers are found, so they must stay when a method
// is renamed.
const engine::Registration<Screen> registration{"PrivacyClass",
                                                {{"clickOKButton", &Screen::clickOKButton},
                                                 {"cancelButton", &Screen::cancelButton},
                                                 {"changeToggle", &Screen::changeToggle}}};

} // namespace
} // namespace PrivacyClass
