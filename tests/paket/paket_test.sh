#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build, checks what it holds and what it depends on,
# unpacks it into a temporary root and runs the programs from there; then checks it with Debian's
# own tools (hardening-check, appstreamcli, lintian).
#
#   paket_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION PROBE PROGRAM...
#
# PROBE is the fortification probe of a hardened build, or "-" for a build without hardening.
set -euo pipefail

cpack=$1 bau=$2 quelle=$3 version=$4 pruefling=$5
shift 5
programme=("$@")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }
hat() { local x=$1; shift; local e; for e in "$@"; do [ "$e" = "$x" ] && return 0; done; return 1; }

"$cpack" -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/cpack" >"$arbeit/cpack.log" 2>&1 ||
    { cat "$arbeit/cpack.log" >&2; exit 1; }
debs=("$arbeit"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FEHLER: kein oder mehr als ein Paket: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "vemdo-turnier_${version}_${arch}.deb" ] || falsch "Paketname $(basename "$deb")"

# Exactly the expected files, owned by root, programs executable and everything else not.
erwartet=(./usr/share/doc/vemdo-turnier/changelog.gz ./usr/share/doc/vemdo-turnier/copyright
          ./usr/share/lintian/overrides/vemdo-turnier)
# The programs' files; the command line hands what needs Qt to a program of its own.
binaries=()
for p in "${programme[@]}"; do
    erwartet+=("./usr/bin/$p" "./usr/share/man/man1/$p.1.gz")
    binaries+=("usr/bin/$p")
done
qt_programm=usr/libexec/vemdo-turnier/vemdo-tabelle-qt
if hat vemdo-tabelle "${programme[@]}"; then
    erwartet+=("./$qt_programm")
    binaries+=("$qt_programm")
fi
if hat vemdo-turnier "${programme[@]}"; then
    erwartet+=(./usr/share/applications/vemdo-turnier.desktop
               ./usr/share/mime/packages/vemdo-turnier.xml
               ./usr/share/metainfo/org.example.vemdo_turnier.metainfo.xml
               ./usr/share/icons/hicolor/scalable/apps/vemdo-turnier.svg)
    for g in 16 24 32 48 64 128 256; do
        erwartet+=("./usr/share/icons/hicolor/${g}x${g}/apps/vemdo-turnier.png")
    done
