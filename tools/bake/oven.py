"""What the bakers share: a cache keyed by content, and a pool of workers."""

import hashlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Outside the build folder, so that all presets and checkouts bake a thing once.
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quellmark-bake"


class SourceError(Exception):
    """A fault in an asset's source, worded for its author."""


def bake(target, recipe, make):
    """Puts at `target` what `make(path)` writes; `make` runs only for a `recipe` text never seen before."""
    cached = CACHE / (hashlib.sha256(recipe.encode()).hexdigest() + target.suffix)
    if not cached.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            fresh = Path(scratch) / cached.name
            make(fresh)
            fresh.replace(cached)
    if not target.exists() or target.read_bytes() != cached.read_bytes():
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(cached, target)


def in_parallel(work, items):
    with ThreadPoolExecutor(int(os.environ.get("QUELLMARK_BAKE_JOBS") or os.cpu_count())) as pool:
        return list(pool.map(work, items))


def sweep(folder, wanted):
    """Removes what an earlier bake left in `folder` and no source yields any more."""
    for path in set(folder.rglob("*")) - set(wanted):
        if path.is_file():
            path.unlink()


def run_baker(main, usage):
    """Calls `main` with the source and output folders of the command line."""
    if len(sys.argv) != 3:
        sys.exit(usage)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except SourceError as error:
        sys.exit(str(error))
