// SPDX-License-Identifier: GPL-3.0-or-later
// The window's phone pages: the dialog serves at the address chosen and shows it as text and as
// QR codes that a reader decodes; the address goes into the tournament file; a serving command
// line on the window's file reads it without the lock, which the window keeps, and follows the
// window's changes.
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"
#include "tests/unterlagen/pdf_lesen.h"
#include "netz/netz_hilfe.h"
#include "netz/netzziel.h"
#include "ui/pult/pult.h"
#include "ui/telefon/telefonfreigabe.h"

#include <QProcess>
#include <QTcpServer>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Round trip through the picture: the pixmap is saved as a PNG and the outside program zbarimg
// reads it back, so the tests compare what a phone's camera would see, not what the dialog meant
// to encode. A failed save is only noted and the run goes on.
std::string qr_lesen(const QPixmap& bild, const std::filesystem::path& png) {
    EXPECT_TRUE(bild.save(QString::fromStdString(png.string())));
    // With --raw the payload comes without a prefix naming the code type; -Sbinary keeps zbarimg
    // from guessing a character set, so the UTF-8 of an ü or ß comes back byte for byte. Its error
    // output is dropped, so an unreadable picture shows up as a failed comparison in the caller.
    std::string t = test::befehl("zbarimg --quiet --raw -Sbinary " + test::in_hochkommas(png) + " 2>/dev/null");
    while (!t.empty() && t.back() == '\n') t.pop_back();
    // The newline is zbarimg's line end, not part of the code, and would spoil an exact
    // comparison.
    return t;
}

// Each test starts with a tournament of eight players that is already a file and is opened through
// the window's own path. The tests can thus throw the window away and open the same file in a
// fresh one, or compare the window's state with what turnier_oeffnen reads from disk.
class Telefone : public Turnierfenster {
protected:
    // The base class goes first: it creates the window and sets dateiwahl, which is used below.
    // The file must exist before the window is told to open it.
    void SetUp() override {
        Turnierfenster::SetUp();
        Turniervorgaben v;
        v.seed = 4;
        ASSERT_EQ(turnier_speichern(*Turnierleitung::anlegen(8, v).turnier, pfad), Schreibergebnis::geschrieben);
        // The answer is laid down before oeffnen() asks for a file, so no real file dialog comes
        // up.
        dateiwahl->oeffnen = QString::fromStdString(pfad);
        steuerung().akte().oeffnen();
        ASSERT_NE(steuerung().turnier(), nullptr);
    }
    // The window goes without closing, as when it is killed; a new one comes up empty.
    void neues_fenster() {
        // After this the old nachfrage and dateiwahl pointers no longer belong to the window in
        // use. antworten_an gives the new window its own pair, and with it empty lists of
        // questions, which the tests below rely on when they count them.
        fenster_oeffnen();
        form->show();
        antworten_an(*fenster);
    }
    // The new window opens the file, answering a question with ja.
    void oeffnen(bool ja = true) {
        // Set before opening, because the question about an address that can't be served comes up
        // while the file is being opened or in the wait below.
        nachfrage->ja = ja;
        dateiwahl->oeffnen = QString::fromStdString(pfad);
        steuerung().akte().oeffnen();
        ASSERT_NE(steuerung().turnier(), nullptr);
        QTest::qWait(50);  // the pages are served again once the window shows the tournament
    }
    // The file on disk is all that the two windows are meant to have in common here, so what the
    // second one serves shows what the first one wrote.
    void neu_oeffnen() {
        neues_fenster();
        oeffnen();
    }
    // Away from 8080, which a test running beside this one may take.
    static quint16 testport() { return freier_port(QHostAddress::LocalHost, static_cast<quint16>(30000 + ::getpid() % 20000)); }
    // Has to stand before pfad: members are initialised in the order of declaration, and pfad is
    // built from temp.
    test::TempOrdner temp{"vemdo_telefone"};
    const std::string pfad = (temp.pfad / "Abend.vdt").string();
};

