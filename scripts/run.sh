#!/usr/bin/env bash
# Installs what is missing, builds the program (with the catalogues, the
# translations and the database plug-in it needs beside it, but no test or
# benchmark) and the simulated calculator build/bin/velor-simcalc, and starts
# VelorConfigurator.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

# The main window needs a display. Without one the toolkit would only stop
# after the build with its own message and a core dump, so say it before
# building, with the two lines that start a virtual one.
has_display() {
    case "${QT_QPA_PLATFORM:-}" in
    "" | xcb*) ;; # the toolkit's own choice here is X
    wayland*) [ -n "${WAYLAND_DISPLAY:-}" ] && return 0 || return 1 ;;
    *) return 0 ;; # a platform of the user's own choice (offscreen, vnc, …)
    esac
    local d=${DISPLAY:-}
    [ -n "$d" ] || return 1
    case "$d" in
    :* | unix:*)
        # A local X server listens on its socket, in the file system or as
        # an abstract socket of the same name, always in /tmp/.X11-unix.
        # VELOR_X11_SOCKET_DIR, for the tests only, names another folder for
        # both, so that a test's sockets stay apart from the real servers'.
        local n=${d#*:}
        n=${n%%.*}
        local sock=${VELOR_X11_SOCKET_DIR:-/tmp/.X11-unix}/X$n
        [ -S "$sock" ] && return 0
        grep -q " @$sock\$" /proc/net/unix 2>/dev/null && return 0
        return 1
        ;;
    esac
    return 0 # a display on another host: only the connection can tell
}
if ! has_display; then
    echo "VelorConfigurator needs a display${DISPLAY:+ (DISPLAY=$DISPLAY answers nothing)}: start one with 'Xvfb :99 -screen 0 1366x768x24 &', then run 'DISPLAY=:99 ./scripts/run.sh'." >&2
    exit 1
fi

./scripts/build.sh velorconfigurator velor-simcalc
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR/bin"
exec ./velorconfigurator "$@"
