#pragma once

/// Haggling over one deal: the player stops a marker that sweeps a bar of three nested zones.
namespace BargainWindowClass {

/// The widths of the zones, from the whole bar to its centre.
inline constexpr float width1 = 700;
inline constexpr float width2 = 280;
inline constexpr float width3 = 80;

enum class Zone { red, yellow, green };

// The deal at stake, as the market hands it over.
inline bool buyMode = true;
inline int OriginTotalCost = 0;

/// Rolls whether this deal brings an offer to bargain. Only an accountant gets one.
bool isBargain();

/// The zone at a distance from the bar's centre. A border belongs to the inner zone.
Zone zoneAt(float x);
/// The percentage that a zone wins, in place of the accountant's standing one.
float percentOf(Zone zone);
/// The total shown for a percentage, which is what the deal then comes to.
int quotedTotal(float percent);

} // namespace BargainWindowClass
