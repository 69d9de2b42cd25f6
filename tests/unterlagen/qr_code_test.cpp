// SPDX-License-Identifier: GPL-3.0-or-later
// The QR codes as a reader sees them: drawn with QPainter, saved as PNG and decoded by zbarimg;
// the SVG and the terminal blocks carry the same modules as the matrix.
#include "unterlagen/qr_code.h"
#include "unterlagen/qr_zeichnen.h"

#include "generator/datei_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <regex>

namespace vemdo::test {
namespace {

// The binary setting hands the code's bytes over unconverted, so the umlauts in the Wi-Fi text can
// be compared as UTF-8. Newlines at the end are cut off, which suits the texts here since none
// ends in one.
std::string zbar_lesen(const std::filesystem::path& png) {
    std::string t = befehl("zbarimg --quiet --raw -Sbinary " + in_hochkommas(png) + " 2>/dev/null");
    while (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
}

TEST(QrCode, DrawnCodeDecodesToTheSameText) {
    TempOrdner ordner("qr_code");
    // The last text has 604 characters and needs a much larger matrix than the addresses, so its
    // modules come out far smaller in the same square.
    const std::vector<std::string> texte = {
        "http://192.168.178.20:8080/",
        "http://127.0.0.1:8081/spieler/17",
        "WIFI:T:WPA;S:Vereinsheim Süd;P:Grün&Weiß 1920;;",
        std::string(600, 'x') + "Ende",
    };
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(texte[i].substr(0, 60));
        const auto m = QrMatrix::aus_text(texte[i]);
        ASSERT_TRUE(m);
        // An odd size, so that modules fall on fractional pixels as in print.
        QImage bild(613, 613, QImage::Format_RGB32);
        // The ground is gray so that the picture lends the code no white margin of its own.
        bild.fill(Qt::gray);
        {
            // The painter must be finished before the image is saved, hence the block around it.
            QPainter p(&bild);
            qr_zeichnen(p, QRectF(3.5, 3.5, 606, 606), *m);
        }
        const auto png = ordner.pfad / ("qr" + std::to_string(i) + ".png");
        ASSERT_TRUE(bild.save(QString::fromStdString(png.string())));
        EXPECT_EQ(zbar_lesen(png), texte[i]);
    }
}

TEST(QrCode, EmptyTextOrOneTooLongForAnyVersionIsRefused) {
    // The largest QR version holds 2953 bytes, so 4000 cannot fit.
    EXPECT_FALSE(QrMatrix::aus_text(std::string(4000, 'x')));
    EXPECT_FALSE(QrMatrix::aus_text(""));
}

// The modules back from an SVG's squares and from the terminal's half blocks.
std::vector<std::vector<bool>> aus_svg(const std::string& svg, int seite) {
    // Starts all light; each square found sets one module. The path gives x before y while the
    // grid is indexed by row first: "M4 6h1v1h-1z" sets g[6][4].
    std::vector<std::vector<bool>> g(static_cast<std::size_t>(seite), std::vector<bool>(static_cast<std::size_t>(seite)));
    const std::regex quadrat(R"(M(\d+) (\d+)h1v1h-1z)");
    for (std::sregex_iterator it(svg.begin(), svg.end(), quadrat), ende; it != ende; ++it)
        g[std::stoul((*it)[2])][std::stoul((*it)[1])] = true;
    return g;
}

std::vector<std::vector<bool>> aus_bloecken(const std::string& text, int seite) {
    // Starts all dark, so a cell the text never reaches stays dark and shows up as a difference in
    // the light quiet zone.
    std::vector<std::vector<bool>> g(static_cast<std::size_t>(seite), std::vector<bool>(static_cast<std::size_t>(seite), true));
    std::size_t zeile = 0, spalte = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One line of text stands for two rows of modules, an upper and a lower half, so a line
        // break moves down by two.
        if (text[i] == '\n') { zeile += 2; spalte = 0; ++i; continue; }
        bool oben_hell = false, unten_hell = false;
        if (text[i] == ' ') { ++i; }
        else {
            // A block character takes three bytes in UTF-8. The blocks draw the light modules: the
            // full block is light in both halves, the half blocks in one, and a blank is dark in
            // both.
            const std::string z = text.substr(i, 3);
            i += 3;
            oben_hell = z == "\u2588" || z == "\u2580";
            unten_hell = z == "\u2588" || z == "\u2584";
        }
        g[zeile][spalte] = !oben_hell;
        // A QR matrix has an odd width (21, 25, 29 and so on), and the quiet zone on both sides
        // keeps the total odd. The last line of text therefore has no lower row to fill.
        if (zeile + 1 < g.size()) g[zeile + 1][spalte] = !unten_hell;
        ++spalte;
    }
    return g;
}

TEST(QrCode, SvgAndTerminalBlocksCarryTheMatrix) {
    const auto m = QrMatrix::aus_text("http://10.0.0.5:8080/");
    ASSERT_TRUE(m);
    // The quiet zone counts on both sides, so the comparison also checks that the margin is light.
    const int seite = m->breite() + 2 * qr_ruhezone;
    std::vector<std::vector<bool>> erwartet(static_cast<std::size_t>(seite), std::vector<bool>(static_cast<std::size_t>(seite)));
    for (int y = 0; y < m->breite(); ++y)
        for (int x = 0; x < m->breite(); ++x)
            erwartet[static_cast<std::size_t>(y + qr_ruhezone)][static_cast<std::size_t>(x + qr_ruhezone)] = m->dunkel(x, y);
    EXPECT_EQ(aus_svg(qr_svg(*m, "x"), seite), erwartet);
    EXPECT_EQ(aus_bloecken(qr_bloecke(*m), seite), erwartet);
}

TEST(QrCode, SvgLabelIsTextNotMarkup) {
    const auto m = QrMatrix::aus_text("a");
    ASSERT_TRUE(m);
    const std::string svg = qr_svg(*m, "\"><script>alert(1)</script>");
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    // The escaped form must be there too; a label that was simply dropped would pass the check
    // above.
    EXPECT_NE(svg.find("&quot;&gt;&lt;script&gt;"), std::string::npos);
}

}  // namespace
}  // namespace vemdo::test
