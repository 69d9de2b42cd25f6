// SPDX-License-Identifier: GPL-3.0-or-later
// Text in its box: smaller down to a readable size, then wrapped at blanks and hyphens only.
#include "unterlagen/satz.h"

#include "unterlagen/schriften.h"

#include <QImage>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

constexpr int dpi = 600;
constexpr double mm_je_zoll = 25.4;

class Textsatz : public testing::Test {
protected:
    // An A4 page at 600 dpi comes to 4960 by 7015 pixels after truncation. One bit per pixel keeps
    // that to about 4 MB, where 32 bits would take about 139 MB.
    Textsatz() : bild(static_cast<int>(210 / mm_je_zoll * dpi), static_cast<int>(297 / mm_je_zoll * dpi), QImage::Format_Mono) {
        bild.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
        bild.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
        // Made in the body and not in the initialiser list, so that the image already has its
        // resolution when Satz receives it.
        satz = std::make_unique<Satz>(bild, dokument_schrift());
    }
    // The words of the text as the lines carry them: joined again, hyphens added for a split dropped.
    static QStringList woerter(const QStringList& zeilen, const QString& text) {
        // A hyphen at a line's end is either the text's own or added by a split. "Hans-" occurs in
        // the text, so it stays and "Peter" follows without a blank. "Donaudampf-" does not occur
        // there, so its hyphen is dropped and the word closes up again.
        QString zusammen;
        for (const QString& z : zeilen) {
            const bool geteilt = z.endsWith(u'-') && !text.contains(z.trimmed());
            zusammen += geteilt ? z.chopped(1) : z + (z.endsWith(u'-') ? QString() : QStringLiteral(" "));
        }
        return zusammen.split(u' ', Qt::SkipEmptyParts);
    }
    // Declared before satz, so the image is destroyed after the object that was built on it.
    QImage bild;
    std::unique_ptr<Satz> satz;
};

TEST_F(Textsatz, WrapsOnlyAtBlanksAndHyphensAndNeverBelowTheLeastSize) {
    const struct {
        const char* fall;
        QString text;
        double punkte, breite_mm, hoehe_mm, mindestens;
        int zeilen;  // 0: any number
    } faelle[] = {
        {"passt", QStringLiteral("Anna Beck"), 11, 60, 6, 9, 1},
        {"kleiner auf einer Zeile", QStringLiteral("Maximilian Morgenstern"), 11, 38, 6, 9, 1},
        {"umbrochen am Leerzeichen", QStringLiteral("Maximilian Morgenstern"), 11, 28, 12, 9, 2},
        {"umbrochen am Bindestrich", QStringLiteral("Hans-Peter Müller-Lüdenscheidt"), 11, 25, 20, 9, 0},
        {"Aushang wird nicht kleiner als 12", QStringLiteral("Friederike von Hohenzollern-Sigmaringen"), 20, 60, 30, 12, 0},
        {"ein Wort länger als die Zeile", QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän"), 11, 30, 30, 9, 0},
        {"Zeichen auf Buchstaben", QString::fromUtf8("Jo\u0308rg Mu\u0308llerschmidtberger\u0301\u0301haus"), 11, 22, 30, 9, 0},
    };
    for (const auto& f : faelle) {
        const QFont font = satz->schrift(f.punkte);
        const double w = satz->mm(f.breite_mm), h = satz->mm(f.hoehe_mm);
        const Textbild b = satz->setzen(f.text, font, w, h, f.mindestens);
        SCOPED_TRACE(f.fall);
        // The smaller of the two sizes is the bound, so a text that starts below the least size
        // would not be expected to grow.
        EXPECT_GE(b.font.pointSizeF(), std::min(f.mindestens, f.punkte));
        if (f.zeilen > 0) EXPECT_EQ(b.zeilen.size(), f.zeilen) << b.zeilen.join(u'|').toStdString();
        // Joined back together, the lines must give the same words in the same order: wrapping may
        // lose, double or reorder nothing.
        EXPECT_EQ(woerter(b.zeilen, f.text), f.text.split(u' ')) << b.zeilen.join(u'|').toStdString();
        for (const QString& z : b.zeilen) {
            EXPECT_LE(satz->breite(b.font, z), w) << z.toStdString();
            // A split line ends at a place between two characters as a person sees them.
            QTextBoundaryFinder g(QTextBoundaryFinder::Grapheme, f.text);
            // The hyphen goes first because an added one is not in the text. For "Jo" plus a
            // combining diaeresis, a split right after the o would end at position 2, inside one
            // visible character, and fail the check below.
            const QString ohne = z.endsWith(u'-') ? z.chopped(1) : z;
            const qsizetype wo = f.text.indexOf(ohne);
            if (wo >= 0) {
                g.setPosition(wo + ohne.size());
                EXPECT_TRUE(g.isAtBoundary()) << z.toStdString();
            }
        }
        // The height asked for the row must hold the lines just set; both calls get the same box
        // and least size.
        EXPECT_GE(satz->hoehe(f.text, font, w, h, f.mindestens), b.hoehe);
    }
}

TEST_F(Textsatz, ATextTallerThanItsBoxAsksTheRowToGrow) {
    const QString lang = QStringLiteral("Maximilian Alexander Friedrich Wilhelm von Hohenzollern-Sigmaringen");
    const QFont f = satz->schrift(11);
    const double w = satz->mm(30), h = satz->mm(5);
    // A box that is too low does not stop the setting: the result comes at the least size with
    // more lines, and its height tells how much is needed.
    const Textbild b = satz->setzen(lang, f, w, h, handzettel_mindestschrift);
    EXPECT_GT(b.zeilen.size(), 2);
    EXPECT_DOUBLE_EQ(b.font.pointSizeF(), handzettel_mindestschrift);
    const double gewachsen = satz->hoehe(lang, f, w, h);
    EXPECT_GT(gewachsen, h);
    // In the grown box the text fits at a readable size.
    const Textbild im_gewachsenen = satz->setzen(lang, f, w, gewachsen, handzettel_mindestschrift);
    // The half unit leaves room for rounding in the two height calculations.
    EXPECT_LE(im_gewachsenen.hoehe, gewachsen + 0.5);
    EXPECT_GE(im_gewachsenen.font.pointSizeF(), handzettel_mindestschrift);
}

}  // namespace
}  // namespace vemdo::test
