#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build" release quellmark
exec "$root/build/release/quellmark" "$@"
