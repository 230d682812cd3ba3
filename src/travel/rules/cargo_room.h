#pragma once

/// How much more the caravan can carry.
namespace goodMenuWindowClass {

/// The weight that still fits; 0 for an overloaded caravan.
int CalRestLoad();

} // namespace goodMenuWindowClass
