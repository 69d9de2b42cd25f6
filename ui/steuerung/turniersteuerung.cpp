// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/turniersteuerung.h"

#include "generator/uhrzeit.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "ui/dialoge/abmelden_dialog.h"
#include "ui/dialoge/anwesenheit_dialog.h"
#include "ui/dialoge/ergebnisse_dialog.h"
#include "ui/dialoge/nachmelden_dialog.h"
#include "ui/dialoge/neues_turnier_dialog.h"
#include "ui/pult/pult.h"
#include "ui/dialoge/preisliste_dialog.h"
#include "ui/dialoge/rangliste_dialog.h"
#include "ui/dialoge/turnierdaten_dialog.h"
#include "ui/steuerung/turniermenue.h"
#include "ui/unterlagen/unterlagen_menue.h"
#include "ui/dialoge/wertung_dialog.h"
#include "ui/dialoge/wertungsvorlagen.h"

#include <QApplication>
#include <QEvent>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace vemdo {

namespace {

// Drives a tournament from what the user does at the menu, the desk and the round view. A change
// is wrapped in a function on Turnierleitung and handed to the step runner lauf_, whose signals
// lead back here: an accepted step to uebernehmen(), a refused one to ablehnen(), an unchanged one
// to anzeigen(). The signals of akte_, which holds the tournament and its file, end in the same
// refresh. The shared state is ansicht_runde_, the round on view, which is 0 while there is none;
// most steps pass it along so that the view stays where it is. The views are fed from
// ansichtsstand(), put together afresh at each call.
QString text(const std::string& s) { return QString::fromStdString(s); }

// Only when both sides are kein_resultat does the text speak of a deletion. Round 3, table 7 with
// 120 and 80 gives "Runde 3, Tisch 7: 120 : 80 eingetragen."
QString eingetragen_text(int r, int t, std::int32_t a, std::int32_t b) {
    return a == kein_resultat && b == kein_resultat
               ? QStringLiteral("Runde %1, Tisch %2: Ergebnis gelöscht.").arg(r).arg(t)
               : QStringLiteral("Runde %1, Tisch %2: %3 : %4 eingetragen.").arg(r).arg(t).arg(a).arg(b);
}

// While a slow step runs (a thorough plan), the window shows that it is busy.
class Wartezeiger {
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Binding the
    // pair to a scope holds that even when an exception leaves the block.
    Wartezeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() { QApplication::restoreOverrideCursor(); }
    // A copy would restore twice for one set and could take away a cursor that someone else had
    // put on.
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;
};

}  // namespace

// lauf_ is built on akte_, so the class must keep declaring akte_ before it: members are
// initialised in the order of declaration, not in the order of this list.
Turniersteuerung::Turniersteuerung(Formular& form, Pult& pult, TurnierMenue& menue)
    : form_(form), pult_(pult), menue_(menue), akte_(form, *menue.zuletzt()), lauf_(akte_), ansicht_(form, pult, menue) {
    akte_verbinden();
    lauf_verbinden();
    connect(&pult, &Pult::ergebnisGemeldet, this, &Turniersteuerung::ergebnis_gemeldet);
    connect(&pult, &Pult::rundeGewaehlt, this, [this](int r) {
        // Only drawn rounds can be shown: with 4 drawn, a request for round 0 or 5 is ignored.
        if (!turnier() || r < 1 || r > turnier()->gezogene_runden()) return;
        ansicht_runde_ = r;
        anzeigen();
        pult_.erste_offene();
    });
    connect(&menue.tabellenformular, &QAction::toggled, this, &Turniersteuerung::ansicht_waehlen);
    // anzeigen() and geschlossen() use tischmeldungen_ without a null check, so the panel must be
    // there before a tournament is shown or closed.
    tischmeldungen_verbinden();
    form.fenster().installEventFilter(this);
    status(QStringLiteral("Ein Turnier beginnen: Datei → Neues Turnier (Strg+N)"));
    // The box as laid out holds nothing that could be lost.
    form.tabelle_gesichert();
    menue_aktualisieren();
}

