// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unterlagen/aushang_fenster.h"

#include "unterlagen/qr_zeichnen.h"
#include "unterlagen/schriften.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

// Turns the data from quelle_ into pages of names and seats. lesen fetches the data, anordnen
// derives fonts, rows and columns from it and from the window's size, and paintEvent draws with
// these stored values, so anordnen has to follow a change of data or size. One timer rereads the
// data and turns the page, the other repaints every second so that the clock moves. paintEvent
// asks for a new layout itself only when the clock has come or gone.
constexpr int zeilen_auf_hoehe = 16;      // rows of names a column holds, the heading's two besides
constexpr double zeilenabstand = 1.25;
constexpr double zeile_je_pixel = 1.17;   // a line's height per font pixel size, about
constexpr double kopf_anteil = 1.6;       // heading's size per the names' size
constexpr double rand_anteil = 0.02;      // of the window's width on each side
constexpr int hoechstens_spalten = 4;
constexpr double code_anteil = 0.22;      // the address's code, of the window's height
constexpr double uhr_anteil = 2.6;        // the clock's size per the names' size
const QColor hintergrund(0x10, 0x20, 0x40);
const QColor schrift_farbe(Qt::white);
const QColor zahl_farbe(0xff, 0xd8, 0x60);

// Table 0 marks a bye, which has no seat to name.
QString ort(const Platzeintrag& e) {
    return e.tisch == 0 ? QStringLiteral("Freilos") : QStringLiteral("Tisch %1 · Platz %2").arg(e.tisch).arg(e.sitz);
}

}  // namespace

AushangFenster::AushangFenster(Unterlagenquelle quelle, QWidget* eltern)
    : QWidget(eltern, Qt::Window), quelle_(std::move(quelle)) {
    setWindowTitle(QStringLiteral("Aushang am Bildschirm"));
    setObjectName(QStringLiteral("AushangFenster"));
    // paintEvent fills the whole window itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    uhr_.setInterval(blaettern_ms);
    connect(&uhr_, &QTimer::timeout, this, &AushangFenster::weiterblaettern);
    sekunde_.setInterval(uhr_ms);
    connect(&sekunde_, &QTimer::timeout, this, [this] { update(); });
}

// A missing source counts like one that reports no running clock.
Uhranzeige AushangFenster::rundenuhr() const { return uhranzeige(uhrquelle_ ? uhrquelle_() : std::nullopt); }

void AushangFenster::lesen() {
    const Unterlagen u = quelle_();
    adresse_ = u.netzadresse;
    if (u.runden.empty()) {
        // Round 0 makes paintEvent write that no round is drawn; the address was taken over before
        // and is still shown.
        runde_ = 0;
        eintraege_.clear();
        return;
    }
    runde_ = u.runden.back().nummer;
    eintraege_ = platzliste_eintraege(u, u.runden.back());
}

// The names' size follows the window's height; as many columns as the longest entry allows.
void AushangFenster::anordnen() {
    const QString familie = dokument_schrift();
    // At a height of 1080 this gives 1080 / (18 * 1.25 * 1.17) = 41 pixels, the heading then 65
    // and the clock 106. At least 1, since a font's pixel size must be above zero.
    const int pixel = std::max(1, static_cast<int>(height() / ((zeilen_auf_hoehe + 2) * zeilenabstand * zeile_je_pixel)));
    schrift_ = QFont(familie);
    schrift_.setPixelSize(pixel);
    fett_ = schrift_;
    fett_.setBold(true);
    kopf_ = fett_;
    kopf_.setPixelSize(static_cast<int>(pixel * kopf_anteil));
    const QFontMetricsF m(schrift_), mf(fett_);
    uhr_schrift_ = fett_;
    uhr_schrift_.setPixelSize(static_cast<int>(pixel * uhr_anteil));
    // With a clock the heading grows to its size.
    mit_uhr_ = !rundenuhr().text.isEmpty();
    const QFont& hoechste = mit_uhr_ ? uhr_schrift_ : kopf_;
    kopf_hoehe_ = QFontMetricsF(hoechste).height() * zeilenabstand;
    zeilen_hoehe_ = m.height() * zeilenabstand;
    code_seite_ = adresse_.empty() ? 0.0 : height() * code_anteil;
    // The rows start below the heading and leave the same height free at the bottom, besides the
    // code. With 1080 pixels, a heading of 90, rows of 60 and no code: (1080 - 180) / 60 = 15. At
    // least one row, so that je_seite() is never 0 and seiten() can divide by it.
    zeilen_ = std::max(1, static_cast<int>((height() - 2 * kopf_hoehe_ - code_seite_) / zeilen_hoehe_));
    double breiteste = 0;
    for (const Platzeintrag& e : eintraege_)
        breiteste = std::max(breiteste, m.horizontalAdvance(e.name + QStringLiteral("  ")) + mf.horizontalAdvance(ort(e)));
    const double nutzbar = width() * (1 - 2 * rand_anteil);
    // A tenth is added to the widest entry: at 1920 pixels 1843 are usable, and an entry of 500
    // counts as 550, which gives 3 columns. The inner 1.0 avoids a division by zero when the list
    // is empty.
    spalten_ = std::clamp(static_cast<int>(nutzbar / std::max(1.0, breiteste * 1.1)), 1, hoechstens_spalten);
    // Needs the new rows and columns, as seiten() counts with them. If the list has shrunk to 3
    // pages, index 4 becomes 2.
    seite_ = std::min(seite_, seiten() - 1);
}

