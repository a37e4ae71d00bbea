// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/guide.h"

#include "toolkit/colours.h"
#include "toolkit/design.h"
#include "toolkit/designlabel.h"
#include "toolkit/fonts.h"
#include "toolkit/markedtext.h"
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
    int left;  // twips
    int top;   // twips
    int width; // twips
    const char16_t* text;
};

// Top to bottom. Every "..." is three full stops; Label13 ends with a blank.
constexpr Line lines[] = {
    {u"Label1", LineKind::Title, 600, 480, 6015, u"CÓMO CITAR EN EL CUERPO DEL TRABAJO"},
    {u"Label2", LineKind::Group, 240, 1080, 2175, u"Un trabajo, por un autor:"},
    {u"Label3", LineKind::Example, 600, 1440, 6015, u"Bolaños (1994) sostiene que..."},
    {u"Label5", LineKind::Example, 600, 1800, 6015, u"En un estudio reciente (Bolaños, 1994)..."},
    {u"Label6", LineKind::Example, 600, 2160, 6015,
     u"Se ha sugerido (Bolaños) que... [cuando se cita la misma obra en el mismo párrafo]"},
    {u"Label4", LineKind::Group, 240, 2640, 3615, u"Un trabajo, por varios autores (hasta cinco):"},
    {u"Label7", LineKind::Example, 600, 3000, 6015, u"Méndez, Pacheco y Rosen (1997) afirman..."},
    {u"Label8", LineKind::Example, 600, 3360, 6015, u"Méndez et al. (1997) creen que... [siguientes citas]"},
    {u"Label9", LineKind::Group, 240, 3840, 3735, u"Obras sin autor:"},
    {u"Label10", LineKind::Example, 600, 4200, 6015, u"(\"La hipertensión\", 1998) [los artículos van entre comillas]"},
    {u"Label11", LineKind::Example, 600, 4560, 6015,
     u"(Historia de América Central, 1999) [libros y revistas van en cursiva o subrayados]"},
    {u"Label12", LineKind::Group, 240, 5040, 3735, u"Páginas específicas de una obra:"},
    {u"Label13", LineKind::Example, 600, 5400, 6015, u"(Ponce y Cortés, 1988, p. 301) "},
    {u"Label14", LineKind::Example, 600, 5760, 6015, u"(Oe, 1999, Cap. 3)"},
};

constexpr int lineHeight = 255; // twips: one line of the platform's own face

// The 7th edition's lines, top to bottom: each stands under the one before, and an
// italic part of an example is written *like this*.
struct LineApa7 {
    LineKind kind;
    const char16_t* text;
};

constexpr LineApa7 linesApa7[] = {
    {LineKind::Title, u"CÓMO CITAR EN EL CUERPO DEL TRABAJO (APA 7)"},
    {LineKind::Group, u"Un trabajo, por un autor:"},
    {LineKind::Example, u"Bolaños (1994) sostiene que..."},
    {LineKind::Example, u"En un estudio reciente (Bolaños, 1994)..."},
    {LineKind::Example, u"Bolaños sostiene además que... [la misma obra, otra vez en el mismo párrafo]"},
    {LineKind::Group, u"Dos o más autores:"},
    {LineKind::Example, u"Ponce y Cortés (1988) afirman... [dos autores: siempre los dos]"},
    {LineKind::Example, u"Méndez et al. (1997) creen que... [tres o más: et al. desde la primera cita]"},
    {LineKind::Group, u"Obras sin autor:"},
    {LineKind::Example, u"(\"La hipertensión\", 1998) [artículos y capítulos entre comillas]"},
    {LineKind::Example, u"(*Historia de América Central*, 1999) [libros y revistas en cursiva]"},
    {LineKind::Group, u"Páginas o partes de una obra:"},
    {LineKind::Example, u"(Ponce y Cortés, 1988, p. 301)"},
    {LineKind::Example, u"(Oe, 1999, capítulo 3)"},
    {LineKind::Group, u"Otros casos:"},
    {LineKind::Example, u"(Lind, 1924/1992) [obra traducida o reimpresa]"},
    {LineKind::Example, u"(J. Paredes, comunicación personal, 3 de mayo de 1998) [entrevista propia]"},
};