Turniersteuerung::~Turniersteuerung() = default;

void Turniersteuerung::akte_verbinden() {
    connect(&akte_, &Turnierakte::eingelegt, this, &Turniersteuerung::eingelegt);
    // Unlike eingelegt(), a reload does not move the desk to the first open table. The lambda
    // supplies the default arguments of uebernehmen(), which a connection to the member function
    // itself could not.
    connect(&akte_, &Turnierakte::neuGeladen, this, [this](const QString& hinweis) { uebernehmen(hinweis); });
    connect(&akte_, &Turnierakte::geschlossen, this, &Turniersteuerung::geschlossen);
    connect(&akte_, &Turnierakte::umbenannt, this, &Turniersteuerung::titel_aktualisieren);
    connect(&akte_, &Turnierakte::meldung, this, &Turniersteuerung::status);
}

void Turniersteuerung::lauf_verbinden() {
    // The signal delivers all three arguments: the hint, the round to show and the kind of change.
    connect(&lauf_, &Schrittlauf::uebernommen, this, &Turniersteuerung::uebernehmen);
    connect(&lauf_, &Schrittlauf::abgelehnt, this, [this](const QString& grund) { ablehnen(grund.toStdString()); });
    // Nothing was changed, so the shown round and the status line are not set anew; the views are
    // only drawn again.
    connect(&lauf_, &Schrittlauf::unveraendert, this, [this] { anzeigen(); });
}

bool Turniersteuerung::eventFilter(QObject* o, QEvent* e) {
    // The window's first activation resets the engine's state: the view is built after it.
    if (o == &form_.fenster() && e->type() == QEvent::WindowActivate && !aktiviert_) {
        // Set at once, so that later activations do not queue the call a second time.
        aktiviert_ = true;
        // The filter runs before the window itself handles the event. Queued, the call waits until
        // control is back in the event loop, and so comes after that handling.
        QMetaObject::invokeMethod(this, &Turniersteuerung::nach_aktivierung, Qt::QueuedConnection);
    }
    return QObject::eventFilter(o, e);
}

void Turniersteuerung::nach_aktivierung() {
    // A tournament may already have been opened before the window became active; its view is then
    // drawn again.
    if (turnier()) {
        anzeigen();
        pult_.erste_offene();
    }
    // The offer is made at most once, and only if wiederherstellung_beim_start() was called before
    // this queued call runs.
    if (wiederherstellung_offen_) {
        wiederherstellung_offen_ = false;
        akte_.wiederherstellung_anbieten();
    }
}

void Turniersteuerung::eingelegt(const QString& hinweis) {
    uebernehmen(hinweis);
    // Comes after uebernehmen(), which first sets the round and switches to the view the desk is
    // to work on.
    pult_.erste_offene();
}

void Turniersteuerung::geschlossen() {
    tischmeldungen_->zeigen(nullptr);
    // Reset before the refreshes below, because ansichtsstand() hands this round to each of them.
    ansicht_runde_ = 0;
    ansicht_.leeren();
    status(QString());
    menue_aktualisieren();
    ansicht_waehlen();
    titel_aktualisieren();
    // Sent last, so that listeners find the round, the menu and the title already reset.
    emit turnier_gezeigt();
}

// --- the steps ---

