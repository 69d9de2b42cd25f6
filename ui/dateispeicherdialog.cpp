#include "ui/dateispeicherdialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <filesystem>
#include <string_view>

namespace vemdo {

namespace {

// The kernel's pseudo file systems: their files are no documents, and reading some of them blocks.
constexpr std::array<std::string_view, 13> besondere_dateisysteme = {
    "proc", "sysfs", "devtmpfs", "devpts", "debugfs", "tracefs", "securityfs",
    "configfs", "cgroup", "cgroup2", "pstore", "bpf", "efivarfs"};

// Whether the dialog can show the folder: the dialog reads the files it lists, and a device, a
// pipe or a file of a pseudo file system would keep it (and the whole program) waiting.
bool gewoehnlicher_ordner(const QString& ordner) {
    if (!QFileInfo(ordner).isDir()) return false;
    const QByteArray art = QStorageInfo(ordner).fileSystemType();
    for (std::string_view b : besondere_dateisysteme)
        if (art.toStdString() == b) return false;
    namespace fs = std::filesystem;
    std::error_code fehler;
    for (fs::directory_iterator it(QFile::encodeName(ordner).toStdString(), fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const fs::file_status st = it->status(fehler);
        if (fehler) {
            fehler.clear();
            continue;
        }
        if (fs::is_character_file(st) || fs::is_block_file(st) || fs::is_fifo(st)) return false;
    }
    return !fehler;
}

}  // namespace

void DateiSpeicherDialog::einrichten(QFileDialog& d, const QString& vorschlag) const {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The pattern stays out of the shown text, which already names it.
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setNameFilter(QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)"));
    d.setDefaultSuffix(QStringLiteral("vdt"));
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
