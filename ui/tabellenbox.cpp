/*
 * Gathers table lines in a buffer that einfuegen appends to the text box in one go, in the box's
 * current character format, which carries the size from schriftgroesse_setzen.
 */
#include "ui/tabellenbox.h"

#include <QTextCursor>
#include <QTextEdit>

namespace vemdo {

void TabellenBox::leeren() {
    box_.clear();
    text_.clear();
}

void TabellenBox::schriftgroesse_setzen(int punkte) { box_.setFontPointSize(punkte); }

void TabellenBox::zeile_anhaengen(const std::string& zeile) {
    text_ += QString::fromStdString(zeile);
    text_ += QLatin1Char('\n');
}

void TabellenBox::einfuegen() {
    if (text_.isEmpty()) return;
    QTextCursor c(box_.document());
    c.movePosition(QTextCursor::End);
    c.insertText(text_, box_.currentCharFormat());
    text_.clear();
}

}  // namespace vemdo
