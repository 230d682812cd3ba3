"""What the checks on a display share: an X server of its own, its picture, and a program run on it."""

import mmap
import os
import struct
import subprocess
import sys
import time
from contextlib import contextmanager

WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 60


class Screen:
    """The X server's picture, which it keeps at the end of a file that others may read and write."""

    def __init__(self, path, height=HEIGHT):
        with open(path, "r+b") as file:
            self.memory = mmap.mmap(file.fileno(), 0)
        (bytes_per_line,) = struct.unpack_from(">I", self.memory, 48)
        self.size = bytes_per_line * height

    def pixels(self):
        return self.memory[-self.size:]

    def is_black(self):
        return not self.pixels().strip(b"\0")

    def halves_match(self):
        pixels = self.pixels()
        return not self.is_black() and pixels[:self.size // 2] == pixels[self.size // 2:]

    def wipe(self):
        """The program is not told, so the screen stays black until it draws of its own accord."""
        self.memory[-self.size:] = bytes(self.size)


@contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(PATIENCE_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


@contextmanager
def x_server(folder, width=WIDTH, height=HEIGHT):
    """Starts Xvfb with its picture in FOLDER, points this process's SDL at it and yields the black screen."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", folder,
               "-nolisten", "tcp", "-noreset", "-nocursor"]
    with running(command, stdout=subprocess.PIPE, text=True) as server:
        display = server.stdout.readline().strip()
        require(display, "Xvfb starts")
        os.environ.update(DISPLAY=f":{display}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        screen = Screen(folder / "Xvfb_screen0", height)
        screen.wipe()
        yield screen


def require(condition, claim):
    if not condition:
        sys.exit(f"FAILED: {claim}")
    print(f"ok: {claim}")


def comes_true(program, condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while program.poll() is None and time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False