// Rounds up: 45 entries at 20 a page make (45 + 19) / 20 = 3 pages. An empty list still has one
// page, which the modulo in weiterblaettern relies on.
int AushangFenster::seiten() const {
    const int n = static_cast<int>(eintraege_.size());
    return std::max(1, (n + je_seite() - 1) / je_seite());
}

// Pages count from 0. Both ends are cut to the list: page 2 of 45 entries at 20 a page holds
// entries 40 to 44, and a page past the end is empty.
std::vector<Platzeintrag> AushangFenster::eintraege_auf(int s) const {
    const auto von = std::min(eintraege_.size(), static_cast<std::size_t>(s * je_seite()));
    const auto bis = std::min(eintraege_.size(), von + static_cast<std::size_t>(je_seite()));
    return {eintraege_.begin() + static_cast<std::ptrdiff_t>(von), eintraege_.begin() + static_cast<std::ptrdiff_t>(bis)};
}

void AushangFenster::zeigen() {
    seite_ = 0;
    lesen();
    // With a projector beside the organiser's screen, the projector's.
    const QScreen* hier = parentWidget() ? parentWidget()->screen() : screen();
    for (QScreen* s : QGuiApplication::screens()) {
        if (s == hier) continue;
        // Moved before going full screen, because the window fills the screen it lies on. The
        // first other screen is taken; with a single screen the window stays where it is.
        setGeometry(s->geometry());
        break;
    }
    showFullScreen();
    anordnen();
    // Starting a running timer begins its interval again, so the first page stands for its full
    // time at a repeated call too.
    uhr_.start();
    sekunde_.start();
    update();
}

void AushangFenster::weiterblaettern() {
    lesen();
    anordnen();
    // Data and layout are renewed first, so the step wraps at the new page count: from index 2 of
    // 3 pages to (2 + 1) % 3 = 0.
    seite_ = (seite_ + 1) % seiten();
    update();
}

void AushangFenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

void AushangFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Closing only hides the window; the timers would go on reading data and asking for
        // repaints.
        uhr_.stop();
        sekunde_.stop();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The code at the bottom right, on white as readers need it, the address in text beside it.
void AushangFenster::adresse_malen(QPainter& p) const {
    const auto m = QrMatrix::aus_text(adresse_);
    // If the address gives no code, its text is left out as well.
    if (!m) return;
    const double rand = width() * rand_anteil;
    const QRectF code(width() - rand - code_seite_, height() - code_seite_, code_seite_, code_seite_);
    qr_zeichnen(p, code, *m);
    const QRectF text(rand, code.top(), code.left() - 2 * rand, code.height());
    p.setPen(schrift_farbe);
    p.setFont(schrift_);
    // The two lines meet in the middle of the code's height: this one at the bottom of the upper
    // half, the address at the top of the lower half.
    p.drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Tischplan, Platz und Rangliste auf dem Telefon:"));
    p.setPen(zahl_farbe);
    p.setFont(kopf_);
    p.drawText(text.adjusted(0, text.height() / 2, 0, 0), Qt::AlignRight | Qt::AlignTop, QString::fromStdString(adresse_));
}

void AushangFenster::uhr_malen(QPainter& p, const Uhranzeige& a) const {
    const double rand = width() * rand_anteil;
    p.setPen(uhrfarbe(a.stufe));
    p.setFont(uhr_schrift_);
    p.drawText(QRectF(rand, 0, width() - 2 * rand, kopf_hoehe_), Qt::AlignRight | Qt::AlignVCenter, a.text);
}

void AushangFenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), hintergrund);
    p.setPen(schrift_farbe);
    const double rand = width() * rand_anteil;
    QString kopf = runde_ == 0 ? QStringLiteral("Es ist noch keine Runde ausgelost.")
                               : runde_text(runde_) + QStringLiteral(" – Wer sitzt wo?");
    if (seiten() > 1) kopf += QStringLiteral("   (%1/%2)").arg(seite_ + 1).arg(seiten());
    p.setFont(kopf_);
    p.drawText(QRectF(rand, 0, width() - 2 * rand, kopf_hoehe_), Qt::AlignLeft | Qt::AlignVCenter, kopf);
    const double spalten_breite = (width() - 2 * rand) / spalten_;
    const auto liste = eintraege_auf(seite_);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Fills a column from top to bottom before the next: with 15 rows, index 17 stands in
        // column 1, row 2.
        const int sp = static_cast<int>(i) / zeilen_, z = static_cast<int>(i) % zeilen_;
        // The twentieth left free keeps a seat from touching the name in the next column.
        const QRectF zeile(rand + sp * spalten_breite, kopf_hoehe_ + z * zeilen_hoehe_, spalten_breite * 0.95, zeilen_hoehe_);
        p.setPen(schrift_farbe);
        p.setFont(schrift_);
        p.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, liste[i].name);
        p.setPen(zahl_farbe);
        p.setFont(fett_);
        p.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, ort(liste[i]));
    }
    if (!adresse_.empty()) adresse_malen(p);
    const Uhranzeige a = rundenuhr();
    // True when layout and clock disagree: room kept without a text, or a text without room.
    if (a.text.isEmpty() == mit_uhr_) {
        // The clock came or went since the layout: the heading's height follows at the next paint.
        anordnen();
        // anordnen has brought mit_uhr_ up to date, so the next paint finds no difference and the
        // repainting ends.
        update();
    }
    if (!a.text.isEmpty()) uhr_malen(p, a);
}

}  // namespace vemdo
