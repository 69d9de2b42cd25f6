// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/veroeffentlichung/uebertragung.h"

#include "generator/anzeigetext.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSslCertificate>
#include <QSslKey>

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace vemdo {

namespace {

// Drives one libcurl handle through uploads, renames, deletions and folder creation on an SFTP,
// FTP or WebDAV target. The usual request has three steps: grundeinstellungen wipes the handle and
// sets the common options, the caller adds its own options, commands and headers, and ausfuehren
// performs the transfer and words a failure in German. The order matters, since grundeinstellungen
// also frees the lists of the request before. A rejected host key or certificate is left in
// unbekannt_ for the caller to show to the user.
constexpr long verbindungsversuche_sekunden = 10;
constexpr long stillstand_bytes = 1;  // a transfer slower than this per second for zeitgrenze has broken off
constexpr long http_fehler_ab = 400;

// An empty HOME counts as unset and the password database is asked instead; the result is empty
// when that has no entry either.
std::string heimordner() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* p = ::getpwuid(::getuid())) return p->pw_dir;
    return {};
}

std::string lokaler_benutzer() {
    if (const passwd* p = ::getpwuid(::getuid())) return p->pw_name;
    return {};
}

// Only the file's existence is checked. With an empty result grundeinstellungen leaves the key
// file option out, and the SSH agent can still log in.
std::string erster_schluessel() {
    for (const char* name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
        const std::filesystem::path p = std::filesystem::path(heimordner()) / ".ssh" / name;
        if (std::filesystem::exists(p)) return p.string();
    }
    return {};
}

// A path in an SFTP command: quoted, as the library splits its arguments at blanks.
std::string sftp_pfad(const std::string& pfad) {
    // Quotes and backslashes inside the path get a backslash in front: a"b becomes "a\"b", outer
    // quotes included.
    std::string q = "\"";
    for (const char c : pfad) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// "tisch/a.html" gives "a.html"; a name without a slash comes back whole.
std::string basisname(const std::string& name) {
    const auto s = name.rfind('/');
    return s == std::string::npos ? name : name.substr(s + 1);
}

// What is still to be sent of an upload. It only points into the caller's content, which must
// outlive the transfer.
struct Lesequelle {
    std::string_view rest;
};

// libcurl's read callback: hands out the next piece and shortens rest by it. With room for 16384
// bytes and 20000 to send, the calls give 16384, then 3616; a 0 after that means the end.
size_t lesen(char* puffer, size_t groesse, size_t anzahl, void* quelle) {
    auto* q = static_cast<Lesequelle*>(quelle);
    const size_t n = std::min(groesse * anzahl, q->rest.size());
    std::copy_n(q->rest.data(), n, puffer);
    q->rest.remove_prefix(n);
    return n;
}

// Reports every byte as taken, since a smaller count makes libcurl abort the transfer. Without
// this callback the server's answer would be printed to standard output.
size_t verwerfen(char*, size_t groesse, size_t anzahl, void*) { return groesse * anzahl; }

// The global start-up must happen once per process, even when connections are created on several
// threads.
void bibliothek_starten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// "SHA256:…" as OpenSSH shows a key: the digest of its blob in base64 without padding.
std::string ssh_fingerabdruck(const char* schluessel, size_t laenge) {
    // libcurl gives a length of 0 when the key is base64 text ending in a null byte, otherwise the
    // length of the raw blob. Both must come down to the same raw bytes, or the digest would
    // differ from the one OpenSSH shows.
    QByteArray blob = laenge ? QByteArray(schluessel, static_cast<qsizetype>(laenge)) : QByteArray::fromBase64(QByteArray(schluessel));
    QByteArray b64 = QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toBase64(QByteArray::OmitTrailingEquals);
    return "SHA256:" + b64.toStdString();
}

}  // namespace

// The handle together with all that its options point to. libcurl does not copy the three lists or
// the error buffer, so they have to stay in place until the transfer is over.
struct Uebertragung::Curl {
    CURL* easy = nullptr;
    curl_slist* befehle = nullptr;      // before the transfer
    curl_slist* nachbefehle = nullptr;  // after it
    curl_slist* kopfzeilen = nullptr;
    char fehlertext[CURL_ERROR_SIZE] = {};
    // Set by the host key check of the last call.
    std::optional<Unbekannterschluessel> schluessel;
    bool annehmen = false;

