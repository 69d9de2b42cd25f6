// SPDX-License-Identifier: GPL-3.0-or-later
// Which client addresses the server answers: the local networks of a venue, nobody from outside.
#pragma once

#include <QHostAddress>

namespace vemdo {

// 10/8, 172.16/12, 192.168/16, 169.254/16, 127/8, ::1, fc00::/7, fe80::/10 (IPv4 mapped into IPv6 too).
bool privates_netz(const QHostAddress& a);

}  // namespace vemdo
