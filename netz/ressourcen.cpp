// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/ressourcen.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <string>

namespace vemdo {

namespace {

constexpr auto symbol_pfad = ":/netz/vemdo-turnier-32.png";  // the program's own icon, built in
constexpr std::size_t ico_kopf = 6 + 16;                       // the icon directory with its one entry
constexpr std::size_t png_breite_bei = 16;                     // in the PNG: IHDR's width, then its height

void klein_endian(std::string& s, std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((wert >> (8 * i)) & 0xff);
}

std::uint32_t gross_endian(const std::string& s, std::size_t bei) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i) w = w << 8 | static_cast<unsigned char>(s[bei + i]);
    return w;
}

// An ICO file around the PNG, as every browser reads it since PNG entries were allowed; empty when
// the icon is missing from the program.
std::string symbol_als_ico() {
    QFile f(QString::fromLatin1(symbol_pfad));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray roh = f.readAll();
    const std::string png(roh.constData(), static_cast<std::size_t>(roh.size()));
    if (png.size() < png_breite_bei + 8) return {};
    // Width and height in one byte each, 0 meaning 256.
    const auto mass = [](std::uint32_t px) { return px >= 256 ? 0u : px; };
    std::string ico;
    klein_endian(ico, 0, 2);  // reserved
    klein_endian(ico, 1, 2);  // an icon
    klein_endian(ico, 1, 2);  // one image
    klein_endian(ico, mass(gross_endian(png, png_breite_bei)), 1);
    klein_endian(ico, mass(gross_endian(png, png_breite_bei + 4)), 1);
    klein_endian(ico, 0, 2);   // no palette, reserved
    klein_endian(ico, 1, 2);   // colour planes
    klein_endian(ico, 32, 2);  // bits per pixel
    klein_endian(ico, static_cast<std::uint32_t>(png.size()), 4);
    klein_endian(ico, static_cast<std::uint32_t>(ico_kopf), 4);
    return ico + png;
}

const std::string& favicon() {
    static const std::string ico = symbol_als_ico();
    return ico;
}

// Large type and wide targets for a phone held at arm's length in a noisy hall; on a narrow phone
// the standings' points move under the name.
constexpr std::string_view stil = R"(
*{box-sizing:border-box}
html{font-size:20px;-webkit-text-size-adjust:100%}
body{margin:0;font-family:system-ui,sans-serif;line-height:1.4;color:#111;background:#fff;overflow-wrap:anywhere}
header{background:#1b4d3e;color:#fff;padding:.6rem .8rem}
header a{color:#fff}
.turnier{display:block;font-size:1.1rem;font-weight:bold;text-decoration:none;margin-bottom:.3rem}
nav{display:flex;gap:.4rem;flex-wrap:wrap}
nav a{flex:1;text-align:center;padding:.5rem .3rem;background:#2e6b57;border-radius:.4rem;text-decoration:none;font-size:.9rem}
main{padding:.4rem .8rem 1rem}
h1{font-size:1.5rem;margin:.6rem 0}
h2{font-size:1.15rem;margin:.2rem 0}
a{color:#0a4b8c}
.runde{font-size:1.2rem;font-weight:bold}
form{display:flex;flex-direction:column;gap:.5rem;margin:.5rem 0 1rem}
label{font-weight:bold}
input{font-size:1.2rem;padding:.6rem;border:2px solid #555;border-radius:.4rem;width:100%}
button{font-size:1.2rem;padding:.6rem;border:0;border-radius:.4rem;background:#1b4d3e;color:#fff}
ol,ul{list-style:none;padding:0;margin:0}
.tische li,.treffer li,.runden li{border:1px solid #bbb;border-radius:.4rem;padding:.5rem .6rem;margin:.5rem 0}
.tische p,.treffer p,.runden p{margin:.15rem 0}
table.liste{border-collapse:collapse;width:100%;font-size:.9rem}
.liste th,.liste td{text-align:left;padding:.35rem .25rem;border-bottom:1px solid #ddd;vertical-align:top}
.platzliste :is(td,th):nth-child(n+2),.rangliste :is(td,th):not(:nth-child(2)){white-space:nowrap;overflow-wrap:normal}
.platzliste :is(td,th):nth-child(n+2),.rangliste :is(td,th):nth-child(n+3){text-align:right}
@media (max-width:30em){
.rangliste,.rangliste tbody{display:block}
.rangliste thead{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%)}
.rangliste tr{display:flex;flex-wrap:wrap;column-gap:.6rem;padding:.35rem .25rem;border-bottom:1px solid #ddd}
.rangliste td{border:0;padding:0}
.rangliste td:nth-child(1){flex:0 0 auto;min-width:2.8rem}
.rangliste td:nth-child(2){flex:1 1 calc(100% - 3.4rem);min-width:0}
.rangliste td:nth-child(n+3){font-size:.8rem;color:#444}
.rangliste td:nth-child(3)::before{content:"Siegpunkte "}
.rangliste td:nth-child(4)::before{content:"Spielpunkte "}
}
.ergebnis{font-weight:bold}
.uhr{margin:-.4rem -.8rem 0;padding:.5rem .8rem;font-size:1.6rem;font-weight:bold;text-align:center;background:#fff6d5}
.uhr.knapp{background:#ffd6a5}.uhr.ende{background:#ffb3b3}
footer{padding:.6rem .8rem;color:#555;border-top:1px solid #ddd;font-size:.9rem}
ul.liste li{margin:.3rem 0}
figure.qr{margin:2rem auto 0;max-width:14rem;text-align:center;font-size:.8rem;color:#555}
figure.qr svg{width:100%;height:auto}
)";

// Asks for the small status every 10 s (a 304 while nothing changed), reloads the page when the
// tournament changed, and counts the round clock down between the answers.
constexpr std::string_view skript = R"(
(function () {
  'use strict';
  var takt = 10000, fassung = document.body.getAttribute('data-fassung'), etag = null;
  var uhr = document.getElementById('uhr'), rest = null, seit = 0;
  function zeigen() {
    if (rest === null) { uhr.hidden = true; return; }
    var s = Math.max(0, Math.round(rest - (Date.now() - seit) / 1000));
    uhr.hidden = false;
    uhr.className = 'uhr' + (s === 0 ? ' ende' : s <= 600 ? ' knapp' : '');
    var m = Math.floor(s / 60), t = s % 60;
    uhr.textContent = s === 0 ? 'Runde beendet' : 'Rundenuhr ' + m + ':' + (t < 10 ? '0' : '') + t;
  }
  function fragen() {
    var x = new XMLHttpRequest();
    x.open('GET', '/status');
    if (etag) x.setRequestHeader('If-None-Match', etag);
    x.onload = function () {
      if (x.status === 200) {
        etag = x.getResponseHeader('ETag');
        var s = JSON.parse(x.responseText);
        if (s.fassung !== fassung) { location.reload(); return; }
        document.getElementById('stand').textContent = s.stand;
        rest = s.uhr; seit = Date.now(); zeigen();
      }
    };
    x.send();
  }
  fragen();
  setInterval(fragen, takt);
  setInterval(zeigen, 1000);
})();
)";

}  // namespace

std::optional<Ressource> ressource(std::string_view name) {
    if (name == "seite.css") return Ressource{stil, "text/css; charset=utf-8"};
    if (name == "seite.js") return Ressource{skript, "text/javascript; charset=utf-8"};
    if (name == "favicon.ico" && !favicon().empty()) return Ressource{favicon(), "image/x-icon"};
    return std::nullopt;
}

}  // namespace vemdo