void Turniersteuerung::neues_turnier() {
    // Unsaved changes are settled before the dialog opens; a false answer leaves the current
    // tournament as it is.
    if (!akte_.aenderungen_sichern()) return;
    NeuesTurnierDialog d(akte_.dateiwahl(), form_.spieler_vorgabe(), form_.runden_vorgabe(),
                         millisekunden_seit_mitternacht_utc(), &form_.fenster());
    // The same dialog object is shown again after a refusal, so the entries are still there to be
    // corrected. The loop ends with a created tournament or when the user cancels.
    while (d.exec() == QDialog::Accepted) {
        const auto v = d.vorgaben();
        if (!v) {
            ablehnen("Der Startwert der Auslosung ist keine ganze Zahl von 0 bis 4294967295.");
            continue;
        }
        Neuanlage n;
        {
            // The inner block ends before any refusal is shown, so the message box does not appear
            // under the wait cursor.
            const Wartezeiger warten;
            n = d.mit_namen() ? Turnierleitung::anlegen(d.namen(), *v) : Turnierleitung::anlegen(d.spielerzahl(), *v);
        }
        if (!n.turnier) {
            ablehnen(n.fehler);
            continue;
        }
        // Remembered only once the tournament could be created, so a refused attempt leaves no
        // trace in the templates.
        Wertungsvorlagen().zuletzt_merken(v->wertung);
        // The tournament is moved out of n, which must not be read afterwards.
        akte_.anlegen(std::move(*n.turnier));
        return;
    }
}

void Turniersteuerung::naechste_runde() {
    const Turnierleitung* tl = turnier();
    if (!tl) return;
    const std::vector<int> offen = tl->offene_tische();
    if (!offen.empty()) {
        // The wording follows the count: one open table gives "Diesen Tisch", two or more give
        // "Diese Tische".
        const QString frage = text(fehlende_ergebnisse_text(tl->gezogene_runden(), offen)) +
                              (offen.size() == 1 ? QStringLiteral(". Diesen Tisch") : QStringLiteral(". Diese Tische")) +
                              QStringLiteral(" mit 0 : 0 werten und die nächste Runde auslosen?");
        // Enter must not count the tables 0 : 0 unasked.
        if (!nachfrage().bestaetigen_sonst_nein(QStringLiteral("Nächste Runde auslosen"), frage)) return;
    }
    const bool offen_werten = !offen.empty();
    // Scoring the open tables and drawing are handed over as one step, and a refusal of the
    // scoring returns before the draw. The 0 lets the view go to the newest round: with 3 rounds
    // drawn before, it shows round 4.
    const auto a = schritt(
        [offen_werten](Turnierleitung& k) {
            if (offen_werten)
                if (const Antwort x = k.offene_tische_unentschieden(); !x) return x;
            return k.naechste_runde_auslosen();
        },
        0);
    if (!a) return;
    form_.anzeigen1Click();
    pult_.erste_offene();
    // The tournament is fetched again here rather than through tl, so nothing relies on the old
    // pointer after the step. An answer that carries its own message is not overwritten.
    if (a->meldung.empty()) status(QStringLiteral("Runde %1 ist ausgelost.").arg(turnier()->gezogene_runden()));
}

void Turniersteuerung::ergebnisse() {
    if (!turnier() || turnier()->gezogene_runden() == 0) return;
    // At least one round is drawn at this point, so 1 is a valid round to start from even if none
    // is on view.
    ErgebnisseDialog d(*turnier(), std::max(1, ansicht_runde_), nachfrage(), &form_.fenster());
    if (d.exec() != QDialog::Accepted) return;
    // The dialog asked about unusual scores before it closed.
    if (const Antwort a = lauf_.ergebnisse_melden(d.aenderungen(), ansicht_runde_, true); !a) ablehnen(a.meldung);
}

void Turniersteuerung::anwesenheit() {
    if (!turnier()) return;
    AnwesenheitDialog d(*turnier(), &form_.fenster());
    if (d.exec() != QDialog::Accepted) return;
    // The dialog is captured by reference, so the step has to run before this method returns;
    // schritt() hands back its answer directly. The first refused player ends the step with that
    // reason.
    schritt(
        [&d](Turnierleitung& k) {
            for (const AnwesenheitDialog::Aenderung& a : d.aenderungen())
                if (const Antwort x = k.spieler_aendern(a.nr, a.name, a.verein); !x) return x;
            // The attendance is set only if it may still change and really differs, so a corrected
            // name alone does not touch it.
            if (d.anwesenheit_aenderbar() && d.abwesend() != k.abwesend_in_runde_1()) return k.anwesenheit_setzen(d.abwesend());
            return Antwort::ok();
        },
        ansicht_runde_);
}

