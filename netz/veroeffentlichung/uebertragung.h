// SPDX-License-Identifier: GPL-3.0-or-later
// One connection to a club's web space through libcurl: a file goes up under a temporary name and
// is then renamed over the old one, so that no visitor ever reads half a file; files are removed
// by name. The server's identity is checked: an SSH host key against ~/.ssh/known_hosts, a
// certificate against the system's authorities or a fingerprint the user accepted.
#pragma once

#include "core/resultat.h"
#include "netz/veroeffentlichung/ziel.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

// What the user must decide before a server is trusted: an SSH key or a certificate not known yet.
struct Unbekannterschluessel {
    bool zertifikat = false;    // a TLS certificate; otherwise an SSH host key
    bool geaendert = false;     // known before with another key: never taken without the user
    std::string fingerabdruck;  // "SHA256:…" of the key, or the certificate's SHA-256 in hex pairs
    std::string pin;            // what to remember when the user accepts: "sha256//…" of a certificate's key
};

struct Zugang {
    std::string passwort;         // from the keyring; empty: ~/.netrc or an SSH key/agent
    std::string known_hosts;      // empty: ~/.ssh/known_hosts
    std::string schluesseldatei;  // empty: the first of ~/.ssh/id_ed25519, id_ecdsa, id_rsa that exists
    std::string zertifikat_pin;   // "sha256//…" of a self-signed certificate the user accepted
    bool unbekannte_annehmen = false;  // an unknown (never a changed) SSH key is added to known_hosts
    std::chrono::seconds zeitgrenze{30};  // connecting, and a transfer that stops moving
};

class Uebertragung {
public:
    Uebertragung(Veroeffentlichungsziel ziel, Zugang zugang);
    ~Uebertragung();
    Uebertragung(const Uebertragung&) = delete;
    Uebertragung& operator=(const Uebertragung&) = delete;

    // Logs in, makes the folder where it is missing and proves the right to write there.
    Resultat<void> pruefen();
    // name: a file of the folder ("index.html"); the old one stays until the new one is complete.
    Resultat<void> hochladen(const std::string& name, std::string_view inhalt);
    Resultat<void> entfernen(const std::string& name);

    // After a failure for a server not trusted yet: what the user would have to accept.
    const std::optional<Unbekannterschluessel>& unbekannt() const { return unbekannt_; }

    static constexpr std::string_view zwischenendung = ".vemdo-neu";
    static constexpr std::string_view pruefdatei = ".vemdo-pruefung";

    struct Curl;

private:
    Veroeffentlichungsziel ziel_;
    Zugang zugang_;
    std::unique_ptr<Curl> curl_;
    std::optional<Unbekannterschluessel> unbekannt_;

    void grundeinstellungen(const std::string& url);
    Resultat<void> ausfuehren(std::string_view was);
    std::string meldung(int rc, long code, std::string_view was);
    Resultat<void> ordner_anlegen_dav();
    void zertifikat_erkunden();
};

}  // namespace vemdo
