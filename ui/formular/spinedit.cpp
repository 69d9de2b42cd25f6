// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/spinedit.h"

#include "core/zahl_lesen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace vemdo {

namespace {

constexpr int knopf_breite = 15;
// Holding a button down repeats the step, first after a pause, then steadily.
constexpr int wiederhol_pause_ms = 400;
constexpr int wiederhol_takt_ms = 100;

void knopf_einrichten(QToolButton& k, Qt::ArrowType pfeil) {
    k.setArrowType(pfeil);
    k.setFocusPolicy(Qt::NoFocus);
    k.setAutoRepeat(true);
    k.setAutoRepeatDelay(wiederhol_pause_ms);
    k.setAutoRepeatInterval(wiederhol_takt_ms);
}

bool ist_steuerzeichen(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QWidget(parent), edit_(this), auf_(this), ab_(this) {
    setFocusProxy(&edit_);
    // Focusable like its field, so that the tab order can be set on the whole control: the field
    // then moves in the focus chain with it, and Tab and Shift+Tab pass it alike.
    setFocusPolicy(edit_.focusPolicy());
    knopf_einrichten(auf_, Qt::UpArrow);
    knopf_einrichten(ab_, Qt::DownArrow);
    // A press on a button takes the focus to the field first, as a click into it would.
    connect(&auf_, &QToolButton::pressed, &edit_, [this] { edit_.setFocus(Qt::MouseFocusReason); });
    connect(&ab_, &QToolButton::pressed, &edit_, [this] { edit_.setFocus(Qt::MouseFocusReason); });
    connect(&auf_, &QToolButton::clicked, this, [this] { schritt(1); });
    connect(&ab_, &QToolButton::clicked, this, [this] { schritt(-1); });
    edit_.installEventFilter(this);
    edit_.setText(QStringLiteral("0"));
}

std::int32_t SpinEdit::value() const {
    return zahl_lesen(edit_.text().toStdString()).value_or(min_);
}

void SpinEdit::setValue(std::int32_t v) { edit_.setText(QString::number(begrenzt(v))); }

void SpinEdit::setRange(std::int32_t min, std::int32_t max) {
    min_ = min;
    max_ = max;
}

QString SpinEdit::text() const { return edit_.text(); }

void SpinEdit::setText(const QString& t) { edit_.setText(t); }

std::int32_t SpinEdit::begrenzt(std::int32_t v) const {
    if (min_ == max_) return v;
    if (v < min_) return min_;
    if (v > max_) return max_;
    return v;
}

void SpinEdit::schritt(int richtung) {
    // Stepping past the ends of the 32-bit range stays at the end instead of wrapping round.
    const auto neu = std::clamp<std::int64_t>(std::int64_t{value()} + richtung,
                                              std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    setValue(static_cast<std::int32_t>(neu));
}

bool SpinEdit::taste_annehmen(const QKeyEvent& k) const {
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) return false;
    // Keys without a character and shortcuts are not typing.
    if (k.text().isEmpty() || (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return true;
    const QString dezimal = QLocale().decimalPoint();
    const QString zeichen = k.text();
    return std::all_of(zeichen.begin(), zeichen.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || dezimal.contains(c) ||
               (ist_steuerzeichen(c) && c != u'\r');
    });
}

bool SpinEdit::eventFilter(QObject* o, QEvent* e) {
    if (o != &edit_) return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const auto& k = static_cast<const QKeyEvent&>(*e);
        if (k.key() == Qt::Key_Up || k.key() == Qt::Key_Down) {
            schritt(k.key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (!taste_annehmen(k)) {
            QApplication::beep();
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // Leaving for another window or a popup menu is no exit from the field.
        const auto grund = static_cast<const QFocusEvent&>(*e).reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
            begrenzt(value()) != value())
            setValue(value());
    }
    return QWidget::eventFilter(o, e);
}

void SpinEdit::resizeEvent(QResizeEvent*) {
    const int b = std::min(knopf_breite, width());
    const int oben = height() / 2;
    edit_.setGeometry(0, 0, width() - b, height());
    auf_.setGeometry(width() - b, 0, b, oben);
    ab_.setGeometry(width() - b, oben, b, height() - oben);
}

}  // namespace vemdo
