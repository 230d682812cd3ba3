"""Which characters a TrueType font can draw."""
import struct
from pathlib import Path

FULL_RANGE_FORMAT = 12


def character_map_offset(font):
    (table_count,) = struct.unpack_from(">H", font, 4)
    tables = struct.iter_unpack(">4sIII", font[12:12 + 16 * table_count])
    return next(offset for tag, _, offset, _ in tables if tag == b"cmap")


def code_points(path):
    font = Path(path).read_bytes()
    cmap = character_map_offset(font)
    (encoding_count,) = struct.unpack_from(">H", font, cmap + 2)
    for _, _, offset in struct.iter_unpack(">HHI", font[cmap + 4:cmap + 4 + 8 * encoding_count]):
        table_format, _, _, _, group_count = struct.unpack_from(">HHIII", font, cmap + offset)
        if table_format == FULL_RANGE_FORMAT:
            start = cmap + offset + 16
            groups = struct.iter_unpack(">III", font[start:start + 12 * group_count])
            return {code for first, last, _ in groups for code in range(first, last + 1)}
    raise SystemExit(f"{path}: no full-range character map")
