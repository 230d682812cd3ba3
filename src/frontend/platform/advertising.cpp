/*
 * Connects two components to the advertisement service. One starts the service with an id from the
 * layout. The other is a test button that goes round in a loop: load, enable the button on
 * success, disable it and show on a click, then load again once the advertisement was watched to
 * its end. Both pass themselves as listeners, and the service answers through the overridden
 * callbacks. The steps of the test button appear as text in a label.
 */
#include "core/services/scene_objects.h"
#include "engine/platform/ads.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"

#include <fmt/format.h>

using engine::Object;
using engine::Platform;

namespace {

/// Starts the advertisement service with the ids that the layout gives it.
class AdsInitializerClass : public engine::Component, engine::AdListener {
public:
    void InitializeAds() {
        // Any platform other than iOS takes the Android id.
        const std::string _gameId(parameter(engine::platform() == Platform::IOS ? "_iOSGameId" : "_androidGameId"));
        // Test mode is the default: only the exact text "false" turns it off, so a misspelt value
        // still means test advertisements.
        engine::ads().initialize(_gameId, parameter("_testMode") != "false", *this);
    }

private:
    void OnInitializationFailed(const std::string& error, const std::string& message) override {
        engine::logWarning(fmt::format("The advertisement service failed to start: {} - {}", error, message));
    }
};

/// Loads one rewarded advertisement, shows it on a click, and reports each step.
class adTestButtonClass : public engine::Component, engine::AdListener {
    void onCreate() override {
        // The unit has to be chosen before LoadAd at the end, which reads it.
        if (engine::platform() == Platform::IOS)
            _adUnitId = parameter("_iOSAdUnitId");
        else if (engine::platform() == Platform::Android)
            _adUnitId = parameter("_androidAdUnitId");
        onClick(_showAdButton, [this] { ShowAd(); });
        // Nothing is loaded yet, so the button stays disabled until onAdLoaded reports this unit.
        setInteractable(_showAdButton, false);
        LoadAd();
    }

    void LoadAd() {
        report("Loading Ad: " + _adUnitId);
        engine::ads().load(_adUnitId, *this);
    }

    void ShowAd() {
        report("ShowAd");
        // Disabled before the show begins, so that a second click can't ask for the same
        // advertisement again. The next successful load enables it.
        setInteractable(_showAdButton, false);
        engine::ads().show(_adUnitId, *this);
    }

    void onAdLoaded(const std::string& unit) override {
        report("Ad Loaded: " + unit);
        // The text reports every unit, but only this button's own unit makes it clickable.
        if (unit == _adUnitId)
            setInteractable(_showAdButton, true);
    }

    // The overrides are private, yet the service reaches them, because the call goes through the
    // AdListener interface.
    void onAdShowStart(const std::string&) override { report("Show started"); }
    void onAdShowClick(const std::string&) override { report("Ad clicked"); }

    void onAdShowComplete(const std::string& unit, engine::AdCompletion completion) override {
        report("Show complete");
        // Only a full view of this unit counts as rewarded; one that ended in another way stops
        // here.
        if (unit != _adUnitId || completion != engine::AdCompletion::completed)
            return;
        report("Rewarded ad completed");
        // Loads the next one directly and not through LoadAd, whose report would at once replace
        // the line about the reward.
        engine::ads().load(_adUnitId, *this);
    }

    void onAdLoadFailed(const std::string& unit, const std::string& error, const std::string& message) override {
        report("Error loading Ad Unit " + unit + ": " + error + " - " + message);
    }

    void onAdShowFailed(const std::string& unit, const std::string& error, const std::string& message) override {
        report("Error showing Ad Unit " + unit + ": " + error + " - " + message);
    }

    // Each report replaces the one before, so the label shows the latest step only.
    void report(const std::string& status) { setText(betaText, status); }

    Object _showAdButton = ref("_showAdButton");
    Object betaText = ref("betaText");
    std::string _adUnitId;
};

const engine::Registration<AdsInitializerClass> initializer{"AdsInitializerClass",
                                                            {{"InitializeAds", &AdsInitializerClass::InitializeAds}}};
const engine::Registration<adTestButtonClass> testButton{"adTestButtonClass"};

} // namespace
