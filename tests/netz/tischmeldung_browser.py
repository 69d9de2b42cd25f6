#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tables' report pages in a real browser at a phone's size (390 x 844), against the serving
command line on 127.0.0.1: Team A reports and Team B confirms, the standings page then shows the
points by itself; a conflict and its correction; open pages follow their table by themselves,
keeping digits typed but not sent; a finished round's link only shows.

tischmeldung_browser.py PROGRAMM [BILDORDNER]  (with a folder: the phones' screenshots go there)
"""
import base64
import hashlib
import hmac
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import NoSuchElementException, StaleElementReferenceException, WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PROGRAMM = sys.argv[1]
BILDER = sys.argv[2] if len(sys.argv) > 2 else None
WARTEN = 40  # seconds for what the pages show by themselves


def link(geheimnis, runde, tisch, team):
    """The link as the desk makes it: HMAC-SHA-256 over round, table and team, 120 bits in base32."""
    mac = hmac.new(geheimnis.encode(), f"{runde}|{tisch}|{team}".encode(), hashlib.sha256).digest()[:15]
    return f"{runde}-{tisch}-{team}-" + base64.b32encode(mac).decode()


def post(url, a, b):
    daten = urllib.parse.urlencode({"a": a, "b": b}).encode()
    try:
        with urllib.request.urlopen(urllib.request.Request(url, data=daten), timeout=10) as r:
            return r.status, r.read().decode()
    except urllib.error.HTTPError as e:
        return e.code, e.read().decode()


def browser():
    o = Options()
    for a in ("--headless=new", "--no-sandbox", "--window-size=390,844", "--disable-gpu", "--no-first-run"):
        o.add_argument(a)
    o.binary_location = "/usr/bin/chromium"
    b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
    # A phone's viewport: the window alone cannot be narrower than the browser's own minimum.
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
    return b


def warten_auf(driver, text, wie_lange=WARTEN):
    ende = time.time() + wie_lange
    while time.time() < ende:
        try:
            if text in driver.find_element(By.TAG_NAME, "body").text:
                return
        except (StaleElementReferenceException, NoSuchElementException):
            pass  # the page reloaded itself between finding and reading, or is between its documents
        time.sleep(0.3)
    raise AssertionError(f"„{text}“ erscheint nicht: {driver.find_element(By.TAG_NAME, 'body').text!r}")


def ersetzt(e):
    return isinstance(e, StaleElementReferenceException) or "does not belong to the document" in str(e)


def ohne_neuladen(schritt, versuche=5):
    """An untouched page may reload itself at any moment; a step it cut short is done again."""
    for versuch in range(versuche):
        try:
            return schritt()
        except WebDriverException as e:
            if not ersetzt(e) or versuch == versuche - 1:
                raise
            time.sleep(0.3)


def melden(driver, url, a, b):
    def schritt():
        driver.get(url)
        alt = driver.find_element(By.TAG_NAME, "html")
        knopf = driver.find_element(By.CSS_SELECTOR, "form button")  # of the page that gets the digits
        fuellen(driver, a, b)
        knopf.click()
        return alt
    antwort_abwarten(driver, ohne_neuladen(schritt))


def veraltet(element):
    """Gone with its page; Chrome says so in a second way while the new page replaces it."""
    try:
        element.is_enabled()
        return False
    except WebDriverException as e:
        if ersetzt(e):
            return True
        raise


def absenden(driver, knopf):
    """Clicks and waits for the answer's page: until then the old page would still be read."""
    alt = driver.find_element(By.TAG_NAME, "html")
    knopf.click()
    antwort_abwarten(driver, alt)


def antwort_abwarten(driver, alt):
    WebDriverWait(driver, WARTEN).until(lambda d: veraltet(alt))
    WebDriverWait(driver, WARTEN).until(lambda d: d.find_elements(By.ID, "stand"))


def bild(driver, name):
    if BILDER:
        driver.save_screenshot(os.path.join(BILDER, name))


def stand(driver):
    return driver.find_element(By.ID, "stand").text


def feld(driver, name):
    return driver.find_element(By.NAME, name).get_attribute("value")


def fuellen(driver, a, b):
    for name, wert in (("a", a), ("b", b)):
        f = driver.find_element(By.NAME, name)
        f.clear()
        f.send_keys(str(wert))


def tippen(driver, a, b):
    """Types both sums without sending them."""
    ohne_neuladen(lambda: fuellen(driver, a, b))


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


def main():
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "abend.vdt")
        for args in (["--neu", "--spieler", "16", "--seed", "3", "--titel", "Herbstturnier"], ["--naechste-runde"]):
            subprocess.run([PROGRAMM, "--turnier", datei] + args, check=True, stdout=subprocess.DEVNULL)
        server = subprocess.Popen([PROGRAMM, "--turnier", datei, "--netz", "127.0.0.1:0", "--tischmeldung"],
                                  stdout=subprocess.PIPE, text=True)
        telefon = rangliste = None
        try:
            basis = server.stdout.readline().strip()
            pruefen(basis.startswith("http://127.0.0.1:"), f"keine Adresse: {basis!r}")
            turnier = json.load(open(datei, encoding="utf-8"))
            geheimnis = turnier["tischmeldung"]["geheimnis"]
            namen = {s["nr"]: s["name"] for s in turnier["spieler"]}
            sitze = [t["sitze"] for t in turnier["runden"][0]["tische"]]
            url = lambda t, team: basis + "tisch/" + link(geheimnis, 1, t, team)

            # Table 2 reported by plain requests, so that table 1 completes the round.
            pruefen(post(url(2, "A"), 50, 50)[0] == 200, "Tisch 2, Team A")
            pruefen(post(url(2, "B"), 50, 50)[0] == 200, "Tisch 2, Team B")

            telefon, rangliste = browser(), browser()
            # Open pages follow their table by themselves (table 4): Team B's page, open and
            # untouched, shows Team A's report; Team A's page then shows the conflict.
            zweites = browser()
            try:
                zweites.get(url(4, "B"))
                pruefen(stand(zweites) == "offen", stand(zweites))
                melden(telefon, url(4, "A"), 60, 40)
                warten_auf(zweites, "Team A meldet 60 : 40")
                pruefen(stand(zweites) == "gemeldet, wartet auf Team B", stand(zweites))
                pruefen(feld(zweites, "a") == "60", "Team Bs Seite ist zum Bestätigen vorausgefüllt")
                melden(zweites, url(4, "B"), 50, 50)
                warten_auf(telefon, "Team B meldet 50 : 50")
                pruefen(stand(telefon) == "Widerspruch", stand(telefon))
                # Digits typed but not sent stay while the state changes under them.
                tippen(telefon, 40, 60)
                pruefen(post(url(4, "B"), 60, 40)[0] == 200, "Team B berichtigt")
                warten_auf(telefon, "gespeichert")
                pruefen(stand(telefon) == "gespeichert", stand(telefon))
                pruefen((feld(telefon, "a"), feld(telefon, "b")) == ("40", "60"), "die getippten Ziffern bleiben")
                warten_auf(zweites, "Ergebnis: 60 : 40")
            finally:
                zweites.quit()
            # A conflict and its correction at table 3.
            melden(telefon, url(3, "A"), 100, 0)
            pruefen(stand(telefon) == "gemeldet, wartet auf Team B", stand(telefon))
            melden(telefon, url(3, "B"), 0, 100)
            pruefen(stand(telefon) == "Widerspruch", stand(telefon))
            telefon.get(url(3, "A"))
            pruefen(stand(telefon) == "Widerspruch", "Team A sieht den Widerspruch")
            pruefen("Team B meldet 0 : 100" in telefon.page_source, "Team A sieht Team Bs Zahlen")
            bild(telefon, "tischmeldung_widerspruch.png")
            melden(telefon, url(3, "A"), 0, 100)
            pruefen(stand(telefon) == "gespeichert", stand(telefon))

            # Team A reports, Team B confirms; the standings page follows by itself.
            rangliste.get(basis + "rangliste")
            warten_auf(rangliste, "Noch ist keine Runde ausgewertet")
            melden(telefon, url(1, "A"), 60, 40)
            pruefen(stand(telefon) == "gemeldet, wartet auf Team B", stand(telefon))
            pruefen(namen[sitze[0][0]] in telefon.page_source, "die Namen des Tisches")
            bild(telefon, "tischmeldung_team_a.png")
            telefon.get(url(1, "B"))
            pruefen("Team A meldet 60 : 40" in telefon.page_source, "Team B sieht Team As Zahlen")
            knopf = telefon.find_element(By.CSS_SELECTOR, "form button")
            pruefen(knopf.text == "Bestätigen", knopf.text)
            pruefen(telefon.find_element(By.NAME, "a").get_attribute("value") == "60", "vorausgefüllt")
            # Other digits are no confirmation: the button says so, and again once they match.
            for a, b, text in ((50, 50, "Meine Zahlen melden"), (60, 40, "Bestätigen")):
                tippen(telefon, a, b)
                knopf = telefon.find_element(By.CSS_SELECTOR, "form button")
                pruefen(knopf.text == text, f"{a} : {b} getippt, der Knopf sagt {knopf.text!r}")
            bild(telefon, "tischmeldung_team_b.png")
            absenden(telefon, knopf)
            pruefen(stand(telefon) == "gespeichert", stand(telefon))
            warten_auf(rangliste, "nach Runde 1")
            zeile = [z.text for z in rangliste.find_elements(By.CSS_SELECTOR, "tbody tr") if namen[sitze[0][0]] in z.text]
            pruefen(zeile and zeile[0].split()[-1] == "60", f"die Spielpunkte von Tisch 1: {zeile}")

            # The next round drawn: the finished round's links only show.
            subprocess.run([PROGRAMM, "--turnier", datei, "--naechste-runde"], check=True, stdout=subprocess.DEVNULL)
            ende = time.time() + WARTEN
            while "Runde abgeschlossen" not in urllib.request.urlopen(url(1, "B"), timeout=10).read().decode():
                pruefen(time.time() < ende, "der Server folgt der neuen Runde nicht")
                time.sleep(0.3)
            telefon.get(url(1, "B"))
            warten_auf(telefon, "Runde abgeschlossen", 1)
            pruefen(not telefon.find_elements(By.TAG_NAME, "form"), "kein Formular mehr")
            pruefen(post(url(1, "B"), 70, 30)[0] == 409, "eine Meldung der abgeschlossenen Runde")
            print("Tischmeldung im Browser: 1 passed, 0 failed")
        finally:
            for d in (telefon, rangliste):
                if d:
                    d.quit()
            server.terminate()
            server.wait(timeout=10)


if __name__ == "__main__":
    main()
