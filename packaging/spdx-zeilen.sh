#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file its licence line: "// SPDX-License-Identifier: GPL-3.0-or-later" as the
# first line of C++ sources and headers, the "#" form in CMake files and shell scripts (after the
# "#!" line where there is one).
#
#   spdx-zeilen.sh [--pruefen] [SOURCE_DIR]
#
# --pruefen changes nothing: it lists the files without the line and ends with 1 if there are any.
# A file that names a licence in another place or form is listed, never changed.
set -euo pipefail

kennung='SPDX-License-Identifier: GPL-3.0-or-later'
pruefen=0
if [ "${1:-}" = --pruefen ]; then pruefen=1; shift; fi
cd "${1:-$(dirname "$(readlink -f "$0")")/..}"

# Tracked files and those not yet added; outside a checkout every file but builds and caches.
dateien() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard
    else
        find . \( -name .git -o -name 'build*' -o -name .cache \) -prune -o -type f -printf '%P\0'
    fi
}

# The comment mark of a source file; nothing for any other file.
kommentar() {
    case $1 in
    *.cpp | *.h | *.hpp | *.cc) echo '//' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) echo '#' ;;
    *) if head -n1 -- "$1" | grep -aEq '^#!.*\b(ba|da)?sh\b'; then echo '#'; fi ;;
    esac
}

# The line that must carry the licence: the first, or the second after a "#!" line.
lizenzzeile() {
    local erste
    erste=$(head -n1 -- "$1")
    if [[ $erste == '#!'* ]]; then sed -n 2p -- "$1"; else printf '%s\n' "$erste"; fi
}

einfuegen() {  # einfuegen FILE LINE, keeping the file's permissions
    local neu
    neu=$(mktemp)
    awk -v z="$2" 'NR == 1 && /^#!/ { print; print z; next } NR == 1 { print z } { print }
                   END { if (NR == 0) print z }' "$1" >"$neu"
    cat "$neu" >"$1"
    rm -f "$neu"
}

fehlend=0
while IFS= read -r -d '' datei; do
    [ -f "$datei" ] || continue
    mark=$(kommentar "$datei")
    [ -n "$mark" ] || continue
    zeile="$mark $kennung"
    [ "$(lizenzzeile "$datei")" = "$zeile" ] && continue
    if [ $pruefen = 1 ]; then
        echo "ohne Lizenzzeile: $datei"
        fehlend=1
    elif head -n5 -- "$datei" | grep -q 'SPDX-License-Identifier'; then
        echo "Lizenzzeile an anderer Stelle oder in anderer Form, bitte von Hand: $datei" >&2
        fehlend=1
    else
        einfuegen "$datei" "$zeile"
        echo "ergänzt: $datei"
    fi
done < <(dateien | sort -z)
exit $fehlend
