// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/qr_hinweis.h"

#include "unterlagen/qr_zeichnen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

namespace vemdo {

namespace {

// Draws links as QR codes with a short text beside them, for the address strip at the foot of a
// page, for single fields and for pairs of codes. The drawing functions get their images from
// code_bild, which keeps recent ones per thread, so a repeated link is encoded once while it stays
// in the store. A link that yields no code draws nothing, and its text is left out too.
constexpr double hinweis_schrift = 14.0, adress_schrift = 26.0, klein_schrift = 7.0;
constexpr double luecke_mm = 2.0;

constexpr std::size_t bilder_im_vorrat = 32;  // the address's code and the codes of the last few cards

// The images of the codes this thread drew last, the latest first: the address's code recurs on
// every page, and the same QImage drawn again is stored once in a PDF.
const QImage* code_bild(const std::string& text) {
    thread_local std::list<std::pair<std::string, QImage>> vorrat;
    for (auto it = vorrat.begin(); it != vorrat.end(); ++it)
        if (it->first == text) {
            // Moving the node to the front keeps the list in order of last use without copying the
            // image, so pop_back below drops the one unused for longest. The returned pointer
            // holds until its entry is dropped.
            vorrat.splice(vorrat.begin(), vorrat, it);
            return &vorrat.front().second;
        }
    const auto m = QrMatrix::aus_text(text);
    // Empty or overlong text gives no matrix. The failure is not stored, so the next call tries to
    // encode again.
    if (!m) return nullptr;
    vorrat.emplace_front(text, qr_bild(*m));
    if (vorrat.size() > bilder_im_vorrat) vorrat.pop_back();
    return &vorrat.front().second;
}

QRectF quadrat_rechts(const QRectF& feld, double seite) {
    // Flush right and centred in height: a side of 20 in a field 100 wide and 30 high starts at 80
    // across and 5 down.
    return QRectF(feld.right() - seite, feld.top() + (feld.height() - seite) / 2, seite, seite);
}

}  // namespace

double adressleiste_hoehe(const Satz& s, const std::string& adresse) { return adresse.empty() ? 0.0 : s.mm(adressleiste_mm); }

QRectF ohne_adressleiste(const Satz& s, const QRectF& f, const std::string& adresse) {
    return f.adjusted(0, 0, 0, -adressleiste_hoehe(s, adresse));
}

bool link_code_malen(QPainter& p, const QRectF& feld, const std::string& link) {
    const QImage* bild = code_bild(link);
    if (!bild) return false;
    qr_bild_zeichnen(p, quadrat_rechts(feld, std::min(feld.width(), feld.height())), *bild);
    return true;
}

bool code_moeglich(const std::string& link) { return code_bild(link) != nullptr; }

void codepaar_malen(QPainter& p, const QRectF& oben, const QRectF& unten, const std::string& a, const std::string& b) {
    const QImage* bild_a = code_bild(a);
    const QImage erstes = bild_a ? *bild_a : QImage();  // shares the data: b's look-up may push a out of the store
    const QImage* bild_b = code_bild(b);
    if (erstes.isNull() || !bild_b) return;
    const int w = erstes.width();
    // The image is one pixel per module without the quiet zone, which is added here. With 25
    // modules on a width of 33, a module measures 1; tops 40 apart give abstand 40, at least the
    // 33 one code needs, so both become one image 40 + 25 + 8 = 73 high. Codes of unequal size, or
    // closer together, are drawn singly.
    const double modul = oben.width() / (w + 2 * qr_ruhezone);
    const int abstand = static_cast<int>(std::lround((unten.top() - oben.top()) / modul));  // rows from a's top to b's
    if (bild_b->width() != w || unten.width() != oben.width() || abstand < w + 2 * qr_ruhezone) {
        qr_bild_zeichnen(p, oben, erstes);
        qr_bild_zeichnen(p, unten, *bild_b);
        return;
    }
    qr_bild_zeichnen(p, QRectF(oben.left(), oben.top(), oben.width(), (abstand + w + 2 * qr_ruhezone) * modul),
                     qr_bilder_uebereinander(erstes, *bild_b, abstand));
}

void adressleiste_malen(QPainter& p, const Satz& s, const QRectF& f, const std::string& adresse) {
    if (adresse.empty()) return;
    const double h = adressleiste_hoehe(s, adresse), luecke = s.mm(luecke_mm);
    // The gap is taken from the strip's own height, keeping the code clear of the content above
    // without reserving more than ohne_adressleiste does.
    const QRectF leiste(f.left(), f.bottom() - h + luecke, f.width(), h - luecke);
    if (!link_code_malen(p, leiste, adresse)) return;
    // The code fills a square of the strip's height at the right. The text gets the rest in two
    // halves, aligned towards each other so that the lines meet in the middle.
    const QRectF text(leiste.left(), leiste.top(), leiste.width() - leiste.height() - luecke, leiste.height() / 2);
    s.schreiben(p, text, QStringLiteral("Tischplan, Platz und Rangliste auf dem Telefon:"), s.schrift(hinweis_schrift),
                Qt::AlignRight | Qt::AlignBottom);
    s.schreiben(p, text.translated(0, text.height()), QString::fromStdString(adresse), s.schrift(adress_schrift, true),
                Qt::AlignRight | Qt::AlignTop);
}

void wo_sitze_ich_malen(QPainter& p, const Satz& s, const QRectF& feld, const std::string& adresse) {
    if (adresse.empty()) return;
    const double seite = std::min({feld.height(), feld.width(), s.mm(kleiner_code_mm)});
    const QRectF code = quadrat_rechts(feld, seite);
    if (!link_code_malen(p, code, adresse)) return;
    const QRectF text(feld.left(), code.top(), code.left() - feld.left() - s.mm(luecke_mm) / 2, code.height());
    s.schreiben(p, text, QString::fromUtf8(wo_sitze_ich_text), s.schrift(klein_schrift, true), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace vemdo