// The design of each kind of line: its face and alignment, and, for the 7th edition's
// lines, which stand one under the other, where each starts across the card and the
// room kept above it (twips); then the card's margins.
struct LineStyle {
    int left;
    qreal points;
    bool bold;
    Qt::Alignment alignment;
    int before;
};

const LineStyle& styleOf(LineKind kind)
{
    static const LineStyle title{240, 12, true, Qt::AlignHCenter | Qt::AlignTop, 0};
    static const LineStyle group{240, toolkit::design::systemPoints, true, Qt::AlignLeft | Qt::AlignTop, 225};
    static const LineStyle example{600, toolkit::design::systemPoints, false, Qt::AlignLeft | Qt::AlignTop, 105};
    switch (kind) {
    case LineKind::Title: return title;
    case LineKind::Group: return group;
    case LineKind::Example: break;
    }
    return example;
}

constexpr int titleTop = 480;
constexpr int rightMargin = 240;
constexpr int bottomMargin = 480;

// A line of the guide on its white card, in its face.
QLabel* makeLine(QWidget* guide, const QString& name, LineKind kind, const QString& text, const QRect& twips,
                 toolkit::Wrap wrap, toolkit::Grow grow)
{
    const LineStyle& style = styleOf(kind);
    QLabel* label = toolkit::makeLabel(guide, {.name = name, .text = text, .twips = twips,
                                               .font = toolkit::systemFont(style.points, style.bold),
                                               .alignment = style.alignment, .wrap = wrap, .grow = grow,
                                               .marked = text.contains(u'*')});
    QPalette own = label->palette();
    own.setColor(QPalette::Window, toolkit::colour(toolkit::SystemColour::CaptionText));
    label->setPalette(own);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

Guide::Guide(references::Norm norm, QWidget* parent)
    : QWidget(parent)
{
    setWindowIcon(QIcon(u":/icons/guide.png"_s));
    QPalette background = palette();
    background.setColor(QPalette::Window, toolkit::colour(toolkit::colours::white));
    setPalette(background);
    setAutoFillBackground(true);
    setNorm(norm);
}

void Guide::setNorm(references::Norm norm)
{
    qDeleteAll(findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    setMinimumSize(0, 0);
    setWindowTitle(references::captionIn(norm, u"Cómo citar en el cuerpo del trabajo"_s));
    if (norm == references::Norm::Apa5)
        build5th();
    else
        build7th();
    for (QLabel* line : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        line->show(); // lines added to a shown guide wait to be shown
}

void Guide::build5th()
{
    setMinimumSize(toolkit::pixels(toolkit::design::entryWindowSize)); // the common entry window's size
    resize(minimumSize());
    for (const Line& line : lines) {
        // Where the substitute face is wider or taller than its box, the box grows to the
        // right and downwards.
        makeLine(this, QString::fromUtf16(line.name), line.kind, QString::fromUtf16(line.text),
                 QRect(line.left, line.top, line.width, lineHeight), toolkit::Wrap::None, toolkit::Grow::RightAndDown);
    }
}

// Every line wraps within the card and pushes the next one down; the card is as tall as
// its lines.
void Guide::build7th()
{
    const int width = toolkit::design::entryWindowSize.width();
    int top = titleTop;
    int number = 0;
    for (const LineApa7& line : linesApa7) {
        const LineStyle& style = styleOf(line.kind);
        if (number > 0)
            top += style.before;
        const QRect box(style.left, top, width - style.left - rightMargin, lineHeight);
        QLabel* label = makeLine(this, u"Label"_s + QString::number(++number), line.kind,
                                 QString::fromUtf16(line.text), box, toolkit::Wrap::Words, toolkit::Grow::Down);
        top += label->height() * toolkit::twipsPerPixel;
    }
    setMinimumSize(toolkit::pixels(QSize(width, std::max(toolkit::design::entryWindowSize.height(), top + bottomMargin))));
    resize(minimumSize());
}

} // namespace guide