void Turniersteuerung::abmelden() {
    if (!turnier()) return;
    AbmeldenDialog d(*turnier(), &form_.fenster());
    // Number 0 means that no player was chosen, even though the dialog was accepted.
    if (d.exec() != QDialog::Accepted || d.nummer() == 0) return;
    if (!neu_auslosen_erlaubt(QStringLiteral("Spieler abmelden"))) return;
    const int nr = d.nummer();
    // The withdrawal counts from the next round: with 3 rounds drawn, the message names round 4.
    if (const auto a = schritt([nr](Turnierleitung& k) { return k.abmelden(nr); }, ansicht_runde_); a && a->meldung.empty())
        status(QStringLiteral("Spieler %1 ist ab Runde %2 abgemeldet.").arg(nr).arg(turnier()->gezogene_runden() + 1));
}

void Turniersteuerung::nachmelden() {
    const Turnierleitung* tl = turnier();
    if (!tl) return;
    NachmeldenDialog d(*tl, &form_.fenster());
    if (d.exec() != QDialog::Accepted) return;
    // Trimmed first, so that stray blanks neither hide a namesake nor end up in the list.
    const std::string name = d.name.text().trimmed().toStdString();
    const std::string verein = d.verein.text().trimmed().toStdString();
    const QString titel = QStringLiteral("Spieler nachmelden");
    // The same name, folded as everywhere: one who can come back is offered first, then the
    // question whether it is another person.
    const std::vector<int> gleich = tl->gleichnamige(name);
    for (const int nr : gleich) {
        const Teilnehmer& t = *tl->teilnehmer_nr(nr);
        // Offered are only players who are not in the next round anyway and whose return the
        // tournament layer would accept. With 3 rounds drawn, someone who plays in round 4 is
        // skipped.
        if (t.spielt_in(tl->gezogene_runden() + 1) || !tl->zurueckholen_pruefen(nr).ok()) continue;
        const QString wie = t.nimmt_teil() ? QStringLiteral("ist abgemeldet") : QStringLiteral("ist in der Anwesenheit gestrichen");
        // A "no" leaves the loop: further namesakes are not offered, and the entry goes on as a
        // new player.
        if (!nachfrage().bestaetigen(titel, QStringLiteral("%1 (Nummer %2) %3. Mit seiner Nummer zurückholen, statt ihn neu anzulegen?")
                                                .arg(text(t.name))
                                                .arg(nr)
                                                .arg(wie)))
            break;
        // The question about redrawing comes only after the choice to bring the player back;
        // declining it ends the whole entry instead of creating a new player.
        if (!neu_auslosen_erlaubt(titel)) return;
        schritt([nr](Turnierleitung& k) { return k.zurueckholen(nr); }, ansicht_runde_);
        return;
    }
    // Null if nobody matches in both name and club. The question then uses the typed name and the
    // number of the first namesake.
    const Teilnehmer* derselbe = tl->gleiche_person(name, verein);
    if (!gleich.empty() &&
        !nachfrage().bestaetigen_sonst_nein(titel, QStringLiteral("Ein Spieler namens %1 steht schon in der Liste "
                                                                  "(Nummer %2). Ist der Nachgemeldete eine andere Person?")
                                                       .arg(text(derselbe ? derselbe->name : name))
                                                       .arg(derselbe ? derselbe->nr : gleich.front())))
        return;
    if (!neu_auslosen_erlaubt(titel)) return;
    // Reaching this line with namesakes means the user has confirmed another person; the flag
    // passes that on to the tournament layer.
    const bool andere_person = !gleich.empty();
    if (const auto a = schritt([&](Turnierleitung& k) { return k.nachmelden(name, verein, andere_person); }, ansicht_runde_);
        a && a->meldung.empty()) {
        // Read from the tournament after the step, since number and first round are given there;
        // the new player is the last in the list.
        const Teilnehmer& neu = turnier()->teilnehmer().back();
        status(QStringLiteral("%1 spielt mit Nummer %2 ab Runde %3 mit.").arg(text(neu.name)).arg(neu.nr).arg(neu.ab_runde));
    }
}

