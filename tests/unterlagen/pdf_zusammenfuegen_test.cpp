// SPDX-License-Identifier: GPL-3.0-or-later
// Joining PDF files as Qt's writer writes them: pages in order, one title, fonts kept apart, and
// anything else refused.
#include "unterlagen/pdf_zusammenfuegen.h"

#include "unterlagen/druck.h"
#include "unterlagen/schriften.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include "generator/datei_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A file of the given pages, each with its text in the document font.
QByteArray pdf(const QString& titel, const QStringList& seiten) {
    // The buffer writes straight into daten, so daten is complete only after the painter and the
    // writer are gone. The inner block ends both before the return, the painter first because it
    // was declared last.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&puffer);
        pdf_einrichten(w, Papier::a4, titel);
        QPainter p(&w);
        QFont f(dokument_schrift());
        f.setPointSizeF(20);
        p.setFont(f);
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            // The writer starts with a page open, so a new one is needed only between texts: three
            // strings call this twice and give three pages.
            if (i > 0) w.newPage();
            p.drawText(QPointF(200, 400), seiten[i]);
            p.drawRect(QRectF(100, 100, 800, 800));
        }
    }
    return daten;
}

// The name tells apart files kept side by side in one folder; a second call with the same name
// overwrites the first file.
fs::path ablegen(const TempOrdner& t, const QByteArray& d, const std::string& name) {
    const fs::path datei = t.pfad / name;
    schreiben(datei, d.toStdString());
    return datei;
}

TEST(PdfZusammenfuegen, PagesFollowInTheOrderOfTheParts) {
    TempOrdner t("vemdo_zusammenfuegen");
    const QByteArray ganz = pdf_zusammenfuegen({pdf("Erster Teil", {"Anfang eins", "Anfang zwei"}), pdf("Zweiter Teil", {"Mitte Äöü"}),
                                                pdf("Dritter Teil", {"Schluss eins", "Schluss zwei", "Schluss drei"})});
    // An empty result means the parts were refused, so there would be nothing to read back below.
    ASSERT_FALSE(ganz.isEmpty());
    const fs::path d = ablegen(t, ganz, "ganz.pdf");
    EXPECT_EQ(poppler_klagen(d), "");
    EXPECT_EQ(pdf_info(d).seiten, 6);
    const std::vector<std::string> erwartet{"Anfang eins", "Anfang zwei", "Mitte Äöü", "Schluss eins", "Schluss zwei", "Schluss drei"};
    // Pages count from 1 and the vector from 0: page 3 is checked against index 2, "Mitte Äöü",
    // the single page of the second part.
    for (int s = 1; s <= 6; ++s) EXPECT_THAT(pdf_text(d, s), HasSubstr(erwartet[static_cast<std::size_t>(s - 1)])) << s;
    // The first part's information stands for the whole.
    const std::string info = befehl("pdfinfo " + in_hochkommas(d));
    EXPECT_THAT(info, HasSubstr("Erster Teil"));
    EXPECT_THAT(info, Not(HasSubstr("Zweiter Teil")));
}

TEST(PdfZusammenfuegen, EachPartsFontSubsetKeepsATagOfItsOwn) {
    const QByteArray ganz = pdf_zusammenfuegen({pdf("T", {"abc"}), pdf("T", {"xyz"}), pdf("T", {"123"})});
    // The regex iterators point into this string, so it needs a name and must outlive the loop.
    const std::string text = ganz.toStdString();
    // A subset font's name carries six capitals and a plus sign before the real name. The three
    // parts draw different characters and so embed different glyphs; under one shared tag the
    // subsets would look like the same font.
    const std::regex name(R"(/FontName /([A-Z]{6})\+)");
    std::set<std::string> kennungen;
    int schriften = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it, ++schriften)
        kennungen.insert((*it)[1]);
    // Counting the fonts as well as the distinct tags tells a missing font from a repeated tag:
    // three fonts under one tag would give 3 here and 1 below.
    EXPECT_EQ(schriften, 3);
    EXPECT_EQ(kennungen.size(), 3U);
}

TEST(PdfZusammenfuegen, OnePartComesOutAsTheSameDocument) {
    TempOrdner t("vemdo_zusammenfuegen_eins");
    const QByteArray teil = pdf("Allein", {"nur eine Seite"});
    const fs::path d = ablegen(t, pdf_zusammenfuegen({teil}), "eins.pdf");
    EXPECT_EQ(poppler_klagen(d), "");
    // The joined file is compared with its source by extracted text, not by bytes, so the objects
    // inside may be arranged differently.
    EXPECT_EQ(pdf_text(d), pdf_text(ablegen(t, teil, "teil.pdf")));
}

TEST(PdfZusammenfuegen, RefusesWhatIsNoSuchFile) {
    const QByteArray gut = pdf("Gut", {"eine Seite"});
    QByteArray falscher_verweis = gut;
    // The replacement has the same length, so the byte offsets in the file still hold and just the
    // key for the catalogue is gone.
    falscher_verweis.replace("/Root", "/Rxxt");
    QByteArray verschoben = gut;
    // Puts a 1 before the offset's digits: 1234 would become 11234, which no longer points at the
    // table.
    verschoben.replace("startxref\n", "startxref\n1");
    QByteArray ort_dahinter = gut;
    // Ten digits replace ten, so the table keeps its layout. The new offset lies far past the end
    // of the file and does not fit into 32 bits either.
    ort_dahinter.replace("0000000015 00000 n", "9999999999 00000 n");
    const std::vector<std::pair<const char*, QByteArray>> faelle{
        {"leer", QByteArray()},
        {"kein PDF", QByteArray("hallo\n")},
        {"abgeschnitten", gut.left(gut.size() / 2)},
        {"ohne Katalog", falscher_verweis},
        {"Tabelle verschoben", verschoben},
        {"Objekt hinter dem Ende", ort_dahinter},
    };
    EXPECT_TRUE(pdf_zusammenfuegen({}).isEmpty());
    for (const auto& [was, teil] : faelle) {
        EXPECT_TRUE(pdf_zusammenfuegen({teil}).isEmpty()) << was;
        // Behind a sound part the bad one must spoil the whole result; a joined file that silently
        // lacked its pages would fail here.
        EXPECT_TRUE(pdf_zusammenfuegen({gut, teil}).isEmpty()) << was;
    }
}

}  // namespace
}  // namespace vemdo::test
