// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label of plain text that wraps its lines at blanks only, as the help dialogs'
// design shows them. Qt's line breaker would also break after the "/" of a web address
// ("http:// | library..."); here a word is broken only when it cannot fit on a line.
// text() and what a screen reader reads stay the text exactly as set.
#pragma once

#include <QLabel>
#include <QStringList>

#include <memory>

class QTextLayout;

namespace toolkit {

class BlankWrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlankWrapLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    // The lines as they are shown at that width, each without its line end.
    QStringList shownLines(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QTextLayout> laidOut(int width) const;
};

// The text with a WORD JOINER (U+2060) at every place where Qt may break a line that is
// not after a blank, so that a line breaks only after blanks.
QString joinedBetweenBlanks(const QString& text);

} // namespace toolkit