    Curl() : easy(curl_easy_init()) {}
    ~Curl() {
        listen_leeren();
        if (easy) curl_easy_cleanup(easy);
    }
    // Setting the pointers to null keeps the next call from freeing the lists twice.
    // grundeinstellungen resets the handle first, so that no option points to a freed list.
    void listen_leeren() {
        curl_slist_free_all(befehle);
        curl_slist_free_all(nachbefehle);
        curl_slist_free_all(kopfzeilen);
        befehle = nachbefehle = kopfzeilen = nullptr;
    }
    void befehl(const std::string& b) { befehle = curl_slist_append(befehle, b.c_str()); }
    void nachbefehl(const std::string& b) { nachbefehle = curl_slist_append(nachbefehle, b.c_str()); }

    // libcurl's question whether to go on with the host key found. A known key passes; a missing
    // one passes only with annehmen and is then written to known_hosts. Everything else, a changed
    // key included whatever annehmen says, is rejected and noted in schluessel, from where
    // ausfuehren takes it.
    static int schluessel_pruefen(CURL*, const curl_khkey*, const curl_khkey* gefunden, curl_khmatch treffer, void* zeiger) {
        auto* c = static_cast<Curl*>(zeiger);
        if (treffer == CURLKHMATCH_OK) return CURLKHSTAT_FINE;
        if (treffer == CURLKHMATCH_MISSING && c->annehmen) return CURLKHSTAT_FINE_ADD_TO_FILE;
        Unbekannterschluessel u;
        u.geaendert = treffer == CURLKHMATCH_MISMATCH;
        u.fingerabdruck = ssh_fingerabdruck(gefunden->key, gefunden->len);
        c->schluessel = u;
        return CURLKHSTAT_REJECT;
    }
    void kopf(const std::string& k) { kopfzeilen = curl_slist_append(kopfzeilen, k.c_str()); }
};


// Blanks in ziel and zugang are filled in once here, so later requests read only ziel_ and
// zugang_. The library has to be started before Curl is made, as its constructor already asks for
// a handle.
Uebertragung::Uebertragung(Veroeffentlichungsziel ziel, Zugang zugang) : ziel_(std::move(ziel)), zugang_(std::move(zugang)) {
    bibliothek_starten();
    curl_ = std::make_unique<Curl>();
    if (ziel_.art == Zielart::sftp && ziel_.benutzer.empty()) ziel_.benutzer = lokaler_benutzer();
    if (zugang_.known_hosts.empty()) zugang_.known_hosts = heimordner() + "/.ssh/known_hosts";
    if (zugang_.schluesseldatei.empty()) zugang_.schluesseldatei = erster_schluessel();
    curl_->annehmen = zugang_.unbekannte_annehmen;
}

// Defined here because unique_ptr needs the complete Curl to delete it, and the header only
// declares it.
Uebertragung::~Uebertragung() = default;

// Must come first in each request: options, commands and headers set before it are lost.
void Uebertragung::grundeinstellungen(const std::string& url) {
    CURL* e = curl_->easy;
    curl_easy_reset(e);  // keeps the connection for the next file
    curl_->listen_leeren();
    curl_->schluessel.reset();
    curl_->fehlertext[0] = '\0';
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "sftp,ftp,http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, curl_->fehlertext);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The shorter of the two limits: a zeitgrenze of 30 s gives 10 s for connecting, one of 5 s
    // gives 5 s.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, std::min(verbindungsversuche_sekunden, static_cast<long>(zugang_.zeitgrenze.count())));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, stillstand_bytes);
    // There is no limit on the total time, so a large file on a slow line may take as long as it
    // keeps moving.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(zugang_.zeitgrenze.count()));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, verwerfen);
    if (!zugang_.passwort.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, ziel_.benutzer.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, zugang_.passwort.c_str());
    } else if (ziel_.art != Zielart::sftp) {
        // Optional means that a login given in the URL goes before the one in .netrc.
        curl_easy_setopt(e, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_OPTIONAL));
    }
    if (ziel_.art == Zielart::sftp) {
        long arten = CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PUBLICKEY;
        if (!zugang_.passwort.empty()) arten |= CURLSSH_AUTH_PASSWORD;
        curl_easy_setopt(e, CURLOPT_SSH_AUTH_TYPES, arten);
        if (!zugang_.schluesseldatei.empty()) curl_easy_setopt(e, CURLOPT_SSH_PRIVATE_KEYFILE, zugang_.schluesseldatei.c_str());
        curl_easy_setopt(e, CURLOPT_SSH_KNOWNHOSTS, zugang_.known_hosts.c_str());
        curl_easy_setopt(e, CURLOPT_SSH_KEYFUNCTION, Curl::schluessel_pruefen);
        // The callback gets this pointer back as zeiger; the Curl object keeps its address for the
        // life of the connection.
        curl_easy_setopt(e, CURLOPT_SSH_KEYDATA, curl_.get());
    }
    // Demands TLS for both the control and the data connection; a server without it makes the
    // transfer fail instead of going on in plain text.
    if (ziel_.art == Zielart::ftps) curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (ziel_.art == Zielart::ftps || ziel_.art == Zielart::dav_https) {
        if (!zugang_.zertifikat_pin.empty()) {
            // A certificate the user accepted by its fingerprint: no authority vouches for it, its key must match.
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(e, CURLOPT_PINNEDPUBLICKEY, zugang_.zertifikat_pin.c_str());
        }
    }
    // Makes missing folders on the way to the file. The retry variant tries to enter a folder once
    // more when making it failed, as happens when another client has just made it.
    if (ziel_.ist_ftp() || ziel_.art == Zielart::sftp)
        curl_easy_setopt(e, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
}

