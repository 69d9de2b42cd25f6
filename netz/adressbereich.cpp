// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/adressbereich.h"

#include <array>
#include <utility>

namespace vemdo {

// Decides whether an address lies in a private, link-local or loopback range. IPv4 goes through a
// prefix table, IPv6 through its leading bytes.
bool privates_netz(const QHostAddress& a) {
    bool ipv4 = false;
    const quint32 v4 = a.toIPv4Address(&ipv4);  // also takes ::ffff:a.b.c.d
    if (ipv4) {
        static const std::array<std::pair<quint32, int>, 5> netze{{
            {0x0A000000u, 8}, {0xAC100000u, 12}, {0xC0A80000u, 16}, {0xA9FE0000u, 16}, {0x7F000000u, 8}}};
        // Compares only the leading laenge bits: for length 12 both sides shift right by 20.
        for (const auto& [netz, laenge] : netze)
            if ((v4 >> (32 - laenge)) == (netz >> (32 - laenge))) return true;
        return false;
    }
    if (a.protocol() != QAbstractSocket::IPv6Protocol) return false;
    if (a == QHostAddress(QHostAddress::LocalHostIPv6)) return true;
    const Q_IPV6ADDR b = a.toIPv6Address();
    // The masks drop the bits outside the prefix: 0xFD passes as 0xFC, and after 0xFE a second
    // byte from 0x80 to 0xBF passes.
    return (b[0] & 0xFE) == 0xFC || (b[0] == 0xFE && (b[1] & 0xC0) == 0x80);
}

}  // namespace vemdo
