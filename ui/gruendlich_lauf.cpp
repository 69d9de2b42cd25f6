/*
 * Runs the thorough draw on a worker thread between two clicks on "Los". vorab_suchen() starts it,
 * and nachsehen() then polls two atomics from the window's thread. Once the end is flagged, it
 * joins the thread, keeps the plan in bereit_ and calls LosClick() again, so that paarung() can
 * hand the plan out for that click. The sizes and settings are copied into members before the
 * thread starts, and ergebnis_ is read only after the join.
 */
#include "ui/gruendlich_lauf.h"

#include "generator/eingabebereiche.h"
#include "ui/turnierform.h"

#include <iostream>

namespace vemdo {

namespace {

constexpr QRect platz_kasten{184, 80, 273, 16};  // right below "Anzahl Wiederbegegnungen angeben"
constexpr QRect platz_hinweis{464, 80, 257, 16};
constexpr std::chrono::milliseconds anzeige_ab{500};
constexpr std::chrono::milliseconds abfrage{40};
constexpr int fortschritt_teile = 1000;

const QString zeitgrenze_text = QStringLiteral("Zeitgrenze erreicht: bestes bis dahin gefundenes Ergebnis");

}  // namespace

GruendlichLauf::GruendlichLauf(TTurnierform& form) : form_(form) {
    QCheckBox& kasten = form.gruendlich;
    kasten.setParent(&form.TabSheet2);
    kasten.setObjectName(QStringLiteral("gruendlich"));
    kasten.setGeometry(platz_kasten);
    kasten.setText(QStringLiteral("gründlich auslosen"));
    kasten.setChecked(false);
    QWidget::setTabOrder(&form.leerzeilen, &kasten);  // after the tab's last field
    hinweis_.setParent(&form.TabSheet2);
    hinweis_.setObjectName(QStringLiteral("gruendlich_hinweis"));
    hinweis_.setGeometry(platz_hinweis);
    hinweis_.setStyleSheet(QStringLiteral("color: #c00000"));
    hinweis_.hide();
    uhr_.setInterval(abfrage);
    connect(&uhr_, &QTimer::timeout, this, &GruendlichLauf::nachsehen);
}

GruendlichLauf::~GruendlichLauf() {
    // A std::thread destroyed while still joinable would end the whole program.
    if (faden_.joinable()) faden_.join();  // the step budget and the time limit bound the wait
}

bool GruendlichLauf::vorab_suchen() {
    if (laeuft()) return true;
    // bereit_ counts before the check box: the box is still ticked when nachsehen() clicks again,
    // and without this test that click would start the next search.
    if (bereit_ || !form_.gruendlich.isChecked()) return false;
    starten();
    return true;
}

Rundenpaarung GruendlichLauf::paarung() const {
    if (!bereit_) return {};
    // The pairing holds a bare pointer into bereit_, so it must not outlive the click: nachsehen()
    // empties bereit_ as soon as LosClick() returns.
    const Auslosungsplan* plan = &*bereit_;
    return [plan](Turnier& tu, const Umgebung& u) { plan_paaren(tu, u, *plan); };
}

void GruendlichLauf::starten() {
    spieler_ = bereich_spieler.begrenzt(form_.S_Anzahl_Spieler.value());
    runden_ = bereich_runden.begrenzt(form_.Anzahl_Runden.value());
    const Einstellungen& e = form_.einstellungen();
    einstellungen_.v_siegpdiff = e.siegpdiff();
    einstellungen_.v_tausch_summenoptimiert = e.tausch_summenoptimiert();
    vorgaben_ = GruendlichVorgaben{};
    // From the window's generator, so that every click draws anew, as the engine's clicks do.
    vorgaben_.seed = form_.zufall().roh();
    vorgaben_.einstellungen = &einstellungen_;
    vorgaben_.fortschritt = &fortschritt_;
    fortschritt_ = 0;
    // Must be down before the thread starts: left up from the last search, it would send the first
    // poll straight into join() and freeze the window.
    fertig_ = false;
    hinweis_.hide();
    eingaben_sperren(true);
    beginn_ = std::chrono::steady_clock::now();
    faden_ = std::thread([this] {
        ergebnis_ = gruendlich_auslosen(spieler_, runden_, vorgaben_);
        fertig_ = true;
    });
    uhr_.start();
}

void GruendlichLauf::nachsehen() {
    if (!fertig_) {
        if (!fortschritt_anzeige_ && std::chrono::steady_clock::now() - beginn_ >= anzeige_ab) {
            fortschritt_anzeige_ = std::make_unique<QProgressDialog>(QStringLiteral("Gründliche Auslosung läuft …"),
                                                                     QString(), 0, fortschritt_teile, &form_);
            fortschritt_anzeige_->setWindowTitle(QStringLiteral("Vemdo Turnier"));
            fortschritt_anzeige_->setMinimumDuration(0);
            fortschritt_anzeige_->show();
        }
        if (fortschritt_anzeige_) {
            const auto gesamt = std::max<std::int64_t>(1, gruendlich_gesamtschritte(vorgaben_));
            // Multiplied before dividing, as whole numbers: 250 of 2000 steps give 250 * 1000 /
            // 2000 = 125 parts, where 250 / 2000 alone would be 0.
            fortschritt_anzeige_->setValue(static_cast<int>(std::min<std::int64_t>(gesamt, fortschritt_) *
                                                            fortschritt_teile / gesamt));
        }
        return;
    }
    uhr_.stop();
    // Short, since the flag is the worker's last step. It also makes laeuft() false; otherwise the
    // click below would count as one that waits.
    faden_.join();
    fortschritt_anzeige_.reset();
    eingaben_sperren(false);
    if (ergebnis_.zeitgrenze_erreicht) {
        std::cerr << "vemdo-turnier: gründliche Auslosung an der Zeitgrenze vorzeitig beendet\n";
        hinweis_.setText(zeitgrenze_text);
        hinweis_.show();
    }
    bereit_ = std::move(ergebnis_.plan);
    form_.LosClick();
    bereit_.reset();
}

void GruendlichLauf::eingaben_sperren(bool gesperrt) {
    // The run that follows must see the sizes the search drew for.
    for (QWidget* w : {static_cast<QWidget*>(&form_.Los), static_cast<QWidget*>(&form_.S_Anzahl_Spieler),
                       static_cast<QWidget*>(&form_.Anzahl_Runden), static_cast<QWidget*>(&form_.gruendlich)})
        w->setEnabled(!gesperrt);
}

}  // namespace vemdo