// The lists are attached only here, because the first append changes their head from null.
Resultat<void> Uebertragung::ausfuehren(std::string_view was) {
    CURL* e = curl_->easy;
    if (curl_->befehle) curl_easy_setopt(e, CURLOPT_QUOTE, curl_->befehle);
    if (curl_->nachbefehle) curl_easy_setopt(e, CURLOPT_POSTQUOTE, curl_->nachbefehle);
    if (curl_->kopfzeilen) curl_easy_setopt(e, CURLOPT_HTTPHEADER, curl_->kopfzeilen);
    const CURLcode rc = curl_easy_perform(e);
    long code = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
    // Copied after success as well, so that a key rejected earlier does not linger.
    unbekannt_ = curl_->schluessel;
    // libcurl reports an HTTP error status as CURLE_OK unless told otherwise, so WebDAV answers
    // from 400 up are turned into failures here.
    if (rc == CURLE_OK && !(ziel_.ist_dav() && code >= http_fehler_ab)) return {};
    return fehlschlag(meldung(rc, code, was));
}

// Why a transfer failed, in the words of someone who looks after a club's web space.
std::string Uebertragung::meldung(int rc, long code, std::string_view was) {
    const std::string wo = anzeigetext(ziel_.adresse());
    const std::string host = anzeigetext(ziel_.host);
    const std::string datei(was);
    // Must come before the switch: a rejected host key also ends in
    // CURLE_PEER_FAILED_VERIFICATION, which would be taken for a certificate there.
    if (unbekannt_)
        return unbekannt_->geaendert ? "der Schlüssel des Servers " + host + " hat sich geändert (jetzt " + unbekannt_->fingerabdruck +
                                           "): nicht übertragen, bis er in ~/.ssh/known_hosts geprüft und ersetzt ist"
                                     : "der Schlüssel des Servers " + host + " ist unbekannt (" + unbekannt_->fingerabdruck + ")";
    switch (rc) {
    case CURLE_OK: break;
    case CURLE_COULDNT_RESOLVE_HOST: return "der Server " + host + " ist nicht zu finden (kein Netz?)";
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT: return "der Server " + host + " antwortet nicht";
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED: return "der Server " + wo + " lehnt die Anmeldung oder den Zugriff ab";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        // Opens a connection of its own and fills unbekannt_ if it can read the certificate. The
        // probe uses the same handle, so rc and code of the failed transfer had to be fetched
        // before.
        zertifikat_erkunden();
        return "das Zertifikat des Servers " + host + " ist nicht vertrauenswürdig" +
               (unbekannt_ ? " (Fingerabdruck " + unbekannt_->fingerabdruck + ")" : std::string());
    case CURLE_REMOTE_DISK_FULL: return "auf dem Server " + wo + " ist kein Platz mehr";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: return "die Verbindung zu " + wo + " brach mitten in " + datei + " ab";
    case CURLE_UPLOAD_FAILED:
        // The FTP server's own answer says more than the library's code.
        if (code == 552 || code == 452) return "auf dem Server " + wo + " ist kein Platz mehr";
        // FTP answers 425 when the data connection cannot be opened and 426 when it was closed
        // during the transfer.
        if (code == 426 || code == 425) return "die Verbindung zu " + wo + " brach mitten in " + datei + " ab";
        return "der Server " + wo + " nahm " + datei + " nicht an (voll oder verweigert)";
    case CURLE_QUOTE_ERROR: return "der Server " + wo + " nahm " + datei + " nicht an";
    // The SSH library's word for a handshake that did not come about: a server going down, or none there.
    case CURLE_FAILED_INIT:
        if (ziel_.art == Zielart::sftp) return "der Server " + host + " antwortet nicht (keine SSH-Verbindung)";
        [[fallthrough]];
    default: return "die Übertragung von " + datei + " nach " + wo + " scheiterte (" + std::string(curl_easy_strerror(static_cast<CURLcode>(rc))) + ")";
    }
    // A WebDAV server that answered with an error status.
    if (code == 401) return "der Server " + wo + " lehnt die Anmeldung ab";
    if (code == 403) return "der Server " + wo + " verweigert " + datei;
    // 507 is WebDAV's status for a full store, 413 HTTP's for a body larger than the server takes.
    if (code == 507 || code == 413) return "auf dem Server " + wo + " ist kein Platz mehr";
    return "der Server " + wo + " nahm " + datei + " nicht an (HTTP " + std::to_string(code) + ")";
}

