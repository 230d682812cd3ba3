/*
 * Renews the legacy task lists in return for an interstitial advertisement. `LoadAd`, registered
 * by name, locks the button and starts a load whose outcome arrives through the listener
 * callbacks. A loaded ad is shown at once; its completion rebuilds the lists, takes one off the
 * refresh counter and goes back. A failed load ends in an alert and an unlocked button, with the
 * lists and the counter untouched.
 */
#include "core/windows/window.h"
#include "engine/platform/ads.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "tasks/legacy/first_generator.h"
#include "tasks/rules/board.h"

#include <fmt/format.h>

namespace refreshRenwuComfirmClass {
namespace {

constexpr std::string_view androidAdUnitId = "Interstitial_Android";
constexpr std::string_view iOsAdUnitId = "Interstitial_iOS";

/// Renews the first generator's tasks for an advertisement.
class Window : public engine::Component, engine::AdListener {
public:
    void LoadAd() {
        // Locked before the load starts, so that a second press cannot request another ad while
        // one is pending. Both load callbacks unlock it through `readyButton`.
        setInteractable(adButton, false);
        engine::ads().load(adUnitId, *this);
        setTextTrans(adButton["Text"], "加载中");
    }

private:
    void readyButton() const {
        setInteractable(adButton, true);
        setTextTrans(adButton["Text"], "确 定");
    }

    void ShowAd() {
        engine::logInfo("Showing Ad: " + adUnitId);
        engine::ads().show(adUnitId, *this);
    }

    void onAdLoaded(const std::string& /*unit*/) override {
        ShowAd();
        readyButton();
    }

    void onAdLoadFailed(const std::string& /*unit*/, const std::string& /*error*/,
                        const std::string& /*message*/) override {
        showAlert("广告加载失败，请检查网络或稍后重试\n大陆用户可能需要VPN");
        readyButton();
    }

    void onAdShowFailed(const std::string& unit, const std::string& error, const std::string& message) override {
        engine::logInfo(fmt::format("Error showing Ad Unit {}: {} - {}", unit, error, message));
    }

    /// One that was skipped counts too.
    void onAdShowComplete(const std::string& /*unit*/, engine::AdCompletion /*completion*/) override {
        generaRenwuClass::refreshRenwu();
        --game().refreshRenwuTimes;
        backButtonClass::backButtonStatic();
    }

    engine::Object adButton = find("OKButton");
    // Chosen once, when the window is constructed; every platform other than iOS gets the Android
    // unit.
    std::string adUnitId{engine::platform() == engine::Platform::IOS ? iOsAdUnitId : androidAdUnitId};
};

const engine::Registration<Window> registration{"refreshRenwuComfirmClass", {{"LoadAd", &Window::LoadAd}}};

} // namespace
} // namespace refreshRenwuComfirmClass
