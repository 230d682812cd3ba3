#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdCompletion { skipped, completed, unknown };

/// Receives the answers of the advertisement service. `error` is the name of the kind of failure.
/// A listener that is destroyed before its answer comes is simply not called.
class AdListener {
public:
    AdListener() = default;
    AdListener(const AdListener&) {}
    AdListener& operator=(const AdListener&) = delete;
    virtual ~AdListener() = default;

    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(const std::string& /*error*/, const std::string& /*message*/) {}
    virtual void onAdLoaded(const std::string& /*unit*/) {}
    virtual void onAdLoadFailed(const std::string& /*unit*/, const std::string& /*error*/,
                                const std::string& /*message*/) {}
    virtual void onAdShowFailed(const std::string& /*unit*/, const std::string& /*error*/,
                                const std::string& /*message*/) {}
    virtual void onAdShowStart(const std::string& /*unit*/) {}
    virtual void onAdShowClick(const std::string& /*unit*/) {}
    virtual void onAdShowComplete(const std::string& /*unit*/, AdCompletion /*completion*/) {}

    /// What a service keeps while it owes this listener an answer.
    std::weak_ptr<AdListener*> replyAddress() const { return self_; }

private:
    std::shared_ptr<AdListener*> self_ = std::make_shared<AdListener*>(this);
};

/// The rewarded-advertisement service. Every request is answered once, on a later step.
/// No advertiser is connected, so as shipped every request fails; tests install one that has something to show.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void initialize(const std::string& gameId, bool testMode, AdListener& listener);
    virtual void load(const std::string& unit, AdListener& listener);
    virtual void show(const std::string& unit, AdListener& listener);

protected:
    /// Delivers `answer` at the next step, if the listener still exists by then.
    static void answerLater(AdListener& listener, std::function<void(AdListener&)> answer);
};

AdService& ads();
void setAdService(std::shared_ptr<AdService> service);

} // namespace engine
