#!/usr/bin/env python3
"""Bakes every ABC score to an Ogg clip of even loudness, and writes their index. See docs/sound.md.

usage: sound.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

from oven import SourceError, bake, in_parallel, run_baker, sweep

INSTRUMENTS = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SAMPLE_RATE = 44100
CEILING = -2.0  # dB; the encoder overshoots a little.


@dataclass
class Mix:
    """How the clips of one folder are finished."""

    gauge: str  # The row of sox's statistics that stands for loudness.
    loudness: float  # dB
    reverb: float
    fade_out: float  # As a share of the clip.


MIXES = {
    "music": Mix(gauge="RMS lev dB", loudness=-23, reverb=0.8, fade_out=0.015),
    # An effect is as loud as its loudest moment, however long it rings.
    "effects": Mix(gauge="RMS Pk dB", loudness=-16, reverb=0.3, fade_out=0.3),
}


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    report = result.stdout + result.stderr
    if result.returncode:
        raise SourceError(f"{command[0]}: {report.strip()}")
    return report


def option(score, name):
    """The number of a line such as "% seconds 0.2", or None."""
    found = re.search(rf"^% {name} (-?[\d.]+)$", score.read_text(), re.MULTILINE)
    return found and float(found[1])


def perform(score, mix, wave):
    midi = wave.with_suffix(".mid")
    report = run("abc2midi", score, "-o", midi)
    # A bar of the wrong length is only a warning, but it puts the voices out of step.
    if re.search("Error|Warning", report):
        raise SourceError(f"{score}: {report.strip()}")
    run("fluidsynth", "-niq", "-r", SAMPLE_RATE, "-O", "float", "-g", 0.5, "-C", 0, "-o", "synth.reverb.room-size=0.7",
        "-o", f"synth.reverb.level={mix.reverb}", "-F", wave, INSTRUMENTS, midi)


def cut(wave, trimmed, seconds):
    """Drops the silence at both ends, and whatever rings on after `seconds`."""
    lead_in = ["silence", 1, "1s", "-50d"]
    tail = ["reverse", "silence", 1, "1s", "-60d", "reverse"]
    limit = ["trim", 0, seconds] if seconds else []
    run("sox", wave, trimmed, "highpass", 35, "norm", -3, *lead_in, *tail, *limit)


def level(trimmed, finished, mix, offset):
    # The meter is deaf at first, and would miss the whole of a click.
    warm_up = 0.2
    statistics = run("sox", trimmed, "-n", "pad", warm_up, "stats", "-w", 0.02)

    def figure(row):
        return float(re.search(rf"^{row} +(\S+)", statistics, re.MULTILINE)[1])

    gain = min(mix.loudness + offset - figure(mix.gauge), CEILING - figure("Pk lev dB"))
    fade = (figure("Length s") - warm_up) * mix.fade_out
    run("sox", "-R", trimmed, "-b", 16, finished, "gain", gain, "fade", "h", 0.001, "-0", fade)


def render(score, name, folder):
    mix = MIXES.get(name.parts[0])
    if not mix:
        raise SourceError(f"{score}: a score belongs in one of {', '.join(MIXES)}")

    def record(ogg):
        wave, trimmed, finished = (ogg.with_name(f"{stage}.wav") for stage in ("raw", "trimmed", "finished"))
        perform(score, mix, wave)
        cut(wave, trimmed, option(score, "seconds"))
        level(trimmed, finished, mix, option(score, "level") or 0)
        run("oggenc", "--quiet", "--quality", 3, "--serial", 1, "-o", ogg, finished)

    target = folder / f"{name}.ogg"
    bake(target, f"{Path(__file__).read_text()}{mix}{score.read_text()}", record)
    return target


def main(source, output):
    names = {score: score.relative_to(source).with_suffix("") for score in sorted(source.rglob("*.abc"))}
    sweep(output / "sound", in_parallel(lambda score: render(score, names[score], output / "sound"), names))
    output.mkdir(parents=True, exist_ok=True)
    (output / "sounds.tsv").write_text("".join(f"{name}\n" for name in names.values()))


if __name__ == "__main__":
    run_baker(main, usage=__doc__)
