#pragma once

#include "engine/platform/analytics.h"

namespace PrivacyClass {

/// The analytics service has been started in this run.
inline bool haveAnalytiInit = false;

/// Starts the service. Later, unless that fails, `answer` learns which consents the player must give.
void initAnalyti(std::function<void(const std::vector<std::string>& identifiers)> answer = {});

} // namespace PrivacyClass
