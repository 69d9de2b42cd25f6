// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/hauptfenster.h"

#include "ui/app/fenster_unterlagen.h"
#include "ui/pult/pult.h"
#include "ui/pult/rundenuhr_steuerung.h"
#include "ui/serie/serien_menue.h"
#include "ui/steuerung/turniermenue.h"
#include "ui/steuerung/turniersteuerung.h"
#include "ui/telefon/telefonfreigabe.h"
#include "ui/unterlagen/unterlagen_menue.h"
#include "ui/webseite/webveroeffentlichung.h"

namespace vemdo {

// Builds the parts around the form and wires them, mostly with Qt signals, so that a menu click
// goes straight to the controller, its file object or the form. The order of construction follows
// what each part is handed: the menu gives its height to form and desk, the controller takes form,
// desk and menu, and the later parts take the controller or pieces of the menu. The two connecting
// helpers run only once the controller exists, because they take its address and that of its file
// object. The parts are destroyed in the reverse order of their declaration in the class, the form
// last.
Hauptfenster::Hauptfenster() {
    // The menu bar above the page control, and the tournament run through it.
    menue_ = std::make_unique<TurnierMenue>(form_);
    form_.oben_freilassen(menue_->hoehe());
    pult_ = std::make_unique<Pult>(form_, menue_->hoehe());
    steuerung_ = std::make_unique<Turniersteuerung>(form_, *pult_, *menue_);
    menue_verbinden();
    form_verbinden();
    // The documents are fetched through a callback, so fenster_unterlagen chooses between
    // tournament and table at each call and not once at the start.
    unterlagen_ = std::make_unique<UnterlagenMenue>(menue_->datei(), menue_->ansicht(), form_,
                                                    [this] { return fenster_unterlagen(*this); }, &menue_->beenden);
    serie_ = std::make_unique<SerienMenue>(menue_->leiste(), form_);
    connect(serie_.get(), &SerienMenue::serieGewaehlt, steuerung_.get(), &Turniersteuerung::serie_zeigen);
    // The controller is older than this menu and could not be given it in its constructor, so the
    // two are joined here.
    steuerung_->unterlagen_verbinden(*unterlagen_);
    telefone_ = std::make_unique<Telefonfreigabe>(menue_->turnier(), menue_->datei(), &menue_->beenden, *steuerung_, form_);
    connect(telefone_.get(), &Telefonfreigabe::telefoneGezaehlt, pult_.get(), &Pult::telefone_setzen);
    webseite_ = std::make_unique<Webveroeffentlichung>(menue_->turnier(), *steuerung_, *pult_, form_);
    // The lambda asks the menu for its path and ignores what the signal carries. With webseite_ as
    // the context object Qt drops the connection when that part is destroyed, which happens before
    // serie_ goes.
    connect(serie_.get(), &SerienMenue::serieGewaehlt, webseite_.get(), [this] { webseite_->serie_setzen(serie_->pfad()); });
    // The round clock: its window and menu entry, and the projector's clock, from the tournament.
    rundenuhr_ = std::make_unique<RundenuhrSteuerung>([this] { return steuerung_->rundenuhr(); }, &form_);
    // addAction does not take ownership: the entry stays part of rundenuhr_, and Qt takes it out
    // of the menu when it is destroyed.
    menue_->turnier()->addAction(&rundenuhr_->oeffnen);
    connect(rundenuhr_.get(), &RundenuhrSteuerung::bedient, steuerung_.get(), &Turniersteuerung::uhr_bedienen);
    connect(rundenuhr_.get(), &RundenuhrSteuerung::dauerGewaehlt, steuerung_.get(), &Turniersteuerung::uhr_dauer_setzen);
    unterlagen_->aushang_fenster().setUhrquelle([this] { return steuerung_->uhr_restsekunden(); });
}

// Defined here and not in the header, because unique_ptr needs the complete types to delete them
// and the header only declares their names.
Hauptfenster::~Hauptfenster() = default;

// The menu bar's entries, bound to the form's own handlers and to the tournament's steps.
void Hauptfenster::menue_verbinden() {
    TurnierMenue& m = *menue_;
    Turniersteuerung* s = steuerung_.get();
    TTurnierform* f = &form_;
    connect(&m.neues_turnier, &QAction::triggered, s, &Turniersteuerung::neues_turnier);
    // Opening and saving go to the file object inside the controller, not to the controller's own
    // slots.
    Turnierakte* akte = &s->akte();
    connect(&m.oeffnen, &QAction::triggered, akte, &Turnierakte::oeffnen);
    connect(&m.speichern, &QAction::triggered, akte, &Turnierakte::speichern);
    connect(&m.speichern_unter, &QAction::triggered, akte, &Turnierakte::speichern_unter);
    // Saves the form's table, unlike the two entries above, which act on the tournament's file.
    connect(&m.tabelle_speichern, &QAction::triggered, f, &TTurnierform::SpeichernClick);
    connect(&m.beenden, &QAction::triggered, f, &TTurnierform::beenden1Click);
    connect(&m.naechste_runde, &QAction::triggered, s, &Turniersteuerung::naechste_runde);
    connect(&m.ergebnisse, &QAction::triggered, s, &Turniersteuerung::ergebnisse);
    connect(&m.anwesenheit, &QAction::triggered, s, &Turniersteuerung::anwesenheit);
    connect(&m.abmelden, &QAction::triggered, s, &Turniersteuerung::abmelden);
    connect(&m.nachmelden, &QAction::triggered, s, &Turniersteuerung::nachmelden);
    connect(&m.zuruecknehmen, &QAction::triggered, s, &Turniersteuerung::zuruecknehmen);
    connect(&m.wertung, &QAction::triggered, s, &Turniersteuerung::wertung);
    connect(&m.turnierdaten, &QAction::triggered, s, &Turniersteuerung::turnierdaten);
    connect(&m.rangliste, &QAction::triggered, s, &Turniersteuerung::rangliste);
    connect(&m.preisliste, &QAction::triggered, s, &Turniersteuerung::preisliste);
    connect(&m.abschliessen, &QAction::triggered, s, &Turniersteuerung::abschliessen);
    connect(&m.wieder_oeffnen, &QAction::triggered, s, &Turniersteuerung::wieder_oeffnen);
    connect(&m.rueckgaengig, &QAction::triggered, s, &Turniersteuerung::rueckgaengig);
    connect(&m.wiederherstellen, &QAction::triggered, s, &Turniersteuerung::wiederherstellen);
    connect(&m.verlauf, &QAction::triggered, s, &Turniersteuerung::verlauf);
    connect(&m.tischverlauf, &QAction::triggered, s, &Turniersteuerung::tischverlauf);
    connect(&m.runde_anzeigen, &QAction::triggered, f, &TTurnierform::anzeigen1Click);
    connect(&m.vorige_runde, &QAction::triggered, s, &Turniersteuerung::vorige_runde);
    connect(&m.naechste_ansicht, &QAction::triggered, s, &Turniersteuerung::naechste_ansicht);
}

// The form's result entry and its table box, tied to the tournament and its file.
void Hauptfenster::form_verbinden() {
    Turniersteuerung* s = steuerung_.get();
    connect(&form_, &TTurnierform::ergebnisGespeichert, s, &Turniersteuerung::ergebnis_gespeichert);
    connect(&form_, &TTurnierform::ergebnisAbgelehnt, s, &Turniersteuerung::ergebnis_abgelehnt);
    // A callback and not a signal, so that the result of vor_neuer_tabelle goes straight back to
    // the form.
    form_.setVorNeuerTabelle([s] { return s->akte().vor_neuer_tabelle(); });
    connect(&form_, &TTurnierform::tabelleErzeugt, &s->akte(), &Turnierakte::tabelle_erzeugt);
    // The form decides when its table can be saved; the value it sends enables or greys the menu
    // entry directly.
    connect(&form_, &TTurnierform::tabelleSpeicherbar, &menue_->tabelle_speichern, &QAction::setEnabled);
}

}  // namespace vemdo
