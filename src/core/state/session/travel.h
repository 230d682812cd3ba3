#pragma once

/// What the session keeps of the journey, the post station and the robbers.
struct TravelSession {};
