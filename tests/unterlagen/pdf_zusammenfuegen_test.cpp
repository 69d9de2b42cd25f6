// SPDX-License-Identifier: GPL-3.0-or-later
// Joining PDF files: pages in order, one title, fonts kept apart; parts made by hand in the ways a
// file may be built (object streams, subset tags alike) join, and damaged ones are refused.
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
    // Filled through puffer while the writer works. The inner block ends the painter first and the
    // writer after it, so the cross-reference table and trailer are in daten before it is
    // returned.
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
            // The writer opens with a page in place, so a new one is needed only from the second
            // text on.
            if (i > 0) w.newPage();
            p.drawText(QPointF(200, 400), seiten[i]);
            p.drawRect(QRectF(100, 100, 800, 800));
        }
    }
    return daten;
}

fs::path ablegen(const TempOrdner& t, const QByteArray& d, const std::string& name) {
    const fs::path datei = t.pfad / name;
    schreiben(datei, d.toStdString());
    return datei;
}

// A content stream that shows text in font /F1. The length counts the bytes of s with its closing
// newline: for "x" that is 33. The text goes in unescaped, so it must hold no backslash or
// unpaired parenthesis.
std::string inhalt(const std::string& text) {
    const std::string s = "BT /F1 18 Tf 20 100 Td (" + text + ") Tj ET\n";
    return "<< /Length " + std::to_string(s.size()) + " >>\nstream\n" + s + "endstream";
}

// A page object whose content and font are given by object number. Its parent is fixed as object
// 2, and the font is named /F1 because inhalt selects it by that name.
std::string seite(int inhalt_nr, int schrift_nr) {
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Resources << /Font << /F1 " + std::to_string(schrift_nr) +
           " 0 R >> >> /Contents " + std::to_string(inhalt_nr) + " 0 R >>";
}

// These bodies refer to each other by fixed numbers: object 1 is the catalog, 2 the page tree and
// 3 the single page. Whoever builds a file from them must keep to that numbering.
const std::string katalog = "<< /Type /Catalog /Pages 2 0 R >>";
const std::string baum_eins = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
const std::string helvetica = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

// Objects 1, 2, ... as written, a classic cross-reference table and the trailer; verschiebung moves
// the table's entry of object 3 by that many bytes.
QByteArray von_hand(const std::vector<std::string>& objekte, long verschiebung = 0, const std::string& trailer = "/Root 1 0 R") {
    // The comment line with four bytes above 127 marks the file as binary. The two header lines
    // take 9 and 6 bytes, so object 1 starts at offset 15.
    std::string d = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> orte;
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        // The offset is taken before the object is appended, since the table must point at the
        // object's number.
        orte.push_back(d.size());
        d += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const std::size_t tabelle = d.size();
    // One entry more than there are objects: entry 0 heads the list of free objects.
    d += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < orte.size(); ++i) {
        char zeile[32];
        // A classic entry is exactly 20 bytes, the space before the newline included, because
        // readers reach entries by multiplication. Index 2 is object 3.
        std::snprintf(zeile, sizeof zeile, "%010ld 00000 n \n", static_cast<long>(orte[i]) + (i == 2 ? verschiebung : 0));
        d += zeile;
    }
    d += "trailer\n<< /Size " + std::to_string(objekte.size() + 1) + " " + trailer + " >>\nstartxref\n" + std::to_string(tabelle) +
         "\n%%EOF\n";
    return QByteArray::fromStdString(d);
}

