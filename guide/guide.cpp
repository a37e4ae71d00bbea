// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/guide.h"

#include "toolkit/colours.h"
#include "toolkit/design.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QIcon>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace guide {

namespace {

enum class LineKind {
    Title,   // centred, 12 pt bold
    Group,   // a group's heading, bold, at the left margin
    Example, // an example line, regular, indented under its group
};

struct Line {
    const char16_t* name;
    LineKind kind;
    int top;   // twips
    int width; // twips
    const char16_t* text;
};

// Top to bottom. Every "..." is three full stops; Label13 ends with a blank.
constexpr Line lines[] = {
    {u"Label1", LineKind::Title, 480, 6015, u"CÓMO CITAR EN EL CUERPO DEL TRABAJO"},
    {u"Label2", LineKind::Group, 1080, 2175, u"Un trabajo, por un autor:"},
    {u"Label3", LineKind::Example, 1440, 6015, u"Bolaños (1994) sostiene que..."},
    {u"Label5", LineKind::Example, 1800, 6015, u"En un estudio reciente (Bolaños, 1994)..."},
    {u"Label6", LineKind::Example, 2160, 6015,
     u"Se ha sugerido (Bolaños) que... [cuando se cita la misma obra en el mismo párrafo]"},
    {u"Label4", LineKind::Group, 2640, 3615, u"Un trabajo, por varios autores (hasta cinco):"},
    {u"Label7", LineKind::Example, 3000, 6015, u"Méndez, Pacheco y Rosen (1997) afirman..."},
    {u"Label8", LineKind::Example, 3360, 6015, u"Méndez et al. (1997) creen que... [siguientes citas]"},
    {u"Label9", LineKind::Group, 3840, 3735, u"Obras sin autor:"},
    {u"Label10", LineKind::Example, 4200, 6015, u"(\"La hipertensión\", 1998) [los artículos van entre comillas]"},
    {u"Label11", LineKind::Example, 4560, 6015,
     u"(Historia de América Central, 1999) [libros y revistas van en cursiva o subrayados]"},
    {u"Label12", LineKind::Group, 5040, 3735, u"Páginas específicas de una obra:"},
    {u"Label13", LineKind::Example, 5400, 6015, u"(Ponce y Cortés, 1988, p. 301) "},
    {u"Label14", LineKind::Example, 5760, 6015, u"(Oe, 1999, Cap. 3)"},
};

constexpr int lineHeight = 255; // twips: one line of the platform's own face

QFont fontOf(LineKind kind)
{
    switch (kind) {
    case LineKind::Title: return toolkit::systemFont(12, true);
    case LineKind::Group: return toolkit::systemFont(toolkit::design::systemPoints, true);
    case LineKind::Example: break;
    }
    return toolkit::systemFont();
}

} // namespace

Guide::Guide(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(u"Cómo citar en el cuerpo del trabajo"_s);
    setWindowIcon(QIcon(u":/icons/guide.png"_s));
    resize(toolkit::pixels(toolkit::design::entryWindowSize)); // the common entry window's size
    QPalette background = palette();
    background.setColor(QPalette::Window, toolkit::colour(toolkit::colours::white));
    setPalette(background);
    setAutoFillBackground(true);

    for (const Line& line : lines) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromUtf16(line.name));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf16(line.text));
        label->setFont(fontOf(line.kind));
        label->setAlignment((line.kind == LineKind::Title ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        QPalette own = label->palette();
        own.setColor(QPalette::Window, toolkit::colour(toolkit::SystemColour::CaptionText));
        label->setPalette(own);
        label->setAutoFillBackground(true);

        // The boxes were sized for the platform's own face. Where the substitute is
        // wider or taller than its box, the box grows to the right and downwards, so
        // no line is ever cut off.
        const int left = line.kind == LineKind::Group ? 240 : 600;
        QRect box = toolkit::pixels(QRect(left, line.top, line.width, lineHeight));
        const QFontMetrics metrics = label->fontMetrics();
        box.setWidth(std::max(box.width(), metrics.horizontalAdvance(label->text())));
        box.setHeight(std::max(box.height(), metrics.height()));
        label->setGeometry(box);
    }
}

} // namespace guide
