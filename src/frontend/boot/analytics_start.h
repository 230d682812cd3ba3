#pragma once

#include "engine/platform/analytics.h"

namespace PrivacyClass {

/// Starts the service, and notes in the session that it has been started in this run. Later, unless that fails,
/// `answer` learns which consents the player must give.
void initAnalyti(std::function<void(const std::vector<std::string>& identifiers)> answer = {});

} // namespace PrivacyClass
