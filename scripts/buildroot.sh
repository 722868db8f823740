#!/usr/bin/env bash
# Runs a command with Qt >= 6.8 and KDE Frameworks 6 at hand: on the host when it
# already has them, otherwise inside a Debian 13 root kept outside the work tree.
#
#   scripts/buildroot.sh [--] COMMAND [ARG...]
#
# ZV_BUILDROOT chooses where the root lives (default /var/cache/quenmark-zlv-buildroot);
# ZV_USE_HOST=1 forces the host, ZV_USE_HOST=0 forces the root. ZV_SHARE_SESSION=1
# also brings the user's home folder, runtime folder and X sockets into the root,
# so that a program started there works on the user's own desktop and session.
#
# ZV_SUITE=forky (or sid) runs the command in a second, small root of that Debian
# suite instead, beside the first ("$ZV_BUILDROOT-forky"): a newer GNOME Shell and
# the runtime libraries of the program, so that the program and tests built in the
# Debian 13 root run there unchanged, from the same work tree. Its packages are
# those of scripts/packages-gnome.txt; ZV_PACKAGES names one more list to install
# (such as scripts/packages-forky-build.txt, to build the program there).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
suite=${ZV_SUITE:-trixie}
root=${ZV_BUILDROOT:-/var/cache/quenmark-zlv-buildroot}
packages_files=("$here/packages.txt")
if [ "$suite" != trixie ]; then
    root=$root-$suite
    packages_files=("$here/packages-gnome.txt")
fi
[ -n "${ZV_PACKAGES:-}" ] && packages_files+=("$ZV_PACKAGES")
ccache_dir="$root.ccache"
lock="$root.lock"
first_time="roughly 10 to 30 minutes"
[ "$suite" = trixie ] || first_time="roughly 3 to 10 minutes"

