// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about.h"

#include "toolkit/application.h"
#include "toolkit/captionaccessible.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Design coordinates are twips within the client area. The dialog is not stacked, so every label
// stays where its rectangle puts it. The version and title texts here are replaced by Form_Load
// once the labels exist.
DialogDesign design()
{
    // An empty windowIcon is null, so HelpDialog skips setWindowIcon and the dialog keeps no icon
    // of its own.
    return {
        .caption = u"Acerca de este programa"_s,
        .clientHeight = 3555,
        .picture = u":/icons/about.png"_s,
        .windowIcon = {}, // this dialog has no window icon
        .texts = {
            {u"lblTitle"_s, u"Citandro, por Dorvanek"_s, {1440, 240, 3885, 480}},
            {u"lblVersion"_s, u"Versión"_s, {1440, 780, 3885, 225}},
            {u"lblDescription"_s,
             u"Programa para citar referencias bibliográficas, según las normas de la American "
             u"Psychological Association, adaptadas al español."_s,
             {1440, 1125, 3885, 690}},
            // The citation keeps "x.x.xx": the load step does not touch it.
            {u"lblDisclaimer"_s,
             u"Forma de citarlo: Dorvanek (2002). Citandro. Guía para la elaboración de referencias "
             u"bibliográficas (Versión x.x.xx) [Programa de computación]. Guatemala."_s,
             {255, 2160, 3750, 825}},
            {u"Label1"_s, u"Información sobre el autor: http://www.example.org/dorvanek"_s, {240, 3120, 5295, 255}},
        },
        .lines = etchedLine(2040, {120, 5669}, {120, 5684}),
        .okButton = {4245, 2160},
    };
}

} // namespace

About::About()
    : HelpDialog(design())
{
    // Runs only after HelpDialog has built the labels from design(), since Form_Load finds them by
    // object name.
    Form_Load();
}

void About::Form_Load()
{
    // Overrides the Spanish caption from design().
    setWindowTitle(u"About "_s + toolkit::title());
    // The object names looked up here must match the names in design(), or findChild finds no
    // label.
    findChild<QLabel*>(u"lblVersion"_s)->setText(u"Version "_s + toolkit::versionText());
    findChild<QLabel*>(u"lblTitle"_s)->setText(toolkit::title());
    // Done after the version label has its final text.
    toolkit::nameWithLabel(this, findChild<QLabel*>(u"lblVersion"_s)); // the version, said as the dialog opens
}

} // namespace shell
