// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of the running tournament behind a seam: tournament files to open and to save,
// names lists to read. Tests answer in their place.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace vemdo {

class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    virtual std::optional<QString> turnier_oeffnen() = 0;
    virtual std::optional<QString> turnier_speichern(const QString& vorschlag) = 0;
    virtual std::optional<QString> namensliste_oeffnen() = 0;
};

class DateiwahlDialoge final : public Dateiwahl {
public:
    explicit DateiwahlDialoge(QWidget* eltern) : eltern_(eltern) {}
    std::optional<QString> turnier_oeffnen() override;
    std::optional<QString> turnier_speichern(const QString& vorschlag) override;
    std::optional<QString> namensliste_oeffnen() override;

private:
    std::optional<QString> oeffnen_mit(const QString& titel, const QString& filter);
    QWidget* eltern_;
    QString ordner_;  // of the last chosen file; empty: the working directory
};

}  // namespace vemdo
