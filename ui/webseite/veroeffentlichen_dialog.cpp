// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/webseite/veroeffentlichen_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace vemdo {

namespace {

// Lays out the form for the web address, password, switch, connection check and state, with the
// recent failures in a list. It holds no publishing logic: Ok and Cancel just close it, and its
// owner fills the public widgets and reacts to their signals.
constexpr int fehlerzeilen = 5;
constexpr int adressbreite = 420;

}  // namespace

VeroeffentlichenDialog::VeroeffentlichenDialog(QWidget* eltern)
    : QDialog(eltern), an(QStringLiteral("&Während des Abends veröffentlichen")), pruefen(QStringLiteral("&Verbindung prüfen")),
      knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Im Netz veröffentlichen"));
    adresse.setPlaceholderText(QStringLiteral("sftp://verein@server.de/htdocs/turnier/"));
    adresse.setMinimumWidth(adressbreite);
    adresse.setToolTip(QStringLiteral("sftp://, ftps://, ftp:// oder WebDAV über https:// bzw. http://, mit dem Ordner der Seiten"));
    passwort.setEchoMode(QLineEdit::Password);
    passwort.setPlaceholderText(QStringLiteral("leer: SSH-Schlüssel oder ~/.netrc"));
    antwort.setWordWrap(true);
    antwort.setTextInteractionFlags(Qt::TextSelectableByMouse);
    zustand.setWordWrap(true);
    // Six text heights: with a font 16 pixels high the list grows to 96 pixels at most, and longer
    // lists scroll.
    fehler.setMaximumHeight((fehlerzeilen + 1) * fontMetrics().height());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Adresse:"), &adresse);
    form->addRow(QStringLiteral("&Passwort:"), &passwort);
    form->addRow(QString(), &an);
    form->addRow(QString(), &pruefen);
    form->addRow(QString(), &antwort);
    form->addRow(QStringLiteral("Stand:"), &zustand);
    form->addRow(QStringLiteral("Letzte Fehler:"), &fehler);
    // The layouts made with new belong to the dialog. The widgets are members that the layouts
    // also make its children; members are destroyed before the QDialog base deletes its children,
    // so they have left its list by then.
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(form);
    ganz->addWidget(&knoepfe);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void VeroeffentlichenDialog::fehler_zeigen(const QStringList& liste) {
    fehler.clear();
    if (liste.isEmpty()) fehler.addItem(QStringLiteral("keine"));
    fehler.addItems(liste);
}

}  // namespace vemdo
