#!/usr/bin/env python3
"""Bakes every <symbol> of the SVG sheets to a PNG sprite, and writes their index. See docs/art.md.

usage: art.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from oven import SourceError, bake, in_parallel, run_baker, sweep

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r"(?:url\(#|href=\"#)([^)\"]+)")
ET.register_namespace("", SVG)


@dataclass
class Sprite:
    name: str
    document: str
    width: float
    height: float
    scale: float
    slices: list
    tiled: bool
    pivot: list

    def index_row(self):
        numbers = [self.width, self.height, self.scale, *self.slices, int(self.tiled), *self.pivot]
        return "\t".join([self.name] + [f"{number:g}" for number in numbers])


def markup(element):
    return ET.tostring(element, encoding="unicode").replace(f' xmlns="{SVG}"', "").strip()


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


class Sheet:
    """One SVG file, with the styles and definitions of the files that it uses."""

    def __init__(self, path, shared):
        self.path = path
        self.root = self.parse(path)
        uses = ["common"] + self.root.get("data-uses", "").split()
        roots = [self.parse(shared / f"{name}.svg") for name in uses] + [self.root]
        self.style = "".join(style.text or "" for root in roots for style in root.iter(f"{{{SVG}}}style"))
        self.definitions = {e.get("id"): e for root in roots for e in root.iter() if e.get("id")}
        self.markups = {}

    @staticmethod
    def parse(path):
        try:
            return ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise SourceError(f"{path}: {error}") from error

    def definition(self, name):
        if name not in self.definitions:
            raise SourceError(f"{self.path}: nothing has the id '{name}'")
        if name not in self.markups:
            self.markups[name] = markup(self.definitions[name])
        return self.markups[name]

    def needed_by(self, text):
        """Only what a sprite refers to goes into its document, so that editing one sprite rebakes only that one."""
        needed, pending = {}, [text]
        while pending:
            for name in REFERENCE.findall(pending.pop()):
                if name not in needed:
                    needed[name] = self.definition(name)
                    pending.append(needed[name])
        return "".join(needed.values())

    def sprites(self):
        for symbol in self.root.iter(f"{{{SVG}}}symbol"):
            yield from self.sprites_of(symbol)

    def sprites_of(self, symbol):
        def option(name, default=""):
            return symbol.get(f"data-{name}", self.root.get(f"data-{name}", default))

        box = symbol.get("viewBox") or option("box")
        if len(numbers(box)) != 4:
            raise SourceError(f"{self.path}: symbol '{symbol.get('id')}' needs a viewBox")
        width, height = numbers(option("size")) or numbers(box)[2:]
        scale = float(option("scale", "2"))
        body = "".join(markup(child) for child in symbol)
        if option("wrap"):
            body = f"<g {option('wrap')}>{body}</g>"
        document = (f'<svg xmlns="{SVG}" width="{round(width * scale)}" height="{round(height * scale)}" '
                    f'viewBox="{box}" preserveAspectRatio="none"><style>{self.style}</style>'
                    f"<defs>{self.needed_by(self.style + body)}</defs>{body}</svg>")
        slices = (numbers(option("slice", "0")) * 4)[:4]
        pivot = numbers(option("pivot", "0.5 0.5"))
        for name, swaps in self.variants(symbol.get("data-name", symbol.get("id")), option("variants")):
            path = "/".join(filter(None, [option("folder"), name]))
            yield Sprite(path, recoloured(document, swaps), width, height, scale, slices, bool(option("tiled")), pivot)

    @staticmethod
    def variants(name, text):
        """Reads "{}; {}Old: #222222=#DDDDDD" as names, each with its colour swaps."""
        for variant in filter(str.strip, (text or "{}").split(";")):
            pattern, _, swaps = variant.partition(":")
            yield pattern.strip().replace("{}", name), dict(swap.upper().split("=") for swap in swaps.split())


def recoloured(document, swaps):
    return re.sub(r"#[0-9A-Fa-f]{6}\b", lambda m: swaps.get(m[0].upper(), m[0]), document) if swaps else document


def read_sprites(source):
    sprites, shared = {}, source / "defs"
    for path in sorted(source.rglob("*.svg")):
        if shared in path.parents:
            continue
        for sprite in Sheet(path, shared).sprites():
            if sprites.setdefault(sprite.name, sprite) is not sprite:
                raise SourceError(f"{path}: there is already a sprite '{sprite.name}'")
    return list(sprites.values())


def render(sprite, folder):
    def convert(png):
        result = subprocess.run(["rsvg-convert", "-o", png], input=sprite.document.encode(), capture_output=True)
        if result.returncode:
            raise SourceError(f"{sprite.name}: {result.stderr.decode().strip()}")

    target = folder / f"{sprite.name}.png"
    bake(target, sprite.document, convert)
    return target


def main(source, output):
    sprites = read_sprites(source)
    largest_first = sorted(sprites, key=lambda sprite: -sprite.width * sprite.height * sprite.scale**2)
    sweep(output / "sprites", in_parallel(lambda sprite: render(sprite, output / "sprites"), largest_first))
    output.mkdir(parents=True, exist_ok=True)
    (output / "sprites.tsv").write_text("".join(sprite.index_row() + "\n" for sprite in sprites))


if __name__ == "__main__":
    run_baker(main, usage=__doc__)
