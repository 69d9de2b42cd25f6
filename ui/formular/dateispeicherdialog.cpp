// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/dateispeicherdialog.h"

#include "leitung/datei/turnierdatei.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QRegularExpression>
#include <QMimeDatabase>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace vemdo {

namespace {

// The kernel's pseudo file systems: their files are no documents, and reading some of them blocks.
constexpr std::array<std::string_view, 13> besondere_dateisysteme = {
    "proc", "sysfs", "devtmpfs", "devpts", "debugfs", "tracefs", "securityfs",
    "configfs", "cgroup", "cgroup2", "pstore", "bpf", "efivarfs"};

bool gewoehnlicher_ordner(const QString& ordner) {
    if (!QFileInfo(ordner).isDir()) return false;
    const std::string art = QStorageInfo(ordner).fileSystemType().toStdString();
    return std::find(besondere_dateisysteme.begin(), besondere_dateisysteme.end(), art) == besondere_dateisysteme.end();
}

// Icon and type of a listed file from its kind and name only: the standard ones read a file's
// content when its name does not tell, and a special file (a folder that Qt's own settings
// reopen, or one the user browses to) would keep the dialog and the program waiting.
class SymboleNachNamen final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType art = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return art.comment().isEmpty() ? art.name() : art.comment();
    }
};

constexpr qint64 kopf_groesse = 4096;  // the format name stands in a tournament file's first lines

// A tournament's file, told by its content: a table saved as .vdt in earlier versions is none.
bool haelt_turnier(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isFile()) return false;  // a FIFO or device is never opened
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    static const QRegularExpression format(
        QStringLiteral("\"format\"\\s*:\\s*\"%1\"").arg(QString::fromUtf8(turnierdatei_format.data(), turnierdatei_format.size())));
    return format.match(QString::fromUtf8(f.read(kopf_groesse))).hasMatch();
}

// A pattern becomes the dialog's filter, a refusal is said; true: the name is taken.
bool befolgen(QFileDialog& d, const Dateiwahl_Pruefung& p) {
    switch (p.art) {
    case Dateiwahl_Pruefung::Art::nehmen: return true;
    case Dateiwahl_Pruefung::Art::muster:
        d.setNameFilter(p.text);
        d.selectFile(QString());
        return false;
    case Dateiwahl_Pruefung::Art::ablehnen:
        QMessageBox::warning(&d, QStringLiteral("Vemdo Turnier"), p.text);
        // Back in the dialog with the name under the extension written, not the file refused.
        d.selectFile(QFileInfo(d.selectedFiles().value(0)).completeBaseName() + u'.' + d.defaultSuffix());
        return false;
    }
    return false;
}

// Checks the confirmed name before Qt's own question about replacing a file, and stays open.
class PruefenderDateiDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override {
        if (befolgen(*this, dateiwahl_pruefen(selectedFiles().value(0)))) QFileDialog::accept();
    }
};

}  // namespace

Dateiwahl_Pruefung dateiwahl_pruefen(const QString& pfad) {
    const QString name = QFileInfo(pfad).fileName();
    if (name.contains(u'*') || name.contains(u'?')) return {Dateiwahl_Pruefung::Art::muster, name};
    if (haelt_turnier(pfad))
        return {Dateiwahl_Pruefung::Art::ablehnen,
                QStringLiteral("In %1 ist ein Turnier gespeichert; die Tabelle wird nicht darüber geschrieben. "
                               "Bitte einen anderen Namen wählen.")
                    .arg(QDir::toNativeSeparators(pfad))};
    return {};
}

Dateiart tabellen_dateiart() {
    // The pattern stays out of the shown text, which already names it. A bare name gets the
    // extension of what is written: .vdt is the tournament's file.
    return {QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)"), QStringLiteral("rtf"), {}, false};
}

Dateiart pdf_dateiart() {
    return {QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"), QStringLiteral("Als PDF speichern"), true};
}

DateiSpeicherDialog::DateiSpeicherDialog(QWidget* eltern, Dateiart art)
    : eltern_(eltern), art_(std::move(art)), symbole_(std::make_unique<SymboleNachNamen>()) {}

DateiSpeicherDialog::~DateiSpeicherDialog() = default;

void DateiSpeicherDialog::einrichten(QFileDialog& d, const QString& vorschlag) const {
    d.setIconProvider(symbole_.get());
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!art_.titel.isEmpty()) d.setWindowTitle(art_.titel);
    d.setOption(QFileDialog::HideNameFilterDetails, !art_.filter_zeigen);
    d.setNameFilter(art_.filter);
    d.setDefaultSuffix(art_.endung);
    d.setDirectory(startordner());
    d.selectFile(vorschlag);
}

std::optional<QString> DateiSpeicherDialog::ausfuehren(const QString& vorschlag) {
    PruefenderDateiDialog d(eltern_);
    einrichten(d, vorschlag);
    QString pfad;
    // A system dialog in place of Qt's own closes without asking accept(): checked here once more.
    do {
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
        pfad = d.selectedFiles().constFirst();
    } while (!befolgen(d, dateiwahl_pruefen(pfad)));
    gespeichert_in(pfad);
    return pfad;
}

void DateiSpeicherDialog::gespeichert_in(const QString& pfad) { ordner_ = QFileInfo(pfad).absolutePath(); }

QString DateiSpeicherDialog::startordner() const {
    return !ordner_.isEmpty() && gewoehnlicher_ordner(ordner_) ? ordner_ : QDir::currentPath();
}

}  // namespace vemdo
