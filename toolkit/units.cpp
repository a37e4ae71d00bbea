// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/units.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace toolkit {

int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QRect pixels(const QRect& twips)
{
    return QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height()));
}

namespace {

// The few system colours the program names, read from the current palette.
QColor systemColour(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);         // window background
    case 8: return palette.color(QPalette::WindowText);   // window text
    case 9: return palette.color(QPalette::HighlightedText); // caption text: white on the usual scheme
    case 12: return palette.color(QPalette::Dark);        // application workspace
    case 15: return palette.color(QPalette::Button);      // button face
    case 18: return palette.color(QPalette::ButtonText);  // button text
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor colour(quint32 designColour)
{
    if (designColour & 0x80000000u)
        return systemColour(int(designColour & 0xFFu));
    return QColor(int(designColour & 0xFFu), int((designColour >> 8) & 0xFFu), int((designColour >> 16) & 0xFFu));
}

QFont arial(qreal points, bool bold, bool italic)
{
    QFont f(u"Arial"_s);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont systemFont(qreal points, bool bold)
{
    QFont f(u"MS Sans Serif"_s);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"Arimo"_s, u"Helvetica"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Liberation Sans"_s, u"Arimo"_s, u"Helvetica"_s});
}

bool pixelRatioMayHaveChanged(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal: // sent to every widget of a window that changed screens
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

} // namespace toolkit
