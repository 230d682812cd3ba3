#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Which consents the player must answer, or why that could not be found out.
struct ConsentCheck {
    std::vector<std::string> identifiers;
    std::optional<std::string> failure;
};

/// The analytics service. As shipped it records the player's consent and sends nothing.
/// Answers come on a later step, possibly in another scene: capture handles, not `this`.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialize(std::function<void()> done);
    virtual void checkRequiredConsents(std::function<void(const ConsentCheck&)> done);
    void provideOptInConsent(const std::string& identifier, bool consent) { consents_[identifier] = consent; }

    /// The answers given in this run, by identifier.
    const std::map<std::string, bool>& consents() const { return consents_; }

private:
    std::map<std::string, bool> consents_;
};

Analytics& analytics();

} // namespace engine
