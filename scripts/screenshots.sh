#!/usr/bin/env bash
# Pictures of every window of the program in docs/screenshots/, in the
# language the program starts in (Russian), as on a 1366x768 screen:
#   window-<name>[-<view>].png          scale 1, the whole 1366x768 screen
#   scale2-window-<name>[-<view>].png   the main window, the 742 New-Rules editor,
#                                       the resource wizard and two dialogs at scale 2 (QT_SCALE_FACTOR=2
#                                       on a 2732x1536 screen: 1366x768 in
#                                       the program's own units)
# The build must be there (scripts/build.sh); Xvfb draws the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build/bin
TOOL=build/tools/screenshots/screenshots
OUT=${1:-docs/screenshots}
[ -x "$TOOL" ] || { echo "build first: $TOOL is missing" >&2; exit 1; }
mkdir -p "$OUT"
rm -f "$OUT"/window-*.png "$OUT"/scale2-window-*.png
export LC_ALL=C.UTF-8
xvfb-run -a -s "-screen 0 1366x768x24" "$TOOL" --out "$OUT" --program-dir "$BIN" --prefix window-
for only in mainwindow editor742new resource-wizard-742new tariffs-742new subsystem-743; do
  QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2732x1536x24" \
    "$TOOL" --out "$OUT" --program-dir "$BIN" --prefix scale2-window- --only "$only"
done
