// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/tabellenbox.h"

#include "generator/zeilenformat.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace vemdo {

namespace {
constexpr double twips_je_zoll = 1440.0;
}

void TabellenBox::leeren() {
    box_.clear();
    text_.clear();
}

void TabellenBox::schriftgroesse_setzen(int punkte) { box_.setFontPointSize(punkte); }

void TabellenBox::zeile_anhaengen(const std::string& zeile) {
    text_ += QString::fromStdString(zeile);
    text_ += QLatin1Char('\n');
}

// With nothing collected the box stays untouched. Each line brings its own newline, so the
// inserted text ends in an empty block.
void TabellenBox::einfuegen() {
    if (text_.isEmpty()) return;
    QTextCursor c(box_.document());
    c.movePosition(QTextCursor::End);
    // Must precede the insertion: the blocks opened by the newlines take over this block's format.
    tabstopps_setzen(c, box_);
    c.insertText(text_, box_.currentCharFormat());
    text_.clear();
}

void tabstopps_setzen(QTextCursor& c, const QTextEdit& box) {
    QList<QTextOption::Tab> stopps;
    // Twips become pixels here: at 96 dpi, 720 twips give 720 * 96 / 1440 = 48.
    for (const int twips : auslosung_tabstopps)
        stopps.append(QTextOption::Tab(twips * box.viewport()->logicalDpiX() / twips_je_zoll, QTextOption::LeftTab));
    QTextBlockFormat f = c.blockFormat();
    f.setTabPositions(stopps);
    c.setBlockFormat(f);
}

}  // namespace vemdo