[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [--] COMMAND [ARG...]" >&2; exit 2; }

host_fits() {
    [ "$suite" = trixie ] || return 1
    [ "${ZV_USE_HOST:-}" = 0 ] && return 1
    [ "${ZV_USE_HOST:-}" = 1 ] && return 0
    pkg-config --atleast-version=6.8 Qt6Core 2>/dev/null || return 1
    local d
    for d in KF6WindowSystem KF6Config KF6IdleTime KF6GlobalAccel LayerShellQt; do
        ls -d /usr/lib/*/cmake/$d /usr/lib/cmake/$d /usr/lib64/cmake/$d 2>/dev/null | grep -q . || return 1
    done
}

# The root, its lock beside it, and every run into it (a mount namespace, bind
# mounts, chroot) need root: an ordinary user hears so at once, before anything
# is locked, created or waited for. (Inside the root every run is root already.)
if [ "$(id -u)" -ne 0 ] && ! host_fits; then
    if [ "$suite" = trixie ]; then
        why="this host lacks Qt 6.8 and KDE Frameworks 6"
        [ "${ZV_USE_HOST:-}" = 0 ] && why="ZV_USE_HOST=0 asks for the build root"
        echo "buildroot: needs root: $why, so the build and the program run inside the Debian 13" \
             "root in $root, which only root can set up and enter (debootstrap, mount, chroot);" \
             "run the command as root, e.g. sudo scripts/run or sudo scripts/test" >&2
    else
        echo "buildroot: needs root: the Debian $suite root in $root can be set up and entered" \
             "by root alone (debootstrap, mount, chroot); run the command as root" >&2
    fi
    exit 1
fi

# Already inside a root (a script started through this one calls it again): the
# root's own marker stands at "/" and names its suite (the first roots' marker is
# empty). In the root asked for there is nothing to set up or enter; another root
# cannot be entered from in here.
if [ -f /.zv-bootstrapped ]; then
    inside=$(cat /.zv-bootstrapped)
    [ "${inside:-trixie}" = "$suite" ] && exec "$@"
    echo "buildroot: inside the ${inside:-trixie} root, the $suite root cannot be entered" >&2
    exit 1
fi

if host_fits; then
    export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
    exec "$@"
fi

package_list() { cat "${packages_files[@]}" | grep -v -E '^\s*(#|$)' | sort -u; }

debian_mirror() {
    local uri
    uri=$( { cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ {print $2}';
             cat /etc/apt/sources.list 2>/dev/null | awk '/^deb / {for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; break}}'; } \
           | grep -v -E 'security' | head -n 1)
    [ -n "$uri" ] || { echo "no Debian mirror named in the host's apt sources" >&2; return 1; }
    echo "$uri"
}

# The stamp lists every package installed so far, so trees with different lists
# (older clones, branches) never install again what is already there.
stamp="$root/.zv-packages"
missing_packages() { package_list | comm -23 - <(sort -u "$stamp" 2>/dev/null || true); }
root_ready() {
    [ -x "$root/usr/bin/apt-get" ] && [ -f "$root/.zv-bootstrapped" ] && [ -z "$(missing_packages)" ]
}

setup_root() {
    if [ ! -x "$root/usr/bin/apt-get" ] || [ ! -f "$root/.zv-bootstrapped" ]; then
        # scripts/test sets both roots up at once: one run installs debootstrap,
        # the other waits for it rather than for the host's package lock.
        (
            flock 8
            if ! command -v debootstrap >/dev/null; then
                echo "buildroot: installing debootstrap on the host" >&2
                apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >&2
            fi
        ) 8>"${TMPDIR:-/tmp}/quenmark-zlv-debootstrap.lock"
        local mirror script=
        mirror=$(debian_mirror)
        if [ "$suite" = trixie ]; then
            echo "buildroot: creating a Debian 13 root in $root from $mirror" >&2
            echo "buildroot: done once; with the packages it downloads about 1 GB and takes" \
                 "$first_time, depending on the network and the machine" >&2
        else
            echo "buildroot: creating a Debian $suite root for the GNOME Shell tests in $root from $mirror" >&2
            echo "buildroot: done once; it downloads about 300 MB and takes $first_time," \
                 "depending on the network and the machine" >&2
        fi
        # An older debootstrap knows no script for a suite named after it was
        # released; every suite since is bootstrapped like unstable.
        [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=/usr/share/debootstrap/scripts/sid
        rm -rf "$root"
        mkdir -p "$root"
        debootstrap --variant=minbase "$suite" "$root" "$mirror" $script >&2
        if [ "$suite" != trixie ]; then
            # The index of testing and unstable is valid for a week only; a mirror
            # kept as a snapshot serves an older one. Its signature is still checked.
            echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90zv-snapshot-mirror"
        fi
        echo "$suite" >"$root/.zv-bootstrapped"
        rm -f "$stamp"
    fi
    if [ -n "$(missing_packages)" ]; then
        echo "buildroot: installing $(missing_packages | wc -l) packages into the root" >&2
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        # The downloaded packages are not needed once installed.
        in_root /bin/sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' sh $(package_list) >&2
        { package_list; cat "$stamp" 2>/dev/null || true; } | sort -u > "$stamp.new"
        mv "$stamp.new" "$stamp"
    fi
}

# Each run gets its own mount namespace, so mounts never leak into the host or
# into another run, and vanish with the namespace even when a run is killed.
in_root() {
    mkdir -p "$ccache_dir" "$root$top" "$root$ccache_dir"
    local cwd=$PWD
    case "$cwd" in "$top"|"$top"/*) ;; *) cwd=$top ;; esac
    local shared=()
    if [ "${ZV_SHARE_SESSION:-}" = 1 ]; then
        local d
        for d in "$HOME" "${XDG_RUNTIME_DIR:-}" /tmp/.X11-unix; do
            [ -n "$d" ] && [ -d "$d" ] && [ "$d" != / ] && shared+=("$d")
        done
    fi
    unshare -m --propagation private /bin/bash -s -- "$root" "$top" "$ccache_dir" "$cwd" "${#shared[@]}" "${shared[@]}" "$@" <<'INNER'
set -e
root=$1 top=$2 ccache_dir=$3 cwd=$4 nshared=$5; shift 5
shared=("${@:1:$nshared}"); shift "$nshared"
cleanup() {
    local d
    for d in "${shared[@]}"; do umount -l "$root$d" 2>/dev/null || true; done
    umount -l "$root$ccache_dir" "$root$top" "$root/dev/pts" "$root/dev" "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" 2>/dev/null || mount --bind /dev/pts "$root/dev/pts"
mount --bind "$top" "$root$top"
mount --bind "$ccache_dir" "$root$ccache_dir"
export CCACHE_DIR=$ccache_dir
home=/root
for d in "${shared[@]}"; do
    mkdir -p "$root$d" && mount --bind "$d" "$root$d"
done
[ "$nshared" -gt 0 ] && home=$HOME
# Only what is set reaches the root: an empty WAYLAND_DISPLAY would still count as
# set for some programs.
pass=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home"
      TERM="${TERM:-dumb}" LANG="${LANG:-C.UTF-8}")
for v in CI CCACHE_DIR ZV_BUILD_DIR ZV_JOBS ZV_TEST_REGEX ZV_TARGETS DISPLAY WAYLAND_DISPLAY \
         XAUTHORITY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS \
         ZELVANE_BACKEND QT_QPA_PLATFORM; do
    [ -n "${!v:-}" ] && pass+=("$v=${!v}")
done
env -i "${pass[@]}" \
    chroot "$root" /bin/sh -c 'cd "$0" && exec "$@"' "$cwd" "$@"
INNER
}

# Takes a lock, saying first what the wait is for when it cannot be had at once.
take_lock() { # shared|exclusive fd why
    local mode=-s
    [ "$1" = exclusive ] && mode=-x
    if ! flock -n "$mode" "$2"; then
        echo "buildroot: $3" >&2
        flock "$mode" "$2"
    fi
}
setting_up="waiting while another run sets up or changes the build root in $root (set up once, the first time takes $first_time)"
others_running="waiting for the other builds, tests and programs using the build root to end, to change it"

mkdir -p "$(dirname "$root")"
exec 9>"$lock"
# Setting up or changing the root takes the lock alone; runs share it. Whether the
# root is ready is checked under the shared lock, so a run never waits for other
# runs (a program started by scripts/run, a long test) unless the root must change.
# A second lock gives a waiting set-up precedence: runs pass through it shared on
# their way in, a set-up holds it alone while it waits, so a stream of new runs
# cannot keep it waiting for ever.
exec 7>"$lock.gate"
take_lock shared 7 "$setting_up"
take_lock shared 9 "$setting_up"
flock -u 7
if ! root_ready; then
    flock -u 9
    take_lock exclusive 7 "$setting_up"
    take_lock exclusive 9 "$others_running"
    setup_root
    flock -s 9
    flock -u 7
fi
exec 7>&-
# This shell holds the shared lock until the command ends; the command itself does
# not get the lock's descriptor, so a daemon it leaves behind (a test's bus or X
# server) cannot keep the root locked after the run.
in_root "$@" 9>&-
