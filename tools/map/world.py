"""What the painter paints around: the game's nodes, roads and cities, and the shapes of land and water."""

import re
from dataclasses import dataclass
from pathlib import Path

import geography
from shapes import Stencil, ellipse, project, resample, ribbon, rounded, warp

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets/map"
ROAD_MARGIN = 0.4

# Half the width and the height of each rank's picture, in world units.
RANK_EXTENTS = {"cun": (1.1, 1.0), "zhen": (1.2, 1.2), "xian": (1.1, 1.5), "jun": (1.3, 2.0), "zhou": (1.5, 2.4),
                "huang": (1.9, 2.6)}


@dataclass
class City:
    name: str
    rank: str
    province: str
    position: tuple


def read_table(name):
    return [line.split("\t") for line in (TABLES / name).read_text().splitlines()[1:]]


def write_table(name, header, rows):
    cells = ([f"{round(cell, 3):g}" if isinstance(cell, float) else str(cell) for cell in row] for row in rows)
    (TABLES / name).write_text("".join("\t".join(row) + "\n" for row in [header.split(), *cells]))


NODES = {name: (float(x), float(y)) for name, x, y in read_table("nodes.tsv")}


def places(text):
    """Reads a row of "longitude,latitude" pairs and node names as points."""
    return [NODES.get(word) or project(*map(float, word.split(","))) for word in text.split()]


def roads(kind):
    return [[NODES[start], NODES[end]] for road_kind, start, end in read_table("roads.tsv") if road_kind == kind]


def province_label(province):
    """The text key of a province's name on the big map: its simplified name with the big map's mark."""
    rows = (line.split("\t") for line in (ROOT / "assets/text/travel-ids.tsv").read_text().splitlines())
    return next(row[1] for row in rows if row[0] == province) + "(大地图)"


def read_cities():
    source = (ROOT / "src/core/rules/world_tables.cpp").read_text()
    rows = re.findall(r'\{"(\w+)", "(\w+)", "(\w+fu)"\}', source)
    return [City(name, rank, province, NODES[name]) for name, rank, province in rows]


def built_on():
    """Roads, and cities with their name plates."""
    built = Stencil()
    for road in roads("land") + roads("water"):
        built.stroke(road, ROAD_MARGIN)
    for city in CITIES:
        (x, y), (half, height) = city.position, RANK_EXTENTS[city.rank]
        built.box(x - half, y, x + half, y + height)
        built.box(x - 1.8, y - 1.35, x + 1.8, y)
    return built


def shore(outline):
    """An outline with the small coves and capes that a list of places lacks."""
    return rounded([warp(warp(point, 0.3, 1.5), 0.2, 0.55) for point in resample(outline + outline[:1], 0.6)])


def course(text):
    """A river winds freely, except along the water roads, which are straight."""
    on_road = set(NODES.values())
    stops, line = places(text), []
    for start, end in zip(stops, stops[1:]):
        reach = 0.08 if on_road.issuperset((start, end)) else 0.55
        line += [start] + [warp(point, reach, 1.3) for point in resample([start, end], 1.2)[1:-1]]
    return rounded(line + stops[-1:])


CITIES = read_cities()
LANDS = [shore(places(text)) for text in (geography.MAINLAND, *geography.ISLANDS.values())]
LAKES = [shore([warp(point, 0.4, 1.1) for point in ellipse(project(longitude, latitude), *radii)[1:]])
         for longitude, latitude, *radii in geography.LAKES.values()]
RIVERS = [ribbon(course(text), width) for width, text in geography.RIVERS.values()]
WALLS = [rounded([warp(point, 0.5, 1.2) for point in resample(places(text), 1.3)]) for text in geography.GREAT_WALL]
