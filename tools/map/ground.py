"""Paints the soft layer under everything: sea, land, washes, rivers and the Great Wall.

A filter that moves pixels would show the seams between tiles, so the washes are stacks of thin, ragged glazes instead.
"""

import random

import geography
import world
from shapes import ART_UNITS, HALF_HEIGHT, HALF_WIDTH, ellipse, path_data, project, resample, rounded, warp

TILE_WIDTH, TILE_HEIGHT = 24, 27
PIXELS = 24  # to a world unit
BLEED = 0.125  # tiles overlap by this much, so that no zoom opens a crack between them
GLAZES = 6
CANAL_WIDTH = 0.75
RIVER, BANK = "#9AD0D2", "#4F8588"

# Width in drawing units, colour and opacity, from the open sea inwards.
SHALLOWS = [(width, "#A9D3C6", 0.058) for width in range(930, 150, -60)] + [
    (112, "#CDE4CE", 0.28), (66, "#CDE4CE", 0.3), (42, "#F2FAF0", 0.75), (35, "#A5D0C8", 1)]

WHOLE_MAP = 'x="-3900" y="-2200" width="7800" height="4400"'

PAINTS = f"""
<radialGradient id="estuary"><stop offset=".45" stop-color="{RIVER}"/><stop offset="1" stop-color="{RIVER}" stop-opacity="0"/></radialGradient>
<pattern id="swell" width="40" height="20" patternUnits="userSpaceOnUse"><path d="M0 10Q20 -4 40 10M-20 20Q0 6 20 20Q40 6 60 20" fill="none" stroke="#245E70" stroke-width="1.6" stroke-opacity=".16"/></pattern>
<filter id="mottle" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
 <feTurbulence type="fractalNoise" baseFrequency=".0035 .009" numOctaves="4" seed="21"/>
 <feColorMatrix values="0 0 0 0 .97  0 0 0 0 .92  0 0 0 0 .74  2.2 0 0 0 -1.1"/>
</filter>
<filter id="tooth" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
 <feTurbulence type="fractalNoise" baseFrequency=".27 .33" seed="4"/>
 <feColorMatrix values="0 0 0 0 .42  0 0 0 0 .3  0 0 0 0 .14  .22 0 0 0 -.085"/>
</filter>"""


def wash(outline, colour, strength, reach=2.4, glazes=GLAZES):
    opacity = 1 - (1 - strength) ** (1 / glazes)
    points = resample(outline + outline[:1], 1.1)
    layers = ([warp(warp(point, reach, 5, glaze), 0.6, 1.1, glaze) for point in points] for glaze in range(glazes))
    paths = "".join(f'<path d="{path_data(rounded(layer, 1))}"/>' for layer in layers)
    return f'<g fill="{colour}" fill-opacity="{opacity:.3f}">{paths}</g>'


def sea():
    yield f'<rect {WHOLE_MAP} fill="#4F93A8"/>'
    for longitude, latitude in ((130, 21), (131.5, 27), (132.5, 39.5), (116, 17.5)):
        yield wash(ellipse(project(longitude, latitude), 13, 8), "#3B7B9B", 0.55, reach=4)
    for width, colour, opacity in SHALLOWS:
        outline = "far-coast" if width > 150 else "coast"
        yield f'<use href="#{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>'
    yield f'<rect {WHOLE_MAP} fill="url(#swell)"/>'


def countries():
    for _, colour, strength, outlines in geography.COUNTRIES:
        for outline in outlines:
            yield wash(world.places(outline), colour, strength)


def range_shadows():
    """The ground darkens under a range, which ties its mounts together."""
    tints = {"snow": "#8CA3AE", "arid": "#BE9A62", "mesa": "#C9905E", "mount": "#6FA383", "karst": "#6FA383"}
    for kind, width, stray, crest in geography.RANGES.values():
        line = path_data(rounded([warp(point, 0.8, 2) for point in resample(world.places(crest), 2.5)]))
        for share in (1.0, 0.75, 0.5):
            breadth = (width * 0.5 + stray * 2) * share * ART_UNITS
            yield f'<path d="{line}" fill="none" stroke="{tints[kind]}" stroke-opacity=".075" stroke-width="{breadth:.0f}"/>'


def brush_marks(land):
    """Short level strokes all over the land, so that no ground is bare at the closest zoom."""
    dice, strokes = random.Random(3), []
    for _ in range(5200):
        x, y = dice.uniform(-HALF_WIDTH, HALF_WIDTH), dice.uniform(-HALF_HEIGHT, HALF_HEIGHT)
        if (x, y) in land:
            length = dice.randint(7, 22)
            strokes.append(f"M{x * ART_UNITS:.0f} {-y * ART_UNITS:.0f}q{length} -6 {2 * length} 0m{-length} 7h{length}")
    yield f'<path d="{"".join(strokes)}" fill="none" stroke="#5E5A34" stroke-opacity=".15" stroke-width="2"/>'