// Each pass shares the tournament with one report setting, drops the window and expects the next
// one to serve at the same address unasked. The last part ends the sharing by hand and expects the
// opposite.
TEST_F(Telefone, AReopenedSharedTournamentServesItselfAgainAtItsAddressWithItsReportSetting) {
    // The second pass begins in the window that the first one reopened, so there the server is
    // already running when it is given a new port.
    for (const bool meldungen : {true, false}) {
        SCOPED_TRACE(meldungen ? "with reports" : "without reports");
        const quint16 port = testport();
        // A false result means that serving has begun; the address is read from the running server
        // right after.
        ASSERT_FALSE(fenster->telefone().freigeben_auf({QHostAddress(QHostAddress::LocalHost), port}, meldungen));
        const QString adresse = fenster->telefone().server().adresse();
        ASSERT_EQ(adresse, QStringLiteral("http://127.0.0.1:%1/").arg(port));
        // Read from disk and not from the window: the sharing must reach the file at once, without
        // the user saving.
        EXPECT_EQ(turnier_oeffnen(pfad).turnier->netzfreigabe(), (Netzfreigabe{true, meldungen}));

        neu_oeffnen();
        Telefonfreigabe& t = fenster->telefone();
        ASSERT_TRUE(t.server().laeuft());
        EXPECT_EQ(t.server().adresse(), adresse) << "where the printed codes lead";
        EXPECT_EQ(t.tischmeldestelle().annehmen(), meldungen);
        EXPECT_EQ(t.dialog().port.value(), port);
        EXPECT_EQ(t.dialog().tischmeldung.isChecked(), meldungen);
        EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("wieder freigegeben: " + adresse.toStdString()));
        EXPECT_TRUE(nachfrage->bestaetigungen.empty()) << "nothing to ask";
        // Client and server live in this one process, so the request runs while the window's
        // events are handled; a plain blocking call here would wait for an answer that the window
        // gets no turn to give.
        const test::HttpAntwort a = test::waehrenddessen([port] { return test::anfrage_roh(port, test::get("/status")); });
        EXPECT_EQ(a.status, 200);
        // The box was just seen to hold this pass's value, so the opposite is a real change. In
        // the pass with reports the file goes from {true, true} to {true, false}; afterwards the
        // pass's own value is put back.
        t.dialog().tischmeldung.setChecked(!meldungen);
        EXPECT_EQ(turnier_oeffnen(pfad).turnier->netzfreigabe(), (Netzfreigabe{true, !meldungen})) << "a change while served is kept";
        t.dialog().tischmeldung.setChecked(meldungen);
    }
    // Ended by the user, a reopened tournament stays off, but the dialog offers its address again.
    const quint16 port = fenster->telefone().server().waechter().serverPort();
    // The button in the dialog is a switch: the server is running, so this click ends the sharing
    // instead of starting it. The port was read beforehand, to be compared with what the next
    // window offers.
    fenster->telefone().freigeben.trigger();
    fenster->telefone().dialog().freigeben.click();
    ASSERT_FALSE(fenster->telefone().server().laeuft());
    // The file now says not shared, which is what keeps the next window from serving unasked.
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->netzfreigabe(), (Netzfreigabe{false, false}));
    neu_oeffnen();
    EXPECT_FALSE(fenster->telefone().server().laeuft());
    fenster->telefone().freigeben.trigger();
    TelefonDialog& d = fenster->telefone().dialog();
    EXPECT_EQ(d.port.value(), port) << "not 8080";
    EXPECT_EQ(d.adresse.currentData().toString(), QStringLiteral("127.0.0.1"));
    d.close();
}

