"""Draws the borders: every spot of land belongs with the nearest place whose province is known."""

import math

import geography
import world
from shapes import HALF_HEIGHT, HALF_WIDTH, rounded, warp

STEP = 0.6
NAME_HALF_WIDTH, NAME_HALF_HEIGHT = 2.5, 0.55


def seats():
    known = [(city.position, city.province) for city in world.CITIES]
    known += [(place, province) for province, (name, further) in geography.PROVINCES.items()
              for place in world.places(f"{name} {further}")]
    return known + [(place, "abroad") for place in world.places(geography.ABROAD)]


def survey(land):
    """The province of each square of the land, by column and row."""
    known, owners = seats(), {}
    for column in range(-round(HALF_WIDTH / STEP), round(HALF_WIDTH / STEP)):
        for row in range(-round(HALF_HEIGHT / STEP), round(HALF_HEIGHT / STEP)):
            centre = ((column + 0.5) * STEP, (row + 0.5) * STEP)
            if centre in land:
                spot = warp(centre, 0.9, 3.2)
                owners[column, row] = min(known, key=lambda seat: math.dist(seat[0], spot))[1]
    return owners


def border_corners(owners):
    """For each corner of a square on a border, the corners that the border leads to."""
    links = {}
    for (column, row), owner in owners.items():
        far = (column + 1, row + 1)
        for neighbour in ((column + 1, row), (column, row + 1)):
            if owners.get(neighbour, owner) != owner:
                links.setdefault(neighbour, []).append(far)
                links.setdefault(far, []).append(neighbour)
    return links


def trace(links):
    """Follows each border from a coast or a meeting of three provinces to the next."""
    ends = sorted(corner for corner, onward in links.items() if len(onward) != 2)
    for end in ends:
        while links[end]:
            line = [end]
            while len(line) == 1 or line[-1] not in ends:
                step = links[line[-1]].pop()
                links[step].remove(line[-1])
                line.append(step)
            yield line


def name_places():
    """Each name goes where it covers the least of roads and cities, as near as may be to the place chosen for it."""
    built = world.built_on()
    shifts = [(dx / 4, dy / 4) for dx in range(-8, 9) for dy in range(-8, 9)]
    samples = [(NAME_HALF_WIDTH * dx / 10, NAME_HALF_HEIGHT * dy) for dx in range(-10, 11) for dy in (-1, 0, 1)]

    def best_near(x, y):
        def cost(shift):
            return math.hypot(*shift) + sum((x + shift[0] + dx, y + shift[1] + dy) in built for dx, dy in samples)

        dx, dy = min(shifts, key=cost)
        return x + dx, y + dy

    return {province: best_near(*world.places(name)[0]) for province, (name, _) in geography.PROVINCES.items()}


def paint(land):
    lines = [rounded(line[:-1:4] + line[-1:]) for line in trace(border_corners(survey(land)))]
    world.write_table("borders.tsv", "line x y",
                      [(number, x * STEP, y * STEP) for number, line in enumerate(lines) for x, y in line])
    world.write_table("provinces.tsv", "label x y",
                      [(world.province_label(province), *place) for province, place in name_places().items()])