def waters():
    canal = CANAL_WIDTH * ART_UNITS
    for colour, margin, opacity in (("#8DBA8C", 46, 0.16), ("#8DBA8C", 20, 0.22), (BANK, 4.5, 1), (RIVER, 0, 1)):
        yield (f'<g fill="{colour}" stroke="{colour}" opacity="{opacity}"><use href="#rivers" stroke-width="{margin}"/>'
               f'<use href="#lakes" stroke-width="{margin}"/><use href="#canals" stroke-width="{canal + margin:g}"/></g>')
    yield '<use href="#lakes" fill="url(#swell)"/>'


def estuaries(land):
    for width, text in geography.RIVERS.values():
        x, y = world.places(text)[-1]
        if abs(x) < HALF_WIDTH and abs(y) < HALF_HEIGHT and any(point not in land for point in ellipse((x, y), 0.6, 0.6)):
            yield f'<circle cx="{x * ART_UNITS:.0f}" cy="{-y * ART_UNITS:.0f}" r="{width * ART_UNITS:.0f}" fill="url(#estuary)"/>'


def great_wall():
    yield """<g fill="none" stroke-linecap="butt">
<use href="#wall" y="9" stroke="#4A3A22" stroke-opacity=".2" stroke-width="18"/>
<use href="#wall" y="-9" stroke="#4E3C28" stroke-width="11" stroke-dasharray="10 4"/>
<use href="#wall" stroke="#4E3C28" stroke-width="19"/><use href="#wall" stroke="#B9A37E" stroke-width="14.5"/>
<use href="#wall" y="-8" stroke="#E6D8B6" stroke-width="8" stroke-dasharray="6 8" stroke-dashoffset="-2"/>
<use href="#wall" y="-4" stroke="#E6D8B6" stroke-width="5"/></g>"""


def painting(land):
    yield from sea()
    yield '<use href="#coast" x="2" y="5" fill="#8A7448"/><use href="#coast" fill="#ECDFB4"/>'
    yield '<g clip-path="url(#land)">'
    yield from countries()
    yield from range_shadows()
    yield f'<rect {WHOLE_MAP} filter="url(#mottle)" opacity=".85"/>'
    yield from brush_marks(land)
    yield '<g fill="none" stroke="#F3E6BC" stroke-opacity=".45"><use href="#coast" stroke-width="44"/><use href="#coast" stroke-width="24"/></g>'
    yield '<use href="#coast" fill="none" stroke="#5E5234" stroke-width="5"/>'
    yield from waters()
    yield "</g>"
    yield from estuaries(land)
    yield from great_wall()
    yield f'<rect {WHOLE_MAP} filter="url(#stain)" opacity=".35"/><rect {WHOLE_MAP} filter="url(#tooth)"/>'


def canals(land):
    """The water roads that need a bed: all but those that only step from a harbour into the sea."""
    return [road for road in world.roads("water")
            if all(end in land for end in road) or sum(point in land for point in resample(road, 0.25)) > 10]


def tiles():
    """The name and centre of each tile, counted from the north-west."""
    for row in range(2 * HALF_HEIGHT // TILE_HEIGHT):
        for column in range(2 * HALF_WIDTH // TILE_WIDTH):
            yield f"ground_{column}_{row}", (column + 0.5) * TILE_WIDTH - HALF_WIDTH, HALF_HEIGHT - (row + 0.5) * TILE_HEIGHT


def paint(land):
    width, height = TILE_WIDTH + 2 * BLEED, TILE_HEIGHT + 2 * BLEED
    outlines = {"coast": world.LANDS, "far-coast": [line[::8] + line[:1] for line in world.LANDS], "lakes": world.LAKES,
                "rivers": world.RIVERS, "canals": canals(land), "wall": world.WALLS}
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" data-folder="Map" data-scale="{PIXELS / ART_UNITS}">',
             "<!-- Written by tools/map/paint.py. -->", f"<defs>{PAINTS}"]
    lines += [f'<path id="{name}" d="{path_data(*shapes)}"/>' for name, shapes in outlines.items()]
    lines += ['<clipPath id="land"><use href="#coast"/></clipPath>',
              '<g id="ground" stroke-linejoin="round" stroke-linecap="round">', *painting(land), "</g>", "</defs>"]
    for name, x, y in tiles():
        box = " ".join(f"{value * ART_UNITS:g}" for value in (x - width / 2, -y - height / 2, width, height))
        lines.append(f'<symbol id="{name}" viewBox="{box}"><use href="#ground"/></symbol>')
    (world.ROOT / "assets/art/map/ground.svg").write_text("\n".join(lines) + "\n</svg>\n")
    world.write_table("ground.tsv", "sprite x y width flip", [(f"Map/{name}", x, y, width, 0) for name, x, y in tiles()])