// Both obstacles, a port in use and an address the machine no longer has, are run with both
// answers to the question. None of the four may start a server or change the sharing noted in the
// file.
TEST_F(Telefone, ATakenPortOrAGoneAddressSaysSoAndOffersAnotherPortOrNone) {
    // Listens until the test ends, so the port stays taken for the first two cases. It must listen
    // before the table is built, which reads its port number.
    QTcpServer belegt;
    ASSERT_TRUE(belegt.listen(QHostAddress::LocalHost, testport()));
    // The address that is gone comes from a block reserved for documentation, so no ordinary
    // machine has it.
    const struct {
        const char* fall;
        std::string adresse;
        const char* grund;
        bool anderswo;  // the answer: another address or port
    } faelle[] = {
        {"port taken, none", "http://127.0.0.1:" + std::to_string(belegt.serverPort()) + "/", "kann 127.0.0.1", false},
        {"port taken, another", "http://127.0.0.1:" + std::to_string(belegt.serverPort()) + "/", "kann 127.0.0.1", true},
        {"address gone, none", "http://192.0.2.77:8080/", "hat die Adresse 192.0.2.77 nicht mehr", false},
        {"address gone, another", "http://192.0.2.77:8080/", "hat die Adresse 192.0.2.77 nicht mehr", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The new window comes first: the one from the case before, which had the file open, is
        // gone before the file is rewritten, and the count of questions starts at none.
        neues_fenster();
        // As another window left the file: served at that address, with reports.
        Turnierleitung tl = *turnier_oeffnen(pfad).turnier;
        // Sets the address and the sharing directly in the tournament, since this window could not
        // serve at such an address itself.
        ASSERT_TRUE(tl.netzfreigabe_setzen(f.adresse, {true, true}));
        ASSERT_EQ(turnier_speichern(tl, pfad), Schreibergebnis::geschrieben);
        // The case's answer is given to the question: ja for another address or port, nein for
        // none.
        oeffnen(f.anderswo);
        Telefonfreigabe& t = fenster->telefone();
        // Exactly one question for each case, as nachfrage is new with the window.
        ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u);
        EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr(f.grund));
        EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr(f.adresse)) << "the address the codes lead to";
        EXPECT_FALSE(t.server().laeuft());
        EXPECT_EQ(t.dialog().isVisible(), f.anderswo);
        if (f.anderswo) {
            // With the port taken, the address itself is still good and stays chosen; with the
            // address gone, the first one this machine has takes its place.
            const QString hier = f.adresse.starts_with("http://127.") ? QStringLiteral("127.0.0.1") : netzadressen().front().toString();
            EXPECT_EQ(t.dialog().adresse.currentData().toString(), hier) << "an address this machine has";
            EXPECT_NE(t.dialog().port.value(), belegt.serverPort());
            EXPECT_TRUE(t.dialog().tischmeldung.isChecked());
            t.dialog().close();
        } else {
            EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("Nicht für Telefone freigegeben"));
        }
        // Neither answer counts as ending the sharing. Only the user's click on the button does
        // that, as the test above shows.
        EXPECT_EQ(turnier_oeffnen(pfad).turnier->netzfreigabe(), (Netzfreigabe{true, true})) << "tried again next time";
    }
}

