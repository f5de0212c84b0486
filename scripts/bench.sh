#!/usr/bin/env bash
# Builds the benchmark program in Release and runs it.  Arguments go to the
# program (e.g. --benchmark_filter=Core).  By default every workload runs
# three times and the summary shows the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD="${SNAPMODEL_BENCH_BUILD_DIR:-build/bench}"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DSNAPMODEL_BUILD_BENCH=ON \
  -DSNAPMODEL_BUILD_TESTS=OFF -DSNAPMODEL_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target snapmodel_bench
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
fi
exec "$BUILD/bench/snapmodel_bench" "$@"
