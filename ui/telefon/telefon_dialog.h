// SPDX-License-Identifier: GPL-3.0-or-later
// "Für Telefone freigeben…": the network address and port the phone pages are served at, the
// address as text and as a large QR code, an optional Wi-Fi name and password as a second code
// that joins a phone to the hall's network, and how many phones asked in the last minute.
// Stays open beside the window; the server belongs to the window (Telefonfreigabe).
#pragma once

#include "netz/netzserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace vemdo {

inline constexpr int qr_bildgroesse = 320;  // pixels of each code on the screen

// "3 Telefone in der letzten Minute", for the dialog and the desk alike.
QString telefone_text(int n);

class TelefonDialog final : public QDialog {
    Q_OBJECT
public:
    TelefonDialog(Netzserver& server, QWidget* eltern);

    QComboBox adresse;
    QSpinBox port;
    QLineEdit wlan_name, wlan_passwort;
    QCheckBox tischmeldung;  // "Ergebnisse von den Tischen annehmen"
    QPushButton freigeben, schliessen;
    QLabel adresstext, adress_code, wlan_code, wlan_unterschrift, statuszeile;

    // Serves at adresse:port (0: any free one) as "Freigeben" does; false with the reason in fehler.
    bool starten_auf(const QHostAddress& adresse, quint16 port, QString& fehler);
    // While nothing is served: the fields offer adresse (when this machine has it), port and the reports.
    void vorschlagen(const QHostAddress& adresse, quint16 port, bool meldungen);

signals:
    void gestartet(const QString& adresse);  // the server listens at this address now
    void beendet();                          // "Freigabe beenden": the pages are no longer served

private:
    void umschalten();
    void starten();
    void zeigen();
    void codes_zeigen();
    void status_zeigen();

    Netzserver& server_;
    QTimer takt_;
};

// A QR code as a picture of the given size, or an empty one when the text has no code.
QPixmap qr_bild(const QString& text, int groesse);

}  // namespace vemdo
