#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its tools need,
# skipping what is already there; packages named as arguments are installed
# with them (the display tools the README names, say).
#
#   scripts/install-deps.sh [package...]
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5serialport5-dev
  qttools5-dev-tools qttools5-dev
  xvfb xauth sqlite3 libsqlite3-dev
  fonts-dejavu-core poppler-utils qttranslations5-l10n
  libqt5svg5
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: these packages are missing: ${missing[*]}" >&2
    echo "$0: installing them needs root, and this user has no sudo: run this script as root" \
      "(su -c '$0 ${*}'), then run the command again as this user" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