fi
dpkg-deb -c "$deb" >"$arbeit/inhalt"
awk '$1 !~ /^d/ {print $6}' "$arbeit/inhalt" | sort >"$arbeit/ist"
printf '%s\n' "${erwartet[@]}" | sort >"$arbeit/soll"
diff -u "$arbeit/soll" "$arbeit/ist" >&2 || falsch "Dateien im Paket weichen ab (- fehlt, + zu viel)"
while read -r rechte besitzer _ _ _ pfad _; do
    [ "$besitzer" = root/root ] || falsch "$pfad gehört $besitzer"
    case $rechte in
    d*) [ "$rechte" = drwxr-xr-x ] || falsch "$pfad hat $rechte" ;;
    *) if [[ $pfad == ./usr/bin/* || $pfad == ./usr/libexec/* ]]; then soll=-rwxr-xr-x; else soll=-rw-r--r--; fi
       [ "$rechte" = "$soll" ] || falsch "$pfad hat $rechte statt $soll" ;;
    esac
done <"$arbeit/inhalt"

# Dependencies come from dpkg-shlibdeps, so each linked library appears with a minimum version.
feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Package)" = vemdo-turnier ] || falsch "Package: $(feld Package)"
[ "$(feld Version)" = "$version" ] || falsch "Version: $(feld Version)"
[ "$(feld Section)" = utils ] || falsch "Section: $(feld Section)"
abh=$(feld Depends)
echo "Depends: $abh"
noetig=(libc6 libstdc++6 fonts-liberation2 fonts-dejavu-core)
hat vemdo-turnier "${programme[@]}" && noetig+=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n)
mapfile -t namen < <(tr ',|' '\n\n' <<<"$abh" | sed -E 's/^ *//; s/[ (].*//')
for d in "${noetig[@]}"; do
    hat "$d" "${namen[@]}" || falsch "Depends ohne $d"
done
grep -Eq 'libc6 \(>= [0-9]' <<<"$abh" || falsch "libc6 ohne Mindestversion: nicht von dpkg-shlibdeps"
if grep -Eiq 'gtest|gmock|benchmark|-dev\b' <<<"$abh"; then falsch "Depends mit Bau- oder Testpaket"; fi

# Nothing in it points back into the build or the source tree.
dpkg -x "$deb" "$arbeit/wurzel"
for baum in "$(readlink -f "$bau")" "$(readlink -f "$quelle")"; do
    treffer=$(grep -rlF "$baum" "$arbeit/wurzel" || true)
    [ -z "$treffer" ] || falsch "Pfad $baum steckt in: $treffer"
done
for p in "${binaries[@]}"; do
    bin=$arbeit/wurzel/$p
    file -b "$bin" | grep -q ', stripped' || falsch "$p ist nicht gestrippt"
    if readelf -d "$bin" | grep -Eq 'RPATH|RUNPATH'; then falsch "$p hat einen RPATH"; fi
done

# The package history starts with this version.
zcat "$arbeit/wurzel/usr/share/doc/vemdo-turnier/changelog.gz" >"$arbeit/changelog"
[ "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)" = "$version" ] ||
    falsch "oberster Eintrag im changelog ist nicht Version $version"

# The installed command line runs from the unpacked root.
tabelle=$arbeit/wurzel/usr/bin/vemdo-tabelle
ausgabe=$("$tabelle" --version) || falsch "--version endet mit $?"
grep -qF "$version" <<<"$ausgabe" || falsch "--version nennt $version nicht: $ausgabe"
"$tabelle" --spieler 10 --runden 2 --seed 7 >"$arbeit/tabelle.txt" || falsch "kleine Tabelle endet mit $?"
mapfile -t zeilen <"$arbeit/tabelle.txt"
[ "${zeilen[0]:-}" = "Runde: 1" ] || falsch "Tabelle beginnt mit '${zeilen[0]:-}'"
[ "$(grep -c '^Runde: ' "$arbeit/tabelle.txt")" = 2 ] || falsch "Tabelle hat nicht 2 Runden"
[ "$(grep -cE '^[12]\. Tisch: [0-9]+\+[0-9]+ - [0-9]+\+[0-9]+' "$arbeit/tabelle.txt")" = 4 ] ||
    falsch "Tabelle hat nicht 4 Tischzeilen"

# The installed window starts and keeps running until it is stopped.
if hat vemdo-turnier "${programme[@]}"; then
    status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$arbeit/wurzel/usr/bin/vemdo-turnier" >/dev/null 2>&1 || status=$?
    [ "$status" = 124 ] || falsch "vemdo-turnier endet beim Start mit $status"
fi

# The manual page and --help name the same options.
"$tabelle" --help >"$arbeit/hilfe.txt" || falsch "--help endet mit $?"
# It starts without Qt, and hands a PDF to its Qt program from the unpacked root.
if readelf -d "$tabelle" | grep -q 'NEEDED.*libQt'; then falsch "vemdo-tabelle lädt Qt"; fi
"$tabelle" --spieler 8 --runden 1 -o "$arbeit/tabelle.pdf" || falsch "PDF aus dem Paket endet mit $?"
[ "$(head -c 5 "$arbeit/tabelle.pdf" 2>/dev/null)" = %PDF- ] || falsch "PDF aus dem Paket ist keine PDF"
MANWIDTH=80 man -l "$arbeit/wurzel/usr/share/man/man1/vemdo-tabelle.1.gz" >"$arbeit/tabelle.1.txt" 2>/dev/null
optionen() { grep -oE '(^|[^A-Za-z0-9-])--?[a-z][a-z0-9-]*' "$1" | sed -E 's/^[^-]*//' | sort -u; }
diff -u <(optionen "$arbeit/hilfe.txt") <(optionen "$arbeit/tabelle.1.txt") >&2 ||
    falsch "Optionen von --help (-) und Handbuchseite (+) weichen ab"

# The window's manual page describes the tab "Runde" as it shows after a run.
if hat vemdo-turnier "${programme[@]}"; then
    MANWIDTH=80 man -l "$arbeit/wurzel/usr/share/man/man1/vemdo-turnier.1.gz" 2>/dev/null | tr -s ' \n' '  ' |
        grep -qF 'Tischraster links zeigt die folgende, noch leere Runde' ||
        falsch "Handbuchseite vemdo-turnier: Registerkarte Runde nicht wie das Fenster"
fi

# Desktop entry and icons as desktops read them.
if hat vemdo-turnier "${programme[@]}"; then
    eintrag=$arbeit/wurzel/usr/share/applications/vemdo-turnier.desktop
    pruefung=$(desktop-file-validate "$eintrag" 2>&1) || falsch "desktop-file-validate endet mit Fehler"
    # Game and Utility are both main categories: that one hint is wanted, anything else is not.
    rest=$(printf '%s\n' "$pruefung" | grep -v 'contains more than one main category' || true)
    [ -z "$rest" ] || falsch "desktop-file-validate meldet: $rest"
    grep -qx 'Categories=Game;CardGame;Utility;' "$eintrag" || falsch "Kategorien im Desktop-Eintrag"
    grep -qx 'Name=Vemdo Turnier' "$eintrag" || falsch "Name im Desktop-Eintrag"
    grep -qx 'Exec=vemdo-turnier %f' "$eintrag" || falsch "Exec im Desktop-Eintrag gibt die Datei nicht weiter"
    grep -qx 'MimeType=application/x-vemdo-turnier;' "$eintrag" || falsch "MimeType im Desktop-Eintrag"
    # The file type as the desktop's MIME database reads it: *.vdt is a tournament file.
    mkdir -p "$arbeit/mime/packages"
    cp "$arbeit/wurzel/usr/share/mime/packages/vemdo-turnier.xml" "$arbeit/mime/packages/"
    XDG_DATA_HOME="$arbeit" XDG_DATA_DIRS="$arbeit" update-mime-database "$arbeit/mime" >"$arbeit/mime.log" 2>&1 || falsch "update-mime-database: $(cat "$arbeit/mime.log")"
    [ ! -s "$arbeit/mime.log" ] || falsch "update-mime-database meldet: $(cat "$arbeit/mime.log")"
    grep -qx '50:application/x-vemdo-turnier:\*.vdt' "$arbeit/mime/globs2" 2>/dev/null ||
        falsch "MIME-Datenbank kennt *.vdt nicht: $(cat "$arbeit/mime/globs2" 2>/dev/null)"
    for g in 16 24 32 48 64 128 256; do
        png=$arbeit/wurzel/usr/share/icons/hicolor/${g}x${g}/apps/vemdo-turnier.png
        file -b "$png" | grep -q "PNG image data, $g x $g," || falsch "Symbol ${g}x$g: $(file -b "$png")"
    done
    file -b "$arbeit/wurzel/usr/share/icons/hicolor/scalable/apps/vemdo-turnier.svg" | grep -q SVG ||
        falsch "Symbol scalable ist kein SVG"
fi

# Manual pages render without a single groff warning, and mandoc reads them (their date too)
# without one: the other reader of manual pages, which some systems use in place of man-db.
for p in "${programme[@]}"; do
    seite=$arbeit/wurzel/usr/share/man/man1/$p.1.gz
    MANWIDTH=80 man --warnings -l "$seite" >"$arbeit/seite.txt" 2>"$arbeit/warnungen.txt" ||
        falsch "man -l $p endet mit Fehler"
    [ ! -s "$arbeit/warnungen.txt" ] || falsch "man -l $p warnt: $(cat "$arbeit/warnungen.txt")"
    gzip -dc "$seite" >"$arbeit/seite.1"
    bericht=$(mandoc -T lint -W warning "$arbeit/seite.1" 2>&1) || falsch "mandoc $p warnt: $bericht"
    grep -q "^NAME" "$arbeit/seite.txt" || falsch "Handbuchseite $p ohne NAME"
    grep -qF "$version" "$arbeit/seite.txt" || falsch "Handbuchseite $p ohne Version"
done

# The licence: the full GPL 3 in the source, the package's copyright file in Debian's format.
cmp -s "$quelle/LICENSE" /usr/share/common-licenses/GPL-3 || falsch "LICENSE ist nicht der Text der GPL 3"
copyright=$arbeit/wurzel/usr/share/doc/vemdo-turnier/copyright
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    falsch "copyright nicht im maschinenlesbaren Format"
[ "$(sed -n '/^Files: \*$/,/^$/p' "$copyright" | sed -n 's/^License: //p')" = GPL-3+ ] ||
    falsch "copyright: Files: * ohne License: GPL-3+"
awk 'lizenz && /^ / { text = 1 } { lizenz = ($0 == "License: GPL-3+") } END { exit !text }' "$copyright" &&
    grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || falsch "copyright ohne Lizenzabsatz der GPL 3"

# Hardening on the installed programs. Fortify only shows where the compiler knows a buffer's size;
# memcpy, memmove and memset it also emits itself for plain copies, so those alone say nothing,
# and the probe, built with the same flags, shows that fortification is in force. Control-flow
# protection is compiled in (the probe's main begins with endbr64), but hardening-check cannot
# see it: Debian 12's C start files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK note, so the
# linker marks no program of the system, ours included.
if [ "$pruefling" = - ]; then
    echo "Hinweis: Bau ohne Härtung, hardening-check übersprungen"
else
    for p in "${binaries[@]}"; do
        bin=$arbeit/wurzel/$p
        bericht=$(hardening-check --nofortify --nocfprotection "$bin") || falsch "hardening-check $p: $bericht"
        bericht=$(hardening-check -v --nopie --nostackprotector --norelro --nobindnow --nocfprotection "$bin") &&
            continue
        ungeschuetzt=$(sed -n 's/^\tunprotected: //p' <<<"$bericht" | grep -vxE 'memcpy|memmove|memset' || true)
        [ -z "$ungeschuetzt" ] || falsch "$p ruft ungeschützte Funktionen: $bericht"
    done
    bericht=$(hardening-check --nocfprotection "$pruefling") || falsch "hardening-check Prüfling: $bericht"
    objdump -d "$pruefling" | grep -A1 '<main>:$' | grep -q endbr64 ||
        falsch "der Prüfling ist ohne -fcf-protection übersetzt"
    "$pruefling" 1234567 >/dev/null || falsch "der Prüfling scheitert an sieben Zeichen"
    status=0
    "$pruefling" zwanzig-zeichen-lang >/dev/null 2>"$arbeit/pruefling.txt" || status=$?
    [ "$status" = 134 ] && grep -q 'buffer overflow detected' "$arbeit/pruefling.txt" ||
        falsch "Fortify hält den Überlauf nicht auf (Status $status): $(cat "$arbeit/pruefling.txt")"
fi

# AppStream data as software centres read it, consistent with the package and the desktop entry.
if hat vemdo-turnier "${programme[@]}"; then
    pruefung=$(appstreamcli validate-tree --no-net --pedantic "$arbeit/wurzel" 2>&1) ||
        falsch "appstreamcli validate-tree: $pruefung"
    if grep -Eq '^[EWI]: ' <<<"$pruefung"; then falsch "appstreamcli meldet: $pruefung"; fi
    meta=$arbeit/wurzel/usr/share/metainfo/org.example.vemdo_turnier.metainfo.xml
    ausgabe=$(grep -oE '<release version="[^"]*" date="[^"]*"' "$meta" | head -n1)
    datum=$(date -u -d "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Date)" +%F)
    [ "$ausgabe" = "<release version=\"$version\" date=\"$datum\"" ] ||
        falsch "neueste Ausgabe in den AppStream-Daten: $ausgabe statt $version vom $datum"
    kategorien=$(grep -oE '<category>[^<]*</category>' "$meta" | sed -E 's/<[^>]*>//g' | tr '\n' ';')
    [ "Categories=$kategorien" = "$(grep '^Categories=' "$eintrag")" ] ||
        falsch "Kategorien der AppStream-Daten ($kategorien) weichen vom Desktop-Eintrag ab"
    grep -qF '<launchable type="desktop-id">vemdo-turnier.desktop</launchable>' "$meta" ||
        falsch "AppStream-Daten starten nicht den Desktop-Eintrag"
    grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$meta" ||
        falsch "AppStream-Daten ohne die Lizenz des Programms"
    mapfile -t bilder < <(grep -oE '<image[^>]*>[^<]*</image>' "$meta" | sed -E 's/<[^>]*>//g')
    [ ${#bilder[@]} -gt 0 ] || falsch "AppStream-Daten ohne Bildschirmfotos"
    for url in "${bilder[@]}"; do
        [ -f "$quelle/docs/$(basename "$url")" ] || falsch "Bildschirmfoto $url liegt nicht in docs/"
    done
fi

# Debian's own check of the package: nothing beyond what the package's overrides explain.
lintian --pedantic -I "$deb" >"$arbeit/lintian.txt" 2>"$arbeit/lintian.err" ||
    falsch "lintian endet mit Fehler: $(cat "$arbeit/lintian.err")"
[ ! -s "$arbeit/lintian.txt" ] || falsch "lintian meldet: $(cat "$arbeit/lintian.txt")"

exit $fehler
