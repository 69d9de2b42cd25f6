// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dateispeicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileIconProvider>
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

}  // namespace

Dateiart tabellen_dateiart() {
    // The pattern stays out of the shown text, which already names it.
    return {QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)"), QStringLiteral("vdt"), {}, false};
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
    QFileDialog d(eltern_);
    einrichten(d, vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().constFirst();
    gespeichert_in(pfad);
    return pfad;
}

void DateiSpeicherDialog::gespeichert_in(const QString& pfad) { ordner_ = QFileInfo(pfad).absolutePath(); }

QString DateiSpeicherDialog::startordner() const {
    return !ordner_.isEmpty() && gewoehnlicher_ordner(ordner_) ? ordner_ : QDir::currentPath();
}

}  // namespace vemdo
