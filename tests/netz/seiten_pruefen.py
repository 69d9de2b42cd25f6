# SPDX-License-Identifier: GPL-3.0-or-later
"""Every page a phone sees and every HTML file the program writes, tried as a phone and as the
checkers see them: a tournament of players with 60-character names, one round drawn and
reported, served by `vemdo-tabelle --netz 127.0.0.1:0 --tischmeldung`, written as a website, the
evening's standings and a season's standings as HTML.

    /usr/bin/python3 seiten_pruefen.py VEMDO_TABELLE breite
        At a viewport 360 px wide no page scrolls sideways.
    /usr/bin/python3 seiten_pruefen.py VEMDO_TABELLE gueltig
        The Nu Html Checker finds no error and axe no violation. Both come from the test tools
        `./vemdo test` installs (VEMDO_TESTWERKZEUGE, else ~/.cache/vemdo/testwerkzeuge); without
        them the test is skipped (exit code 77).
"""
import base64
import hashlib
import hmac
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

UEBERSPRUNGEN = 77  # ctest's SKIP_RETURN_CODE
TELEFON = 360      # px: the narrowest phone in common use

# Long names as a hall has them, each 60 characters; one without a single place to break.
def _lang(vorn):
    s = (vorn + " Langenberg-Hohenstein Waldburg Oberkirchen Friedrichshafen Süd")[:60]
    return s[:-1] + "x" if s.endswith((" ", "-")) else s


NAMEN = [_lang(v) for v in ("Maximiliane Alexandra", "Hans-Joachim Bartholomäus", "Özlem Yılmaz-Schäfer", "Jürgen Müller",
                            "Anna Schmidt", "Bernd Weiß", "Clara Becker", "Dieter Hoffmann", "Eva Schäfer", "Frank Koch",
                            "Gisela Richter", "Hans Klein", "Ingrid Wolf", "Jan Neumann", "Karl Groß", "Lena Fuchs")]
NAMEN.append(("Wolfgangamadeusfriedrichwilhelmheinrichmaximiliankarlludwig" * 2)[:60])


def werkzeuge():
    ordner = os.environ.get("VEMDO_TESTWERKZEUGE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "vemdo", "testwerkzeuge")
    vnu = os.path.join(ordner, "node_modules", "vnu-jar", "build", "dist", "vnu.jar")
    axe = os.path.join(ordner, "node_modules", "axe-core", "axe.min.js")
    return vnu, axe


def tabelle(programm, *argumente):
    subprocess.run([programm, *argumente], check=True, stdout=subprocess.DEVNULL)


def link(geheimnis, runde, tisch, team):
    """The table's link as the desk makes it: HMAC-SHA-256 over round, table and team, 120 bits in base32."""
    mac = hmac.new(geheimnis.encode(), f"{runde}|{tisch}|{team}".encode(), hashlib.sha256).digest()[:15]
    return f"{runde}-{tisch}-{team}-" + base64.b32encode(mac).decode()


def holen(url):
    try:
        with urllib.request.urlopen(url, timeout=10) as r:
            return r.status, r.headers.get("Content-Type", ""), r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers.get("Content-Type", ""), e.read()


def browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    o = Options()
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=390,844", "--disable-dev-shm-usage",
              "--force-device-scale-factor=1", "--allow-file-access-from-files"):
        o.add_argument(a)
    o.binary_location = "/usr/bin/chromium"
    b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
    # A phone's viewport: the window alone cannot be narrower than the browser's own minimum.
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": TELEFON, "height": 740, "deviceScaleFactor": 1, "mobile": True})
    b.set_page_load_timeout(30)
    return b


