#!/usr/bin/env bash
# Brings every resources/translations/ru*.ts up to date with the sources of its
# area (new texts added unfinished, texts gone from the code dropped).
# Each text belongs to the file of the area whose code shows it; the sets below
# say which sources each file covers. A new source file with user texts goes
# into its area's set here.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
T=resources/translations

run() {
    local ts=$1
    shift
    "$LUPDATE" -no-obsolete -locations none -silent "$@" -ts "$T/$ts"
}

# The shell: the main window (all of its files: one context belongs to one
# file, or lrelease meets its texts twice), the window helpers, the store,
# the conversion of a 742 Old-rules configuration.
run ru.ts src/app src/widgets src/store src/images/conversion.cpp
# The editors and the code tables and rules whose texts they show.
run ru_editors.ts src/editors src/images/codetables.cpp src/images/codetables.h \
    src/rules/editorlogic.cpp src/rules/bankrules.cpp
# The connection dialog and the device-type chooser speak for the link.
dialogs=()
for f in src/dialogs/*; do
    case $f in
    */qconnectparam.* | */qselectdialog.*) ;;
    *) dialogs+=("$f") ;;
    esac
done
run ru_dialogs.ts "${dialogs[@]}"
run ru_link.ts src/link src/dialogs/qconnectparam.* src/dialogs/qselectdialog.*
# The wizards and the resource descriptions.
run ru_wizards.ts src/wizards src/rules/resourcerules.cpp
run ru_documents.ts src/documents
