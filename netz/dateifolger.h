// SPDX-License-Identifier: GPL-3.0-or-later
// Follows a file that another program changes: tells when its content may have changed. A file
// replaced atomically is a new file under the old name, which a watch on the file alone loses:
// the folder is watched too, and a slow look at size, time and inode catches what watches miss.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace vemdo {

inline constexpr std::chrono::milliseconds dateifolger_takt{2000};

class Dateifolger final : public QObject {
    Q_OBJECT
public:
    explicit Dateifolger(const QString& pfad, QObject* parent = nullptr);

signals:
    void geaendert();  // once per change seen, after the file looks different

private:
    void pruefen();
    QString merkmal() const;

    QString pfad_;
    QString zuletzt_;
    QFileSystemWatcher waechter_;
    QTimer takt_;
};

}  // namespace vemdo
