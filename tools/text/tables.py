"""Reads the text tables under assets/text/. docs/texts.md describes their form."""
import re
from collections import namedtuple
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "assets" / "text"
SKIP_LIST = FOLDER / "skip.txt"
HAN = re.compile("[\u3400-\u9fff\uf900-\ufaff\U00020000-\U0003ffff]")

# The title screen finds a label's key by its text, and the last match wins: its own rows must come last.
LAST_ROOMS = ["core", "frontend"]

Row = namedtuple("Row", "key simplified english path line")


def place(path, line):
    """A position as compilers print it."""
    return f"{path.relative_to(ROOT)}:{line}"


def content_lines(path):
    """The numbered lines of a file, without comments and empty lines. Blanks at either end count."""
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line and line != "#" and not line.startswith("# "):
            yield number, line


def unescaped(text):
    """A backslash and an n stand for a real line feed in the code's literal."""
    return text.replace("\\n", "\n")


def is_identifier(key):
    return re.fullmatch(r"[A-Za-z][A-Za-z0-9-]*", key) is not None


def table_files():
    def order(path):
        room = path.stem.split("-")[0]
        return LAST_ROOMS.index(room) if room in LAST_ROOMS else -1, path.stem

    return sorted(FOLDER.glob("*.tsv"), key=order)


def parse_row(path, number, line):
    cells = line.split("\t")
    if len(cells) != 3 or not cells[0]:
        raise SystemExit(f"{place(path, number)}: a row is key, tab, simplified (or nothing), tab, English")
    key, simplified, english = cells
    if not simplified and not is_identifier(key):
        simplified = key
    return Row(unescaped(key), simplified.replace("\\n", "*n"), english.replace("\\n", "*n"), path, number)


def all_rows():
    """Every row of every file, repeated keys included."""
    return [parse_row(path, number, line) for path in table_files() for number, line in content_lines(path)]


def table_rows():
    """The table: identifier rows, then source-text rows. A repeated key keeps its first row."""
    first = {}
    for row in all_rows():
        first.setdefault(row.key, row)
    return sorted(first.values(), key=lambda row: not is_identifier(row.key))


def skip_list():
    """The texts that need no row, each once. The empty text is always one of them."""
    return list(dict.fromkeys(["", *(unescaped(line) for _, line in content_lines(SKIP_LIST))]))
