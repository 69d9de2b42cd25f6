// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/turnieransicht.h"

#include "generator/eingabebereiche.h"
#include "generator/zeilensammler.h"
#include "leitung/turnier/rundenzeilen.h"
#include "ui/formular/fenster_eingaben.h"
#include "ui/app/fensterplatz.h"
#include "ui/pult/pult.h"
#include "ui/formular/rundenansicht.h"
#include "ui/formular/tabellenbox.h"
#include "ui/formular/turnierform.h"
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
constexpr QRect tabelle_hinweis_platz{16, 467, 705, 16};  // right below the table box
const QString tabelle_hinweis_text = QStringLiteral("Im Turnier zeigt die Tabelle die ausgelosten Runden; sie ist schreibgeschützt, "
                                                    "damit beim nächsten Auslosen nichts Getipptes verloren geht.");

const QString programmname = QStringLiteral("Vemdo Turnier");

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Turnieransicht::Turnieransicht(TTurnierform& form) : form_(form) {
    status_.setParent(&form);
    status_.setObjectName(QStringLiteral("Statuszeile"));
    const QRect seiten = form.Optionen.geometry();
    status_.setGeometry(seiten.left() + status_abstand, seiten.bottom() + 1 + status_abstand,
                        seiten.width() - 2 * status_abstand, status_hoehe);
    status_.setTextFormat(Qt::PlainText);
    tabelle_hinweis_.setParent(&form.TabSheet2);
    tabelle_hinweis_.setObjectName(QStringLiteral("Tabellenhinweis"));
    tabelle_hinweis_.setGeometry(tabelle_hinweis_platz);
    tabelle_hinweis_.setText(tabelle_hinweis_text);
    tabelle_hinweis_.hide();
}

void Turnieransicht::zeigen(const Ansichtsstand& s, bool nur_ergebnisse) {
    form_.Respanel.hide();  // an entry opened on the round shown before takes no more input
    // Rebuilding the hidden form at every result would cost as much as the desk itself.
    form_veraltet_ = nur_ergebnisse && !form_.pult().isHidden();
    if (!form_veraltet_) form_zeigen(s);
    form_.pult().zeigen({*s.turnier, s.runde, pult_titel(s), pult_unterzeile(*s.turnier)});
}

void Turnieransicht::form_zeigen(const Ansichtsstand& s) {
    Turnier& tu = form_.turnier();
    s.turnier->zustand_aufbauen(tu, s.runde);
    form_.ansicht().tisch_zeilen_setzen(tu.anzahl_tische + 1);
    form_.ansicht().rang_zeilen_setzen(tu.anzahl_rang + 1);
    form_.Tisch_Grid.repaintNow();
    form_.Rang_Grid.repaintNow();
}

QString Turnieransicht::pult_titel(const Ansichtsstand& s) const {
    if (!s.turnier->angaben().titel.empty()) return text(s.turnier->angaben().titel);
    return s.pfad.isEmpty() ? QStringLiteral("Turnier (noch ohne Datei)") : QFileInfo(s.pfad).completeBaseName();
}

// Date, venue and start time under the desk's title, as far as they are set.
QString Turnieransicht::pult_unterzeile(const Turnierleitung& tl) {
    const Turnierangaben& a = tl.angaben();
    QStringList teile;
    if (!a.datum.empty()) teile << text(datum_deutsch(a.datum));
    if (!a.ort.empty()) teile << text(a.ort);
    if (!a.beginn.empty()) teile << QStringLiteral("Beginn %1 Uhr").arg(text(a.beginn));
    return teile.join(QStringLiteral(" · "));
}

bool Turnieransicht::ansicht_waehlen(const Ansichtsstand& s) {
    const bool pult = s.turnier && !form_.menue().tabellenformular.isChecked();
    Pult& p = form_.pult();
    if (pult == !p.isHidden()) return false;
    if (!pult && s.turnier && std::exchange(form_veraltet_, false)) form_zeigen(s);
    form_.Optionen.setVisible(!pult);
    status_.setVisible(!pult);
    p.setVisible(pult);
    if (!pult) return false;
    pult_platz_schaffen();
    p.raise();
    return true;
}

// The form's frame is too small for the desk: it grows, within the screen.
void Turnieransicht::pult_platz_schaffen() {
    if (form_.width() >= pult_breite && form_.height() >= pult_hoehe) return;
    const QRect frei = form_.screen() ? form_.screen()->availableGeometry() : QRect();
    const QRect ziel(form_.geometry().topLeft(), QSize(std::max(form_.width(), pult_breite), std::max(form_.height(), pult_hoehe)));
    form_.setGeometry(frei.isValid() ? im_bereich(ziel, frei) : ziel);
}

