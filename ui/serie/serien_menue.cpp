// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/serien_menue.h"

#include "leitung/serie/serie.h"
#include "leitung/serie/serienwertung.h"
#include "ui/serie/serienwertung_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>

namespace vemdo {

namespace {

// Carries out the season menu's actions on one current season file, whose path is kept in pfad_.
// Questions to the user go through replaceable callbacks, reading goes through serie_oeffnen, and
// each write goes through aendern, which hands an editing callback to serie_aendern. Season data
// is not kept between actions: each one reads the file afresh, and after a change stand_erneuern
// reads it again and refills the standings dialog if there is one. Outcomes end in melden, where
// an empty text clears the previous message.
constexpr std::chrono::milliseconds sperrfrist{2000};  // the window waits briefly, then says who holds it
const QString serien_filter = QStringLiteral("Serie (*.vds)");

// Season and evening paths both pass through here, so the layer below gets them in the local file
// name encoding.
std::string lokal(const QString& p) { return QFile::encodeName(p).toStdString(); }

}  // namespace

SerienMenue::SerienMenue(QMenuBar& leiste, QWidget& fenster) : fenster_(fenster) {
    menue.setTitle(QStringLiteral("&Serie"));
    neu.setText(QStringLiteral("&Neu…"));
    oeffnen.setText(QStringLiteral("Ö&ffnen…"));
    abend.setText(QStringLiteral("&Abend hinzufügen…"));
    wertung.setText(QStringLiteral("&Wertung…"));
    rangliste.setText(QStringLiteral("&Rangliste…"));
    for (QAction* a : {&neu, &oeffnen, &abend, &wertung, &rangliste}) menue.addAction(a);
    menue.insertSeparator(&abend);
    leiste.addMenu(&menue);
    connect(&neu, &QAction::triggered, this, &SerienMenue::neu_anlegen);
    connect(&oeffnen, &QAction::triggered, this, &SerienMenue::oeffnen_waehlen);
    connect(&abend, &QAction::triggered, this, &SerienMenue::abend_hinzufuegen);
    connect(&wertung, &QAction::triggered, this, &SerienMenue::wertung_aendern);
    connect(&rangliste, &QAction::triggered, this, &SerienMenue::rangliste_zeigen);
    dateifrage_ = [this](Wahl w) -> std::optional<QString> {
        QString p;
        if (w == Wahl::neu) p = QFileDialog::getSaveFileName(&fenster_, QStringLiteral("Neue Serie"), {}, serien_filter);
        if (w == Wahl::oeffnen) p = QFileDialog::getOpenFileName(&fenster_, QStringLiteral("Serie öffnen"), {}, serien_filter);
        if (p.isEmpty()) return std::nullopt;
        // A name typed without the suffix gets it: "Liga" becomes "Liga.vds", while "Liga.vds"
        // stays as it is.
        if (w == Wahl::neu && !p.endsWith(QStringLiteral(".vds"))) p += QStringLiteral(".vds");
        return p;
    };
    abendfrage_ = [this] {
        return QFileDialog::getOpenFileNames(&fenster_, QStringLiteral("Abende hinzufügen"), {}, QStringLiteral("Turnier (*.vdt)"));
    };
    regelfrage_ = [this](const Serienregel& r) -> std::optional<Serienregel> {
        SerienwertungDialog d(r, &fenster_);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.regel();
    };
    speicherfrage_ = [this](const QString& vorschlag, const QString& filter) -> std::optional<QString> {
        const QString p = QFileDialog::getSaveFileName(&fenster_, QStringLiteral("Speichern"), vorschlag, filter);
        return p.isEmpty() ? std::nullopt : std::optional<QString>(p);
    };
    // pfad_ is still empty here, so the three actions that need a season start out disabled.
    freigeben();
}

SerienMenue::~SerienMenue() = default;

void SerienMenue::freigeben() {
    for (QAction* a : {&abend, &wertung, &rangliste}) a->setEnabled(!pfad_.isEmpty());
}

// The text is stored before the box opens, so letzte_meldung() has it even when the window is
// hidden and no modal box may block.
void SerienMenue::melden(const QString& text) {
    meldung_ = text;
    if (!text.isEmpty() && fenster_.isVisible()) QMessageBox::warning(&fenster_, QStringLiteral("Serie"), text);
}

Resultat<void> SerienMenue::aendern(bool neu_anlegen, const QString& pfad, const Serienaenderung& a) {
    const Serienschritt s = serie_aendern(lokal(pfad), "vemdo-turnier", sperrfrist, neu_anlegen, a);
    if (!s) return fehlschlag(s.meldung);
    return {};
}

void SerienMenue::neu_anlegen() {
    const auto p = dateifrage_(Wahl::neu);
    if (!p) return;
    // The callback changes nothing; the flag true is what asks for a new file. pfad_ is set only
    // after success, so a failed attempt leaves the earlier season in use.
    if (const auto f = aendern(true, *p, [](Seriendaten&) { return Resultat<void>(); }); !f.ok())
        return melden(QString::fromStdString(f.meldung()));
    pfad_ = *p;
    freigeben();
    melden({});
    gewaehlt(*p, QStringLiteral("angelegt"));
}

// Reads the season's name from the file and falls back to the file name if that fails:
// "Liga.2.vds" then gives "Liga.2".
void SerienMenue::gewaehlt(const QString& pfad, const QString& was) {
    const GeleseneSerie g = serie_oeffnen(lokal(pfad));
    const QString name = g.serie ? QString::fromStdString(g.serie->name) : QFileInfo(pfad).completeBaseName();
    // The three texts go into one arg() call, so a "%2" inside a season's name is not replaced in
    // turn.
    emit serieGewaehlt(name, QStringLiteral("Serie „%1“ %2: %3").arg(name, was, pfad));
}

void SerienMenue::oeffnen_waehlen() {
    const auto p = dateifrage_(Wahl::oeffnen);
    if (!p) return;
    // Read before pfad_ is touched: an unreadable file is reported and the earlier season stays
    // current.
    const GeleseneSerie g = serie_oeffnen(lokal(*p));
    if (!g.serie) return melden(QStringLiteral("Seriendatei %1: %2").arg(*p, QString::fromStdString(g.fehler)));
    pfad_ = *p;
    freigeben();
    melden({});
    gewaehlt(*p, QStringLiteral("geöffnet"));
    rangliste_zeigen();
}

void SerienMenue::abend_hinzufuegen() {
    if (pfad_.isEmpty()) return;
    const QStringList gewaehlt = abendfrage_();
    if (gewaehlt.isEmpty()) return;
    const std::string serie = lokal(pfad_);
    std::vector<std::string> neue;
    for (const QString& p : gewaehlt) neue.push_back(lokal(p));
    // All of them or none: a refused one names itself and leaves the season as it was.
    melden(QString::fromStdString(aendern(false, pfad_, [&](Seriendaten& s) { return abende_hinzufuegen(s, serie, neue); }).meldung()));
    // Runs after a refusal as well, so an existing dialog shows what the file now holds.
    stand_erneuern();
}

void SerienMenue::wertung_aendern() {
    if (pfad_.isEmpty()) return;
    // This read only fills the dialog. The callback below sets nothing but regel, so the rest of
    // the Seriendaten it is given stays untouched.
    const GeleseneSerie g = serie_oeffnen(lokal(pfad_));
    if (!g.serie) return melden(QStringLiteral("Seriendatei %1: %2").arg(pfad_, QString::fromStdString(g.fehler)));
    const auto r = regelfrage_(g.serie->regel);
    if (!r) return;
    melden(QString::fromStdString(aendern(false, pfad_, [&r](Seriendaten& s) {
                                      s.regel = *r;
                                      return Resultat<void>();
                                  }).meldung()));
    stand_erneuern();
}

// Built on first use and then kept. Both callbacks look up speicherfrage_ and pfad_ when called,
// so the one dialog follows a later setSpeicherfrage or a change of season.
SerienranglisteDialog& SerienMenue::dialog() {
    // The unique_ptr owns the dialog although the window is its Qt parent too, so this menu must
    // be destroyed before the window deletes its children.
    if (!dialog_)
        dialog_ = std::make_unique<SerienranglisteDialog>(
            [this](const QString& v, const QString& f) { return speicherfrage_(v, f); },
            [this](const Serienaenderung& a) {
                const auto f = aendern(false, pfad_, a);
                // Refills the dialog while its own method still waits for the result, so pointers
                // into its old standings are stale once this returns.
                stand_erneuern();
                return f;
            },
            &fenster_);
    return *dialog_;
}

// Does nothing until a dialog has been made, and an unreadable file leaves the standings last
// shown.
void SerienMenue::stand_erneuern() {
    if (pfad_.isEmpty() || !dialog_) return;
    const GeleseneSerie g = serie_oeffnen(lokal(pfad_));
    if (g.serie) dialog_->zeigen(serie_werten(*g.serie, abende_laden(*g.serie, lokal(pfad_))));
}

void SerienMenue::rangliste_zeigen() {
    if (pfad_.isEmpty()) return;
    const GeleseneSerie g = serie_oeffnen(lokal(pfad_));
    if (!g.serie) return melden(QStringLiteral("Seriendatei %1: %2").arg(pfad_, QString::fromStdString(g.fehler)));
    dialog().zeigen(serie_werten(*g.serie, abende_laden(*g.serie, lokal(pfad_))));
    dialog().show();
    dialog().raise();
}

}  // namespace vemdo
