// SPDX-License-Identifier: GPL-3.0-or-later
// Where a club's web space takes the pages: "sftp://", "ftps://", "ftp://" or WebDAV over
// "https://" or "http://", host, port and folder. A password never belongs in the address: it comes
// from the keyring, ~/.netrc or an SSH key.
#pragma once

#include "core/resultat.h"

#include <string>
#include <string_view>

namespace vemdo {

enum class Zielart { sftp, ftps, ftp, dav_https, dav_http };

struct Veroeffentlichungsziel {
    Zielart art = Zielart::sftp;
    std::string benutzer;  // empty: taken from ~/.netrc, or the local user for SFTP
    std::string host;      // as given; an IPv6 address without brackets
    int port = 0;          // the protocol's own when the address names none
    std::string ordner;    // absolute, ends with "/"; "/" for the server's root

    // The address without user: "sftp://host:2222/ordner/" (what the file keeps and the window shows).
    std::string adresse() const;
    // The address of one file in the folder, user included where given, for the transfer library.
    std::string datei_url(std::string_view name) const;
    // The same without the user: what a WebDAV move names as its destination.
    std::string datei_ohne_benutzer(std::string_view name) const;
    bool ist_dav() const { return art == Zielart::dav_http || art == Zielart::dav_https; }
    bool ist_ftp() const { return art == Zielart::ftp || art == Zielart::ftps; }
};

// The address as typed; a German reason when it cannot serve.
Resultat<Veroeffentlichungsziel> veroeffentlichungsziel_lesen(std::string_view text);

}  // namespace vemdo