void Turniersteuerung::zuruecknehmen() {
    if (!turnier() || turnier()->gezogene_runden() == 0) return;
    // Kept from before the step, because the count drops with it: after round 5 is taken back the
    // tournament has 4, but the message must still name 5.
    const int r = turnier()->gezogene_runden();
    if (!nachfrage().bestaetigen(QStringLiteral("Letzte Runde zurücknehmen"),
                                 QStringLiteral("Runde %1 mit ihren Ergebnissen zurücknehmen?").arg(r)))
        return;
    if (const auto a = schritt([](Turnierleitung& k) { return k.letzte_runde_zuruecknehmen(); }, 0); a && a->meldung.empty())
        status(QStringLiteral("Runde %1 ist zurückgenommen.").arg(r));
}

void Turniersteuerung::wertung() {
    if (!turnier()) return;
    WertungDialog d(*turnier(), &form_.fenster());
    if (d.exec() != QDialog::Accepted) return;
    // The scoring and the separation of clubs go into one step; if the scoring is refused, the
    // separation is not set.
    schritt(
        [&d](Turnierleitung& k) {
            if (const Antwort a = k.wertung_aendern(d.wertung.werte()); !a) return a;
            return k.vereine_trennen_setzen(d.vereine_trennen.isChecked());
        },
        ansicht_runde_);
}

void Turniersteuerung::turnierdaten() {
    if (!turnier()) return;
    TurnierdatenDialog d(*turnier(), &form_.fenster());
    // An empty result from schritt() means that the step did not go through. The dialog then opens
    // again with its entries kept, until a step succeeds or the user cancels.
    while (d.exec() == QDialog::Accepted)
        if (schritt(
                [&d](Turnierleitung& k) {
                    // The prize rule is read inside the step, so an unusable entry is refused in
                    // the same way as a refusal by the tournament layer, and before any detail is
                    // changed.
                    const Resultat<Preisregel> r = d.preisregel();
                    if (!r.ok()) return Antwort::abgelehnt(r.meldung());
                    if (Antwort a = k.angaben_setzen(d.angaben.werte()); !a) return a;
                    return k.preisregel_setzen(r.wert());
                },
                ansicht_runde_))
            return;
}

void Turniersteuerung::rangliste() {
    const Turnierleitung* tl = turnier();
    if (!tl) return;
    // Without a title of its own the tournament's list goes by the name "Rangliste".
    const std::string name = tl->angaben().titel.empty() ? std::string("Rangliste") : tl->angaben().titel;
    RanglisteDialog d(turnier_rangliste(*tl), &form_.fenster(), name);
    d.exec();
}

void Turniersteuerung::preisliste() {
    if (!turnier()) return;
    PreislisteDialog d(*turnier(), &form_.fenster());
    d.exec();
}

void Turniersteuerung::abschliessen() {
    const Turnierleitung* tl = turnier();
    if (!tl) return;
    const QString titel = QStringLiteral("Turnier abschließen");
    // The refusal names the open tables; nothing is asked then.
    if (const auto offen = tl->offene_tische(); !offen.empty() || tl->gezogene_runden() == 0 || tl->abgeschlossen()) {
        // The tournament layer is left to give the reason. This branch also takes in a tournament
        // with no drawn round and one that is already finished.
        schritt([](Turnierleitung& k) { return k.abschliessen(); }, ansicht_runde_);
        return;
    }
    if (!nachfrage().bestaetigen(titel, QStringLiteral("Das Turnier nach Runde %1 abschließen? Die Rangliste wird zum Endstand; "
                                                       "Auslosung und Ergebnisse gehen erst nach „Wieder öffnen“.")
                                            .arg(tl->gezogene_runden())))
        return;
    if (const auto a = schritt([](Turnierleitung& k) { return k.abschliessen(); }, ansicht_runde_)) status(QString::fromStdString(a->meldung));
}

