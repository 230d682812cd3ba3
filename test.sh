#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Arguments go to ctest, and PRESET chooses the build: PRESET=asan ./test.sh -L market
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/build "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
