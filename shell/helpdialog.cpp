// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/helpdialog.h"

#include "toolkit/designlabel.h"
#include "toolkit/registry.h"
#include "toolkit/units.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

namespace {
constexpr int clientWidth = 5730;              // twips
constexpr QPoint storedPosition{2340, 1935};   // twips, on the screen
constexpr QPoint picturePlace{240, 240};       // twips
constexpr int pictureBorder = 2;               // pixels: the sunken 3D border of a picture box
} // namespace

QList<DialogLine> etchedLine(int top, Span white, Span grey)
{
    return {
        {u"Line1(0)"_s, white.left, white.right, top, toolkit::colours::white, 2},
        {u"Line1(1)"_s, grey.left, grey.right, top, toolkit::colours::grey, 1},
    };
}

HelpDialog::HelpDialog(const DialogDesign& design)
    : QDialog(nullptr) // not the frame's: closing the frame leaves the dialog open
    , m_lines(design.lines)
{
    // A fixed dialog border: a title bar with the close box only, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(design.caption);
    if (!design.windowIcon.isNull())
        setWindowIcon(design.windowIcon);
    setFixedSize(toolkit::pixels(clientWidth), toolkit::pixels(design.clientHeight));
    move(toolkit::pixels(storedPosition.x()), toolkit::pixels(storedPosition.y()));

    // The picture box sizes itself to its picture, border included.
    auto* picture = new QLabel(this);
    picture->setObjectName(u"picIcon"_s);
    picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const QPixmap image(design.picture);
    picture->setPixmap(image);
    picture->setGeometry(QRect(toolkit::pixels(picturePlace.x()), toolkit::pixels(picturePlace.y()),
                               image.width() + 2 * pictureBorder, image.height() + 2 * pictureBorder));

    int next = -1; // pixels: where a stacked text stands
    for (const DialogText& t : design.texts) {
        // Web addresses are not broken at their "/"; each text as tall as it wraps.
        QLabel* label = toolkit::makeLabel(this, {.name = t.name, .text = t.text, .twips = t.twips,
                                                  .wrap = t.italicsMarked ? toolkit::Wrap::Words : toolkit::Wrap::AtBlanks,
                                                  .grow = toolkit::Grow::Down, .marked = t.italicsMarked});
        if (design.stacked && next >= 0)
            label->move(label->x(), next);
        if (design.stacked) {
            const QRect box = label->geometry();
            next = box.bottom() + 1 + toolkit::pixels(design.gap);
            m_grown = box.bottom() + 1 - toolkit::pixels(t.twips.bottom() + 1);
        }
    }
    if (m_grown)
        setFixedHeight(height() + m_grown);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"cmdOK"_s);
    ok->setDefault(true); // Enter presses it; Esc rejects the dialog, which closes it as well
    ok->setGeometry(toolkit::pixels(QRect(design.okButton, okButtonSize)).translated(0, m_grown));
    connect(ok, &QPushButton::clicked, this, &HelpDialog::cmdOK_Click);
}

void HelpDialog::cmdOK_Click()
{
    toolkit::unload(this);
}

void HelpDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const DialogLine& line : std::as_const(m_lines)) {
        const int left = toolkit::pixels(line.left);
        const int right = toolkit::pixels(line.right);
        painter.fillRect(QRect(left, toolkit::pixels(line.top) + m_grown, right - left, line.width),
                         toolkit::colour(line.colour));
    }
}

} // namespace shell
