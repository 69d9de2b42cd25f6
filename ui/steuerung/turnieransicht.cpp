// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/turnieransicht.h"

#include "generator/eingabebereiche.h"
#include "generator/zeilensammler.h"
#include "leitung/turnier/rundenzeilen.h"
#include "ui/bausteine/fensterplatz.h"
#include "ui/formular/formular.h"
#include "ui/pult/pult.h"
#include "ui/steuerung/turniermenue.h"
#include "ui/unterlagen/unterlagen_menue.h"

#include <QFileInfo>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace vemdo {

namespace {

constexpr int status_abstand = 4;  // below the page control, in the window's free strip
constexpr int status_hoehe = 20;
constexpr int pult_breite = 1024, pult_hoehe = 700;  // the least the desk shows its round and standings in

const QString programmname = QStringLiteral("Vemdo Turnier");

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Turnieransicht::Turnieransicht(Formular& form, Pult& pult, TurnierMenue& menue) : form_(form), pult_(pult), menue_(menue) {
    // status_ is a member but also a child of the window. Qt deletes children with their parent,
    // so this object must be destroyed before the window.
    status_.setParent(&form.fenster());
    status_.setObjectName(QStringLiteral("Statuszeile"));
    const QRect seiten = form.seitenplatz();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: pages from 0 with
    // height 400 end at 399, and the line starts at 404.
    status_.setGeometry(seiten.left() + status_abstand, seiten.bottom() + 1 + status_abstand,
                        seiten.width() - 2 * status_abstand, status_hoehe);
    // Titles and file names can contain characters that look like markup; plain text shows them as
    // they are.
    status_.setTextFormat(Qt::PlainText);
}

// Needs a tournament in s, as it is dereferenced here and in form_zeigen. The desk is always
// brought up to date; the form may wait if only results changed and the desk covers it.
void Turnieransicht::zeigen(const Ansichtsstand& s, bool nur_ergebnisse) {
    form_.ergebnis_schliessen();  // an entry opened on the round shown before takes no more input
    // Rebuilding the hidden form at every result would cost as much as the desk itself.
    form_veraltet_ = nur_ergebnisse && !pult_.isHidden();
    // Any refresh that rebuilds the form has also just cleared form_veraltet_, so an older
    // postponed rebuild is not repeated.
    if (!form_veraltet_) form_zeigen(s);
    pult_.zeigen({*s.turnier, s.runde, pult_titel(s), pult_unterzeile(*s.turnier)});
}

void Turnieransicht::form_zeigen(const Ansichtsstand& s) {
    Turnier& tu = form_.turnier();
    // The form draws from its own Turnier, which has to be filled with the state of the round
    // before runde_zeichnen reads it.
    s.turnier->zustand_aufbauen(tu, s.runde);
    form_.runde_zeichnen();
}

QString Turnieransicht::pult_titel(const Ansichtsstand& s) const {
    if (!s.turnier->angaben().titel.empty()) return text(s.turnier->angaben().titel);
    // completeBaseName drops only the last suffix: "Cup.A.vdt" becomes "Cup.A".
    return s.pfad.isEmpty() ? QStringLiteral("Turnier (noch ohne Datei)") : QFileInfo(s.pfad).completeBaseName();
}

// Date, venue and start time under the desk's title, as far as they are set.
QString Turnieransicht::pult_unterzeile(const Turnierleitung& tl) {
    const Turnierangaben& a = tl.angaben();
    // Collected as a list so that unset parts leave no stray separator; with nothing set the line
    // is empty.
    QStringList teile;
    if (!a.datum.empty()) teile << text(datum_deutsch(a.datum));
    if (!a.ort.empty()) teile << text(a.ort);
    if (!a.beginn.empty()) teile << QStringLiteral("Beginn %1 Uhr").arg(text(a.beginn));
    return teile.join(QStringLiteral(" · "));
}

bool Turnieransicht::ansicht_waehlen(const Ansichtsstand& s) {
    const bool pult = s.turnier && !menue_.tabellenformular.isChecked();
    Pult& p = pult_;
    // Nothing to switch. isHidden tells whether the desk itself was hidden, while isVisible would
    // also be false as long as the window is not shown yet.
    if (pult == !p.isHidden()) return false;
    // Leaving the desk catches up on the results the form missed, before its pages appear. The
    // exchange clears the mark, so the rebuild happens once.
    if (!pult && s.turnier && std::exchange(form_veraltet_, false)) form_zeigen(s);
    form_.seiten_zeigen(!pult);
    status_.setVisible(!pult);
    p.setVisible(pult);
    if (!pult) return false;
    pult_platz_schaffen();
    p.raise();
    return true;
}

// The form's frame is too small for the desk: it grows, within the screen.
void Turnieransicht::pult_platz_schaffen() {
    QWidget& f = form_.fenster();
    // Grows only, each side on its own: 900 by 800 becomes 1024 by 800. A maximised or full-screen
    // window keeps the size its state gives it.
    if (f.isMaximized() || f.isFullScreen() || (f.width() >= pult_breite && f.height() >= pult_hoehe)) return;
    const QRect frei = f.screen() ? f.screen()->availableGeometry() : QRect();
    const QRect ziel(f.geometry().topLeft(), QSize(std::max(f.width(), pult_breite), std::max(f.height(), pult_hoehe)));
    // Without a screen frei is invalid, and the new size is used without fitting it in.
    f.setGeometry(frei.isValid() ? im_bereich(ziel, frei) : ziel);
}

void Turnieransicht::tabelle(const Turnierleitung& tl) {
    // The table is first written into memory, so that it can be compared with the lines last put
    // into the box.
    const std::unique_ptr<Eingabequelle> ein = form_.eingaben();
    Zeilensammler zeilen;
    tabelle_schreiben(tl, *ein, zeilen);
    // Only a change of the drawn rounds rewrites the box, so that a result keeps what was typed there.
    if (zeilen.zeilen == tabelle_zeilen_) return;
    tabelle_zeilen_ = zeilen.zeilen;
    // A size of 0 or less means that the lines gave none, and the default is used.
    form_.tabelle_zeigen(zeilen.zeilen, zeilen.schriftgroesse > 0 ? zeilen.schriftgroesse : tabellen_schriftgroesse);
}

void Turnieransicht::leeren() {
    // Forgotten so that the next tournament fills the box even if its lines happen to be the same
    // as the last one's.
    tabelle_zeilen_.clear();
    form_veraltet_ = false;
    form_.ergebnis_schliessen();
    form_.tabelle_freigeben();
}

// Reads whether the desk is hidden, so after a switch it has to run after ansicht_waehlen for the
// print shortcuts to fit the view.
void Turnieransicht::menue(const Ansichtsstand& s) {
    TurnierMenue& m = menue_;
    const bool offen = s.turnier != nullptr;
    // Stays 0 without a tournament, which keeps the entries that need a drawn round disabled.
    const int gezogen = offen ? s.turnier->gezogene_runden() : 0;
    for (QAction* a : {&m.speichern, &m.speichern_unter, &m.naechste_runde, &m.anwesenheit, &m.abmelden,
                       &m.nachmelden, &m.wertung, &m.turnierdaten, &m.rangliste})
        a->setEnabled(offen);
    m.ergebnisse.setEnabled(gezogen > 0);
    m.zuruecknehmen.setEnabled(gezogen > 0);
    m.verlauf.setEnabled(offen);
    m.tischverlauf.setEnabled(offen && gezogen > 0);
    rueckgaengig_benennen(s.turnier);
    // Shown round 2 of 3 enables both directions; round 3 of 3 only the way back, round 1 of 3
    // only the way forward.
    m.vorige_runde.setEnabled(offen && s.runde > 1);
    m.naechste_ansicht.setEnabled(offen && s.runde < gezogen);
    // Null until unterlagen_setzen has been called; until then the print entries are left alone.
    if (unterlagen_) {
        // At the desk Ctrl+P prints the round at once; "Drucken…" with its choice moves to Ctrl+Shift+P.
        const bool am_pult = !pult_.isHidden();
        unterlagen_->runde_drucken.setEnabled(offen && gezogen > 0);
        // The two entries swap the shortcut instead of sharing it: Qt treats a sequence held by
        // two enabled actions as ambiguous and triggers neither.
        unterlagen_->runde_drucken.setShortcut(am_pult ? QKeySequence(QKeySequence::Print) : QKeySequence());
        unterlagen_->drucken.setShortcut(am_pult ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) : QKeySequence(QKeySequence::Print));
    }
    titel(s);
}

