// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/dateifolger.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace vemdo {

// Reduces the file to a text of inode, size and modification time and emits geaendert when that
// text differs from the last one. The watches on file and folder and the 2-second timer all lead
// to pruefen, so a change noticed by several of them is reported once.
Dateifolger::Dateifolger(const QString& pfad, QObject* parent) : QObject(parent), pfad_(pfad) {
    zuletzt_ = merkmal();
    waechter_.addPath(pfad);
    waechter_.addPath(QFileInfo(pfad).absolutePath());
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &Dateifolger::pruefen);
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, &Dateifolger::pruefen);
    connect(&takt_, &QTimer::timeout, this, &Dateifolger::pruefen);
    takt_.start(dateifolger_takt);
}

QString Dateifolger::merkmal() const {
    struct stat s {};
    if (::stat(QFile::encodeName(pfad_).constData(), &s) != 0) return {};
    return QStringLiteral("%1:%2:%3.%4").arg(s.st_ino).arg(s.st_size).arg(s.st_mtim.tv_sec).arg(s.st_mtim.tv_nsec);
}

void Dateifolger::pruefen() {
    // A replaced file is no longer watched under its name: watch the new one.
    if (!waechter_.files().contains(pfad_) && QFileInfo::exists(pfad_)) waechter_.addPath(pfad_);
    const QString jetzt = merkmal();
    // An empty text means that stat failed; zuletzt_ is kept, so a file that returns is compared
    // with its last known state.
    if (jetzt.isEmpty() || jetzt == zuletzt_) return;
    zuletzt_ = jetzt;
    emit geaendert();
}

}  // namespace vemdo