// One full round through the dialog: off, serving with both codes, a phone counted, off again.
// Texts, pictures, window and file are compared at each stage.
TEST_F(Telefone, TheDialogServesAtTheChosenAddressShowsItsCodesAndKeepsTheAddressInTheFile) {
    fenster->telefone().freigeben.trigger();
    TelefonDialog& d = fenster->telefone().dialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.statuszeile.text(), QStringLiteral("Aus: Telefone erreichen das Turnier nicht."));
    d.adresse.setCurrentIndex(d.adresse.count() - 1);  // loopback, always last
    EXPECT_EQ(d.adresse.currentData().toString(), QStringLiteral("127.0.0.1"));
    EXPECT_GE(d.port.value(), standard_port);
    // Away from 8080, which a test running beside this one may take.
    d.port.setValue(freier_port(QHostAddress::LocalHost, static_cast<quint16>(30000 + ::getpid() % 20000)));
    // In the text of a WLAN code, semicolon and colon are separators, so they need a backslash
    // when they occur in a name or password: Saal;1 becomes Saal\;1 and grün:weiß becomes
    // grün\:weiß. The umlaut and the ß also show that the text survives as UTF-8.
    d.wlan_name.setText(QStringLiteral("Saal;1"));
    d.wlan_passwort.setText(QStringLiteral("grün:weiß"));
    d.freigeben.click();
    Netzserver& server = fenster->telefone().server();
    ASSERT_TRUE(server.laeuft());
    const QString adresse = server.adresse();
    EXPECT_EQ(adresse, QStringLiteral("http://127.0.0.1:%1/").arg(d.port.value()));
    EXPECT_EQ(d.adresstext.text(), adresse);
    EXPECT_EQ(qr_lesen(d.adress_code.pixmap(), temp.pfad / "adresse.png"), adresse.toStdString());
    EXPECT_EQ(qr_lesen(d.wlan_code.pixmap(), temp.pfad / "wlan.png"), "WIFI:T:WPA;S:Saal\\;1;P:grün\\:weiß;;");
    EXPECT_EQ(d.wlan_unterschrift.text(), QStringLiteral("WLAN „Saal;1“"));
    EXPECT_EQ(d.statuszeile.text(), QStringLiteral("0 Telefone in der letzten Minute"));
    // First the tournament in the window's memory, then the file, which must have the address
    // without a save by the user.
    EXPECT_EQ(tl().netzadresse(), adresse.toStdString());
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->netzadresse(), adresse.toStdString());
    // The window's tournament on the pages, and a phone counted.
    const int port = server.waechter().serverPort();
    const test::HttpAntwort a = test::waehrenddessen([port] { return test::anfrage_roh(port, test::get("/platzliste")); });
    EXPECT_EQ(a.status, 200);
    EXPECT_THAT(a.rumpf, HasSubstr("Noch ist keine Runde ausgelost"));
    d.adresse.setFocus();
    // At the status line's next look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.statuszeile.text() == QStringLiteral("1 Telefon in der letzten Minute"); }, 5000))
        << d.statuszeile.text().toStdString();
    EXPECT_EQ(fenster->pult().telefonzeile().text(), QStringLiteral("1 Telefon in der letzten Minute")) << "the desk's status line";
    // Only when VEMDO_BILDER names a folder is a picture of the dialog left there; nothing is
    // checked with it.
    if (const QByteArray bilder = qgetenv("VEMDO_BILDER"); !bilder.isEmpty()) d.grab().save(QString::fromLocal8Bit(bilder) + "/telefon_dialog.png");
    d.freigeben.click();
    EXPECT_FALSE(server.laeuft());
    EXPECT_EQ(d.adresstext.text(), QStringLiteral("Noch nicht freigegeben"));
    // The desk refreshes its line in its own time, so the test waits up to five seconds for it to
    // empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->pult().telefonzeile().text().isEmpty(); }, 5000))
        << "nothing served, nothing counted";
    d.close();
}

TEST_F(Telefone, SavedAsAWebsiteTheFolderHoldsEveryPageWithRelativeLinks) {
    // Without a drawn round there would be no runde_1.html to look for.
    steuerung().naechste_runde();
    const auto ordner = temp.pfad / "webseite";
    // Takes the place of the folder dialog. It holds ordner by reference, which is fine as the
    // export is triggered within this test.
    fenster->telefone().ordnerwahl = [&ordner] { return QString::fromStdString(ordner.string()); };
    fenster->telefone().als_webseite.trigger();
    // Besides the fixed pages, the first and the last of the eight players stand for the players'
    // pages.
    for (const char* datei : {"index.html", "runde.html", "runde_1.html", "platzliste.html", "rangliste.html", "seite.css", "spieler_1.html", "spieler_8.html"})
        EXPECT_TRUE(std::filesystem::exists(ordner / datei)) << datei;
    const std::string start = test::datei_lesen(ordner / "index.html");
    EXPECT_THAT(start, HasSubstr("href=\"runde_1.html\""));
    EXPECT_THAT(start, HasSubstr("href=\"seite.css\""));
    EXPECT_THAT(start, testing::Not(HasSubstr("href=\"/")));     // nothing points at a server
    EXPECT_THAT(start, testing::Not(HasSubstr("<script")));       // a file does not poll
    EXPECT_THAT(test::datei_lesen(ordner / "runde_1.html"), HasSubstr("href=\"spieler_1.html\""));
    EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("Webseite gespeichert"));
}

