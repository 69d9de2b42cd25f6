// SPDX-License-Identifier: GPL-3.0-or-later
// A plain raised panel that shows its caption centred, with an integer tag.
#pragma once

#include <QFrame>

namespace vemdo {

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    void setCaption(const QString& c) { caption_ = c; update(); }
    QString caption() const { return caption_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    int tag_ = 0;
};

}  // namespace vemdo