// The page and its font inside an object stream, found through a cross-reference stream.
QByteArray mit_objektstrom(const std::string& text) {
    std::string d = "%PDF-1.5\n%\xe2\xe3\xcf\xd3\n";
    const std::string obj3 = seite(5, 4), obj4 = helvetica;
    // The stream's header pairs object numbers with offsets counted from /First: object 3 at 0,
    // object 4 one byte past the end of object 3 for the space between them.
    const std::string kopf = "3 0 4 " + std::to_string(obj3.size() + 1) + " ";
    const std::string strom = kopf + obj3 + " " + obj4;
    // Indexed by object number from 0 to 7. Slots 3 and 4 stay unused, since those objects have no
    // offset of their own in the file.
    std::vector<std::size_t> orte(8, 0);
    const auto objekt = [&](int nr, const std::string& koerper) {
        orte[static_cast<std::size_t>(nr)] = d.size();
        d += std::to_string(nr) + " 0 obj\n" + koerper + "\nendobj\n";
    };
    objekt(1, katalog);
    objekt(2, baum_eins);
    objekt(5, inhalt(text));
    // /First is the length of the header, where object 3 begins. The newline before endstream is
    // not part of /Length.
    objekt(6, "<< /Type /ObjStm /N 2 /First " + std::to_string(kopf.size()) + " /Length " + std::to_string(strom.size()) +
                  " >>\nstream\n" + strom + "\nendstream");
    // Taken before the entries are built, because the cross-reference stream also lists itself.
    orte[7] = d.size();
    std::string eintraege;
    // Writes one entry of 7 bytes, high byte first, in the widths 1, 4 and 2 that /W declares
    // below. Kind 1 with offset 15 becomes 01 00 00 00 0f 00 00.
    const auto eintrag = [&](int art, std::size_t feld2, int feld3) {
        eintraege += static_cast<char>(art);
        for (int b = 3; b >= 0; --b) eintraege += static_cast<char>((feld2 >> (8 * b)) & 0xff);
        eintraege += static_cast<char>((feld3 >> 8) & 0xff);
        eintraege += static_cast<char>(feld3 & 0xff);
    };
    // The entries must follow in the order of object numbers: there is no /Index, so a reader
    // counts them from 0. Kind 0 is free, kind 1 holds a byte offset, kind 2 an object stream's
    // number and the position within it.
    eintrag(0, 0, 65535);
    eintrag(1, orte[1], 0);
    eintrag(1, orte[2], 0);
    eintrag(2, 6, 0);  // object 3: the first in stream 6
    eintrag(2, 6, 1);
    eintrag(1, orte[5], 0);
    eintrag(1, orte[6], 0);
    eintrag(1, orte[7], 0);
    d += "7 0 obj\n<< /Type /XRef /Size 8 /W [1 4 2] /Root 1 0 R /Length " + std::to_string(eintraege.size()) + " >>\nstream\n" +
         eintraege + "\nendstream\nendobj\nstartxref\n" + std::to_string(orte[7]) + "\n%%EOF\n";
    return QByteArray::fromStdString(d);
}

// The place in the list is the object number: the page names object 4 as its font and object 5 as
// its content.
QByteArray einfach(const std::string& text, const std::string& schrift = helvetica) {
    return von_hand({katalog, baum_eins, seite(5, 4), schrift, inhalt(text)});
}

// A subset font as a writer tags it, without the embedded program: a reader substitutes it.
std::string teilschrift(const std::string& kennung) {
    // One width for each character from 32 to 126, 95 in all, to agree with /FirstChar and
    // /LastChar.
    std::string breiten;
    for (int c = 32; c <= 126; ++c) breiten += " 556";
    return "<< /Type /Font /Subtype /Type1 /BaseFont /" + kennung +
           "+Helvetica /FirstChar 32 /LastChar 126 /Widths [" + breiten + "] /FontDescriptor 6 0 R >>";
}
std::string deskriptor(const std::string& kennung) {
    return "<< /Type /FontDescriptor /FontName /" + kennung +
           "+Helvetica /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 718 /Descent -207 /CapHeight 718 /StemV 88 >>";
}
// The descriptor has to come sixth, since teilschrift refers to it as object 6. Both carry the
// same tag.
QByteArray mit_teilschrift(const std::string& text, const std::string& kennung) {
    return von_hand({katalog, baum_eins, seite(5, 4), teilschrift(kennung), inhalt(text), deskriptor(kennung)});
}

// Collects the distinct six-letter subset tags that follow the given key. It searches the raw
// bytes, so names inside compressed streams would not be found.
std::set<std::string> kennungen(const QByteArray& pdf, const std::string& schluessel) {
    const std::string text = pdf.toStdString();
    const std::regex name(schluessel + R"( */([A-Z]{6})\+)");
    std::set<std::string> k;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) k.insert((*it)[1]);
    return k;
}