// The certificate the server shows, for the user to accept by its fingerprint.
void Uebertragung::zertifikat_erkunden() {
    CURL* e = curl_->easy;
    grundeinstellungen(ziel_.datei_url(""));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(e, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    // Stops once the connection and its TLS handshake stand, so a WebDAV server gets no request.
    if (ziel_.ist_dav()) curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_perform(e);
    curl_certinfo* info = nullptr;
    if (curl_easy_getinfo(e, CURLINFO_CERTINFO, &info) != CURLE_OK || !info || info->num_of_certs < 1) return;
    // Entry 0 is the server's own certificate, ahead of its issuers. Its lines read "name:value",
    // and the one beginning with "Cert:" holds the PEM text after those five characters.
    for (curl_slist* s = info->certinfo[0]; s; s = s->next) {
        const std::string_view zeile = s->data;
        if (!zeile.starts_with("Cert:")) continue;
        const QSslCertificate zert(QByteArray(zeile.substr(5).data(), static_cast<qsizetype>(zeile.size() - 5)), QSsl::Pem);
        if (zert.isNull()) return;
        Unbekannterschluessel u;
        u.zertifikat = true;
        u.fingerabdruck = zert.digest(QCryptographicHash::Sha256).toHex(':').toUpper().toStdString();
        // The pin covers the public key alone, in the form CURLOPT_PINNEDPUBLICKEY expects, while
        // the fingerprint covers the whole certificate. A certificate renewed with the same key
        // thus shows a new fingerprint but still fits the pin.
        u.pin = "sha256//" + QCryptographicHash::hash(zert.publicKey().toDer(), QCryptographicHash::Sha256).toBase64().toStdString();
        unbekannt_ = u;
    }
    // The probe's connection trusted nobody: it is not kept for the next file.
    curl_easy_reset(e);
    // A reset alone would keep the connection open; only the cleanup closes it. Copies of the old
    // handle are dead from here on: ausfuehren and hochladen hold one in e and do not use it after
    // a failure.
    curl_easy_cleanup(e);
    curl_->easy = curl_easy_init();
}

// MKCOL makes one folder and needs its parent, so the path is walked from the top. "/web/turnier/"
// gives "/web/" and then "/web/turnier/"; the loop ends when a reaches the size 13. It relies on
// ordner ending with a slash.
Resultat<void> Uebertragung::ordner_anlegen_dav() {
    std::string weg = "/";
    for (size_t a = 1; a < ziel_.ordner.size();) {
        const size_t b = ziel_.ordner.find('/', a);
        weg = ziel_.ordner.substr(0, b + 1);
        a = b + 1;
        Veroeffentlichungsziel teil = ziel_;
        teil.ordner = weg;
        grundeinstellungen(teil.datei_url(""));
        curl_easy_setopt(curl_->easy, CURLOPT_CUSTOMREQUEST, "MKCOL");
        CURLcode rc = curl_easy_perform(curl_->easy);
        long code = 0;
        curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &code);
        // 405: the folder is there already.
        if (rc != CURLE_OK || (code >= http_fehler_ab && code != 405)) {
            grundeinstellungen(teil.datei_url(""));
            curl_easy_setopt(curl_->easy, CURLOPT_CUSTOMREQUEST, "MKCOL");
            return ausfuehren("den Ordner " + anzeigetext(weg));
        }
    }
    return {};
}

