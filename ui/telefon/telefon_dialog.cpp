// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/telefon/telefon_dialog.h"

#include "netz/netzziel.h"
#include "unterlagen/qr_zeichnen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

namespace vemdo {

namespace {
constexpr int statustakt_ms = 2000;
constexpr int adress_schrift_pt = 20;
}  // namespace

QPixmap qr_bild(const QString& text, int groesse) {
    // The text may have no QR code; the empty pixmap then clears the label that it is set on.
    const auto m = QrMatrix::aus_text(text.toStdString());
    if (!m) return {};
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::white);
    QPainter p(&bild);
    qr_zeichnen(p, QRectF(0, 0, groesse, groesse), *m);
    return bild;
}

TelefonDialog::TelefonDialog(Netzserver& server, QWidget* eltern) : QDialog(eltern), server_(server) {
    setWindowTitle(QStringLiteral("Für Telefone freigeben"));
    // Each entry shows a text and carries the bare address as its data. The rest of the class
    // reads and searches the data, because the text of a loopback address has a note added to it.
    for (const QHostAddress& a : netzadressen())
        adresse.addItem(a.isLoopback() ? a.toString() + QStringLiteral(" (nur dieser Rechner, zum Ausprobieren)") : a.toString(), a.toString());
    // The range must be set before the value: a QSpinBox starts with 0 to 99 and would cut a
    // larger port down to 99.
    port.setRange(1, 65535);
    port.setValue(freier_port(QHostAddress(adresse.currentData().toString()), standard_port));
    wlan_passwort.setEchoMode(QLineEdit::Password);
    wlan_name.setPlaceholderText(QStringLiteral("freiwillig"));
    freigeben.setText(QStringLiteral("Freigeben"));
    schliessen.setText(QStringLiteral("Schließen"));
    QFont gross = adresstext.font();
    gross.setPointSize(adress_schrift_pt);
    gross.setBold(true);
    adresstext.setFont(gross);
    adresstext.setTextInteractionFlags(Qt::TextSelectableByMouse);
    adresstext.setAlignment(Qt::AlignCenter);
    adress_code.setAlignment(Qt::AlignCenter);
    wlan_code.setAlignment(Qt::AlignCenter);
    wlan_unterschrift.setAlignment(Qt::AlignCenter);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Netzadresse:"), &adresse);
    form->addRow(QStringLiteral("Port:"), &port);
    form->addRow(QStringLiteral("WLAN-Name:"), &wlan_name);
    form->addRow(QStringLiteral("WLAN-Passwort:"), &wlan_passwort);
    tischmeldung.setText(QStringLiteral("Ergebnisse von den Tischen annehmen"));
    form->addRow(QString(), &tischmeldung);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(&freigeben);
    knoepfe->addWidget(&schliessen);
    auto* codes = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(&adress_code);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(&wlan_code);
    rechts->addWidget(&wlan_unterschrift);
    codes->addLayout(links);
    codes->addLayout(rechts);
    // The layouts make the widgets children of the dialog although they are its members. That
    // works because members are destroyed before the QDialog base, so each has left its parent
    // before the base deletes its remaining children.
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(form);
    ganz->addLayout(knoepfe);
    ganz->addWidget(&adresstext);
    ganz->addLayout(codes);
    ganz->addWidget(&statuszeile);

    connect(&freigeben, &QPushButton::clicked, this, &TelefonDialog::umschalten);
    connect(&schliessen, &QPushButton::clicked, this, &QDialog::close);
    connect(&wlan_name, &QLineEdit::textChanged, this, &TelefonDialog::codes_zeigen);
    connect(&wlan_passwort, &QLineEdit::textChanged, this, &TelefonDialog::codes_zeigen);
    connect(&takt_, &QTimer::timeout, this, &TelefonDialog::status_zeigen);
    takt_.start(statustakt_ms);
    // The server can already be running when the dialog is made, so the first display follows its
    // state and does not assume that it is off.
    zeigen();
}

// The server's state decides what the button does, not its label. Listeners hear beendet only
// after the server has stopped and the fields are open again.
void TelefonDialog::umschalten() {
    if (server_.laeuft()) {
        server_.anhalten();
        zeigen();
        emit beendet();
        return;
    }
    starten();
}

// The warning box belongs to the button alone. starten_auf only hands back the reason, so that
// Telefonfreigabe can put it into a question of its own.
void TelefonDialog::starten() {
    QString fehler;
    if (!starten_auf(QHostAddress(adresse.currentData().toString()), static_cast<quint16>(port.value()), fehler))
        QMessageBox::warning(this, windowTitle(), fehler + QStringLiteral("\nBitte einen anderen Port wählen."));
}

// On failure the fields stay as they were and no signal goes out. On success gestartet comes last,
// when the fields already show the address and port in use.
bool TelefonDialog::starten_auf(const QHostAddress& a, quint16 p, QString& fehler) {
    if (!server_.starten(a, p, fehler)) return false;
    // The fields say where it serves, however it was started.
    if (const int i = adresse.findData(server_.waechter().serverAddress().toString()); i >= 0) adresse.setCurrentIndex(i);
    // The port is read back from the server because p may be 0, for which the system picks a free
    // one.
    port.setValue(server_.waechter().serverPort());
    zeigen();
    emit gestartet(server_.adresse());
    return true;
}

// An address missing from the list leaves the current choice alone, while port and reports are
// still taken over.
void TelefonDialog::vorschlagen(const QHostAddress& a, quint16 p, bool meldungen) {
    if (server_.laeuft()) return;
    if (const int i = adresse.findData(a.toString()); i >= 0) adresse.setCurrentIndex(i);
    port.setValue(p);
    // A change here also reaches Telefonfreigabe, which then takes or refuses reports at once; it
    // stores nothing, because the server is not running.
    tischmeldung.setChecked(meldungen);
}

// Address and port are locked while the server runs, so that they keep saying where it serves.
void TelefonDialog::zeigen() {
    const bool an = server_.laeuft();
    freigeben.setText(an ? QStringLiteral("Freigabe beenden") : QStringLiteral("Freigeben"));
    adresse.setEnabled(!an);
    port.setEnabled(!an);
    adresstext.setText(an ? server_.adresse() : QStringLiteral("Noch nicht freigegeben"));
    codes_zeigen();
    status_zeigen();
}

// The two codes are independent: the address code needs a running server, the Wi-Fi code only a
// name. It runs on each change in the Wi-Fi fields, so the second code follows the typing.
void TelefonDialog::codes_zeigen() {
    adress_code.setPixmap(server_.laeuft() ? qr_bild(server_.adresse(), qr_bildgroesse) : QPixmap());
    const QString name = wlan_name.text();
    const bool wlan = !name.isEmpty();
    wlan_code.setPixmap(wlan ? qr_bild(QString::fromStdString(wlan_text(name.toStdString(), wlan_passwort.text().toStdString())),
                                       qr_bildgroesse)
                             : QPixmap());
    wlan_unterschrift.setText(wlan ? QStringLiteral("WLAN „%1“").arg(name) : QString());
}

// Only 1 takes the singular; 0 gives "0 Telefone in der letzten Minute".
QString telefone_text(int n) {
    return n == 1 ? QStringLiteral("1 Telefon in der letzten Minute") : QStringLiteral("%1 Telefone in der letzten Minute").arg(n);
}

void TelefonDialog::status_zeigen() {
    if (!server_.laeuft()) {
        statuszeile.setText(QStringLiteral("Aus: Telefone erreichen das Turnier nicht."));
        return;
    }
    statuszeile.setText(telefone_text(server_.waechter().telefone()));
}

}  // namespace vemdo
