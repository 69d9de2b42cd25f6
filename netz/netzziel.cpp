// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/netzziel.h"

#include "core/zahl_lesen.h"
#include "netz/adressbereich.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QUrl>

namespace vemdo {

namespace {
// Turns text into a listening target and finds out what this machine can offer for one.
// netzziel_lesen takes what a user typed and explains a refusal, while netzziel_der_adresse takes
// a complete URL and just returns nothing. The address and port functions ask the system at the
// moment of the call, so their answers can change between calls. wlan_text stands apart and only
// formats a string.
constexpr int ports_versucht = 50;  // above the wished one
}

std::variant<Netzziel, std::string> netzziel_lesen(std::string_view text) {
    Netzziel z;
    std::string_view port = text;
    // Splitting at the last colon keeps IPv6 whole: "[::1]:8080" gives "[::1]" and "8080". Without
    // a colon the whole text is the port and adresse stays unset.
    if (const auto doppelpunkt = text.rfind(':'); doppelpunkt != std::string_view::npos) {
        std::string_view a = text.substr(0, doppelpunkt);
        if (a.size() >= 2 && a.front() == '[' && a.back() == ']') a = a.substr(1, a.size() - 2);
        const QHostAddress adresse(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())));
        if (adresse.isNull()) return "--netz: „" + std::string(a) + "“ ist keine IP-Adresse dieses Rechners (etwa 192.168.1.20)";
        z.adresse = adresse;
        port = text.substr(doppelpunkt + 1);
    }
    const auto p = zahl_lesen(port);
    // The range is checked before the cast, which would otherwise turn 65536 into 0, any free
    // port.
    if (!p || *p < 0 || *p > 65535) return "--netz erwartet [ADRESSE:]PORT mit einem Port von 0 bis 65535, nicht „" + std::string(text) + "“";
    z.port = static_cast<quint16>(*p);
    return z;
}

std::optional<Netzziel> netzziel_der_adresse(std::string_view url) {
    const QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    const QHostAddress a(u.host());
    if (!u.isValid() || u.scheme() != QStringLiteral("http") || a.isNull() || u.port() < 1) return std::nullopt;
    return Netzziel{a, static_cast<quint16>(u.port())};
}

bool eigene_adresse(const QHostAddress& adresse) {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.isEqual(adresse, QHostAddress::TolerantConversion)) return true;
    return false;
}

QList<QHostAddress> netzadressen() {
    QList<QHostAddress> liste;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::IsRunning)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && privates_netz(a)) liste.append(a);
        }
    }
    // Loopback comes last, so the list is never empty and its first entry is a private address
    // whenever there is one.
    liste.append(QHostAddress(QHostAddress::LocalHost));
    return liste;
}

quint16 freier_port(const QHostAddress& adresse, quint16 ab) {
    // From 8080 this tries 8080 to 8129; the int counter cannot wrap round at 65535.
    for (int p = ab; p <= 65535 && p < ab + ports_versucht; ++p) {
        // The probe closes when it leaves scope, which releases the port for the caller.
        QTcpServer probe;
        if (probe.listen(adresse, static_cast<quint16>(p))) return static_cast<quint16>(p);
    }
    return 0;
}

}  // namespace vemdo

namespace vemdo {

std::string wlan_text(std::string_view name, std::string_view passwort) {
    const auto maskiert = [](std::string_view s) {
        std::string aus;
        for (char c : s) {
            // A name such as Halle;1 becomes Halle\;1, since a bare semicolon would end the field.
            if (c == '\\' || c == ';' || c == ',' || c == ':' || c == '"') aus += '\\';
            aus += c;
        }
        return aus;
    };
    if (passwort.empty()) return "WIFI:T:nopass;S:" + maskiert(name) + ";;";
    return "WIFI:T:WPA;S:" + maskiert(name) + ";P:" + maskiert(passwort) + ";;";
}

}  // namespace vemdo