// Two programs work on one file: the window holds the lock and writes, the command line only reads
// and serves. A second command line that wants to write must fail.
TEST_F(Telefone, AServingCommandLineReadsTheWindowsFileWithoutItsLockAndFollowsItsChanges) {
    QProcess netz;
    // With port 0 the system picks a free one, so the real port is known only from the line the
    // program prints.
    netz.start(QStringLiteral(VEMDO_TABELLE), {"--turnier", QString::fromStdString(pfad), "--netz", "127.0.0.1:0"});
    ASSERT_TRUE(netz.waitForStarted());
    ASSERT_TRUE(netz.waitForReadyRead(20000)) << netz.readAllStandardError().toStdString();
    const std::string adresse = netz.readLine().trimmed().toStdString();
    ASSERT_THAT(adresse, StartsWith("http://127.0.0.1:"));
    const int port = std::stoi(adresse.substr(17));
    // Each call is a new request, so the wait below sees the state at that moment.
    const auto status = [port] { return test::waehrenddessen([port] { return test::anfrage_roh(port, test::get("/status")).rumpf; }); };
    EXPECT_THAT(status(), HasSubstr("\"runde\": 0"));

    // The window keeps its lock: a step from the command line is refused and changes nothing.
    const std::string vorher = test::datei_lesen(pfad);
    QProcess schritt;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("VEMDO_SPERRFRIST"), QStringLiteral("1"));  // a second's wait for the lock, not ten
    schritt.setProcessEnvironment(umgebung);
    schritt.start(QStringLiteral(VEMDO_TABELLE), {"--turnier", QString::fromStdString(pfad), "--naechste-runde"});
    ASSERT_TRUE(schritt.waitForFinished(20000));
    EXPECT_EQ(schritt.exitCode(), 2);
    // Compared byte for byte, so even a rewrite with other contents of equal meaning would show.
    EXPECT_EQ(test::datei_lesen(pfad), vorher);

    steuerung().naechste_runde();
    ASSERT_EQ(tl().gezogene_runden(), 1);
    // The serving process notices the new file in its own time; it is asked again until it reports
    // round 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status().find("\"runde\": 1") != std::string::npos; }, 20000)) << "within 20 s";
    netz.terminate();
    ASSERT_TRUE(netz.waitForFinished(15000));
    // On Unix terminate() sends SIGTERM. A program that didn't handle it would be reported as
    // CrashExit, so a normal exit with 0 shows that it shut itself down.
    EXPECT_EQ(netz.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(netz.exitCode(), 0);
}

}  // namespace
}  // namespace vemdo

namespace vemdo {
namespace {

// Serving, with both codes shown, the dialog fits a laptop's screen of 768 pixels with its frame.
TEST_F(Telefone, TheServingDialogWithBothCodesFitsA768PixelScreen) {
    Telefonfreigabe& t = fenster->telefone();
    t.freigeben.trigger();
    TelefonDialog& d = t.dialog();
    QString grund;
    // Port 0 again leaves the choice to the system; on failure grund holds the text to show.
    ASSERT_TRUE(d.starten_auf(QHostAddress::LocalHost, 0, grund)) << grund.toStdString();
    d.wlan_name.setText(QStringLiteral("Vereinsheim Gast"));
    d.wlan_passwort.setText(QStringLiteral("kreuz-bube-2027"));
    // Lets pending redraws and layout changes happen, so that the heights below are measured with
    // the codes in place.
    QCoreApplication::processEvents();
    constexpr int bildschirm = 768, rahmen_und_leiste = 80;  // a title bar and a desktop's panel
    // Also in a desktop's larger type.
    for (const int punkte : {0, 12}) {
        SCOPED_TRACE(punkte);
        if (punkte > 0) {
            // The font is copied, changed and set again. At 0 this is skipped and the dialog keeps
            // the type it came with.
            QFont f = d.font();
            f.setPointSize(punkte);
            d.setFont(f);
        }
        // The limit is 768 - 80 = 688 pixels.
        EXPECT_LE(d.sizeHint().height(), bildschirm - rahmen_und_leiste);
    }
    // Measured after the loop, so still at 12 points. A larger minimum could not be shrunk to the
    // screen even by hand.
    EXPECT_LE(d.minimumSizeHint().height(), bildschirm - rahmen_und_leiste);
    // Missing codes would make the dialog lower, and the limits above would hold without meaning
    // anything.
    EXPECT_FALSE(d.adress_code.pixmap().isNull());
    EXPECT_FALSE(d.wlan_code.pixmap().isNull());
    t.server().anhalten();
    d.close();
}

}  // namespace
}  // namespace vemdo