void Turnieransicht::rueckgaengig_benennen(const Turnierleitung* tl) {
    TurnierMenue& m = menue_;
    // Without a tournament the state is empty, so both entries fall back to their bare names and
    // are disabled; name then never touches the null tl.
    const Rueckgaengigstand s = tl ? rueckgaengig_stand(tl->verlauf()) : Rueckgaengigstand{};
    const auto name = [tl](const std::optional<int>& nr) {
        const Verlaufseintrag* e = nr ? verlaufseintrag(tl->verlauf(), *nr) : nullptr;
        return e ? QStringLiteral(": ") + QString::fromStdString(schritt_titel(tl->verlauf(), *e)) : QString();
    };
    m.rueckgaengig.setText(QStringLiteral("R&ückgängig") + name(s.zuruecknehmen));
    m.rueckgaengig.setEnabled(s.zuruecknehmen.has_value());
    m.wiederherstellen.setText(QStringLiteral("Wieder&herstellen") + name(s.wiederholen));
    m.wiederherstellen.setEnabled(s.wiederholen.has_value());
}

// Each part is left out when it is not set; the program name always closes the title, as in "Cup –
// cup.vdt – Vemdo Turnier".
void Turnieransicht::titel(const Ansichtsstand& s) {
    QStringList teile;
    if (s.turnier && !s.turnier->angaben().titel.empty()) {
        QString name = text(s.turnier->angaben().titel);
        if (!s.turnier->angaben().datum.empty()) name += QStringLiteral(" – ") + text(datum_deutsch(s.turnier->angaben().datum));
        teile << name;
    }
    if (s.turnier && !s.pfad.isEmpty()) teile << QFileInfo(s.pfad).fileName();
    if (!serie_.isEmpty()) teile << QStringLiteral("Serie „%1“").arg(serie_);
    teile << programmname;
    form_.fenster().setWindowTitle(teile.join(QStringLiteral(" – ")));
}