void Turnieransicht::tabelle(const Turnierleitung& tl) {
    FensterEingaben ein(form_);
    Zeilensammler zeilen;
    tabelle_schreiben(tl, ein, zeilen);
    // Only a change of the drawn rounds rewrites the box, so that a result keeps what was typed there.
    if (zeilen.zeilen == tabelle_zeilen_) return;
    tabelle_zeilen_ = zeilen.zeilen;
    TabellenBox box(form_.Tabelle_Edit);
    box.leeren();
    box.schriftgroesse_setzen(zeilen.schriftgroesse > 0 ? zeilen.schriftgroesse : tabellen_schriftgroesse);
    for (const std::string& z : zeilen.zeilen) box.zeile_anhaengen(z);
    box.einfuegen();
    // The box shows the tournament, which is kept in its file.
    form_.Tabelle_Edit.document()->setModified(false);
    form_.Tabelle_Edit.setReadOnly(true);
    tabelle_hinweis_.show();
}

void Turnieransicht::leeren() {
    tabelle_zeilen_.clear();
    form_veraltet_ = false;
    form_.Respanel.hide();
    form_.Tabelle_Edit.setReadOnly(false);
    tabelle_hinweis_.hide();
}

void Turnieransicht::menue(const Ansichtsstand& s) {
    TurnierMenue& m = form_.menue();
    const bool offen = s.turnier != nullptr;
    const int gezogen = offen ? s.turnier->gezogene_runden() : 0;
    for (QAction* a : {&m.speichern, &m.speichern_unter, &m.naechste_runde, &m.anwesenheit, &m.abmelden,
                       &m.nachmelden, &m.wertung, &m.turnierdaten, &m.rangliste})
        a->setEnabled(offen);
    m.ergebnisse.setEnabled(gezogen > 0);
    m.zuruecknehmen.setEnabled(gezogen > 0);
    m.vorige_runde.setEnabled(offen && s.runde > 1);
    m.naechste_ansicht.setEnabled(offen && s.runde < gezogen);
    if (unterlagen_) {
        // At the desk Ctrl+P prints the round at once; "Drucken…" with its choice moves to Ctrl+Shift+P.
        const bool am_pult = !form_.pult().isHidden();
        unterlagen_->runde_drucken.setEnabled(offen && gezogen > 0);
        unterlagen_->runde_drucken.setShortcut(am_pult ? QKeySequence(QKeySequence::Print) : QKeySequence());
        unterlagen_->drucken.setShortcut(am_pult ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) : QKeySequence(QKeySequence::Print));
    }
    titel(s);
}

void Turnieransicht::titel(const Ansichtsstand& s) {
    QStringList teile;
    if (s.turnier && !s.turnier->angaben().titel.empty()) {
        QString name = text(s.turnier->angaben().titel);
        if (!s.turnier->angaben().datum.empty()) name += QStringLiteral(" – ") + text(datum_deutsch(s.turnier->angaben().datum));
        teile << name;
    }
    if (s.turnier && !s.pfad.isEmpty()) teile << QFileInfo(s.pfad).fileName();
    teile << programmname;
    form_.setWindowTitle(teile.join(QStringLiteral(" – ")));
}

QString Turnieransicht::stand_text(const Ansichtsstand& s) const {
    const Turnierleitung& tl = *s.turnier;
    const int gezogen = tl.gezogene_runden();
    const std::size_t offen = gezogen == 0 ? 0 : tl.offene_tische().size();
    const QString tische = offen == 0   ? QStringLiteral("alle Ergebnisse eingetragen")
                           : offen == 1 ? QStringLiteral("1 Tisch ohne Ergebnis")
                                        : QStringLiteral("%1 Tische ohne Ergebnis").arg(offen);
    QString t = gezogen == 0 ? stand_vor_runde_1(tl) : QStringLiteral("Runde %1 wird gespielt, %2").arg(gezogen).arg(tische);
    if (!s.pfad.isEmpty()) return t + QStringLiteral(" – %1").arg(QFileInfo(s.pfad).fileName());
    t += QStringLiteral(" – noch ohne Datei");
    if (!s.gesichert) t += QStringLiteral(". ") + text(ohne_sicherung);
    return t;
}

QString Turnieransicht::stand_vor_runde_1(const Turnierleitung& tl) {
    // Counted are the players who take part in round 1: not those struck off or withdrawn.
    const std::size_t fehlen = tl.abwesend_in_runde_1().size();
    const std::size_t dabei = tl.teilnehmer().size() - fehlen;
    if (fehlen == 0) return QStringLiteral("Turnier mit %1 Spielern, noch keine Runde ausgelost").arg(dabei);
    return QStringLiteral("Turnier mit %1 Spielern in Runde 1 (%2 nicht dabei), noch keine Runde ausgelost")
        .arg(dabei)
        .arg(fehlen);
}

void Turnieransicht::status(const QString& t) {
    status_.setText(t);
    form_.pult().status_setzen(t);
}

}  // namespace vemdo
