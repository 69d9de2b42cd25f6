// SPDX-License-Identifier: GPL-3.0-or-later
// "Datei → Zuletzt geöffnet": the last eight tournament files, newest first, kept in the user's
// settings; choosing one asks the window to open it.
#pragma once

#include <QMenu>
#include <QObject>
#include <QStringList>

namespace vemdo {

class ZuletztGeoeffnet final : public QObject {
    Q_OBJECT
public:
    static constexpr int anzahl = 8;

    explicit ZuletztGeoeffnet(QMenu& menue);

    void hinzufuegen(const QString& pfad);  // opened or saved: to the top
    void entfernen(const QString& pfad);    // it could not be opened
    QStringList dateien() const;

signals:
    void gewaehlt(const QString& pfad);

private:
    void speichern(const QStringList& liste);
    void menue_fuellen();
    QMenu& menue_;
};

}  // namespace vemdo
