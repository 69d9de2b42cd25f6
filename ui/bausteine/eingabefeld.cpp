// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/eingabefeld.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vemdo {

namespace {
// Reports typed characters and the leaving of the field as signals on top of a plain line edit. A
// key goes to the listeners first and reaches QLineEdit only if none has set it to '\0'.
constexpr char wagenruecklauf = '\r';
constexpr char16_t latin1_ende = 0xFF;
}

Eingabefeld::Eingabefeld(QWidget* parent) : QLineEdit(parent) {}

void Eingabefeld::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Switching windows or opening a context menu takes the focus only for a while and does not
    // count as leaving.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    emit verlassen();
}

void Eingabefeld::keyPressEvent(QKeyEvent* e) {
    char key = '\0';
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) key = wagenruecklauf;
    else if (e->text().size() == 1 && e->text().front().unicode() <= latin1_ende && e->text().front().unicode() != 0)
        key = e->text().front().toLatin1();
    // Keys that type no character (arrows, function keys) are not reported.
    if (key != '\0') {
        emit tasteGedrueckt(key);
        if (key == '\0') {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace vemdo
