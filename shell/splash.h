// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cover page frmSplash: the picture, the product's name and the small print.
// It has no buttons and no code; it closes only through its own close box.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void drawCover();

    QLabel* m_logo;
};

} // namespace shell
