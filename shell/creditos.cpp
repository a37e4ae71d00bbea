// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/creditos.h"

#include "toolkit/application.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The guides consulted, each written as a reference: author, year, title, then when
// and where it was read. The last one names neither author nor year.
struct Consulted {
    // A null author leaves the reference without an author part.
    const char16_t* author;
    // A null year is skipped in the same way, so a guide may start directly with its title.
    const char16_t* year;
    const char16_t* title;
    const char16_t* consulted;
    const char16_t* address;
};

// Four guides, in the order they are listed in the dialog.
constexpr Consulted guides[] = {
    {u"Ashgrove University Library", u"(2001)", u"Guía de estilo APA (5a. ed.)", u"diciembre 12, 2001",
     u"http://library.example.org/apa.html"},
    {u"Tallbrook University Writing Center", u"(2000)", u"Citar según la APA", u"enero 8, 2002",
     u"http://writing.example.net/apa.html"},
    {u"Kestrel Bay University Writing Lab", u"(s.f.)", u"El estilo APA", u"enero 26, 2002",
     u"http://lab.example.com/apa.html"},
    {nullptr, nullptr, u"Las normas APA en breve", u"febrero 5, 2002", u"http://www.example.org/apa/"},
};

// Each guide becomes "author. year. title. Consultado en <consulted> en <address>", with the
// author and year parts dropped when null. So the last guide reads "title. Consultado en
// <consulted> en <address>".
QString creditsText()
{
    QStringList references;
    for (const Consulted& g : guides) {
        QString reference;
        if (g.author)
            reference += QString::fromUtf16(g.author) + u". "_s;
        if (g.year)
            reference += QString::fromUtf16(g.year) + u". "_s;
        reference += QString::fromUtf16(g.title) + u". Consultado en "_s + QString::fromUtf16(g.consulted) + u" en "_s
                     + QString::fromUtf16(g.address);
        references << reference;
    }
    // The four references are joined with "; " after the lead sentence, and one final period
    // closes the list.
    return u"Para elaborar este programa se consultaron los siguientes documentos: "_s + references.join(u"; "_s)
           + u'.';
}

// This dialog is 4710 twips tall to hold the long credits text.
DialogDesign design()
{
    // The lines are drawn in list order: plain one-pixel Line3 and Line2 across 1440 to 5400 at
    // tops 480 and 3840, then the etched rule at the very top. The etched rule's grey row overlaps
    // its white one.
    return {
        .caption = u"Créditos"_s,
        .clientHeight = 4710,
        .picture = u":/icons/citandro-32.png"_s, // the main window's icon, also this dialog's window icon
        .windowIcon = toolkit::applicationIcon(),
        .texts = {
            {u"lblTitle"_s, u"CRÉDITOS"_s, {2880, 240, 3885, 240}},
            {u"lblDescription"_s, creditsText(), {1440, 720, 3885, 2730}},
        },
        .lines = QList<DialogLine>{
                     {u"Line3"_s, 1440, 5400, 480, toolkit::SystemColour::WindowText},
                     {u"Line2"_s, 1440, 5400, 3840, toolkit::colours::darkGrey},
                 }
                 + etchedLine(0, {15, 5564}, {0, 5564}),
        .okButton = {4080, 4080},
    };
}

} // namespace

// Built entirely from design(), with the credits text composed once per dialog.
Creditos::Creditos()
    : HelpDialog(design())
{
}

} // namespace shell
