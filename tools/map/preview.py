#!/usr/bin/env python3
"""Shows the map as the game composes it, with roads, cities and names.

usage: tools/map/preview.py OUT.png                 the whole map, with its borders
       tools/map/preview.py OUT.png X Y HEIGHT      a view of HEIGHT world units; 20 is the closest zoom
"""

import subprocess
import sys
from itertools import groupby
from pathlib import Path

sys.dont_write_bytecode = True

import world
from shapes import ART_UNITS, HALF_HEIGHT, path_data

BAKED = world.ROOT / "build/art"
ROAD_COLOURS = {"water": ("#4C90C2", "#76D9EE"), "land": ("#70552E", "#DBBD8D")}


class Sprites:
    """The baked sprites, each loaded once however often it is drawn."""

    def __init__(self):
        subprocess.run([sys.executable, "-B", world.ROOT / "tools/bake/art.py", world.ROOT / "assets/art", BAKED], check=True)
        rows = (line.split("\t") for line in (BAKED / "sprites.tsv").read_text().splitlines())
        self.measures = {row[0]: [float(cell) for cell in row[1:3] + row[-2:]] for row in rows}

    def draw(self, name, x, y, world_width=None, flip=False):
        width, height, pivot_x, pivot_y = self.measures[name]
        scale = world_width * ART_UNITS / width if world_width else 1
        return (f'<image href="sprites/{name}.png" x="{-width * pivot_x}" y="{height * (pivot_y - 1)}" width="{width}" '
                f'height="{height}" transform="translate({x * ART_UNITS} {-y * ART_UNITS}) '
                f'scale({-scale if flip else scale} {scale})"/>')


def label(text, x, y, size, style):
    return f'<text x="{x * ART_UNITS}" y="{-y * ART_UNITS + size / 3}" font-size="{size}" {style}>{text}</text>'


def borders():
    rows = groupby(world.read_table("borders.tsv"), key=lambda row: row[0])
    data = path_data(*([(float(x), float(y)) for _, x, y in line] for _, line in rows))
    yield f'<path d="{data}" fill="none" stroke="#FFF3D6" stroke-opacity=".6" stroke-width="14"/>'
    yield f'<path d="{data}" fill="none" stroke="#A63021" stroke-width="5"/>'


def layers(sprites, with_borders):
    for name, x, y, width, flip in world.read_table("ground.tsv") + world.read_table("scenery.tsv"):
        yield sprites.draw(name, float(x), float(y), float(width), flip == "1")
    if with_borders:
        yield from borders()
    province_look = 'fill="#8A3A22" stroke="#F6EBC6" stroke-width="6" paint-order="stroke"'
    for key, x, y in world.read_table("provinces.tsv"):
        yield label(key.removesuffix("(大地图)"), float(x), float(y), 40, province_look)
    for layer, width in enumerate((0.45, 0.3)):
        for kind, colours in ROAD_COLOURS.items():
            yield f'<path d="{path_data(*world.roads(kind))}" stroke="{colours[layer]}" stroke-width="{width * ART_UNITS}"/>'
    for city in world.CITIES:
        yield sprites.draw(f"Map/city/{city.rank}", *city.position)
    for city in world.CITIES:
        x, y = city.position
        yield sprites.draw(f"Map/plate/{city.rank}", x, y - 0.7)
        yield label(city.name, x, y - 0.7, 17, f'fill="{"#FBE6A8" if city.rank in ("zhou", "huang") else "#33261C"}"')


def main(out, x=0.0, y=0.0, height=2.0 * HALF_HEIGHT):
    width = height * 16 / 9
    box = " ".join(str(value * ART_UNITS) for value in (x - width / 2, -y - height / 2, width, height))
    body = "\n".join(layers(Sprites(), with_borders=height >= 2 * HALF_HEIGHT))
    page = BAKED / "map-preview.svg"
    page.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="{box}" text-anchor="middle" '
                    f'font-family="LXGW WenKai" font-weight="bold" stroke-linecap="round" stroke-linejoin="round">{body}</svg>')
    subprocess.run(["rsvg-convert", "-o", out, page], check=True)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 5):
        sys.exit(__doc__)
    main(Path(sys.argv[1]), *map(float, sys.argv[2:]))