void Turniersteuerung::wieder_oeffnen() {
    const Turnierleitung* tl = turnier();
    if (!tl || !tl->abgeschlossen()) return;
    if (!nachfrage().bestaetigen(QStringLiteral("Wieder öffnen"),
                                 QStringLiteral("Das abgeschlossene Turnier wieder öffnen? Der Endstand gilt dann nicht mehr.")))
        return;
    if (const auto a = schritt([](Turnierleitung& k) { return k.wieder_oeffnen(); }, ansicht_runde_)) status(QString::fromStdString(a->meldung));
}

void Turniersteuerung::netzadresse_merken(const std::string& adresse) {
    // A file from before the tables' reports has the address but not yet the links' secret.
    const bool hat_geheimnis = turnier() && tischgeheimnis_gueltig(turnier()->tischmeldedaten().geheimnis);
    // The null check has to stand first, as the later parts use the tournament. An unchanged
    // address is skipped only when a valid secret exists; a file opened read-only gets no step at
    // all.
    if (!turnier() || (turnier()->netzadresse() == adresse && hat_geheimnis) || akte_.nur_lesen()) return;
    schritt([&adresse](Turnierleitung& k) { return k.netzadresse_setzen(adresse); }, ansicht_runde_);
}

void Turniersteuerung::netzfreigabe_merken(const std::string& adresse, Netzfreigabe f) {
    const bool hat_geheimnis = turnier() && tischgeheimnis_gueltig(turnier()->tischmeldedaten().geheimnis);
    if (!turnier() || akte_.nur_lesen()) return;
    // All three must hold to skip the step: the same address with another sharing mode still has
    // to be recorded.
    if (turnier()->netzadresse() == adresse && turnier()->netzfreigabe() == f && hat_geheimnis) return;
    schritt([&adresse, f](Turnierleitung& k) { return k.netzfreigabe_setzen(adresse, f); }, ansicht_runde_);
}

void Turniersteuerung::vorige_runde() { blaettern(-1); }

void Turniersteuerung::naechste_ansicht() { blaettern(+1); }

// In here the parameter hides the member function schritt(), which could only be called through
// this->.
void Turniersteuerung::blaettern(int schritt) {
    if (!turnier()) return;
    const int r = ansicht_runde_ + schritt;
    // Paging stops at both ends: with 4 rounds drawn, one step on from round 4 gives 5 and is
    // ignored.
    if (r < 1 || r > turnier()->gezogene_runden()) return;
    ansicht_runde_ = r;
    anzeigen();
    form_.anzeigen1Click();
}

// Callers must have checked that a tournament is open. The user is asked only if the change would
// redraw rounds; otherwise the answer is yes without a question.
bool Turniersteuerung::neu_auslosen_erlaubt(const QString& titel) {
    return !turnier()->aenderung_lost_neu() ||
           nachfrage().bestaetigen(titel, QStringLiteral("Die noch nicht gespielten Runden des Plans werden neu "
                                                         "ausgelost; die gespielten bleiben. Fortfahren?"));
}

// --- the round view's result entry ---

