// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One block per kind, in the order of the menus. Each block reads like the window's
// design: caption, heading, fields in tab order, notes, template, and only the places
// where the window departs from the common layout (see layout.h).
#include "references/catalogue.h"

#include "references/labels.h"

using namespace Qt::StringLiterals;

namespace references {

namespace {

// Texts that many windows share.
const QString cityLabel = u"Ciudad:"_s;
// The year box of the weekly magazine kind and both newspaper kinds takes this label, so there
// txtAño holds a full date. Each of those templates still sets the box between " (" and "). ",
// just as it sets a bare year, so "2003, mayo 4" is written "(2003, mayo 4). ".
const QString dayDateLabel = u"Año, mes día:"_s;
// Two kinds share this label, both placing it BesideLevel with a twoLines height. In frmDoconline
// it labels txtCiudad, and in frmRevonline it labels txtFecha. Both templates write that box's
// text after the literal "Consultado en " and before " en ", which is followed by the address box.
const QString consultedLabel = u"Consultado en: (mes dia, año)"_s;
// This labels the box that follows the consultation date in the two online kinds: txtEditorial in
// frmDoconline and txtUrl in frmRevonline. That box is the last field of each of those templates,
// written between " en " and the closing ".".
const QString urlLabel = u"URL: (http://)"_s;
// Nine kinds show this as their note, each under the name lblObservacion: frmTipica, frmVarios,
// frmCorporativa, frmAnonimo, frmVolumenes, frmEditor, frmEdicion, frmTraducido and frmPeliculas.
// A change here reaches all nine windows at once. A kind that needs other wording, as frmDoconline
// and frmItem do, writes its own string in its block.
const QString italicTitleNote = u"Observación: el título va en cursiva o subrayado."_s;
// Both newspaper kinds, frmPerfir and frmPernofir, show this as their only note, named Label1 and
// 375 high. In each of them the italic field it refers to is txtTituloRev, the newspaper's title.
const QString italicNewspaperNote = u"Observación: el título del periódico va en cursiva o subrayado."_s;

// This is the labelHeight of every label that wraps: the authors' instructions in frmVarios, the
// consultation date in frmDoconline and frmRevonline, the degree in frmTesis and the interviewer
// in frmEntrevistas. It is in the same units as the widths, tops and gaps the blocks give beside
// it.
constexpr int twoLines = 495; // a label or heading of two lines of its font

// Short names keep a template on a line or two: F is a field's text, L literal characters.
Segment F(const QString& name) { return field(name); }
// A template is a flat list of these segments, read left to right. Several templates put two
// literals in a row, as in L(u"."_s), L(u" (Original publicado en "_s). The 5th edition joins a
// template exactly, so such a split does not show in its text.
Segment L(const QString& text) { return literal(text); }

// The pieces many templates share, named once. The opening of most references:
// "Autor (Año). ".
Template authorAndYear() { return {F(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s)}; }
// A book: "Autor (Año). Título. Ciudad: Editorial."
Template bookTemplate()
{
    // Adding two templates puts the second's segments after the first's, so the three kinds built
    // on this one begin with the same four segments as every authorAndYear() kind. With Autor
    // "Ruiz, A.", Año "2001", Título "Obra", Ciudad "Lima" and Editorial "Andina", the exact
    // 5th-edition join gives "Ruiz, A. (2001). Obra. Lima: Andina.".
    return authorAndYear()
        + Template{F(u"txtTitulo"_s), L(u". "_s), F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s), L(u"."_s)};
}

// This has internal linkage, and in this file only catalogue() calls it, once, to fill its static
// list. Each block uses designated initializers, which C++ requires to appear in the order the
// member types declare their members. A new setting therefore goes in at its member's place, not
// at the end of the block, and members left out keep their defaults.
QList<Kind> buildCatalogue()
{
    // The list runs in menu order, and each of the 22 window names occurs once, so findKind's
    // first match is the only match. In every block each F names one of that block's own fields,
    // spelt the same way down to case (frmRevonline uses txtTituloart and txtTitulorev), and each
    // section's firstField names one of its fields. Where a block gives fieldTops there is one top
    // per field in tab order, and noteTops gives one per note. The result row then sits resultGap
    // below the last field's top: for frmRevpagdis 4680 + 600 = 5280, and for frmPernofir 3000 +
    // 1320 = 4320.
    return {
        // Libros ------------------------------------------------------------------
        {
            .window = u"frmTipica"_s,
            .caption = u"Entrada típica"_s,
            .heading = u"Entrada típica: un autor"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = bookTemplate(),
            .shift = 120,
        },
        {
            .window = u"frmVarios"_s,
            .caption = u"Libro: varios autores"_s,
            .heading = u"Varios autores"_s,
            .maximized = true,
            .fields = {
                // Above its box, the full content width, two lines of Arial 9.
                {.name = u"txtAutor"_s,
                 .label = u"Autores: (Si son entre dos y seis, cítelos a todos (Apellido, N., Apellido, N. y "
                          u"Apellido, N.). Si son más de seis, cite sólo al primero, seguido de et al.)"_s,
                 .labelPlace = LabelPlace::Above, .labelHeight = twoLines, .labelPoints = 9},
                // The other boxes line up with the result box; their labels end before it.
                {.name = u"txtAño"_s, .label = labels::year, .labelWidth = 1335, .boxWidth = 4815},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true, .labelWidth = 1335, .boxWidth = 4815},
                {.name = u"txtCiudad"_s, .label = cityLabel, .labelWidth = 1335, .boxWidth = 4815},
                {.name = u"txtEditorial"_s, .label = labels::publisher, .labelWidth = 1335, .boxWidth = 4815},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = bookTemplate(),
            .firstFieldTop = 1440, // room for the authors' label above the first box
        },
        {
            .window = u"frmCorporativa"_s,
            .caption = u"Autoría Corporativa"_s,
            // "Instituición", so spelt on purpose, unlike the label "Institución:" below: the
            // heading has always read so. Not to be corrected.
            .heading = u"Instituición como autor"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAutor"_s, .label = u"Institución:"_s},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = bookTemplate(),
        },
        {
            .window = u"frmAnonimo"_s,
            .caption = u"Sin autor identificado"_s,
            .heading = u"Sin autor identificado"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            // No author: the title leads.
            .composition = {F(u"txtTitulo"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtCiudad"_s), L(u": "_s),
                            F(u"txtEditorial"_s), L(u"."_s)},
        },
        {
            .window = u"frmItem"_s,
            .caption = u"Item en antología"_s,
            .heading = u"Libro dentro de una antología"_s,
            .maximized = true,
            .height = 7545,
            .fields = {
                {.name = u"txtAutor1"_s, .label = labels::author},
                {.name = u"txtTitulo2"_s, .label = labels::title},
                {.name = u"txtAutor2"_s, .label = labels::editor},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo1"_s, .label = labels::title, .italic = true},
                {.name = u"txtPaginas"_s, .label = labels::includedWorkPages,
                 .labelWidth = 4935, .boxWidth = 1215},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s,
                       .text = u"Observación: sólo el título de la antología va en cursiva o subrayado."_s}},
            .sections = {
                {.text = labels::includedWorkSection, .firstField = u"txtAutor1"_s},
                {.text = labels::anthologySection, .firstField = u"txtAutor2"_s},
            },
            // The included work's title after the year, the anthology's after its editor;
            // the reference ends with a full stop and a blank.
            .composition = {F(u"txtAutor1"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTitulo2"_s), L(u". "_s),
                            L(u"En "_s), F(u"txtAutor2"_s), L(u" (ed.), "_s), F(u"txtTitulo1"_s), L(u" (pp. "_s),
                            F(u"txtPaginas"_s), L(u"). "_s), F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s),
                            L(u". "_s)},
            .fieldTops = {1200, 1680, /* second section */ 2520, 3000, 3480, 3960, 4440, 4920},
            .resultGap = 720,
        },
        {
            .window = u"frmReimpreso"_s,
            .caption = u"Libro reimpreso"_s,
            .heading = u"Libro o capítulo reimpreso"_s,
            .maximized = true,
            .height = 8595,
            .fields = {
                {.name = u"txtAutor1"_s, .label = labels::author},
                {.name = u"txtTitulo1"_s, .label = labels::title},
                {.name = u"txtAño1"_s, .label = labels::year},
                {.name = u"txtAutor2"_s, .label = labels::editor},
                {.name = u"txtAño2"_s, .label = labels::year},
                {.name = u"txtTitulo2"_s, .label = labels::title, .italic = true},
                // The label ends before the narrower box begins.
                {.name = u"txtPaginas"_s, .label = labels::pagesFound,
                 .labelWidth = 3375, .boxWidth = 2775},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s,
                       .text = u"Observación: sólo el segundo título va en cursiva o subrayado."_s}},
            .sections = {
                {.text = labels::originalBookSection, .firstField = u"txtAutor1"_s},
                {.text = labels::reprintBookSection, .firstField = u"txtAutor2"_s},
            },
            // The reprinting book's year after the author, the original's at the end.
            .composition = {F(u"txtAutor1"_s), L(u" ("_s), F(u"txtAño2"_s), L(u"). "_s), F(u"txtTitulo1"_s),
                            L(u". En "_s), F(u"txtAutor2"_s), L(u" (Ed.), "_s), F(u"txtTitulo2"_s), L(u" (pp. "_s),
                            F(u"txtPaginas"_s), L(u"). "_s), F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s),
                            L(u"."_s), L(u" (Original publicado en "_s), F(u"txtAño1"_s), L(u".)"_s)},
            .fieldTops = {1200, 1680, 2160, /* second section */ 3000, 3600, 4200, 4800, 5400, 6000},
            .resultGap = 720,
            .copyWidth = 3495,
            .buttonsInArial = true,
        },
        {
            .window = u"frmVolumenes"_s,
            .caption = u"Libro: Obra de varios volúmenes"_s,
            .heading = u"Obra de varios volúmenes"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::editorAsAuthor},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtVolumenes"_s, .label = labels::volumes},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            // The volumes, typed last, stand between the title and the city.
            .composition = {F(u"txtAutor"_s), L(u" (Ed.)."_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s),
                            F(u"txtTitulo"_s), L(u" (Vols. "_s), F(u"txtVolumenes"_s), L(u"). "_s), F(u"txtCiudad"_s),
                            L(u": "_s), F(u"txtEditorial"_s), L(u"."_s)},
        },
        {
            .window = u"frmEditor"_s,
            .caption = u"Libro: Editor como autor"_s,
            .heading = u"Editor como autor"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::editorAsAuthor},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = {F(u"txtAutor"_s), L(u" (Ed.). "_s), L(u"("_s), F(u"txtAño"_s), L(u"). "_s),
                            F(u"txtTitulo"_s), L(u". "_s), F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s),
                            L(u"."_s)},
        },
        {
            .window = u"frmEdicion"_s,
            .caption = u"Edición Específica"_s,
            .heading = u" Edición Específica (distinta de la 1a.)"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEdicion"_s, .label = u"Edición:"_s},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = authorAndYear() + Template{F(u"txtTitulo"_s), L(u" ("_s),
                            F(u"txtEdicion"_s), L(u" edición). "_s), F(u"txtCiudad"_s), L(u": "_s),
                            F(u"txtEditorial"_s), L(u"."_s)},
        },
        {
            .window = u"frmTraducido"_s,
            .caption = u"Libro traducido"_s,
            .heading = u"Libro Traducido"_s,
            .fields = {
                // Narrower boxes further right, room for the translator's label.
                {.name = u"txtAutor"_s, .label = labels::author, .labelWidth = 2175, .boxWidth = 3975},
                {.name = u"txtTraductor"_s, .label = labels::translator, .labelWidth = 2175, .boxWidth = 3975},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtAño2"_s, .label = labels::originalYear, .labelWidth = 3375, .boxWidth = 2775},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            // The translation's year after the author, the original's at the end.
            .composition = authorAndYear() + Template{F(u"txtTitulo"_s),
                            L(u" (Traducido por "_s), F(u"txtTraductor"_s), L(u"). "_s), F(u"txtCiudad"_s), L(u": "_s),
                            F(u"txtEditorial"_s), L(u"."_s), L(u" (Original publicado en "_s), F(u"txtAño2"_s),
                            L(u".)"_s)},
            .rowGap = 480, // seven rows in the common window
        },

        // Artículos > De Revista ---------------------------------------------------
        // The periodical kinds state every top: heading, boxes, result row, notes, buttons.
        {
            .window = u"frmRevpagcon"_s,
            .caption = u"Artículo con paginación continua"_s,
            .heading = u"Artículo de revista con paginación continua"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtVolumen"_s, .label = labels::volume, .italic = true},
                {.name = u"txtPaginas"_s, .label = labels::pages},
                {.name = u"txtAño"_s, .label = labels::year},
            },
            .notes = {{.name = u"lblObs"_s,
                       .text = u"Observación: el título de la revista y el número del volumen van en cursiva."_s}},
            // The year, typed last, stands second.
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), F(u"txtVolumen"_s), L(u", "_s),
                            F(u"txtPaginas"_s), L(u"."_s)},
            .headingHeight = 855,
            .fieldTops = {1440, 1920, 2520, 3120, 3720, 4320},
            .resultGap = 720,  // result row 5040
            .noteTops = {6000},
            .buttonTop = 6360,
            .notesInSystemFont = true,
        },
        {
            .window = u"frmRevpagdis"_s,
            .caption = u"Artículo en revista con paginación discontinua"_s,
            .heading = u"Artículo en revista con paginación discontinua"_s,
            .height = 7095,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtVolumen"_s, .label = labels::volume, .italic = true},
                {.name = u"txtNumero"_s, .label = u"Número:"_s},
                {.name = u"txtPaginas"_s, .label = labels::pages},
                {.name = u"txtAño"_s, .label = labels::year},
            },
            .notes = {{.name = u"lblObs"_s,
                       .text = u"El título de la revista y el volumen van en cursiva (no el número del ejemplar)."_s}},
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), F(u"txtVolumen"_s), L(u" ("_s),
                            F(u"txtNumero"_s), L(u")"_s), L(u", "_s), F(u"txtPaginas"_s), L(u"."_s)},
            .headingTop = 240,
            .headingHeight = 855,
            .fieldTops = {1200, 1680, 2280, 2880, 3480, 4080, 4680},
            .resultGap = 600,  // result row 5280
            .noteTops = {6240},
            .buttonTop = 6600,
        },
        {
            .window = u"frmRevmen"_s,
            .caption = u"Artículo en revista mensual"_s,
            .heading = u"Artículo de revista mensual"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtAño"_s, .label = u"Fecha: (año, mes)"_s},
                {.name = u"txtPaginas"_s, .label = labels::pages},
            },
            .notes = {{.name = u"lblObs"_s, .text = u"Observación: el título de la revista va en cursiva."_s}},
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), L(u"pp. "_s), F(u"txtPaginas"_s),
                            L(u"."_s)},
            .headingHeight = 495,
            .fieldTops = {1320, 1800, 2400, 3000, 3600},
            .resultGap = 720,  // result row 4320
            .noteTops = {5280},
            .buttonTop = 5640,
            .notesInSystemFont = true,
        },
        {
            .window = u"frmRevsem"_s,
            .caption = u"Artículo en revista semanal"_s,
            .heading = u"Artículo en revista semanal"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtAño"_s, .label = dayDateLabel},
                {.name = u"txtPaginas"_s, .label = labels::pages},
            },
            // 360 high rather than 375: at their stated tops the two notes and the
            // button row touch without overlapping.
            .notes = {
                {.name = u"lblObs"_s, .text = u"Observación 1: el título de la revista va en cursiva."_s, .height = 360},
                {.name = u"Label1"_s,
                 .text = u"Observación 2: si el artículo ocupa una sola página, la abreviatura es \"p.\""_s,
                 .height = 360},
            },
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), L(u"pp. "_s), F(u"txtPaginas"_s),
                            L(u"."_s)},
            .headingHeight = 495,
            .fieldTops = {1320, 1800, 2400, 3000, 3600},
            .resultGap = 720,  // result row 4320
            .noteTops = {5400, 5760},
            .buttonTop = 6120,
            .notesInSystemFont = true,
        },

        // Artículos > De Periódico -------------------------------------------------
        {
            .window = u"frmPerfir"_s,
            .caption = u"Artículo de periódico (firmado)"_s,
            .heading = u"Artículo de periódico, firmado"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::newspaperTitle, .italic = true},
                {.name = u"txtAño"_s, .label = dayDateLabel},
                {.name = u"txtPaginas"_s, .label = labels::pages},
            },
            .notes = {{.name = u"Label1"_s, .text = italicNewspaperNote, .height = 375}},
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), L(u"pp. "_s), F(u"txtPaginas"_s),
                            L(u"."_s)},
            .headingHeight = 495,
            .fieldTops = {1320, 1800, 2400, 3000, 3600},
            .resultGap = 720,  // result row 4320
            .noteTops = {5640},
            .buttonTop = 6120,
            .notesInSystemFont = true,
        },
        {
            .window = u"frmPernofir"_s,
            .caption = u"Artículo de periódico (sin firma)"_s,
            .heading = u"Artículo de periódico, sin firma"_s,
            .fields = {
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle, .boxHeight = 375}, // no author box of 360
                {.name = u"txtTituloRev"_s, .label = labels::newspaperTitle, .italic = true},
                {.name = u"txtAño"_s, .label = dayDateLabel},
                {.name = u"txtPaginas"_s, .label = labels::pages},
            },
            .notes = {{.name = u"Label1"_s, .text = italicNewspaperNote, .height = 375}},
            // No author: the article's title leads, closed by its own full stop.
            .composition = {F(u"txtTituloArt"_s), L(u"."_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s),
                            F(u"txtTituloRev"_s), L(u", "_s), L(u"pp. "_s), F(u"txtPaginas"_s), L(u"."_s)},
            .headingHeight = 495,
            .fieldTops = {1200, 1800, 2400, 3000},
            .resultGap = 1320, // result row 4320
            .noteTops = {5640},
            .buttonTop = 6120,
            .notesInSystemFont = true,
        },

        // Medios electrónicos ------------------------------------------------------
        {
            .window = u"frmComputacion"_s,
            .caption = u"Programa de computación"_s,
            .heading = u"Programa de computación (software)"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author, .boxWidth = 4095},
                {.name = u"txtAño"_s, .label = labels::year, .boxWidth = 4095},
                {.name = u"txtTitulo"_s, .label = labels::title, .boxWidth = 4095},
                {.name = u"txtCiudad"_s, .label = cityLabel, .boxWidth = 4095},
                {.name = u"txtEditorial"_s, .label = labels::publisherOrProducer, .labelWidth = 2055, .boxWidth = 4095},
                {.name = u"txtVersion"_s, .label = labels::versionNumber, .labelPlace = LabelPlace::BesideLevel,
                 .boxWidth = 4095},
            },
            // No italic field, so no note.
            .composition = authorAndYear() + Template{F(u"txtTitulo"_s),
                            L(u" (Versión "_s), F(u"txtVersion"_s), L(u")"_s), L(u" [Programa de computación]. "_s),
                            F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s), L(u"."_s)},
            .resultGap = 720,
        },
        {
            .window = u"frmDoconline"_s,
            .caption = u"Documento en línea"_s,
            .heading = u"Documento en línea"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                // The city and publisher boxes hold the date of consultation and the address.
                {.name = u"txtCiudad"_s, .label = consultedLabel, .labelPlace = LabelPlace::BesideLevel,
                 .labelHeight = twoLines},
                {.name = u"txtEditorial"_s, .label = urlLabel},
            },
            .notes = {{.name = u"lblObservacion"_s,
                       .text = u"Observación: el título del documento va en cursiva o subrayado."_s}},
            .composition = authorAndYear() + Template{F(u"txtTitulo"_s), L(u". "_s),
                            L(u"Consultado en "_s), F(u"txtCiudad"_s), L(u" en "_s), F(u"txtEditorial"_s),
                            L(u"."_s)},
        },
        {
            .window = u"frmRevonline"_s,
            .caption = u"Artículo de revista en línea"_s,
            .heading = u"Artículo de revista en línea"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTituloart"_s, .label = labels::articleTitle},
                {.name = u"txtTitulorev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtFecha"_s, .label = consultedLabel, .labelPlace = LabelPlace::BesideLevel,
                 .labelHeight = twoLines},
                {.name = u"txtUrl"_s, .label = urlLabel},
            },
            .notes = {{.name = u"lblObservacion"_s,
                       .text = u"Observación: el título de la revista va en cursiva o subrayado."_s}},
            .composition = authorAndYear() + Template{F(u"txtTituloart"_s),
                            L(u". "_s), F(u"txtTitulorev"_s), L(u". "_s), L(u"Consultado en "_s), F(u"txtFecha"_s),
                            L(u" en "_s), F(u"txtUrl"_s), L(u"."_s)},
        },

        // Otros --------------------------------------------------------------------
        {
            .window = u"frmTesis"_s,
            .caption = u"Tesis"_s,
            .heading = u"Tesis"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title},
                {.name = u"txtGrado"_s, .label = labels::degree,
                 .labelPlace = LabelPlace::BesideLevel, .labelHeight = twoLines},
                {.name = u"txtUniversidad"_s, .label = labels::university},
            },
            // No italic field, so no note.
            .composition = authorAndYear() + Template{F(u"txtTitulo"_s),
                            L(u" (Tesis de "_s), F(u"txtGrado"_s), L(u", "_s), F(u"txtUniversidad"_s), L(u")."_s)},
        },
        {
            .window = u"frmEntrevistas"_s,
            .caption = u"Entrevistas"_s,
            .heading = u"Entrevistas"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = u"Autor de la entrevista (Apellido, N.):"_s,
                 .labelPlace = LabelPlace::BesideLevel, .labelHeight = twoLines, .labelPoints = 9},
                {.name = u"txtTituloArt"_s, .label = labels::title},
                {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtVolumen"_s, .label = labels::volume, .italic = true},
                {.name = u"txtPaginas"_s, .label = labels::pages},
                {.name = u"txtAño"_s, .label = labels::year},
            },
            .notes = {
                // Wider than the content, so that it keeps to one line in the substitute
                // font; it is left-aligned, so it still begins at the margin.
                {.name = u"lblObs"_s,
                 .text = u"Observación 1: si la entrevista no tiene título, escribir entre corchetes "
                         u"\"entrevista con...\""_s,
                 .centred = false, .width = 6480},
                {.name = u"Label1"_s,
                 .text = u"Observación 2: el título de la revista y el número del volumen van en cursiva."_s},
            },
            // The year, typed last, stands second.
            .composition = authorAndYear() + Template{F(u"txtTituloArt"_s),
                            L(u". "_s), F(u"txtTituloRev"_s), L(u", "_s), F(u"txtVolumen"_s), L(u", "_s),
                            F(u"txtPaginas"_s), L(u"."_s)},
            .shift = 120,
            .headingTop = 240,
            .headingHeight = 495,
            .fieldTops = {960, 1440, 2040, 2640, 3240, 3840},
            .resultGap = 720,  // notes 960 and 1320 below the result row, buttons 1680 below
            .notesInSystemFont = true,
        },
        {
            .window = u"frmPeliculas"_s,
            .caption = u"Películas o documentales"_s,
            .heading = u"Películas o documentales"_s,
            .fields = {
                // Narrower boxes further right, room for the two long labels.
                {.name = u"txtProductor"_s, .label = u"Productor (Apellido, N.):"_s, .labelWidth = 2295, .boxWidth = 3855},
                {.name = u"txtDirector"_s, .label = u"Director (Apellido, N.)"_s, .labelWidth = 2295, .boxWidth = 3855},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtCiudad"_s, .label = cityLabel},
                {.name = u"txtEditorial"_s, .label = labels::producer},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = {F(u"txtProductor"_s), L(u" (Productor),"_s), L(u" y "_s), F(u"txtDirector"_s),
                            L(u" (Director)."_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTitulo"_s),
                            L(u". "_s), F(u"txtCiudad"_s), L(u": "_s), F(u"txtEditorial"_s), L(u"."_s)},
            .fieldTops = {1080, 1560, 2160, 2760, 3360, 3960},
        },
    };
}

} // namespace

