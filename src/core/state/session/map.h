#pragma once

/// What the session keeps of the world map's view and what the map and the windows over it tell each other.
struct MapSession {};