TEST(PdfZusammenfuegen, PagesFollowInTheOrderOfTheParts) {
    TempOrdner t("vemdo_zusammenfuegen");
    const Zusammengefuegt ganz = pdf_zusammenfuegen({pdf("Erster Teil", {"Anfang eins", "Anfang zwei"}), pdf("Zweiter Teil", {"Mitte Äöü"}),
                                                     pdf("Dritter Teil", {"Schluss eins", "Schluss zwei", "Schluss drei"})});
    ASSERT_TRUE(ganz) << ganz.fehler;
    const fs::path d = ablegen(t, ganz.daten, "ganz.pdf");
    EXPECT_EQ(poppler_klagen(d), "");
    EXPECT_EQ(qpdf_klagen(d), "");
    EXPECT_EQ(pdf_info(d).seiten, 6);
    const std::vector<std::string> erwartet{"Anfang eins", "Anfang zwei", "Mitte Äöü", "Schluss eins", "Schluss zwei", "Schluss drei"};
    for (int s = 1; s <= 6; ++s) EXPECT_THAT(pdf_text(d, s), HasSubstr(erwartet[static_cast<std::size_t>(s - 1)])) << s;
    // The first part's information stands for the whole.
    const std::string info = befehl("pdfinfo " + in_hochkommas(d));
    EXPECT_THAT(info, HasSubstr("Erster Teil"));
    EXPECT_THAT(info, HasSubstr("Vemdo Turnier"));
    EXPECT_THAT(info, Not(HasSubstr("Zweiter Teil")));
}

TEST(PdfZusammenfuegen, EachPartsFontSubsetKeepsATagOfItsOwn) {
    const Zusammengefuegt ganz = pdf_zusammenfuegen({pdf("T", {"abc"}), pdf("T", {"xyz"}), pdf("T", {"123"})});
    ASSERT_TRUE(ganz) << ganz.fehler;
    const std::string text = ganz.daten.toStdString();
    const std::regex name(R"(/FontName */([A-Z]{6})\+)");
    std::set<std::string> tags;
    int schriften = 0;
    // Counts each font name while the set keeps only distinct tags. Two parts sharing a tag would
    // leave schriften at 3 but tags at 2.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it, ++schriften)
        tags.insert((*it)[1]);
    EXPECT_EQ(schriften, 3);
    EXPECT_EQ(tags.size(), 3U);
}

TEST(PdfZusammenfuegen, OnePartComesOutAsTheSameDocument) {
    TempOrdner t("vemdo_zusammenfuegen_eins");
    const QByteArray teil = pdf("Allein", {"nur eine Seite"});
    const Zusammengefuegt eins = pdf_zusammenfuegen({teil});
    ASSERT_TRUE(eins) << eins.fehler;
    const fs::path d = ablegen(t, eins.daten, "eins.pdf");
    EXPECT_EQ(poppler_klagen(d), "");
    // Compares the text laid out on the page, not the bytes, which joining may change.
    EXPECT_EQ(pdf_text(d), pdf_text(ablegen(t, teil, "teil.pdf")));
}

