"""Scatters mounts, woods, fields and waves wherever they hide no road, city or name."""

import math
import random
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import geography
import provinces
import world
from shapes import HALF_HEIGHT, HALF_WIDTH, Stencil, ellipse, noise, resample

ROADSIDE = 5.0
ROADSIDE_GAPS, REMOTE_GAPS = 0.6, 1.7
WOODED = ("farmland", "south", "jungle", "taiga", "plain")
MOUNTS = {"mount": "mountA mountA mountB mountB mountD mountE", "snow": "snowA snowB snowC", "arid": "aridA aridB",
          "mesa": "mesaA mesaB", "karst": "karstA karstB"}

# For each country: the gap between its sprites in world units, and the sprites with their odds.
COVER = {
    "farmland": (0.5, {"wheat": 2, "paddy": 2, "orchard": 5, "grove": 4, "willows": 3, "mountC": 1}),
    "south": (0.35, {"grove": 6, "bamboo": 3, "orchard": 4, "paddy": 2, "terraces": 1, "mountC": 4}),
    "jungle": (0.8, {"palms": 5, "banyans": 5, "bamboo": 2, "paddy": 2, "mountC": 3}),
    "taiga": (0.6, {"firs": 6, "maples": 3, "grove": 2, "mountC": 2}),
    "steppe": (1.2, {"grass": 3, "sheep": 1, "horses": 1, "downs": 6, "firs": 1}),
    "savanna": (1.3, {"grass": 3, "banyans": 3, "downs": 3, "palms": 2, "wheat": 1}),
    "loess": (0.5, {"poplars": 3, "wheat": 2, "grove": 2, "aridC": 3, "grass": 1}),
    "plateau": (1.1, {"tors": 9, "stones": 2, "yaks": 1, "grass": 1}),
    "pasture": (0.8, {"yaks": 2, "grass": 2, "firs": 3, "tors": 3}),
    "gobi": (1.2, {"stones": 2, "aridC": 4, "duneB": 4, "grass": 1, "poplars": 1}),
    "desert": (0.15, {"duneA": 5, "duneB": 4}),
    "plain": (1.0, {"grass": 1, "poplars": 3, "grove": 3, "downs": 3, "wheat": 1}),
}
WIDTHS = {"mountC": 3.6, "aridC": 3.6, "tors": 4.0, "downs": 4.2, "duneA": 5.2, "duneB": 3.8, "wheat": 2.3, "paddy": 2.3,
          "terraces": 2.5, "grass": 1.5, "stones": 1.6, "firs": 2.3, "banyans": 2.2, "horses": 2.2, "pines": 1.05,
          "peach": 1.0, "elm": 1.0}
GROVE_WIDTH = 1.75


def read_aspects():
    """Height over width of every scenery sprite."""
    symbols = ET.parse(world.ROOT / "assets/art/map/scenery.svg").iter("{http://www.w3.org/2000/svg}symbol")
    boxes = {symbol.get("data-name", symbol.get("id")): symbol.get("viewBox").split() for symbol in symbols}
    return {name: float(box[3]) / float(box[2]) for name, box in boxes.items()}


ASPECTS = read_aspects()


@dataclass
class Piece:
    """A sprite that stands with the middle of its lower edge on (x, y)."""

    sprite: str
    x: float
    y: float
    width: float

    @property
    def height(self):
        return self.width * ASPECTS[self.sprite]

    @property
    def is_mount(self):
        return self.width > 2.7

    def points(self, up_to=1.0):
        """Samples of the lower part of its silhouette. Mounts narrow to a summit; the rest are nearly boxes."""
        taper = 0.8 if self.is_mount else 0.3
        rows = math.ceil(self.height * up_to / 0.3)
        for level in (up_to * (0.05 + 0.92 * row / rows) for row in range(rows + 1)):
            half, y = self.width * 0.47 * (1 - taper * level**1.3), self.y + level * self.height
            yield from resample([(self.x - half, y), (self.x + half, y)], 0.35)

    def touches(self, stencil, up_to=1.0):
        return any(point in stencil for point in self.points(up_to))

    def stands_in(self, stencil):
        return all(point in stencil for point in self.points(0.25))


def reserved_places():
    """Roads, cities with their name plates, and the names of the provinces."""
    reserved = world.built_on()
    half_width, half_height = provinces.NAME_HALF_WIDTH, provinces.NAME_HALF_HEIGHT
    for x, y in provinces.name_places().values():
        reserved.box(x - half_width, y - half_height, x + half_width, y + half_height)
    return reserved


