#pragma once

#include "engine/scene/object.h"

/// Hiring and dismissing the crew from a market's load panel. Vehicles carry the goods now, and the panel shows
/// neither button. Each operation takes the market window that it redraws.
namespace shichangBuyWindowClass {

/// Hires as many hands and carts as the leaders can manage.
void shichangMaxTeam(engine::Object currentWindow);
/// Dismisses the crew, asking first if that would cost the cargo.
void shichangZeroTeam(engine::Object currentWindow);
/// The yes to that question.
void shichangCleanTeamWithGood(engine::Object currentWindow);
/// Dismisses the crew of an empty caravan. The first time, the mentor explains the saving.
void shichangCleanStaff(engine::Object currentWindow);

} // namespace shichangBuyWindowClass
