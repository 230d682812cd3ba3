#include "engine/platform/analytics.h"

#include "engine/platform/platform.h"

namespace engine {
namespace {

std::shared_ptr<Analytics>& installed() {
    static auto service = std::make_shared<Analytics>();
    return service;
}

} // namespace

void Analytics::initialize(std::function<void()> done) {
    callNextStep(std::move(done));
}

void Analytics::checkRequiredConsents(std::function<void(const ConsentCheck&)> done) {
    // Always the strictest consent, an explicit opt-in, since nothing tells us where the player lives.
    callNextStep([done = std::move(done)] { done({.identifiers = {"pipl"}}); });
}

Analytics& analytics() {
    return *installed();
}

} // namespace engine
