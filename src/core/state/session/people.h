#pragma once

/// What the session keeps of people on offer, the inn, the crew and the pickers.
struct PeopleSession {};
