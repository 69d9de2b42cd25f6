// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/anfragepruefung.h"

#include "netz/grenzen.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vemdo {

namespace {

// Follows the bytes of one connection as a small state machine: between requests, inside a head,
// or inside a body. aufnehmen collects a head in kopf_ until its blank line, kopf_fertig has it
// checked by kopf_pruefen and sets rest_rumpf_, and aufnehmen then counts the body down without
// storing it. One call may carry several requests or a fraction of one. The first nonzero status
// stays in status_ and ends the work for good.
constexpr int ungueltig = 400, laenge_fehlt = 411, rumpf_zu_gross = 413, zeile_zu_lang = 414, kopf_zu_gross = 431;

bool ist_token(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c) || c == '-'; });
}

// A header's name: letters, digits and the few marks HTTP allows, no blank before the colon.
bool ist_name(std::string_view s) {
    constexpr std::string_view zeichen = "!#$%&'*+-.^_`|~";
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](unsigned char c) { return std::isalnum(c) || zeichen.find(static_cast<char>(c)) != std::string_view::npos; });
}

// Whether a comma-separated list of a header (Connection) holds this token, in any case.
bool hat_token(std::string_view liste, std::string_view token) {
    while (!liste.empty()) {
        const std::size_t komma = liste.find(',');
        std::string_view teil = liste.substr(0, komma);
        while (!teil.empty() && (teil.front() == ' ' || teil.front() == '\t')) teil.remove_prefix(1);
        while (!teil.empty() && (teil.back() == ' ' || teil.back() == '\t')) teil.remove_suffix(1);
        if (teil.size() == token.size() &&
            std::equal(teil.begin(), teil.end(), token.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return true;
        liste = komma == std::string_view::npos ? std::string_view() : liste.substr(komma + 1);
    }
    return false;
}

// "GET /pfad HTTP/1.1" with a path from the root and printable ASCII only.
bool anfragezeile_gut(std::string_view z) {
    const std::size_t a = z.find(' '), b = z.rfind(' ');
    // The first and the last space must differ; further ones land inside ziel and fail the check
    // at the end: "GET /a b HTTP/1.1" gives "/a b".
    if (a == std::string_view::npos || a == b) return false;
    const std::string_view ziel = z.substr(a + 1, b - a - 1), version = z.substr(b + 1);
    if (!ist_token(z.substr(0, a)) || ziel.empty() || ziel.front() != '/') return false;
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
    return std::all_of(ziel.begin(), ziel.end(), [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

std::string klein(std::string_view s) {
    std::string k(s);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

std::string_view ohne_rand(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Digits only; a number of more than nine digits is taken as too large, whatever it says.
std::optional<std::size_t> laenge_lesen(std::string_view w) {
    if (w.empty() || !std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    if (w.size() > 9) return max_rumpf_bytes + 1;
    return static_cast<std::size_t>(std::stoul(std::string(w)));
}

}  // namespace

int Anfragepruefung::kopf_pruefen(std::size_t& rumpf, Anfrageart& art) const {
    std::string_view rest(kopf_);
    std::size_t zeilenende = rest.find('\n');
    std::string_view zeile = rest.substr(0, zeilenende);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (!anfragezeile_gut(zeile)) return ungueltig;
    const bool alt = zeile.ends_with("HTTP/1.0");
    art = {zeile.starts_with("HEAD "), alt};
    std::optional<std::size_t> laenge;
    int hosts = 0;
    for (rest.remove_prefix(zeilenende + 1); !rest.empty(); rest.remove_prefix(zeilenende + 1)) {
        zeilenende = rest.find('\n');
        zeile = rest.substr(0, zeilenende);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) break;  // the blank line that ends the head
        const std::size_t doppelpunkt = zeile.find(':');
        // A folded line or one without a name: old forms that let requests be read two ways.
        if (zeile.front() == ' ' || zeile.front() == '\t' || doppelpunkt == 0 || doppelpunkt == std::string_view::npos)
            return ungueltig;
        // "Host : a": a blank before the colon is read as part of the name by some and not by others.
        if (!ist_name(zeile.substr(0, doppelpunkt))) return ungueltig;
        const std::string name = klein(zeile.substr(0, doppelpunkt));
        const std::string_view wert = ohne_rand(zeile.substr(doppelpunkt + 1));
        if (name == "host") ++hosts;
        if (name == "connection" && hat_token(wert, "close")) art.schliessen = true;
        if (name == "transfer-encoding") return laenge_fehlt;  // a body of unknown size is taken from nobody
        if (name == "content-length") {
            const auto l = laenge_lesen(wert);
            if (!l || (laenge && *laenge != *l)) return ungueltig;
            laenge = l;
        }
    }
    // HTTP/1.1 names exactly one host; HTTP/1.0 at most one.
    if (hosts > 1 || (hosts == 0 && !alt)) return ungueltig;
    if (laenge && *laenge > max_rumpf_bytes) return rumpf_zu_gross;
    rumpf = laenge.value_or(0);
    return 0;
}

int Anfragepruefung::kopf_fertig() {
    std::size_t laenge = 0;
    if (const int s = kopf_pruefen(laenge, naechste_)) return s;
    kopf_.clear();
    rest_rumpf_ = laenge;
    if (rest_rumpf_ == 0) {
        ++fertig_;
        letzte_ = naechste_;
    }
    return 0;
}

int Anfragepruefung::aufnehmen(std::string_view bytes) {
    while (status_ == 0 && !bytes.empty()) {
        if (rest_rumpf_ > 0) {
            const std::size_t n = std::min(rest_rumpf_, bytes.size());
            rest_rumpf_ -= n;
            bytes.remove_prefix(n);
            if (rest_rumpf_ == 0) {
                ++fertig_;
                letzte_ = naechste_;
            }
            continue;
        }
        // Blank lines before a request are allowed and skipped.
        if (kopf_.empty()) {
            while (!bytes.empty() && (bytes.front() == '\r' || bytes.front() == '\n')) bytes.remove_prefix(1);
            if (bytes.empty()) break;
        }
        const std::size_t alt = kopf_.size();
        kopf_.append(bytes.substr(0, max_kopf_bytes + 1 - std::min(alt, max_kopf_bytes + 1)));
        std::size_t ende = kopf_.find("\n\r\n", alt >= 2 ? alt - 2 : 0);
        std::size_t ende_laenge = 3;
        const std::size_t ende_lf = kopf_.find("\n\n", alt >= 1 ? alt - 1 : 0);
        if (ende_lf != std::string::npos && (ende == std::string::npos || ende_lf < ende)) {
            ende = ende_lf;
            ende_laenge = 2;
        }
        if (ende == std::string::npos) {
            if (kopf_.size() > max_kopf_bytes)
                status_ = kopf_.find('\n') == std::string::npos ? zeile_zu_lang : kopf_zu_gross;
            bytes = {};
            continue;
        }
        const std::size_t kopf_laenge = ende + ende_laenge;
        if (kopf_laenge > max_kopf_bytes) {
            status_ = kopf_.find('\n') >= max_kopf_bytes ? zeile_zu_lang : kopf_zu_gross;
            continue;
        }
        bytes.remove_prefix(kopf_laenge - alt);
        kopf_.resize(kopf_laenge);
        status_ = kopf_fertig();
    }
    return status_;
}

}  // namespace vemdo
