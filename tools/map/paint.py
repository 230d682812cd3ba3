#!/usr/bin/env python3
"""Repaints the world map from geography.py: the ground sheet and the tables in assets/map. See docs/map.md."""

import sys

sys.dont_write_bytecode = True

import ground
import provinces
import scenery
import world
from shapes import Stencil, resample


def drowned_roads(land):
    lakes = Stencil(world.LAKES)
    return [road for road in world.roads("land") if any(p not in land or p in lakes for p in resample(road, 0.1))]


def main():
    land = Stencil(world.LANDS)
    if drowned := drowned_roads(land):
        sys.exit(f"These land roads cross the sea or a lake: {drowned}")
    for layer in (ground, provinces, scenery):
        layer.paint(land)


if __name__ == "__main__":
    main()
