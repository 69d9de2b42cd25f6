// SPDX-License-Identifier: GPL-3.0-or-later
// One rule of "the same name" everywhere: the late entry, the members list, the season, the
// desk's search and the withdraw dialog, the phones' search and the alphabetical lists all fold
// a name alike, so that none of them sees one person where another sees two.
#include "leitung/namen/mitglieder.h"
#include "leitung/serie/serienwertung.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "netz/seiten.h"
#include "tests/ui/turnierfenster.h"
#include "text/faltung.h"
#include "ui/dialoge/abmelden_dialog.h"
#include "ui/dialoge/anwesenheit_dialog.h"
#include "ui/pult/pult.h"
#include "ui/pult/pult_rangliste.h"
#include "ui/pult/pult_runde.h"

namespace vemdo {
namespace {

constexpr int nr = 3;
const std::string verein = "SC Nord";

struct Fall {
    const char* im_turnier;  // as the roster, the members list and evening 1 spell him
    const char* getippt;     // as the late entry, evening 2 and every search spell him
    bool gleich;             // the same person, and every search finds him
    bool gleich_sortiert;    // beside each other in every alphabetical list
};

const Fall faelle[] = {
    {"Hans Müller", "HANS MÜLLER", true, true},
    {"Hans Müller", "Hans Mueller", true, false},  // the phone book files ü under u, ue under u-e
    {"Hans Mueller", "Hans Müller", true, false},
    {"Anna Weiß", "Anna Weiss", true, true},
    {"José Díaz", "Jose Diaz", true, true},
    {"José Díaz", "Jose\u0301 Di\u0301az", true, true},  // the accents as marks of their own
    {"Hans Müller", "Hans  Müller", true, true},
    {"Hans Müller", "Hans Möller", false, false},
};

Turnierleitung turnier_mit(const std::string& name) {
    Neuanlage n = Turnierleitung::anlegen(12, Turniervorgaben{});
    EXPECT_TRUE(n.turnier);
    Turnierleitung tl = *n.turnier;
    EXPECT_TRUE(tl.spieler_aendern(nr, name, verein));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    return tl;
}

Abend abend(const std::string& datei, const std::string& name) { return {datei, std::nullopt, {{1, name, verein, {}, 1, 1, 2, 100}}}; }

std::string ohne_namen(const std::string& schluessel) { return schluessel.substr(0, schluessel.rfind('\x01')); }

TEST(EineNamensregel, EveryUserSeesTheSamePersonAlike) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.im_turnier) + " / " + f.getippt);
        const Turnierleitung tl = turnier_mit(f.im_turnier);
        const QString getippt = QString::fromUtf8(f.getippt);

        EXPECT_EQ(!tl.nachmelden_pruefen(f.getippt, verein).ok(), f.gleich) << "late entry";
        EXPECT_EQ(mitglied_finden({{"", f.im_turnier, verein, true}}, f.getippt, verein).has_value(), f.gleich) << "members list";
        const Serienstand serie = serie_werten(Seriendaten{}, {abend("1.vdt", f.im_turnier), abend("2.vdt", f.getippt)});
        EXPECT_EQ(serie.zeilen.size() == 1, f.gleich) << "season";

        Ranglistenmodell rangliste;
        rangliste.setzen(turnier_rangliste(tl));
        bool am_pult = false;
        for (int z = 0; z < rangliste.rowCount(); ++z)
            if (rangliste.stand().zeilen[static_cast<std::size_t>(z)].nr == nr) am_pult = rangliste.passt(z, getippt);
        EXPECT_EQ(am_pult, f.gleich) << "desk's standings";
        Rundenmodell runde;
        runde.setzen(tl, 1);
        int tische = 0;
        for (int z = 0; z < runde.rowCount(); ++z) tische += runde.passt(z, getippt) ? 1 : 0;
        EXPECT_EQ(tische, f.gleich ? 1 : 0) << "desk's round";
        AbmeldenDialog abmelden(tl, nullptr);
        abmelden.suche.setText(getippt);
        EXPECT_EQ(abmelden.nummer() == nr && abmelden.spieler.count() == 1, f.gleich) << "withdraw dialog";

        const std::string telefon = suchseite(seitenstand_bauen(tl, Verweisart::server, "20:00"), f.getippt);
        EXPECT_EQ(telefon.find("/spieler/" + std::to_string(nr) + "\"") != std::string::npos, f.gleich) << "phone search";

        for (const bool nach_nachname : {true, false})
            EXPECT_EQ(ohne_namen(sortierschluessel(f.im_turnier, nach_nachname)) == ohne_namen(sortierschluessel(f.getippt, nach_nachname)),
                      f.gleich_sortiert)
                << "alphabetical lists";
    }
}

// The desk says so when its search finds nobody, and makes room again once it finds somebody.
using Pultsuche = Turnierfenster;

TEST_F(Pultsuche, TheDesksSearchFoldsAsThePhonesAndSaysWhenItFindsNobody) {
    neues_turnier(12, 3);
    beim_dialog<AnwesenheitDialog>([](AnwesenheitDialog& d) {
        d.tabelle.item(nr - 1, AnwesenheitDialog::spalte_name)->setText(QStringLiteral("Hans Müller"));
        d.accept();
    });
    fenster->menue().anwesenheit.trigger();
    ASSERT_EQ(tl().teilnehmer_nr(nr)->name, "Hans Müller");
    taste(Qt::Key_F5);
    Pult& p = fenster->pult();
    p.suche().setText(QStringLiteral("Möller"));
    EXPECT_EQ(p.statuszeile().text(), QStringLiteral("„Möller“ nicht gefunden."));
    p.suche().setText(QStringLiteral("Mueller"));
    EXPECT_TRUE(p.statuszeile().text().isEmpty());
    int sichtbar = 0;
    for (int z = 0; z < p.tafel().model()->rowCount(); ++z) sichtbar += p.tafel().isRowHidden(z) ? 0 : 1;
    EXPECT_EQ(sichtbar, 1) << "the table of Hans Müller";
}

}  // namespace
}  // namespace vemdo