void Turniersteuerung::ergebnis_gespeichert(int r, int t, std::int32_t a, std::int32_t b) {
    if (!turnier()) return;
    // A single result takes the same way as a whole list from the dialog, and the view stays on
    // round r.
    if (const Antwort x = lauf_.ergebnisse_melden({{r, t, a, b}}, r); !x) {
        anzeigen();  // the view shows what is recorded
        // This one message is recognised by its text, so it must arrive unaltered. With any other,
        // the reason is shown and the entry is not opened again.
        if (x.meldung != nicht_eingetragen_text) {
            status(text(x.meldung));
            return;
        }
        form_.ergebnis_oeffnen(t);  // the entry open again to type it anew
        status(QStringLiteral("Runde %1, Tisch %2: nicht eingetragen.").arg(r).arg(t));
        return;
    }
    status(eingetragen_text(r, t, a, b));
}

// The sum rule first, then the question about a score far beyond the usual ones: both in the
// tournament layer's one step runner.
void Turniersteuerung::ergebnis_gemeldet(int r, int t, std::int32_t a, std::int32_t b) {
    if (!turnier()) return;
    if (const Antwort x = lauf_.ergebnisse_melden({{r, t, a, b}}, r); !x) {
        // The desk hears of every refusal; the status line leaves out the plain "not entered" one.
        pult_.ablehnen(text(x.meldung));
        if (x.meldung != nicht_eingetragen_text) status(text(x.meldung));
        return;
    }
    QString s = eingetragen_text(r, t, a, b);
    // The hint appears only when the newest round is complete. A correction in round 2 while round
    // 3 is being played does not bring it up.
    if (r == turnier()->gezogene_runden() && turnier()->offene_tische().empty())
        s += QStringLiteral(" Alle Tische sind eingetragen – F5 lost die nächste Runde aus.");
    status(s);
}

void Turniersteuerung::ergebnis_abgelehnt(int t, Formular::Ablehnung grund) {
    if (!turnier()) return;
    // This is the form's own table data, not the tournament returned by turnier(); round and
    // points in the message come from there.
    const Turnier& tu = form_.turnier();
    const QString ort = QStringLiteral("Runde %1, Tisch %2: ").arg(tu.runde).arg(t);
    switch (grund) {
    case Formular::Ablehnung::keine_zahl_a:
        status(ort + QStringLiteral("„%1“ ist keine Zahl (Punkte von Team A).").arg(form_.feld_a()));
        break;
    case Formular::Ablehnung::keine_zahl_b:
        status(ort + QStringLiteral("„%1“ ist keine Zahl (Punkte von Team B).").arg(form_.feld_b()));
        break;
    case Formular::Ablehnung::paar_passt_nicht:
        // Team A's points are read from the form's table, and only team B's still from the input
        // field.
        status(ort + QStringLiteral("%1 : %2 passt nicht zusammen: die Summe muss ein Vielfaches von 100 sein.")
                         .arg(tu.tisch(tu.runde, t).resultat_a)
                         .arg(form_.feld_b().trimmed()));
        break;
    }
}

// --- the refresh of the views ---

void Turniersteuerung::uebernehmen(const QString& hinweis, int r, Aenderung was) {
    // Needs an open tournament; closing one goes through geschlossen() instead.
    const int gezogen = turnier()->gezogene_runden();
    // A round outside the drawn ones falls back to the newest: with 4 drawn, 2 stays 2, while 0
    // and 5 both become 4. With none drawn the result is 0.
    ansicht_runde_ = r >= 1 && r <= gezogen ? r : gezogen;
    anzeigen(was);
    // The table is rebuilt only for a full change; when nothing but results changed, it is left
    // alone.
    if (was == Aenderung::alles) ansicht_.tabelle(*turnier());
    menue_aktualisieren();
    ansicht_waehlen();
    titel_aktualisieren();
    // A step without a hint of its own gets a text describing the state just shown.
    status(hinweis.isEmpty() ? ansicht_.stand_text(ansichtsstand()) : hinweis);
}

void Turniersteuerung::anzeigen(Aenderung was) {
    ansicht_.zeigen(ansichtsstand(), was == Aenderung::ergebnisse);
    tischmeldungen_->zeigen(turnier());
    menue_aktualisieren();
    // Sent at every redraw, also when merely paging. A directly connected slot that leads back to
    // anzeigen() would recurse.
    emit turnier_gezeigt();
}

