# SPDX-License-Identifier: GPL-3.0-or-later
"""The phone pages in a real browser at a phone's size: headless Chromium through Selenium.

Serves a tournament file with `vemdo-tabelle --netz 127.0.0.1:0`, searches a name with an
umlaut and finds the player's table as the file has it, then enters the round's results with a
command-line step on the file and waits for the open standings page to show them by itself,
and starts the round clock in the file and sees the page count it down.
Optionally writes screenshots of the start page, a player's page and the standings.

    /usr/bin/python3 telefon_im_browser.py VEMDO_TABELLE [BILDER_ORDNER]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

NAMEN = ["Jürgen Müller", "Anna Schmidt", "Bernd Weiß", "Özlem Yılmaz", "Clara Becker", "Dieter Hoffmann",
         "Eva Schäfer", "Frank Koch", "Gisela Richter", "Hans Klein", "Ingrid Wolf", "Jan Neumann", "Karl Groß"]
WARTEN = 40  # seconds: a change of the file, the server's reload and the page's 10 s poll


def tabelle(programm, *argumente):
    subprocess.run([programm, *argumente], check=True, stdout=subprocess.DEVNULL)


def browser():
    o = Options()
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=390,844", "--disable-dev-shm-usage",
              "--force-device-scale-factor=1"):
        o.add_argument(a)
    b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
    # A phone's viewport: the window alone cannot be narrower than the browser's own minimum.
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
    return b


def tisch_in_datei(pfad, name):
    d = json.load(open(pfad, encoding="utf-8"))
    nr = next(s["nr"] for s in d["spieler"] if s["name"] == name)
    runde = d["runden"][d["gezogene_runden"] - 1]
    for t, tisch in enumerate(runde["tische"], 1):
        if nr in tisch["sitze"]:
            return "Tisch %d" % t
    return "Freilos"


def uhr_starten(pfad, sekunden):
    d = json.load(open(pfad, encoding="utf-8"))
    d["rundenuhr"] = {"dauer": 3600, "zustand": "laeuft", "ende": int(time.time()) + sekunden, "rest": 0}
    neu = pfad + ".neu"
    with open(neu, "w", encoding="utf-8") as f:
        json.dump(d, f, ensure_ascii=False, indent=1)
    os.replace(neu, pfad)


def ersetzt(e):
    """Gone with its page: Chrome says so in two ways while a page reloads itself."""
    return isinstance(e, StaleElementReferenceException) or "does not belong to the document" in str(e)


def bis(b, bedingung):
    """Waits for bedingung on a page that may reload itself meanwhile."""
    def gilt(d):
        try:
            return bedingung(d)
        except WebDriverException as e:
            if ersetzt(e):
                return False
            raise
    return WebDriverWait(b, WARTEN, poll_frequency=0.5).until(gilt)


def uhrtext(b):
    """The clock's text, read again when the page replaced itself while it was read."""
    return bis(b, lambda d: d.find_element(By.ID, "uhr").text or None)


def main():
    programm = os.path.abspath(sys.argv[1])
    bilder = sys.argv[2] if len(sys.argv) > 2 else None
    ordner = tempfile.mkdtemp(prefix="vemdo_browser_")
    datei = os.path.join(ordner, "abend.vdt")
    namen = os.path.join(ordner, "namen.txt")
    open(namen, "w", encoding="utf-8").write("\n".join(NAMEN) + "\n")
    tabelle(programm, "--turnier", datei, "--neu", "--namen", namen, "--titel", "Herbstturnier im Vereinsheim")
    tabelle(programm, "--turnier", datei, "--naechste-runde")
    server = subprocess.Popen([programm, "--turnier", datei, "--netz", "127.0.0.1:0"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    b = None
    try:
        adresse = server.stdout.readline().strip()
        assert adresse.startswith("http://127.0.0.1:"), adresse
        b = browser()
        b.set_page_load_timeout(30)
        b.get(adresse)
        assert b.find_element(By.TAG_NAME, "h1").text == "Wo sitze ich?"
        # The start page's code, read off the screen as a phone's camera would, is the address.
        bild = os.path.join(bilder or ordner, "telefon_start.png")
        b.execute_script("document.querySelector('figure.qr').scrollIntoView()")
        b.save_screenshot(bild)
        gelesen = subprocess.run(["zbarimg", "--quiet", "--raw", bild], capture_output=True, text=True).stdout.strip()
        assert gelesen == adresse, (gelesen, adresse)
        b.execute_script("window.scrollTo(0, 0)")
        if bilder:
            b.save_screenshot(bild)
        feld = b.find_element(By.ID, "q")
        feld.send_keys("müller")
        feld.submit()
        bis(b, lambda d: "Jürgen Müller" in d.find_element(By.TAG_NAME, "main").text)
        erwartet = tisch_in_datei(datei, "Jürgen Müller")
        text = b.find_element(By.CSS_SELECTOR, ".treffer li").text
        assert "Runde 1: " + erwartet in text, (erwartet, text)
        print("Suche „müller“ findet:", text.replace("\n", " | "))
        b.find_element(By.LINK_TEXT, "Jürgen Müller").click()
        bis(b, lambda d: d.find_element(By.TAG_NAME, "h1").text == "Jürgen Müller")
        if bilder:
            b.save_screenshot(os.path.join(bilder, "telefon_spieler.png"))

        b.find_element(By.LINK_TEXT, "Rangliste").click()
        bis(b, lambda d: "Noch ist keine Runde ausgewertet" in d.find_element(By.TAG_NAME, "main").text)
        ergebnisse = os.path.join(ordner, "ergebnisse.txt")
        open(ergebnisse, "w").write("".join("1 %d %d %d\n" % (t, 60 + 10 * t, 40 - 10 * t) for t in range(1, len(NAMEN) // 4 + 1)))
        tabelle(programm, "--turnier", datei, "--ergebnisse", ergebnisse)
        start = time.monotonic()
        # The page reloads itself meanwhile: an element found before the reload is stale.
        bis(b, lambda d: "nach Runde 1" in d.find_element(By.TAG_NAME, "main").text)
        print("Rangliste von selbst erneuert nach %.1f s" % (time.monotonic() - start))
        if bilder:
            b.save_screenshot(os.path.join(bilder, "telefon_rangliste.png"))
        # The round clock, started by another program in the file: the page shows it and counts down.
        uhr_starten(datei, 25 * 60)
        bis(b, lambda d: d.find_element(By.ID, "uhr").is_displayed())
        erst = uhrtext(b)
        assert erst.startswith("Rundenuhr 2"), erst
        time.sleep(2.5)
        dann = uhrtext(b)
        assert dann != erst and dann.startswith("Rundenuhr 2"), (erst, dann)
        print("Rundenuhr zählt: %s, dann %s" % (erst, dann))
        # Nothing of the pages reached outside: every resource came from the server itself.
        for e in b.execute_script("return performance.getEntriesByType('resource').map(function(r){return r.name;})"):
            assert e.startswith(adresse), e
    finally:
        if b:
            b.quit()
        server.terminate()
        assert server.wait(timeout=15) == 0, server.stderr.read()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
