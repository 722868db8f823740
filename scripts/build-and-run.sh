#!/usr/bin/env bash
# Inside the build environment: build the program (optimised, no tests) and run it.
# Without a display it starts Xvfb with a window manager and a session bus, runs the
# program on the user's own desktop folder, saves a screenshot after start-up and
# keeps running until interrupted.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build/release
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
echo "run: building the program in $build (the first build takes a few minutes on an" \
     "eight-core machine, up to about 25 on a small one)" >&2
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target quenmark-zlv -j "${ZV_JOBS:-$(nproc)}"
program=$build/quenmark-zlv
# Inside the build root (its marker stands at "/") the program's files exist
# only in here: it must leave the user's session no login item naming them.
[ -f /.zv-bootstrapped ] && export ZELVANE_BUILD_ROOT=1

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zv-run.XXXXXX")
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "no virtual X screen could be started" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$tmp/display")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp/runtime}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$program" "$@" &
app=$!
pids+=("$app")
sleep 5
shot=$top/build/screenshot.png
if scrot -o "$shot" 2>/dev/null; then
    echo "screenshot after start-up: $shot"
fi
echo "running on the virtual display $DISPLAY; press Ctrl+C to stop"
wait "$app"
