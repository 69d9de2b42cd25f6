// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/veroeffentlichung/ziel.h"

#include "generator/anzeigetext.h"

#include <QUrl>

#include <array>

namespace vemdo {

namespace {

// Turns a typed address into a checked target, and a target back into addresses. One table ties
// each scheme to its kind and usual port and serves both directions. Reading stores user, host and
// folder decoded, the folder with a slash at both ends; the address of a file puts brackets and
// percent-encoding back and can append the name directly.
struct Schema {
    std::string_view name;
    Zielart art;
    int port;
};

constexpr std::array<Schema, 5> schemata{{{"sftp", Zielart::sftp, 22},
                                          {"ftps", Zielart::ftps, 21},
                                          {"ftp", Zielart::ftp, 21},
                                          {"https", Zielart::dav_https, 443},
                                          {"http", Zielart::dav_http, 80}}};

std::string_view schema_name(Zielart art) {
    for (const auto& s : schemata)
        if (s.art == art) return s.name;
    return "sftp";
}

// FTPS is FTP with its TLS asked for by the transfer, so the library sees "ftp://".
std::string_view url_schema(Zielart art) { return art == Zielart::ftps ? "ftp" : schema_name(art); }

// Only an IPv6 address holds a colon: "::1" becomes "[::1]", so that the port after it can be told
// apart.
std::string host_in_url(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// One segment of a path as the address carries it: reserved characters percent-encoded.
std::string kodiert(std::string_view pfad) {
    // The slash is exempt, so folders stay separated: "a b/c" becomes "a%20b/c".
    return QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(pfad.data(), static_cast<qsizetype>(pfad.size())), "/")).toStdString();
}

}  // namespace

std::string Veroeffentlichungsziel::adresse() const {
    return std::string(schema_name(art)) + "://" + host_in_url(host) + ":" + std::to_string(port) + ordner;
}

std::string Veroeffentlichungsziel::datei_ohne_benutzer(std::string_view name) const {
    // Works on a copy: the target keeps its user, and datei_url leaves out an empty one.
    Veroeffentlichungsziel z = *this;
    z.benutzer.clear();
    return z.datei_url(name);
}

std::string Veroeffentlichungsziel::datei_url(std::string_view name) const {
    std::string url = std::string(url_schema(art)) + "://";
    if (!benutzer.empty()) url += kodiert(benutzer) + "@";
    url += host_in_url(host) + ":" + std::to_string(port);
    // SFTP names the path from the server's root, FTP (as its addresses do) from the login's folder.
    return url + kodiert(ordner) + kodiert(name);
}

Resultat<Veroeffentlichungsziel> veroeffentlichungsziel_lesen(std::string_view text) {
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed(), QUrl::StrictMode);
    const std::string gezeigt = anzeigetext(std::string(text));
    // "server.de/htdocs" is a valid relative address, so only the missing host gives it away.
    if (!url.isValid() || url.host().isEmpty())
        return fehlschlag("die Adresse " + gezeigt + " ist keine vollständige Adresse (etwa sftp://server.de/htdocs/turnier/)");
    Veroeffentlichungsziel z;
    const std::string schema = url.scheme().toLower().toStdString();
    bool bekannt = false;
    for (const auto& s : schemata)
        if (s.name == schema) {
            z.art = s.art;
            z.port = s.port;
            bekannt = true;
        }
    if (!bekannt) return fehlschlag("die Adresse " + gezeigt + " beginnt nicht mit sftp://, ftps://, ftp://, https:// oder http://");
    // The message leaves the address out, since it would show the password.
    if (!url.password().isEmpty())
        return fehlschlag("ein Passwort gehört nicht in die Adresse: es steht im Schlüsselbund, in ~/.netrc oder wird durch einen SSH-Schlüssel ersetzt");
    if (url.hasQuery() || url.hasFragment()) return fehlschlag("die Adresse " + gezeigt + " darf weder „?“ noch „#“ enthalten");
    z.benutzer = url.userName().toStdString();
    z.host = url.host().toStdString();
    if (url.port() > 0) z.port = url.port();
    // Decoded before the check for dots, so "%2e%2e" is caught like "..".
    std::string ordner = url.path(QUrl::FullyDecoded).toStdString();
    // An empty path becomes "/" here and gets no second slash; "/a/.." becomes "/a/../", so the
    // search below also finds dots at the end.
    if (ordner.empty() || ordner.front() != '/') ordner.insert(ordner.begin(), '/');
    if (ordner.back() != '/') ordner.push_back('/');
    if (ordner.find("/../") != std::string::npos || ordner.find("/./") != std::string::npos)
        return fehlschlag("der Ordner der Adresse " + gezeigt + " darf weder „..“ noch „.“ enthalten");
    z.ordner = ordner;
    return z;
}

}  // namespace vemdo