Ansichtsstand Turniersteuerung::ansichtsstand() const {
    // The values fill the structure by position, so their order must match its fields.
    return {akte_.turnier(), ansicht_runde_, akte_.datei(), akte_.wiederherstellbar()};
}

void Turniersteuerung::ansicht_waehlen() {
    const bool pult_neu = ansicht_.ansicht_waehlen(ansichtsstand());
    menue_aktualisieren();
    // Jumps only when the desk has just come into view. This method also runs after each accepted
    // step, and an unconditional jump would take the user away from the chosen table each time.
    if (pult_neu) pult_.erste_offene();
}

void Turniersteuerung::menue_aktualisieren() { ansicht_.menue(ansichtsstand()); }

void Turniersteuerung::titel_aktualisieren() { ansicht_.titel(ansichtsstand()); }

void Turniersteuerung::status(const QString& t) { ansicht_.status(t); }

void Turniersteuerung::serie_zeigen(const QString& name, const QString& meldung) {
    // The name is set before the title is refreshed, so that the new title can include it.
    ansicht_.serie_setzen(name);
    titel_aktualisieren();
    status(meldung);
}

void Turniersteuerung::unterlagen_verbinden(UnterlagenMenue& u) {
    // Only the address is kept, so the menu object must remain alive while the round can be
    // printed. Call this once: a second call would add another separator and connect the printing
    // twice.
    unterlagen_ = &u;
    ansicht_.unterlagen_setzen(u);
    menue_.turnier()->addSeparator();
    menue_.turnier()->addAction(&u.runde_drucken);
    connect(&u.runde_drucken, &QAction::triggered, this, &Turniersteuerung::runde_drucken);
    menue_aktualisieren();
}

void Turniersteuerung::runde_drucken() {
    // Until unterlagen_verbinden() has run, the pointer is null and there is nothing to print
    // with.
    if (!turnier() || !unterlagen_ || ansicht_runde_ < 1) return;
    const std::vector<Unterlage> arten = UnterlagenDruck::schnelldruck_arten();
    QStringList namen;
    for (const Unterlage a : arten) namen << text(std::string(unterlage_titel(a)));
    const int seiten = unterlagen_->druck().runde_drucken(ansicht_runde_, arten);
    // With no printed pages the status line keeps its text, so it does not report a printout.
    if (seiten > 0)
        status(QStringLiteral("Runde %1: %2 gedruckt (%3 Seiten).").arg(ansicht_runde_).arg(namen.join(QStringLiteral(" und "))).arg(seiten));
}

// --- the round clock ---

std::optional<Rundenuhr> Turniersteuerung::rundenuhr() const {
    if (!turnier()) return std::nullopt;
    return turnier()->rundenuhr();
}

std::optional<std::int64_t> Turniersteuerung::uhr_restsekunden() const {
    // Empty without a tournament; otherwise worked out for the moment of the call, so a running
    // display has to ask again.
    return turnier() ? turnier()->uhr_restsekunden(uhr_jetzt()) : std::nullopt;
}

void Turniersteuerung::uhr_bedienen(Uhrbefehl b) {
    // The clock time is read inside the step, at the moment the command is carried out.
    schritt([b](Turnierleitung& k) { return k.uhr_bedienen(b, uhr_jetzt()); }, ansicht_runde_);
}

void Turniersteuerung::uhr_dauer_setzen(int minuten) {
    // The tournament keeps seconds and the caller gives minutes: 75 is compared as 4500. An
    // unchanged duration causes no step.
    if (!turnier() || turnier()->rundenuhr().dauer_sekunden == minuten * 60) return;
    schritt([minuten](Turnierleitung& k) { return k.uhr_dauer_setzen(minuten); }, ansicht_runde_);
}

}  // namespace vemdo
