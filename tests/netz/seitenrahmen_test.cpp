// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every page shares, as a checker and a browser read it: one head, then one body with a
// main landmark; a description; the program's icon as the favicon, served and written with the
// website.
#include "netz/netzserver.h"
#include "netz/ressourcen.h"
#include "netz/seiten.h"
#include "netz/tischseite.h"
#include "netz/webseite.h"

#include "generator/datei_hilfe.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>

#include <QFile>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Goes on one character after each hit, so overlapping hits count too: aa is found twice in aaa.
// No hit gives 0.
std::size_t anzahl(const std::string& s, const std::string& teil) {
    std::size_t n = 0;
    for (auto p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

TEST(Seitenrahmen, EveryPageHasOneHeadABodyWithOneMainAndADescription) {
    Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    // The finished pages are copied into a list so that those made on request, the search, the
    // table page and its notice, can join them and pass the same checks.
    std::vector<std::pair<std::string, std::string>> seiten(s.seiten.begin(), s.seiten.end());
    seiten.emplace_back("Suche", suchseite(s, "Müller"));
    Tischseite t;
    t.link = {tl.gezogene_runden(), 1, Team::a};
    t.link_text = "2-1-A-X";
    t.annehmen = true;
    seiten.emplace_back("Tisch", tischseite_html(tl, t));
    seiten.emplace_back("Tischhinweis", tisch_hinweisseite("Unbekannter Link", "Diesen Link gibt es nicht."));
    for (const auto& [name, html] : seiten) {
        SCOPED_TRACE(name);
        EXPECT_EQ(anzahl(html, "<head>"), 1u);
        EXPECT_EQ(anzahl(html, "</head>"), 1u);
        // Left open on purpose, since the body tag may carry attributes; the head and main tags
        // are expected without attributes.
        EXPECT_EQ(anzahl(html, "<body"), 1u);
        EXPECT_LT(html.find("</head>"), html.find("<body")) << "nothing between head and body";
        // The search starts at the end of the head, so a script tag anywhere after it, with or
        // without attributes, fails the test.
        EXPECT_EQ(html.find("<script", html.find("</head>")), std::string::npos) << "scripts only in the head";
        EXPECT_EQ(anzahl(html, "<main>"), 1u);
        EXPECT_EQ(anzahl(html, "</main>"), 1u);
        EXPECT_THAT(html, HasSubstr("<meta name=\"description\" content=\""));
        EXPECT_THAT(html, HasSubstr("<link rel=\"icon\" href=\""));
    }
}

TEST(Seitenrahmen, TheFaviconIsTheProgramsIconAsAnIcoFileServedAndWritten) {
    const auto r = ressource("favicon.ico");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->typ, "image/x-icon");
    QFile symbol(QStringLiteral(VEMDO_QUELLEN "/packaging/symbol/vemdo-turnier-32.png"));
    ASSERT_TRUE(symbol.open(QIODevice::ReadOnly));
    const QByteArray png = symbol.readAll();
    const std::string_view ico = r->inhalt;
    // An ICO file with one image has a header of 6 bytes and one directory entry of 16, together
    // 22, and then the image. The PNG is expected to follow byte for byte.
    ASSERT_EQ(ico.size(), 22 + static_cast<std::size_t>(png.size()));
    // The length has to be given because the literal contains zero bytes; without it the view
    // would end before the first one. The values are little-endian: 0, then type 1 for an icon,
    // then one image.
    EXPECT_EQ(ico.substr(0, 6), std::string_view("\0\0\1\0\1\0", 6)) << "an icon of one image";
    // The directory entry begins at byte 6 with width and height, one byte each.
    EXPECT_EQ(static_cast<unsigned char>(ico[6]), 32u);
    EXPECT_EQ(static_cast<unsigned char>(ico[7]), 32u);
    EXPECT_EQ(ico.substr(22), std::string_view(png.constData(), static_cast<std::size_t>(png.size())));

    Netzserver server;
    QString fehler;
    // Port 0 lets the system pick a free port, which is read back from the listening socket below.
    ASSERT_TRUE(server.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
    const int port = server.waechter().serverPort();
    // Both paths must deliver the same bytes as the resource.
    for (const std::string pfad : {"/favicon.ico", "/res/favicon.ico"}) {
        SCOPED_TRACE(pfad);
        const HttpAntwort a = waehrenddessen([port, pfad] { return anfrage_roh(port, get(pfad)); });
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.k("content-type"), "image/x-icon");
        EXPECT_EQ(a.rumpf, ico);
    }
    TempOrdner ordner("vemdo_favicon");
    ASSERT_TRUE(webseite_schreiben(kleines_turnier(), ordner.pfad.string(), "19:30").ok());
    EXPECT_EQ(datei_lesen(ordner.pfad / "favicon.ico"), ico);
    // In the written website the link has no leading slash, so it resolves to the file beside
    // index.html wherever the folder lies.
    EXPECT_THAT(datei_lesen(ordner.pfad / "index.html"), HasSubstr("<link rel=\"icon\" href=\"favicon.ico\">"));
}

}  // namespace
}  // namespace vemdo::test