// This returns the kinds in 5th-edition form. Both catalogue(Norm) for any norm other than Apa7
// and the one-argument findKind read this list. It returns a const reference, so every caller sees
// the same list and none copies it unless it chooses to.
const QList<Kind>& catalogue()
{
    // This is a function-local static: buildCatalogue fills it on the first call, and it lasts
    // until the program ends. C++ runs that initialisation exactly once, even when several threads
    // make the first call at the same time. Nothing changes the list afterwards, so references to
    // it and pointers to its elements, such as findKind's results for Apa5, stay valid for the
    // whole run.
    static const QList<Kind> kinds = buildCatalogue();
    return kinds;
}

// This chooses a list by norm. Apa7 gets catalogueApa7(), and every other value of Norm gets this
// file's list. A Norm value added later would therefore receive the 5th-edition kinds unless this
// test is extended.
const QList<Kind>& catalogue(Norm norm)
{
    return norm == Norm::Apa7 ? catalogueApa7() : catalogue();
}

const Kind* findKind(const QString& window)
{
    // This serves callers that give no norm: it searches the 5th-edition list, exactly as passing
    // Norm::Apa5 does.
    return findKind(window, Norm::Apa5);
}

// This finds a kind by window name in the chosen norm's list. It returns nullptr when no kind
// matches, an empty name included. The test is QString equality, which is exact and
// case-sensitive, so "frmtipica" finds nothing while "frmTipica" finds the first book kind.
const Kind* findKind(const QString& window, Norm norm)
{
    // The loop binds each element by const reference, so &k is the address of the element inside
    // the list itself. Binding by value would hand back the address of a copy that ends with its
    // iteration. The scan is linear in the number of kinds (22 in this file's list) and stops at
    // the first match, taken in menu order.
    for (const Kind& k : catalogue(norm))
        if (k.window == window)
            return &k;
    // No kind is made up for an unknown window, so callers must test the pointer before using it.
    return nullptr;
}

} // namespace references
