#pragma once

/// What the session keeps of the title, the saves, the settings and the HUD.
struct FrontSession {};