Resultat<void> Uebertragung::pruefen() {
    if (ziel_.ist_dav()) {
        if (auto r = ordner_anlegen_dav(); !r.ok()) return r;
        grundeinstellungen(ziel_.datei_url(""));
        curl_easy_setopt(curl_->easy, CURLOPT_CUSTOMREQUEST, "PROPFIND");
        // Asks about the folder itself and not its contents, which keeps the answer small.
        curl_->kopf("Depth: 0");
        return ausfuehren("die Anmeldung");
    }
    // A file put up and taken away again: the login, a missing folder made, and the right to write.
    if (auto r = hochladen(std::string(pruefdatei), "Vemdo Turnier\n"); !r.ok()) return r;
    return entfernen(std::string(pruefdatei));
}

// The rename differs by protocol: SFTP and FTP do it with commands after the transfer, which
// libcurl sends only if the transfer succeeded; WebDAV needs a second request.
Resultat<void> Uebertragung::hochladen(const std::string& name, std::string_view inhalt) {
    const std::string zwischen = name + std::string(zwischenendung);
    grundeinstellungen(ziel_.datei_url(zwischen));
    CURL* e = curl_->easy;
    Lesequelle quelle{inhalt};
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, lesen);
    curl_easy_setopt(e, CURLOPT_READDATA, &quelle);
    // With the size known, libcurl can tell a short upload from a complete one. The cast matters,
    // as the option takes its argument as curl_off_t.
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(inhalt.size()));
    const std::string gezeigt = anzeigetext(name);
    if (ziel_.art == Zielart::sftp) {
        // Owner writes, everyone reads; the rename keeps these rights.
        curl_easy_setopt(e, CURLOPT_NEW_FILE_PERMS, 0644L);
        // SFTP renames onto no existing file: the old one goes a moment before the new one takes its name.
        curl_->nachbefehl("*rm " + sftp_pfad(ziel_.ordner + name));
        // This command has no star, unlike the rm before it: a missing old file is fine on a first
        // upload, a failed rename is not.
        curl_->nachbefehl("rename " + sftp_pfad(ziel_.ordner + zwischen) + " " + sftp_pfad(ziel_.ordner + name));
    } else if (ziel_.ist_ftp()) {
        // libcurl has changed into the file's own folder by now, so both commands take the bare
        // name. RNTO must follow RNFR directly.
        curl_->nachbefehl("RNFR " + basisname(zwischen));
        curl_->nachbefehl("RNTO " + basisname(name));
    }
    if (auto r = ausfuehren(gezeigt); !r.ok() || !ziel_.ist_dav()) return r;
    grundeinstellungen(ziel_.datei_url(zwischen));
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "MOVE");
    curl_->kopf("Destination: " + ziel_.datei_ohne_benutzer(name));
    // Lets the move replace the old file in one request.
    curl_->kopf("Overwrite: T");
    return ausfuehren(gezeigt);
}

// A file that does not exist counts as removed. abgleichen relies on this when it clears leftovers
// that may never have been made, or repeats a removal after a run cut short.
Resultat<void> Uebertragung::entfernen(const std::string& name) {
    const std::string gezeigt = anzeigetext(name);
    if (ziel_.ist_dav()) {
        grundeinstellungen(ziel_.datei_url(name));
        curl_easy_setopt(curl_->easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        auto r = ausfuehren(gezeigt);
        long code = 0;
        curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &code);
        if (code == 404) return {};  // gone already
        return r;
    }
    grundeinstellungen(ziel_.datei_url(""));
    // The URL is the folder itself; without a body no listing is fetched and only the command
    // runs.
    curl_easy_setopt(curl_->easy, CURLOPT_NOBODY, 1L);
    // A file that is gone already is no failure ("*" lets the command fail).
    curl_->nachbefehl(ziel_.art == Zielart::sftp ? "*rm " + sftp_pfad(ziel_.ordner + name) : "*DELE " + basisname(name));
    return ausfuehren(gezeigt);
}

}  // namespace vemdo
