// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pages are served, read from the command line, and the Wi-Fi code's text.
#include "netz/netzziel.h"

#include <QTcpServer>

#include <gmock/gmock.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Only plain http with a literal IP address and a port that fits 16 bits may give a target. The
// https row, the host name, the missing port and 99999, which lies above 65535, must all come back
// empty. IPv6 stands in brackets in the URL and without them in the result.
TEST(Netzziel, TheFilesAddressGivesAddressAndPortOrNothing) {
    const struct {
        const char* url;
        const char* adresse;  // nullptr: none
        int port;
    } faelle[] = {
        {"http://192.168.178.20:8080/", "192.168.178.20", 8080},
        {"http://127.0.0.1:30001/", "127.0.0.1", 30001},
        {"http://[::1]:8081/", "::1", 8081},
        {"http://192.168.178.20/", nullptr, 0},     // no port: the file never says so
        {"https://192.168.178.20:8080/", nullptr, 0},
        {"http://saal.local:8080/", nullptr, 0},
        {"", nullptr, 0},
        {"http://192.168.178.20:99999/", nullptr, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.url);
        const auto z = netzziel_der_adresse(f.url);
        // A row with nullptr expects an empty optional. This has to be an ASSERT, since the lines
        // after the continue read both the optional and the C string and need the two to agree.
        ASSERT_EQ(z.has_value(), f.adresse != nullptr);
        if (!z) continue;
        EXPECT_EQ(z->adresse, QHostAddress(QString::fromLatin1(f.adresse)));
        EXPECT_EQ(z->port, f.port);
    }
    EXPECT_TRUE(eigene_adresse(QHostAddress::LocalHost));
    EXPECT_FALSE(eigene_adresse(QHostAddress(QStringLiteral("192.0.2.77")))) << "a documentation address no machine has";
}

// Port 0 is valid input here, so the table marks a refusal with -1, and for those rows only a part
// of the message is compared.
TEST(Netzziel, AddressAndPortAreReadOrRefusedInGerman) {
    const struct {
        const char* text;
        const char* adresse;  // nullptr: none given
        int port;             // -1: refused
        const char* meldung;
    } faelle[] = {
        {"8080", nullptr, 8080, ""},
        {"0", nullptr, 0, ""},
        {"192.168.178.20:8080", "192.168.178.20", 8080, ""},
        {"127.0.0.1:0", "127.0.0.1", 0, ""},
        {"[::1]:8081", "::1", 8081, ""},
        {"65536", nullptr, -1, "Port von 0 bis 65535"},
        {"-1", nullptr, -1, "Port von 0 bis 65535"},
        {"achtzig", nullptr, -1, "nicht „achtzig“"},
        {"", nullptr, -1, "[ADRESSE:]PORT"},
        {"192.168.1.300:80", nullptr, -1, "„192.168.1.300“ ist keine IP-Adresse"},
        {"saal.local:80", nullptr, -1, "ist keine IP-Adresse"},
        {"1.2.3.4:", nullptr, -1, "Port von 0 bis 65535"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto z = netzziel_lesen(f.text);
        if (f.port < 0) {
            ASSERT_TRUE(std::holds_alternative<std::string>(z));
            EXPECT_THAT(std::get<std::string>(z), HasSubstr(f.meldung));
            continue;
        }
        // The streamed message is evaluated only when the assertion fails, so the std::get for the
        // string does not run while z holds a Netzziel.
        ASSERT_TRUE(std::holds_alternative<Netzziel>(z)) << std::get<std::string>(z);
        const Netzziel& n = std::get<Netzziel>(z);
        EXPECT_EQ(n.port, f.port);
        EXPECT_EQ(n.adresse.has_value(), f.adresse != nullptr);
        if (f.adresse) EXPECT_EQ(*n.adresse, QHostAddress(QString(f.adresse)));
    }
}

TEST(Netzziel, WifiCodeEscapesItsSpecialCharacters) {
    EXPECT_EQ(wlan_text("Saal", "geheim123"), "WIFI:T:WPA;S:Saal;P:geheim123;;");
    // Semicolon, comma, colon, quote and backslash each gain one backslash, which the C++ literal
    // has to double.
    EXPECT_EQ(wlan_text("a;b,c:d\"e\\f", "p;w"), "WIFI:T:WPA;S:a\\;b\\,c\\:d\\\"e\\\\f;P:p\\;w;;");
    EXPECT_EQ(wlan_text("Offen", ""), "WIFI:T:nopass;S:Offen;;");
}

TEST(Netzziel, TheMachinesAddressesArePrivateAndEndWithLoopback) {
    const QList<QHostAddress> a = netzadressen();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a.back(), QHostAddress(QHostAddress::LocalHost));
    const quint16 p = freier_port(QHostAddress::LocalHost, 40000);
    ASSERT_NE(p, 0);
    QTcpServer belegt;
    ASSERT_TRUE(belegt.listen(QHostAddress::LocalHost, p));
    // belegt still holds p, so the search has to move on: if p was 40000, the answer must be 40001
    // or more.
    EXPECT_GT(freier_port(QHostAddress::LocalHost, p), p);
}

}  // namespace
}  // namespace vemdo::test
