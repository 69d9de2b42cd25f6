// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/html.h"

namespace vemdo {

// Builds the links and the frame of the phone pages and can blank out the parts that vary with
// time. html_seite sends its links through verweis, so one frame serves both the server and a
// folder of files. ohne_stand searches for the very markup html_seite writes around fassung and
// stand, so the two must be changed together.
std::string verweis(Verweisart art, std::string_view adresse) {
    if (art == Verweisart::server) return std::string(adresse);
    if (adresse == "/") return "index.html";
    if (adresse.starts_with("/res/")) return std::string(adresse.substr(5));
    // Drops the leading "/" and flattens the rest: "/spieler/7" becomes "spieler_7.html". The
    // address must not be empty, or substr throws.
    std::string datei(adresse.substr(1));
    for (char& c : datei)
        if (c == '/') c = '_';
    return datei + ".html";
}

std::string html_seite(Verweisart art, const Seitenkopf& kopf, const std::string& inhalt) {
    // Links are escaped after they are rewritten, since they land in attributes.
    const auto v = [art](std::string_view a) { return html_text(verweis(art, a)); };
    std::string s = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                    "<title>" + html_text(kopf.titel) + " – " + html_text(kopf.turnier) + "</title>"
                    "<meta name=\"description\" content=\"" + html_text(kopf.titel) + " – " + html_text(kopf.turnier) +
                    ": Sitzplätze, Runden und Rangliste des Turniers\">"
                    "<link rel=\"icon\" href=\"" + v("/res/favicon.ico") + "\">"
                    "<link rel=\"stylesheet\" href=\"" + v("/res/seite.css") + "\">";
    // Only the server's pages follow the tournament; a folder of files stays as it was written.
    if (art == Verweisart::server) s += "<script src=\"/res/seite.js\" defer></script>";
    s += "</head><body data-fassung=\"" + html_text(kopf.fassung) + "\"><header><a class=\"turnier\" href=\"" + v("/") + "\">" +
         html_text(kopf.turnier) + "</a><nav><a href=\"" + v("/runde") + "\">Runde</a><a href=\"" + v("/platzliste") +
         "\">Platzliste</a><a href=\"" + v("/rangliste") + "\">Rangliste</a></nav></header>"
         "<main><p id=\"uhr\" class=\"uhr\" hidden></p><h1>" + html_text(kopf.titel) + "</h1>" + inhalt +
         "</main><footer>Stand: <span id=\"stand\">" + html_text(kopf.stand) + "</span></footer></body></html>\n";
    return s;
}

namespace {

// Blanks out what stands between anfang and ende, wherever it stands.
void ausblenden(std::string& s, std::string_view anfang, std::string_view ende) {
    for (std::size_t a = s.find(anfang); a != std::string::npos; a = s.find(anfang, a)) {
        // Steps past the opening mark, which stays in the text; otherwise the next find would hit
        // the same place again and the loop would not end.
        a += anfang.size();
        const std::size_t e = s.find(ende, a);
        // Without a closing mark the rest of the page is left as it is.
        if (e == std::string::npos) return;
        s.erase(a, e - a);
    }
}

}  // namespace

std::string ohne_stand(std::string_view seite) {
    std::string s(seite);
    ausblenden(s, "data-fassung=\"", "\"");
    ausblenden(s, "<span id=\"stand\">", "</span>");
    return s;
}

}  // namespace vemdo
