// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/nachfrage.h"

#include <QMessageBox>
#include <QPushButton>

namespace vemdo {

namespace {

// Asks each question in a modal QMessageBox on the stack, waits in exec() and translates the
// clicked button into the caller's answer. The buttons are custom ones, so the answer is found by
// comparing clickedButton() with the pointers that addButton() returned, not from the result of
// exec(). The box owns its buttons, so these pointers hold only until the method returns. Both
// yes-or-no questions run through one helper and differ only in their default button.
const QString programmname = QStringLiteral("Vemdo Turnier");

}  // namespace

Nachfrage::Antwort NachfrageBox::aenderungen_speichern(const QString& text) {
    QMessageBox box(QMessageBox::Question, programmname, QStringLiteral("Änderungen speichern?"),
                    QMessageBox::NoButton, eltern_);
    box.setInformativeText(text);
    QPushButton* speichern = box.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    // Esc and the window's close button count as Abbrechen, so leaving the box without a choice
    // neither saves nor discards.
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern) return Antwort::speichern;
    if (box.clickedButton() == verwerfen) return Antwort::verwerfen;
    return Antwort::abbrechen;
}

bool NachfrageBox::bestaetigen(const QString& titel, const QString& text) { return fragen(titel, text, true); }

bool NachfrageBox::bestaetigen_sonst_nein(const QString& titel, const QString& text) { return fragen(titel, text, false); }

// ja_vorgabe moves only the default button, the one Enter presses in the freshly opened box: Ja
// when true, Nein when false. Esc answers Nein in both cases.
bool NachfrageBox::fragen(const QString& titel, const QString& text, bool ja_vorgabe) {
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, eltern_);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja_vorgabe ? ja : nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

Nachfrage::Wahl NachfrageBox::waehlen(const QString& titel, const QString& text) {
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, eltern_);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    // With Später as the escape button, closing the box postpones the question; a false "Nein"
    // would look like a decision the user never made.
    QPushButton* spaeter = box.addButton(QStringLiteral("Später"), QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(spaeter);
    box.exec();
    if (box.clickedButton() == ja) return Wahl::ja;
    if (box.clickedButton() == nein) return Wahl::nein;
    return Wahl::spaeter;
}

Nachfrage::Dateikonflikt NachfrageBox::datei_geaendert(const QString& text) {
    QMessageBox box(QMessageBox::Warning, programmname, QStringLiteral("Die Datei wurde von außen geändert."),
                    QMessageBox::NoButton, eltern_);
    box.setInformativeText(text);
    QPushButton* ueberschreiben = box.addButton(QStringLiteral("Überschreiben"), QMessageBox::DestructiveRole);
    QPushButton* neu_laden = box.addButton(QStringLiteral("Neu laden"), QMessageBox::AcceptRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    // Default and escape button are the same here, so both overwriting and reloading take a
    // deliberate choice of their button.
    box.setDefaultButton(abbrechen);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ueberschreiben) return Dateikonflikt::ueberschreiben;
    if (box.clickedButton() == neu_laden) return Dateikonflikt::neu_laden;
    return Dateikonflikt::abbrechen;
}

void NachfrageBox::melden(const QString& titel, const QString& text) {
    QMessageBox::warning(eltern_, titel, text);
}

}  // namespace vemdo