QString Turnieransicht::stand_text(const Ansichtsstand& s) const {
    const Turnierleitung& tl = *s.turnier;
    const int gezogen = tl.gezogene_runden();
    // Before the first draw there are no tables to ask for, and the text comes from
    // stand_vor_runde_1 instead.
    const std::size_t offen = gezogen == 0 ? 0 : tl.offene_tische().size();
    const QString tische = offen == 0   ? QStringLiteral("alle Ergebnisse eingetragen")
                           : offen == 1 ? QStringLiteral("1 Tisch ohne Ergebnis")
                                        : QStringLiteral("%1 Tische ohne Ergebnis").arg(offen);
    QString t = gezogen == 0 ? stand_vor_runde_1(tl) : QStringLiteral("Runde %1 wird gespielt, %2").arg(gezogen).arg(tische);
    if (!s.pfad.isEmpty()) return t + QStringLiteral(" – %1").arg(QFileInfo(s.pfad).fileName());
    t += QStringLiteral(" – noch ohne Datei");
    // The missing backup matters only without a file, so the named case has already returned
    // above.
    if (!s.gesichert) t += QStringLiteral(". ") + text(ohne_sicherung);
    return t;
}

QString Turnieransicht::stand_vor_runde_1(const Turnierleitung& tl) {
    // Counted are the players who take part in round 1: not those struck off or withdrawn.
    const std::size_t fehlen = tl.abwesend_in_runde_1().size();
    // With 24 players entered and 2 of them absent, the text speaks of 22 players in round 1 and 2
    // not taking part.
    const std::size_t dabei = tl.teilnehmer().size() - fehlen;
    if (fehlen == 0) return QStringLiteral("Turnier mit %1 Spielern, noch keine Runde ausgelost").arg(dabei);
    return QStringLiteral("Turnier mit %1 Spielern in Runde 1 (%2 nicht dabei), noch keine Runde ausgelost")
        .arg(dabei)
        .arg(fehlen);
}

// Only one of the two status lines is visible at a time. Both get the text, so switching between
// form and desk shows the current one.
void Turnieransicht::status(const QString& t) {
    status_.setText(t);
    pult_.status_setzen(t);
}

}  // namespace vemdo
