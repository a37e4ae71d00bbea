// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/splash.h"

#include "toolkit/design.h"
#include "toolkit/designlabel.h"
#include "toolkit/fonts.h"
#include "toolkit/pixelratio.h"
#include "toolkit/units.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

constexpr auto oneLine = toolkit::Wrap::None;
constexpr auto wraps = toolkit::Wrap::Words;

} // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(u"Portada"_s);
    setWindowIcon(QIcon(u":/icons/splash.png"_s));
    setFont(toolkit::arial(toolkit::design::textPoints));
    resize(toolkit::pixels(toolkit::design::coverSize));

    auto* frame = new QFrame(this);
    frame->setObjectName(u"fraMainFrame"_s);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setFont(toolkit::systemFont()); // a frame box has the default face of its own
    frame->setGeometry(toolkit::pixels(QRect(600, 0, 5940, 7575)));

    m_logo = new QLabel(frame);
    m_logo->setObjectName(u"picLogo"_s);
    m_logo->setGeometry(toolkit::pixels(QRect(600, 720, 1815, 3615)));
    drawCover();
    m_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_logo->setAccessibleName(u"Portada de Citandro"_s);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const toolkit::LabelDesign lines[] = { // places within fraMainFrame
        {u"lblCompanyProduct"_s, u"Dorvanek"_s, {2760, 720, 2490, 435}, toolkit::arial(18, true), left, oneLine},
        {u"lblProduct"_s, u"Citandro"_s, {2760, 1320, 2535, 615}, toolkit::arial(27.75, true), left, oneLine},
        {u"lblSubtitulo"_s, u"Guía para la elaboración de referencias bibliográficas."_s, {3000, 2160, 2655, 1335},
         toolkit::arial(11.25), left, wraps},
        {u"lblPlatform"_s, u"Windows 9.x/ME"_s, {3120, 3600, 2475, 360}, toolkit::arial(15.75, true), right, oneLine},
        // Sets no font of its own: it takes the cover window's.
        {u"lblVersion"_s, u"Versión: (ver Ayuda-Acerca de)"_s, {2880, 4080, 2700, 240},
         toolkit::arial(toolkit::design::textPoints), right, oneLine},
        {u"lblCopyright"_s, u"Guatemala"_s, {120, 6120, 5655, 255}, toolkit::arial(8.25), centre, oneLine},
        {u"lblCompany"_s, u"2002"_s, {120, 6360, 5655, 255}, toolkit::arial(8.25), centre, oneLine},
        {u"lblWarning"_s, u""_s, {240, 6840, 5535, 615}, toolkit::arial(6.75), left, wraps},
    };
    for (const toolkit::LabelDesign& line : lines)
        toolkit::makeLabel(frame, line);

    auto* rule = new QFrame(frame);
    rule->setObjectName(u"Frame1"_s);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(toolkit::pixels(QRect(240, 6600, 5535, 135)));
}

// The build stores the picture already scaled to its box, and at twice the size as
// cover@2x.png (see CMakeLists.txt); QIcon picks by Qt's @2x rule the one that fits the
// device-pixel ratio of the screen the window is on, and scales only if the box and the
// build part ways.
void Splash::drawCover()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_logo->pixmap().isNull() && m_logo->pixmap().devicePixelRatio() == ratio)
        return;
    m_logo->setPixmap(QIcon(u":/images/cover.png"_s).pixmap(m_logo->size(), ratio));
}

// Moved to a screen of another scale factor (a laptop's and an external monitor), the
// cover is drawn again for it, neither blurred nor too small.
bool Splash::event(QEvent* event)
{
    if (toolkit::pixelRatioMayHaveChanged(event))
        drawCover();
    return QWidget::event(event);
}

} // namespace shell
