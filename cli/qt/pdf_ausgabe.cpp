// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt/pdf_ausgabe.h"

#include "cli/kommandozeile.h"
#include "generator/datei_ersetzen.h"
#include "unterlagen/druck.h"
#include "unterlagen/serienrangliste.h"

#include <QDate>
#include <QGuiApplication>

#include <algorithm>
#include <memory>

namespace vemdo {

namespace {

// Turns a request into PDF bytes and puts them into the output file. A tournament's request is
// checked against its data before Qt starts; then QtFuerDenAufruf sees to an application object
// that lives while the pages are drawn, and bytes_von turns a document without pages into an
// error. Both writers end in pdf_ablegen, the one place where a failure becomes an exit status
// with its message. The application object and the message handler belong to the whole process, so
// a caller's own application object is used as it is.
QtMessageHandler qt_meldungen_vorher = nullptr;

// Qt's own notes (a missing runtime folder, font hints) are no messages of the program, which
// keeps to its one line; only Qt's critical and fatal messages still reach standard error.
void qt_hinweise_verwerfen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) qt_meldungen_vorher(art, ort, text);
}

// Qt's application object for one call, unless the caller already has one.
class QtFuerDenAufruf {
public:
    QtFuerDenAufruf() {
        // A caller's application object stays in charge; platform and message handler are then
        // left as they are.
        if (QCoreApplication::instance()) return;
        // The command line never shows anything: no display needed, none used.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qt_meldungen_vorher = qInstallMessageHandler(qt_hinweise_verwerfen);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    // False too when the caller runs a plain QCoreApplication, which is not enough for drawing
    // pages.
    bool bereit() const { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    // QGuiApplication keeps references to argc and argv, so these members stand before app_ and
    // are destroyed after it.
    int argc_ = 1;
    char name_[14] = "vemdo-tabelle";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

constexpr const char* qt_startet_nicht = "Qt lässt sich nicht starten";

Resultat<std::string> bytes_von(const Pdf& pdf) {
    // A document of zero pages counts as failed, so that no empty PDF replaces a file.
    if (pdf.seiten == 0) return fehlschlag("die Seiten lassen sich nicht erzeugen");
    return pdf.daten.toStdString();
}

Resultat<void> auswahl_pruefen(const Aufruf& a, const Unterlagen& u) {
    // Round 0 means that no round was chosen and passes unchecked.
    if (a.runde != 0 && !u.runde(a.runde)) return fehlschlag("Runde " + std::to_string(a.runde) + " ist nicht ausgelost");
    const bool rangliste = std::find(a.unterlagen.begin(), a.unterlagen.end(), Unterlage::rangliste) != a.unterlagen.end();
    if (rangliste && u.rangliste.empty()) return fehlschlag("die Rangliste braucht Ergebnisse (--ergebnisse)");
    const bool preisliste = std::find(a.unterlagen.begin(), a.unterlagen.end(), Unterlage::preisliste) != a.unterlagen.end();
    if (preisliste && !u.preise) return fehlschlag("die Preisliste braucht Preisgeld (--preise oder --preise-fest)");
    return {};
}

}  // namespace

std::string heutiges_datum() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(); }

Resultat<std::string> pdf_ausgabe(const Aufruf& a, const Unterlagen& u, const std::vector<std::string>& tabelle) {
    if (auto f = auswahl_pruefen(a, u); !f.ok()) return fehlschlag(f.meldung());
    // Must outlive the drawing below: an application object made here ends with this function.
    const QtFuerDenAufruf qt;
    if (!qt.bereit()) return fehlschlag(qt_startet_nicht);
    const Papier papier = a.papier.value_or(Papier::a4);
    Druckauswahl auswahl{a.unterlagen, {}};
    if (a.runde != 0) auswahl.runden.push_back(a.runde);
    return bytes_von(a.unterlagen.empty() ? tabelle_pdf(u, tabelle, papier) : unterlagen_pdf(u, auswahl, papier));
}

namespace {

PdfGeschrieben pdf_ablegen(const Aufruf& a, const Resultat<std::string>& pdf) {
    // There are no bytes to write, so an existing file is left untouched.
    if (!pdf.ok()) return {exit_aufruffehler, pdf.meldung()};
    if (datei_ersetzen(*a.ausgabedatei, pdf.wert()) != Schreibergebnis::geschrieben)
        return {exit_schreibfehler, "Datei " + *a.ausgabedatei + " kann nicht geschrieben werden"};
    return {exit_ok, {}};
}

}  // namespace

PdfGeschrieben pdf_schreiben(const Aufruf& a, const Unterlagen& u, const std::vector<std::string>& tabelle) {
    return pdf_ablegen(a, pdf_ausgabe(a, u, tabelle));
}

PdfGeschrieben serien_pdf_schreiben(const Aufruf& a, const Serienstand& s) {
    const QtFuerDenAufruf qt;
    if (!qt.bereit()) return pdf_ablegen(a, fehlschlag(qt_startet_nicht));
    return pdf_ablegen(a, bytes_von(serienrangliste_pdf(s, heutiges_datum(), a.papier.value_or(Papier::a4))));
}

}  // namespace vemdo
