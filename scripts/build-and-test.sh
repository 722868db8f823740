#!/usr/bin/env bash
# Inside the build environment: configure, build with the sanitizers, run every test.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZV_BUILD_DIR:-$top/build/asan}
jobs=${ZV_JOBS:-$(nproc)}
# Paths relative to the tree, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON "${launcher[@]}" >/dev/null
# A source file added after the first configure can be missed by the moc step of
# an existing build folder; making it look again costs little, as it still runs
# moc only on what changed.
find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
# ZV_TARGETS (space-separated) builds only those targets, for quick work on one folder.
if [ -n "${ZV_TARGETS:-}" ]; then
    cmake --build "$build" -j "$jobs" --target ${ZV_TARGETS}
else
    cmake --build "$build" -j "$jobs"
fi
cd "$build"
args=(--output-on-failure -j "$jobs")
[ -n "${ZV_TEST_REGEX:-}" ] && args+=(-R "$ZV_TEST_REGEX")
ctest "${args[@]}"
