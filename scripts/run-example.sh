#!/usr/bin/env bash
# Builds the library and runs the example program, its debug log on the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target snapmodel_example
SNAPMODEL_DEBUG="${SNAPMODEL_DEBUG:-SnapDebug=1}" ./build/release/examples/snapmodel_example
