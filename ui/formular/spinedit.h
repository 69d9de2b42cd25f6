// SPDX-License-Identifier: GPL-3.0-or-later
// A whole-number field with up and down buttons and a minimum and maximum. Its value is its text
// read as a 32-bit integer (the minimum when the text is none) and is not limited on reading; the
// text is brought into range on focus loss and whenever a value is set. Minimum = maximum: no limit.
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <cstdint>

namespace vemdo {

class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    std::int32_t value() const;
    void setValue(std::int32_t v);
    void setRange(std::int32_t min, std::int32_t max);
    std::int32_t minValue() const { return min_; }
    std::int32_t maxValue() const { return max_; }
    QString text() const;
    void setText(const QString& t);
    QLineEdit* editor() const { return &edit_; }
    QToolButton* aufKnopf() { return &auf_; }
    QToolButton* abKnopf() { return &ab_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::int32_t begrenzt(std::int32_t v) const;
    void schritt(int richtung);
    bool taste_annehmen(const QKeyEvent& k) const;

    std::int32_t min_ = 0, max_ = 0;
    // Children in parent-first order; the editor is handed out through the const editor().
    mutable QLineEdit edit_;
    QToolButton auf_, ab_;
};

}  // namespace vemdo
