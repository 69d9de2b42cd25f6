// SPDX-License-Identifier: GPL-3.0-or-later
// Who asks for a change of a tournament, and so how the one step runner and the one save answer
// where a question arises: the window asks its user; a phone, the command line and its server
// answer by a rule of their own, never with a dialog.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vemdo {

// What to do when the file changed on disk since the program last read or wrote it.
enum class Dateikonflikt { ueberschreiben, neu_laden, abbrechen };

class Rueckfrage {
public:
    virtual ~Rueckfrage() = default;
    // Results far beyond the usual ones (each with why), asked only once the sum rule took them:
    // true enters them.
    virtual bool ungewoehnliche_eintragen(const std::vector<std::string>& warum) = 0;
    // The file pfad changed behind the program's back.
    virtual Dateikonflikt datei_geaendert(const std::string& pfad) = 0;
    // A tournament without a file is only kept in memory (the window says so); false: refused.
    virtual bool ohne_datei_behalten() const { return false; }
    // Who the history names for the step: the desk unless said otherwise.
    virtual std::string quelle() const { return "Turnierleitung"; }
    // Where the request came from (a phone's address); empty: here.
    virtual std::string adresse() const { return {}; }
};

// A phone's report: nothing far beyond the usual goes in unseen, a file changed behind the
// program's back is left to the desk.
class Telefonregel final : public Rueckfrage {
public:
    explicit Telefonregel(std::string adresse = {}) : adresse_(std::move(adresse)) {}
    std::string quelle() const override { return "Telefon"; }
    std::string adresse() const override { return adresse_; }
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return false; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::abbrechen; }

private:
    std::string adresse_;
};

// The command line: a batch is not stopped by a score far beyond the usual ones; it is entered
// and named in a warning line. It reads the file under its lock, so it meets no change behind its back.
class Kommandozeilenregel final : public Rueckfrage {
public:
    std::string quelle() const override { return "Kommandozeile"; }
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return true; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::abbrechen; }
};

}  // namespace vemdo
