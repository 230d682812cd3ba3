"""Plane geometry for the map painter. Points are (x, y) in world units, y up."""

import math
import random

HALF_WIDTH, HALF_HEIGHT = 96, 54
ART_UNITS = 40  # drawing units in one world unit

_lattice_random = random.Random(7)
_LATTICE = [[_lattice_random.uniform(-1, 1) for _ in range(64)] for _ in range(64)]


def project(longitude, latitude):
    return 3.1 * (longitude - 103), 3.7 * (latitude - 31.83)


def lerp(a, b, t):
    return a + (b - a) * t


def noise(x, y):
    """Smooth, repeatable noise in -1..1, with features about one unit apart."""
    column, row = math.floor(x), math.floor(y)
    u, v = (t * t * (3 - 2 * t) for t in (x - column, y - row))
    below, above = _LATTICE[row % 64], _LATTICE[(row + 1) % 64]
    left, right = column % 64, (column + 1) % 64
    return lerp(lerp(below[left], below[right], u), lerp(above[left], above[right], u), v)


def warp(point, reach, size, seed=0):
    """Moves a point by up to `reach`, like its neighbours within about `size`."""
    x, y = point[0] / size + seed * 7.3, point[1] / size + seed * 3.1
    return point[0] + reach * noise(x, y), point[1] + reach * noise(x + 19.5, y + 41.5)


def resample(line, step):
    """The same line with points at most `step` apart."""
    points = []
    for a, b in zip(line, line[1:]):
        count = max(1, math.ceil(math.dist(a, b) / step))
        points += [(lerp(a[0], b[0], i / count), lerp(a[1], b[1], i / count)) for i in range(count)]
    return points + [line[-1]]


def rounded(line, passes=2):
    """Cuts the corners of a line; one that ends where it starts stays closed."""
    closed = line[0] == line[-1]
    for _ in range(passes):
        cut = [(lerp(a[0], b[0], t), lerp(a[1], b[1], t)) for a, b in zip(line, line[1:]) for t in (0.25, 0.75)]
        line = cut + cut[:1] if closed else [line[0], *cut, line[-1]]
    return line


def ellipse(centre, radius_x, radius_y, corners=14):
    angles = [math.tau * (i % corners) / corners for i in range(corners + 1)]
    return [(centre[0] + radius_x * math.cos(a), centre[1] + radius_y * math.sin(a)) for a in angles]


def ribbon(line, last_width):
    """The outline of a stream that widens from nothing along `line`."""
    left, right = [], []
    for i, (x, y) in enumerate(line):
        before, after = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        width = last_width * math.sqrt(i / len(line)) * (1 + 0.16 * noise(x * 0.8, y * 0.8))
        reach = width / 2 / math.dist(before, after)
        dx, dy = (after[0] - before[0]) * reach, (after[1] - before[1]) * reach
        left.append((x - dy, y + dx))
        right.append((x + dy, y - dx))
    return left + right[::-1] + left[:1]


class Stencil:
    """A set of small squares of the map, for asking quickly what covers a point."""

    CELLS = 5  # to a world unit

    def __init__(self, outlines=()):
        self.cells = set()
        for outline in outlines:
            self.fill(outline)

    def __contains__(self, point):
        return (math.floor(point[0] * self.CELLS), math.floor(point[1] * self.CELLS)) in self.cells

    def fill(self, outline):
        crossings = {}
        scaled = [(x * self.CELLS, y * self.CELLS) for x, y in outline]
        for (x0, y0), (x1, y1) in zip(scaled, scaled[1:] + scaled[:1]):
            for row in range(math.ceil(min(y0, y1) - 0.5), math.ceil(max(y0, y1) - 0.5)):
                crossings.setdefault(row, []).append(lerp(x0, x1, (row + 0.5 - y0) / (y1 - y0)))
        for row, xs in crossings.items():
            xs.sort()
            for start, end in zip(xs[::2], xs[1::2]):
                self.cells.update((column, row) for column in range(round(start), round(end)))

    def box(self, left, bottom, right, top):
        self.fill([(left, bottom), (right, bottom), (right, top), (left, top)])

    def stroke(self, line, radius):
        for point in resample(line, radius / 2):
            self.fill(ellipse(point, radius, radius, 8))


def path_data(*lines):
    """SVG path data for lines, in drawing units."""
    words = []
    for line in lines:
        points = [(round(x * ART_UNITS), round(-y * ART_UNITS)) for x, y in line]
        steps = " ".join(f"{b[0] - a[0]} {b[1] - a[1]}" for a, b in zip(points, points[1:]) if a != b)
        words.append(f"M{points[0][0]} {points[0][1]}l{steps}".replace(" -", "-"))
    return "".join(words)
