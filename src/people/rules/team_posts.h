#pragma once

/// What the holders of the caravan's posts do for it.
namespace TeamPositionClass {

/// The percentage that the accountant and the Analects take off every purchase and add to every sale.
float ReturnYijiaLi();

} // namespace TeamPositionClass
