// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unterlagen/unterlagen_druck.h"

#include "generator/datei_ersetzen.h"
#include "ui/formular/dateispeicherdialog.h"

#include <QDir>
#include <QSettings>
#include <QPrintPreviewDialog>

namespace vemdo {

namespace {

// Takes a request to print or to save a PDF from the question through to paper or file. Both
// dialog paths fetch the data once, ask through wahlfrage_ and stop without a message on cancel;
// printing then goes through a preview, saving through speicherdialog_ and a replacing write.
// runde_drucken skips both question and preview. Output to paper shares one printer that is made
// at first use.
const QString programmname = QStringLiteral("Vemdo Turnier");

std::optional<Unterlagenwahl> dialog_fragen(QWidget& fenster, UnterlagenDialog::Zweck zweck, const Unterlagen& u) {
    UnterlagenDialog d(zweck, u, &fenster);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.wahl();
}

// Names the round only when exactly one is chosen: {3} gives Unterlagen_Runde_3.pdf, {1, 2, 3}
// gives Unterlagen.pdf. The size test also keeps front() off an empty list.
QString vorschlag(const Druckauswahl& a) {
    return a.runden.size() == 1 ? QStringLiteral("Unterlagen_Runde_%1.pdf").arg(a.runden.front())
                                : QStringLiteral("Unterlagen.pdf");
}

}  // namespace

UnterlagenDruck::UnterlagenDruck(QWidget& fenster, Unterlagenquelle quelle)
    : fenster_(fenster), quelle_(std::move(quelle)) {
    wahlfrage_ = [this](UnterlagenDialog::Zweck z, const Unterlagen& u) { return dialog_fragen(fenster_, z, u); };
    speicherdialog_ = std::make_unique<DateiSpeicherDialog>(&fenster_, pdf_dateiart());
    fehlermeldung_ = std::make_unique<FehlerBox>(&fenster_);
}

UnterlagenDruck::~UnterlagenDruck() = default;

QPrinter& UnterlagenDruck::drucker() {
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setPageSize(QPageSize(QPageSize::A4));
    }
    return *drucker_;
}

std::unique_ptr<QPrintPreviewDialog> UnterlagenDruck::vorschau(QPrinter& drucker, const Unterlagen& u,
                                                               const Druckauswahl& a) {
    // The dialog keeps a pointer to the printer, not a copy, so the printer must outlive it.
    auto d = std::make_unique<QPrintPreviewDialog>(&drucker, &fenster_);
    d->setWindowTitle(QStringLiteral("Druckvorschau"));
    // The data are copied: the preview repaints whenever the page setup changes.
    QObject::connect(d.get(), &QPrintPreviewDialog::paintRequested, d.get(),
                     [u, a](QPrinter* p) { unterlagen_malen(*p, u, a); });
    return d;
}

void UnterlagenDruck::drucken() {
    const Unterlagen u = quelle_();
    const auto w = wahlfrage_(UnterlagenDialog::Zweck::drucken, u);
    if (!w) return;
    vorschau(drucker(), u, w->auswahl)->exec();
}

std::vector<Unterlage> UnterlagenDruck::schnelldruck_arten() {
    std::vector<Unterlage> arten;
    // An unset key yields an empty list, names that cannot be read are skipped and a repeated one
    // is taken once, in the order of the settings. If nothing is left, the two defaults below
    // apply, so the result is never empty.
    for (const QString& name : QSettings().value(QStringLiteral("schnelldruck/unterlagen")).toStringList())
        if (const auto a = unterlage_lesen(name.trimmed().toStdString()); a && std::find(arten.begin(), arten.end(), *a) == arten.end())
            arten.push_back(*a);
    if (arten.empty()) arten = {Unterlage::tischkarten, Unterlage::aushang};
    return arten;
}

int UnterlagenDruck::runde_drucken(int r, const std::vector<Unterlage>& arten) {
    const int seiten = unterlagen_malen(drucker(), quelle_(), Druckauswahl{arten, {r}});
    if (seiten == 0) fehlermeldung_->zeigen(programmname, QStringLiteral("Der Drucker lässt sich nicht ansprechen."));
    return seiten;
}

void UnterlagenDruck::als_pdf_speichern() {
    const Unterlagen u = quelle_();
    const auto w = wahlfrage_(UnterlagenDialog::Zweck::pdf, u);
    if (!w) return;
    const auto pfad = speicherdialog_->ausfuehren(vorschlag(w->auswahl));
    if (!pfad) return;
    const Pdf pdf = unterlagen_pdf(u, w->auswahl, w->papier);
    // No pages counts as a write error before datei_ersetzen is called, so a file already at the
    // path is not touched. The view into pdf.daten holds because pdf lives to the end of the
    // method.
    const Schreibergebnis e = pdf.seiten == 0 ? Schreibergebnis::schreibfehler
                                              : datei_ersetzen(pfad->toStdString(), std::string_view(pdf.daten.constData(), static_cast<std::size_t>(pdf.daten.size())));
    if (e == Schreibergebnis::geschrieben) return;
    fehlermeldung_->zeigen(programmname, e == Schreibergebnis::nicht_erstellt
                                             ? QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QDir::toNativeSeparators(*pfad))
                                             : QStringLiteral("Speichern des Streams ist mißlungen."));
}

}  // namespace vemdo
