// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/rundenuhr_steuerung.h"

#include "ui/pult/rundenuhr_anzeige.h"

#include <QFont>

namespace vemdo {

namespace {

// Shows the round clock and turns clicks into signals. The clock itself is not kept here:
// aktualisieren asks the source for a fresh copy and derives texts and enabled buttons from it. It
// runs on the timer, when the window is opened, and right after a button has been reported. The
// timer starts in the constructor and does not depend on the window being visible.
constexpr int takt_ms = 1000;
constexpr int anzeige_punkte = 28;

QString zustand_text(const Rundenuhr& u) {
    switch (u.zustand) {
    case Rundenuhr::Zustand::aus: return QStringLiteral("Die Uhr ist aus; „Start“ beginnt %1 Minuten.").arg(u.dauer_sekunden / 60);
    case Rundenuhr::Zustand::laeuft: return QStringLiteral("Die Uhr läuft.");
    case Rundenuhr::Zustand::angehalten: return QStringLiteral("Die Uhr ist angehalten.");
    }
    return {};
}

}  // namespace

RundenuhrSteuerung::RundenuhrSteuerung(Quelle quelle, QWidget* eltern, Qt::WindowFlags flags)
    : QWidget(eltern, flags), oeffnen(QStringLiteral("Runden&uhr…")), starten(QStringLiteral("&Start")),
      anhalten(QStringLiteral("&Pause")), minus(QStringLiteral("−1 min")), plus(QStringLiteral("+1 min")),
      stoppen(QStringLiteral("St&opp")), quelle_(std::move(quelle)) {
    setWindowTitle(QStringLiteral("Rundenuhr"));
    setObjectName(QStringLiteral("RundenuhrSteuerung"));
    oeffnen.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    // The range comes before the value, because a QSpinBox clamps a new value to the range it has
    // at that moment, 0 to 99 by default.
    dauer.setRange(Rundenuhr::min_minuten, Rundenuhr::max_minuten);
    dauer.setValue(Rundenuhr::standard_minuten);
    dauer.setSuffix(QStringLiteral(" min je Runde"));
    minus.setShortcut(QKeySequence(Qt::Key_Minus));
    plus.setShortcut(QKeySequence(Qt::Key_Plus));
    QFont gross = anzeige.font();
    gross.setPointSize(anzeige_punkte);
    gross.setBold(true);
    anzeige.setFont(gross);
    anzeige.setAlignment(Qt::AlignCenter);
    zustand.setAlignment(Qt::AlignCenter);
    for (QPushButton* k : {&starten, &anhalten, &minus, &plus, &stoppen}) knoepfe_.addWidget(k);
    spalte_.addWidget(&dauer);
    spalte_.addWidget(&anzeige);
    spalte_.addWidget(&zustand);
    spalte_.addLayout(&knoepfe_);
    // The layout makes this window the parent of the widgets, which are members too. Members are
    // destroyed before the QWidget base and leave their parent then, so the base does not delete
    // them a second time.
    setLayout(&spalte_);
    // The report goes out before the refresh: a directly connected slot has then already changed
    // the clock, and the click shows at once. In the other order the old state would stand until
    // the next tick.
    const auto melden = [this](Uhrbefehl b) {
        emit bedient(b);
        aktualisieren();
    };
    connect(&starten, &QPushButton::clicked, this, [melden] { melden(Uhrbefehl::starten); });
    connect(&anhalten, &QPushButton::clicked, this, [melden] { melden(Uhrbefehl::anhalten); });
    connect(&minus, &QPushButton::clicked, this, [melden] { melden(Uhrbefehl::minus_minute); });
    connect(&plus, &QPushButton::clicked, this, [melden] { melden(Uhrbefehl::plus_minute); });
    connect(&stoppen, &QPushButton::clicked, this, [melden] { melden(Uhrbefehl::stoppen); });
    // Only what the user set: the value the source shows is written back without a report.
    connect(&dauer, &QSpinBox::editingFinished, this, [this] { emit dauerGewaehlt(dauer.value()); });
    connect(&oeffnen, &QAction::triggered, this, &RundenuhrSteuerung::zeigen);
    takt_.setInterval(takt_ms);
    connect(&takt_, &QTimer::timeout, this, &RundenuhrSteuerung::aktualisieren);
    takt_.start();
    // The timer fires for the first time after a full second; this call fills the window before
    // that.
    aktualisieren();
}

void RundenuhrSteuerung::zeigen() {
    aktualisieren();
    show();
    raise();
    activateWindow();
}

void RundenuhrSteuerung::aktualisieren() {
    // An empty source counts as no tournament; calling an empty std::function would throw.
    const std::optional<Rundenuhr> u = quelle_ ? quelle_() : std::nullopt;
    for (QWidget* w : std::initializer_list<QWidget*>{&dauer, &starten, &anhalten, &minus, &plus, &stoppen})
        w->setEnabled(u.has_value());
    if (!u) {
        anzeige.setText(QStringLiteral("–"));
        zustand.setText(QStringLiteral("Ohne Turnier gibt es keine Rundenuhr."));
        return;
    }
    // While the field has the focus it is left alone, or the next tick would overwrite what the
    // desk is typing. Whole minutes are shown: 3000 s becomes 50.
    if (!dauer.hasFocus()) dauer.setValue(u->dauer_sekunden / 60);
    const Uhranzeige a = uhranzeige(u->restsekunden(uhr_jetzt()));
    // An empty text means the clock is off; the full duration stands in for it, so 3000 s reads
    // "50:00".
    anzeige.setText(a.text.isEmpty() ? QStringLiteral("%1:00").arg(u->dauer_sekunden / 60) : a.text);
    zustand.setText(zustand_text(*u));
    // This must follow the loop above, which has just enabled Pause along with the other controls.
    anhalten.setEnabled(u->zustand == Rundenuhr::Zustand::laeuft);
    // Only the label changes: the button reports Uhrbefehl::starten for a paused clock as well.
    starten.setText(u->zustand == Rundenuhr::Zustand::angehalten ? QStringLiteral("&Weiter") : QStringLiteral("&Start"));
}

}  // namespace vemdo
