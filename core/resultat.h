// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of a step that can fail, in every floor: its value, or why not as a German message
// the user reads. No exception carries a refusal from one floor to the next; this does.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace vemdo {

// Why a step failed, in the user's words; turns into a failed Resultat of any kind.
struct Fehlschlag {
    std::string meldung;
};

inline Fehlschlag fehlschlag(std::string meldung) { return {std::move(meldung)}; }

// The value of a step that worked, or the message of one that did not.
template <class T>
class [[nodiscard]] Resultat {
public:
    Resultat(T wert) : v_(std::in_place_index<0>, std::move(wert)) {}
    Resultat(Fehlschlag f) : v_(std::in_place_index<1>, std::move(f.meldung)) {}

    // No conversion to bool: a test reads ok(), so that no old "message or nothing" test
    // turns silently into its opposite.
    bool ok() const { return v_.index() == 0; }

    const T& wert() const& { assert(ok()); return std::get<0>(v_); }
    T& wert() & { assert(ok()); return std::get<0>(v_); }
    T&& wert() && { assert(ok()); return std::get<0>(std::move(v_)); }

    // Empty for a step that worked.
    const std::string& meldung() const {
        static const std::string leer;
        return ok() ? leer : std::get<1>(v_);
    }

private:
    std::variant<T, std::string> v_;
};

// A step without a value: done, or refused with its message.
template <>
class [[nodiscard]] Resultat<void> {
public:
    Resultat() = default;
    Resultat(Fehlschlag f) : meldung_(std::move(f.meldung)), ok_(false) {}

    bool ok() const { return ok_; }
    const std::string& meldung() const { return meldung_; }  // empty for a step that worked

private:
    std::string meldung_;
    bool ok_ = true;
};

}  // namespace vemdo
