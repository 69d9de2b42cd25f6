// SPDX-License-Identifier: GPL-3.0-or-later
// "Turnier → Im Netz veröffentlichen…": the address of the club's web space with its folder, the
// password (kept in the system's keyring), whether the pages go up while the evening runs,
// "Verbindung prüfen", how the site stands and the last failures in German.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vemdo {

class VeroeffentlichenDialog final : public QDialog {
    Q_OBJECT
public:
    explicit VeroeffentlichenDialog(QWidget* eltern);

    QLineEdit adresse;
    QLineEdit passwort;
    QCheckBox an;
    QPushButton pruefen;
    QLabel antwort;  // the check's answer
    QLabel zustand;  // "Webseite: aktuell (21:14)" …
    QListWidget fehler;
    QDialogButtonBox knoepfe;

    void fehler_zeigen(const QStringList& liste);
};

}  // namespace vemdo
