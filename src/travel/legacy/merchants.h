#pragma once

#include "engine/scene/object.h"

/// Travelling merchants, who walk from one city to another. Nothing in play sends one out.
namespace xingshangClass {

/// Now and then sends one merchant on his way, if the family has an heirloom. For every running frame.
void xingshangCheck();

/// Puts the merchants of a loaded game back on the map.
void checkXingshangData();

/// Takes a merchant's figure off the map, and his record out of the game.
void sendAway(engine::Object figure);

} // namespace xingshangClass
