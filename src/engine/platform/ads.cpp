/*
 * Answers each advertising request with a failure, and holds the one service that ads() hands out
 * until setAdService puts another in its place. The requests go through answerLater, so a listener
 * is not called back from within its own request.
 */
#include "engine/platform/ads.h"

#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr const char* unavailable = "UNAVAILABLE";
constexpr const char* noAdvertiser = "no advertiser is connected";

std::shared_ptr<AdService>& installed() {
    static auto service = std::make_shared<AdService>();
    return service;
}

} // namespace

void AdService::answerLater(AdListener& listener, std::function<void(AdListener&)> answer) {
    // The closure holds a weak address, not the listener. Destroying the listener frees the only
    // shared pointer to it, so lock() gives null and the answer is dropped.
    callNextStep([address = listener.replyAddress(), answer = std::move(answer)] {
        if (const auto alive = address.lock())
            answer(**alive);
    });
}

void AdService::initialize(const std::string& /*gameId*/, bool /*testMode*/, AdListener& listener) {
    answerLater(listener, [](AdListener& to) { to.OnInitializationFailed(unavailable, noAdvertiser); });
}

void AdService::load(const std::string& unit, AdListener& listener) {
    answerLater(listener, [unit](AdListener& to) { to.onAdLoadFailed(unit, unavailable, noAdvertiser); });
}

void AdService::show(const std::string& unit, AdListener& listener) {
    answerLater(listener, [unit](AdListener& to) { to.onAdShowFailed(unit, unavailable, noAdvertiser); });
}

AdService& ads() {
    return *installed();
}

void setAdService(std::shared_ptr<AdService> service) {
    installed() = std::move(service);
}

} // namespace engine