class Scatter:
    """The scenery placed so far, and the room that is left."""

    def __init__(self, land):
        self.dice = random.Random(11)
        self.land = land
        self.reserved = reserved_places()
        self.water = Stencil(world.RIVERS + world.LAKES)
        self.wall = Stencil()
        for wall in world.WALLS:
            self.wall.stroke(wall, 0.35)
        self.roadside = Stencil()
        for road in world.roads("land"):
            self.roadside.stroke(road, ROADSIDE)
        self.countries = [(name, Stencil(map(world.places, outlines))) for name, _, _, outlines in geography.COUNTRIES[::-1]]
        self.taken = Stencil()
        self.standing, self.flying = [], []

    def fits_on_land(self, piece):
        # A summit may rise in front of a river; a field may not lie across one.
        dry_up_to = 0.75 if piece.is_mount else 1.0
        return (piece.stands_in(self.land) and not piece.touches(self.reserved)
                and not piece.touches(self.water, dry_up_to) and not piece.touches(self.wall))

    def fits_at_sea(self, piece):
        return not any(piece.touches(stencil) for stencil in (self.land, self.reserved, self.taken))

    def put(self, piece, gap=0.0):
        self.standing.append(piece)
        centre = (piece.x, piece.y + piece.height * 0.35)
        self.taken.fill(ellipse(centre, piece.width * 0.45 + gap, piece.height * 0.45 + gap))

    def anywhere(self, tries):
        for _ in range(tries):
            yield self.dice.uniform(-HALF_WIDTH, HALF_WIDTH), self.dice.uniform(-HALF_HEIGHT - 0.5, HALF_HEIGHT - 0.5)

    def watchtowers(self):
        for wall in world.WALLS:
            for x, y in wall[::11] + wall[-1:]:
                tower = Piece("watchtower", x, y - 0.35, 1.0)
                if not tower.touches(self.reserved) and not tower.touches(self.taken):
                    self.put(tower)

    def sights(self):
        for sprite, width, text in geography.SIGHTS:
            for x, y in world.places(text):
                nearby = (Piece(sprite, x + self.dice.gauss(0, n / 40), y + self.dice.gauss(0, n / 40), width) for n in range(80))
                piece = next(filter(lambda piece: self.suits_sight(piece, (x, y)), nearby), None)
                if piece:
                    self.put(piece, 0.3)
                    self.reserved.box(piece.x - width / 2, piece.y, piece.x + width / 2, piece.y + piece.height * 0.8)

    def suits_sight(self, piece, place):
        if piece.sprite == "sampan" and place in self.water:
            return piece.stands_in(self.water)
        return self.fits_on_land(piece) if place in self.land else self.fits_at_sea(piece)

    def ranges(self):
        """The great peaks go first; lesser ones then fill what room is left along each crest."""
        mounts = []
        for share, spread in ((1.0, 0.6), (0.8, 1.0), (0.62, 1.3), (0.5, 1.5)):
            for kind, width, stray, crest in geography.RANGES.values():
                for x, y in resample(world.places(crest), 0.5):
                    x, y = (value + self.dice.uniform(-stray, stray) * spread for value in (x, y - 0.6))
                    size = max(2.8, width * share * self.dice.uniform(0.9, 1.1))
                    mount = Piece(self.dice.choice(MOUNTS[kind].split()), x, y, size)
                    if not any(crowds(mount, other) for other in mounts) and self.fits_on_land(mount):
                        mounts.append(mount)
                        self.put(mount)
        return mounts

    def country_at(self, point):
        return next((name for name, area in self.countries if point in area), "plain")

    def plant(self, sprite, x, y, gap):
        piece = Piece(sprite, x, y, WIDTHS.get(sprite, GROVE_WIDTH) * self.dice.uniform(0.85, 1.12))
        if not piece.touches(self.taken, 0.7) and self.fits_on_land(piece):
            self.put(piece, gap)

    def free_spots(self, tries):
        return (point for point in self.anywhere(tries) if point in self.land and point not in self.taken)

    def cover(self):
        """Thickest along the roads, where the camera spends its time."""
        for x, y in self.free_spots(90000):
            gap, odds = COVER[self.country_at((x, y))]
            gap *= ROADSIDE_GAPS if (x, y) in self.roadside else REMOTE_GAPS
            # Woods gather here and thin out there.
            self.plant(self.dice.choices(list(odds), list(odds.values()))[0], x, y, gap * (1 + 0.7 * noise(x / 6, y / 6)))

    def lone_trees(self):
        """Fills the corners between roads that are too small for a grove."""
        for x, y in self.free_spots(26000):
            if (x, y) in self.roadside and self.country_at((x, y)) in WOODED:
                self.plant(self.dice.choice(("pines", "pines", "peach", "elm")), x, y, 0.7)

    def waves(self):
        for x, y in self.anywhere(2600):
            wave = Piece(self.dice.choice(("waveA", "waveA", "waveB")), x, y, self.dice.uniform(1.6, 2.4))
            if self.fits_at_sea(Piece(wave.sprite, x, y - 0.7, wave.width + 2.4)):
                self.put(wave, 1.5)

    def clouds(self, mounts):
        drifts = [(mount.x + mount.width * self.dice.uniform(-0.5, 0.5), mount.y - 0.2) for mount in mounts if mount.width > 4.4]
        for x, y in drifts + [point for point in self.anywhere(150) if point not in self.land]:
            cloud = Piece(self.dice.choice(("cloudA", "cloudB")), x, y, self.dice.uniform(3.6, 5.6))
            if not cloud.touches(self.reserved) and all(math.dist((x, y), (c.x, c.y)) > 10 for c in self.flying):
                self.flying.append(cloud)

    def rows(self):
        for piece in sorted(self.standing, key=lambda piece: -piece.y) + self.flying:
            # Snow and sand have a bright side, which must stay to the left.
            flip = not piece.sprite.startswith(("snow", "dune", "mesa")) and self.dice.random() < 0.5
            yield (f"Map/scenery/{piece.sprite}", round(piece.x, 2), round(piece.y + piece.height / 2, 2),
                   round(piece.width, 2), int(flip))


def crowds(mount, other):
    """Mounts overlap, but each keeps its summit."""
    return math.hypot(mount.x - other.x, (mount.y - other.y) * 1.5) < (mount.width + other.width) * 0.29


def paint(land):
    scatter = Scatter(land)
    scatter.watchtowers()
    scatter.sights()
    mounts = scatter.ranges()
    scatter.cover()
    scatter.lone_trees()
    scatter.waves()
    scatter.clouds(mounts)
    world.write_table("scenery.tsv", "sprite x y width flip", scatter.rows())
