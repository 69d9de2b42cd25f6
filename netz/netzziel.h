// SPDX-License-Identifier: GPL-3.0-or-later
// Where the phone pages are served: "[ADRESSE:]PORT" read in one place, the machine's addresses
// a venue's phones can reach.
#pragma once

#include <QHostAddress>
#include <QList>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vemdo {

struct Netzziel {
    std::optional<QHostAddress> adresse;  // none: the first of netzadressen()
    quint16 port = 0;                     // 0: any free port
};

// The target or the German reason why the text is none ("8080", "192.168.1.20:8080", "[::1]:8080").
std::variant<Netzziel, std::string> netzziel_lesen(std::string_view text);

// The address and port of a served address as the tournament file keeps it ("http://192.168.1.20:8080/",
// "http://[::1]:8080/"); nothing when the text is none.
std::optional<Netzziel> netzziel_der_adresse(std::string_view url);

// Whether this machine has the address now (a laptop taken to another network has it no longer).
bool eigene_adresse(const QHostAddress& adresse);

// This machine's private IPv4 addresses of running interfaces, then loopback.
QList<QHostAddress> netzadressen();

// The port itself when it is free on adresse, else the next free one above it (0: none found).
quint16 freier_port(const QHostAddress& adresse, quint16 ab);

}  // namespace vemdo

namespace vemdo {

// The text of a QR code that joins a phone to a WPA network: WIFI:T:WPA;S:name;P:password;;
// with \ ; , : " escaped; without a password an open network.
std::string wlan_text(std::string_view name, std::string_view passwort);

}  // namespace vemdo
