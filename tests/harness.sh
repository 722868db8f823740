#!/usr/bin/env bash
# Runs one test program the way every test expects to run: a fresh HOME with
# the XDG folders under it, a private session bus, and either the offscreen
# platform, a private Xvfb display or (gnome) a GNOME session whose shell the
# test starts itself.
#   harness.sh offscreen|x11|x11dual|x11modes|gnome PROGRAM [ARG...]
set -euo pipefail
mode=$1; shift

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zv-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export XDG_RUNTIME_DIR=$tmp/runtime
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$HOME/Desktop"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP ZELVANE_BACKEND ZELVANE_GNOME_SHELL APPIMAGE
# GNOME's extensions service is started on demand from the system's service files
# when nobody owns its name; outside a GNOME session it only fails after a while.
# The tests stand it up themselves, so a call that finds no stand-in must fail at
# once rather than start the real one (the user's own service folder wins).
if [ "$mode" != gnome ]; then
    mkdir -p "$XDG_DATA_HOME/dbus-1/services"
    printf '[D-BUS Service]\nName=org.gnome.Shell.Extensions\nExec=/bin/false\n' \
        >"$XDG_DATA_HOME/dbus-1/services/org.gnome.Shell.Extensions.service"
fi
# The private session bus activates the system's services, except desktop file
# managers: whether one is installed (xfdesktop brings Thunar's) must not decide
# what menus a test sees; tests that need one stand up a fake.
mkdir -p "$XDG_DATA_HOME/dbus-1/services" "$tmp/services"
for f in /usr/share/dbus-1/services/*.service; do
    [ -e "$f" ] || continue
    grep -Eq '^Name[[:space:]]*=[[:space:]]*org\.freedesktop\.FileManager1[[:space:]]*$' "$f" || ln -s "$f" "$tmp/services/"
done
# A bus daemon's configuration: its type, where it listens, and the folders of
# services it may start (none: it starts nothing).
bus_config() {
    local type=$1 listen=$2 dir; shift 2
    cat <<EOF_CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$type</type>
  <keep_umask/>
  <listen>$listen</listen>
  <auth>EXTERNAL</auth>
EOF_CONF
    for dir in "$@"; do echo "  <servicedir>$dir</servicedir>"; done
    cat <<EOF_CONF
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF_CONF
}
bus_config session "unix:tmpdir=$tmp" "$XDG_DATA_HOME/dbus-1/services" "$tmp/services" >"$tmp/bus.conf"
# Starts a server that writes a line to its descriptor 3 once it is ready (its
# display or its address) into the file READY, waits for that line, and ends
# the server with the harness.
#   start_server READY LOG WHAT COMMAND [ARG...]
start_server() {
    local ready=$1 log=$2 what=$3; shift 3
    "$@" 3>"$ready" >"$log" 2>&1 &
    server=$!
    trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$tmp"' EXIT
    for _ in $(seq 100); do [ -s "$ready" ] && break; sleep 0.1; done
    [ -s "$ready" ] || { echo "harness: $what did not start" >&2; cat "$log" >&2; exit 1; }
}
bus=(dbus-run-session --config-file="$tmp/bus.conf" --)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8 LC_ALL=C.UTF-8
cd "$tmp"

case "$mode" in
    offscreen)
        unset DISPLAY
        exec "${bus[@]}" "$@" ;;
    x11|x11dual)
        # -displayfd lets the server pick a free display, so parallel tests never race.
        # x11dual: one X screen split into two monitors side by side, 1280x800
        # at the left and 1024x768 at its right; -noreset keeps the monitors
        # after xrandr disconnects.
        size=1280x800
        [ "$mode" = x11dual ] && size=2304x800
        start_server "$tmp/display" "$tmp/xvfb.log" Xvfb \
            Xvfb -displayfd 3 -screen 0 ${size}x24 -noreset -nolisten tcp
        export DISPLAY=:$(head -n1 "$tmp/display")
        if [ "$mode" = x11dual ]; then
            xrandr --setmonitor left 1280/338x800/211+0+0 screen
            xrandr --setmonitor right 1024/270x768/203+1280+0 none
        fi
        export QT_QPA_PLATFORM=xcb
        "${bus[@]}" "$@" ;;
    x11modes)
        # Monitors whose mode changes in place (xrandr --output NAME --mode WxH),
        # which Xvfb cannot do: TigerVNC's virtual X server, one output VNC-0 at
        # 1280x800. A test adds outputs through the VNC socket ZV_VNC_SOCKET.
        export ZV_VNC_SOCKET=$tmp/vnc.sock
        start_server "$tmp/display" "$tmp/xvnc.log" Xtigervnc \
            Xtigervnc -displayfd 3 -geometry 1280x800 -depth 24 -SecurityTypes None -rfbport -1 \
            -rfbunixpath "$ZV_VNC_SOCKET" -nolisten tcp -noreset
        export DISPLAY=:$(head -n1 "$tmp/display")
        export QT_QPA_PLATFORM=xcb
        "${bus[@]}" "$@" ;;
    gnome)
        # A GNOME session on Wayland, without its display: the test starts a
        # headless GNOME Shell itself, once its extension is in place, as the
        # shell reads the installed extensions only at its start. The shell
        # refuses to start without a system bus; a private one stands in, with
        # nothing to activate, so asking it for a system service fails at once.
        unset DISPLAY
        bus_config system "unix:path=$tmp/system_bus_socket" >"$tmp/system-bus.conf"
        start_server "$tmp/system-bus" "$tmp/system-bus.log" "the stand-in system bus" \
            dbus-daemon --config-file="$tmp/system-bus.conf" --nofork --nopidfile --print-address=3
        export DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$tmp/system-bus")
        export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
        # A test that fails, or dies with its shell, leaves the shell's log
        # behind here, where the temporary folder takes it away: show its end.
        "${bus[@]}" "$@" || {
            status=$?
            log=$XDG_RUNTIME_DIR/zv-gnome-shell.log
            if [ -s "$log" ]; then
                echo "harness: the end of the last GNOME Shell's log:" >&2
                tail -n 150 "$log" >&2
            fi
            exit $status
        } ;;
    *) echo "harness: unknown mode $mode" >&2; exit 2 ;;
esac