class Seiten:
    """The tournament, its server and its files; seiten: (name, address a browser opens, local copy of the HTML)."""

    def __init__(self, programm, ordner):
        self.programm, self.ordner = programm, ordner
        self.seiten = []
        self.server = None

    def anlegen(self):
        p, o = self.programm, self.ordner
        datei = os.path.join(o, "abend.vdt")
        namen = os.path.join(o, "namen.txt")
        open(namen, "w", encoding="utf-8").write("\n".join(NAMEN) + "\n")
        assert all(len(n) == 60 for n in NAMEN), [len(n) for n in NAMEN]
        tabelle(p, "--turnier", datei, "--neu", "--namen", namen, "--titel",
                "Herbstturnier der Freunde des gepflegten Kartenspiels")
        # Round 1 complete, so that the standings have their numbers; round 2 with one table still open,
        # so that its report page has the form.
        tische = len(NAMEN) // 4
        ergebnisse = os.path.join(o, "ergebnisse.txt")
        for runde, bis in ((1, tische), (2, tische - 1)):
            tabelle(p, "--turnier", datei, "--naechste-runde")
            open(ergebnisse, "w").write("".join("%d %d %d %d\n" % (runde, t, 1000 + 10 * t, 200 - 10 * t) for t in range(1, bis + 1)))
            tabelle(p, "--turnier", datei, "--ergebnisse", ergebnisse)
        # The evening's and the season's standings as the club puts them on its website.
        tabelle(p, "--turnier", datei, "--rangliste", "-o", os.path.join(o, "rangliste.html"))
        serie = os.path.join(o, "serie.vds")
        abende = []
        for i in range(1, 7):  # a season's half year of evenings, each a column
            abende += ["--abend", os.path.join(o, "abend_%d.vdt" % i)]
            shutil.copy(datei, abende[-1])
        tabelle(p, "--serie", serie, "--neu", *abende)
        tabelle(p, "--serie", serie, "--rangliste", "-o", os.path.join(o, "serie.html"))
        webseite = os.path.join(o, "webseite")
        tabelle(p, "--turnier", datei, "--webseite", webseite)
        for name, datei_name in (("Rangliste als HTML", "rangliste.html"), ("Serienrangliste als HTML", "serie.html")):
            self.seiten.append((name, "file://" + os.path.join(o, datei_name), os.path.join(o, datei_name)))
        for f in sorted(os.listdir(webseite)):
            if f.endswith(".html") and (not f.startswith("spieler_") or f in ("spieler_1.html", "spieler_%d.html" % len(NAMEN))):
                self.seiten.append(("Webseite " + f, "file://" + os.path.join(webseite, f), os.path.join(webseite, f)))

        self.server = subprocess.Popen([p, "--turnier", datei, "--netz", "127.0.0.1:0", "--tischmeldung"],
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        basis = self.server.stdout.readline().strip()
        assert basis.startswith("http://127.0.0.1:"), basis
        geheimnis = json.load(open(datei, encoding="utf-8"))["tischmeldung"]["geheimnis"]
        adressen = ["", "runde", "platzliste", "rangliste", "spieler/1", "spieler/%d" % len(NAMEN), "suche?q=Wolfgang",
                    "suche?q=niemand", "tisch/1-1-A-UNBEKANNT"]
        adressen += ["tisch/" + link(geheimnis, 2, t, "AB"[t % 2]) for t in range(1, tische + 1)]
        adressen.append("tisch/" + link(geheimnis, 1, 1, "A"))  # a finished round's
        for a in adressen:
            status, typ, inhalt = holen(basis + a)
            assert typ.startswith("text/html"), (a, status, typ)
            kopie = os.path.join(o, "server_%d.html" % len(self.seiten))
            open(kopie, "wb").write(inhalt)
            self.seiten.append(("/" + a, basis + a, kopie))
        self.basis = basis
        # The style sheets too, for the checker; the icon browsers ask for by themselves.
        self.stile = [os.path.join(webseite, "seite.css")]
        for a in ("res/seite.css", "tisch/stil.css"):
            status, typ, inhalt = holen(basis + a)
            assert status == 200 and typ.startswith("text/css"), (a, status, typ)
            self.stile.append(os.path.join(o, a.replace("/", "_")))
            open(self.stile[-1], "wb").write(inhalt)
        status, typ, self.favicon = holen(basis + "favicon.ico")
        assert status == 200 and typ == "image/x-icon", (status, typ)

    def beenden(self):
        if self.server:
            self.server.terminate()
            self.server.wait(timeout=15)


def breite(seiten):
    b = browser()
    zu_breit = []
    try:
        for i, (name, url, _) in enumerate(seiten.seiten):
            b.get(url)
            w = b.execute_script("return document.documentElement.scrollWidth")
            if os.environ.get("VEMDO_BILDER"):
                b.save_screenshot(os.path.join(os.environ["VEMDO_BILDER"], "breite_%02d.png" % i))
            print("%4d px  %s" % (w, name))
            if w > TELEFON:
                zu_breit.append("%s: %d px" % (name, w))
    finally:
        b.quit()
    assert not zu_breit, "breiter als %d px: %s" % (TELEFON, "; ".join(zu_breit))


def gueltig(seiten, vnu, axe):
    fehler = []
    # An ICO of one PNG image, as the webseite folder has it too.
    ico = seiten.favicon
    if not (ico[:6] == b"\0\0\1\0\1\0" and ico[22:30] == b"\x89PNG\r\n\x1a\n"):
        fehler.append("favicon.ico ist kein Symbol mit einem PNG: %r" % ico[:32])
    # A page each checker must fault, so that a checker that sees nothing cannot pass.
    probe = os.path.join(seiten.ordner, "probe.html")
    open(probe, "w").write('<!DOCTYPE html><html><head><meta charset="utf-8"><title>x</title></head>\n'
                           '<script src="x.js"></script></head><body><img src="x.png"></body></html>\n')
    lauf = subprocess.run(["java", "-jar", vnu, "--format", "json", "--also-check-css", probe] + [k for _, _, k in seiten.seiten] +
                          seiten.stile, capture_output=True, text=True)
    name_von = {k: n for n, _, k in seiten.seiten}
    name_von.update({k: os.path.basename(k) for k in seiten.stile})
    meldungen = json.loads(lauf.stderr or lauf.stdout or '{"messages": []}')["messages"]
    fehlerzahl = {n: 0 for n in name_von.values()}
    for m in meldungen:
        if m.get("type") in ("error", "non-document-error"):
            datei = m.get("url", "").removeprefix("file:")
            n = name_von.get(datei, datei)
            fehlerzahl[n] = fehlerzahl.get(n, 0) + 1
            if datei == probe:
                continue
            fehler.append("Nu Html Checker, %s: %s (Zeile %s)" % (n, m.get("message"), m.get("lastLine")))

    if not fehlerzahl.get(probe):
        fehler.append("der Nu Html Checker findet in einer fehlerhaften Seite nichts: %s" % lauf.stderr[:500])
    quelle = open(axe, encoding="utf-8").read()
    b = browser()
    try:
        for name, url, _ in [("Probe", "file://" + probe, probe)] + seiten.seiten:
            b.get(url)
            b.execute_script(quelle)
            verstoesse = b.execute_async_script(
                "var fertig = arguments[arguments.length - 1];"
                "axe.run(document).then(function (r) { fertig(r.violations.map(function (v) {"
                "  return v.id + ' (' + v.nodes.length + '): ' + v.help; })); },"
                "function (e) { fertig(['axe: ' + e]); });")
            if name == "Probe":
                if not verstoesse:
                    fehler.append("axe findet in einer fehlerhaften Seite nichts")
                continue
            print("%-40s Nu Html Checker %d Fehler, axe %d Verstöße" % (name, fehlerzahl.get(name, 0), len(verstoesse)))
            fehler += ["axe, %s: %s" % (name, v) for v in verstoesse]
    finally:
        b.quit()
    for k in seiten.stile:
        print("%-40s Nu Html Checker %d Fehler" % (name_von[k], fehlerzahl[name_von[k]]))
    assert not fehler, "\n".join(fehler)


def main():
    programm = os.path.abspath(sys.argv[1])
    art = sys.argv[2]
    vnu, axe = werkzeuge()
    if art == "gueltig" and not (os.path.exists(vnu) and os.path.exists(axe)):
        print("übersprungen: Nu Html Checker oder axe fehlt (%s, %s); ./vemdo test installiert beide" % (vnu, axe))
        sys.exit(UEBERSPRUNGEN)
    with tempfile.TemporaryDirectory(prefix="vemdo_seiten_") as ordner:
        s = Seiten(programm, ordner)
        try:
            s.anlegen()
            if art == "breite":
                breite(s)
            else:
                gueltig(s, vnu, axe)
        finally:
            s.beenden()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