// Parts built by hand the ways a sound file may be built join behind one of ours, page for page.
TEST(PdfZusammenfuegen, SoundPartsOfAnyBuildJoin) {
    TempOrdner t("vemdo_zusammenfuegen_gut");
    // One combination of parts to join; texte holds one entry per page of the joined file, so its
    // size is also the expected page count.
    struct Fall {
        const char* was;
        std::vector<QByteArray> teile;
        std::vector<std::string> texte;  // each page's
    };
    const std::vector<Fall> faelle{
        {"von Hand, klassische Tabelle", {einfach("Hand eins"), einfach("Hand zwei")}, {"Hand eins", "Hand zwei"}},
        {"Objektstrom und Querverweisstrom", {einfach("davor"), mit_objektstrom("im Strom")}, {"davor", "im Strom"}},
        {"nur Objektstroeme", {mit_objektstrom("erster Strom"), mit_objektstrom("zweiter Strom")}, {"erster Strom", "zweiter Strom"}},
        {"gleiche Teilschrift in zwei Teilen", {mit_teilschrift("Schrift eins", "ABCDEF"), mit_teilschrift("Schrift zwei", "ABCDEF")},
         {"Schrift eins", "Schrift zwei"}},
        {"unsere und von Hand", {pdf("Unser Titel", {"unsere Seite"}), mit_objektstrom("fremde Seite")}, {"unsere Seite", "fremde Seite"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        const Zusammengefuegt ganz = pdf_zusammenfuegen(f.teile);
        ASSERT_TRUE(ganz) << f.was << ": " << ganz.fehler;
        const fs::path d = ablegen(t, ganz.daten, "gut" + std::to_string(++n) + ".pdf");
        EXPECT_EQ(qpdf_klagen(d), "") << f.was;
        EXPECT_EQ(pdf_info(d).seiten, static_cast<int>(f.texte.size())) << f.was;
        for (std::size_t s = 0; s < f.texte.size(); ++s)
            EXPECT_THAT(pdf_text(d, static_cast<int>(s) + 1), HasSubstr(f.texte[s])) << f.was << ", Seite " << s + 1;
    }
    // Index 3 is the case where both parts use the tag ABCDEF, so the order of the list above
    // matters here. The tag stands in the font and in its descriptor, and both keys must show two
    // different ones afterwards.
    const Zusammengefuegt gleich = pdf_zusammenfuegen(faelle[3].teile);
    EXPECT_EQ(kennungen(gleich.daten, "/BaseFont").size(), 2U) << "two subsets, two tags";
    EXPECT_EQ(kennungen(gleich.daten, "/FontName").size(), 2U);
}

TEST(PdfZusammenfuegen, RefusesDamagedParts) {
    const QByteArray gut = pdf("Gut", {"eine Seite"});
    // The copies below are damaged by replacing text the PDF writer puts out. A replacement that
    // finds nothing leaves the part sound, and the case then fails instead of passing unnoticed.
    QByteArray falscher_verweis = gut;
    // The same length as before, so the offsets still hold and only the key is missing.
    falscher_verweis.replace("/Root", "/Rxxt");
    QByteArray verschoben = gut;
    // Puts a digit in front of the offset: 5000 would become 15000.
    verschoben.replace("startxref\n", "startxref\n1");
    QByteArray ort_dahinter = gut;
    // Offset 15 is that of the first object, right behind the header lines. The new number keeps
    // the ten digits of the entry but lies far beyond the end of the file.
    ort_dahinter.replace("0000000015 00000 n", "9999999999 00000 n");
    const std::vector<std::pair<const char*, QByteArray>> faelle{
        {"leer", QByteArray()},
        {"kein PDF", QByteArray("hallo\n")},
        {"abgeschnitten", gut.left(gut.size() / 2)},
        {"ohne Katalog", falscher_verweis},
        {"Tabelle verschoben", verschoben},
        {"Objekt hinter dem Ende", ort_dahinter},
        {"Querverweis daneben", von_hand({katalog, baum_eins, seite(5, 4), helvetica, inhalt("x")}, 7)},
        {"Katalog ohne /Pages", von_hand({"<< /Type /Catalog >>", baum_eins, seite(5, 4), helvetica, inhalt("x")})},
        {"Seitenbaum ohne Seiten", von_hand({katalog, "<< /Type /Pages /Kids [] /Count 0 >>", seite(5, 4), helvetica, inhalt("x")})},
        {"Trailer ohne /Root", von_hand({katalog, baum_eins, seite(5, 4), helvetica, inhalt("x")}, 0, "")},
    };
    // No parts at all is refused as well, not answered with an empty document.
    EXPECT_FALSE(pdf_zusammenfuegen({}));
    for (const auto& [was, teil] : faelle) {
        // Each damaged part is tried alone, behind a sound one and, further down, before one, so a
        // sound neighbour cannot hide the damage.
        const Zusammengefuegt allein = pdf_zusammenfuegen({teil}), dahinter = pdf_zusammenfuegen({gut, teil});
        EXPECT_FALSE(allein) << was;
        EXPECT_FALSE(dahinter) << was;
        // A refusal hands out no bytes, not even those of the sound part.
        EXPECT_TRUE(allein.daten.isEmpty() && dahinter.daten.isEmpty()) << was;
        EXPECT_THAT(dahinter.fehler, HasSubstr("Teil 2")) << was << ": the damaged part is named";
        EXPECT_FALSE(pdf_zusammenfuegen({teil, gut})) << was;
    }
}

}  // namespace
}  // namespace vemdo::test
