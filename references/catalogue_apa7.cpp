// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7th edition's window of each kind, one block per kind in the order of the menus,
// beside the 5th edition's in catalogue.cpp. These windows follow the common layout
// scheme with no departures; their rows grow to hold their texts (layout.h). A template
// reads as docs/apa7.md writes it: A() the author's full stop, I() an italic field,
// ED(), DOI(), N(), PP() and PUB() the rules of the same names, Open and Close an
// optional part's "[" and "]".
#include "references/catalogue.h"

#include "references/labels.h"

using namespace Qt::StringLiterals;

namespace references {

namespace {

// Texts that many windows share.
const QString doiLabel = u"DOI o URL (si tiene):"_s;
// Shared by the kinds whose address box is named txtUrl: the unsigned newspaper article, the
// software, the thesis and the film. The signed newspaper article and the online journal article
// give their own texts for that box.
const QString urlLabel = u"URL (si tiene):"_s;
// Labels the italic volume box only for the kinds whose templates enclose the volume in an
// Open/Close pair: both magazines and the online journal article. The journals proper use the
// required labels::volume.
const QString someVolumeLabel = u"Volumen (si tiene):"_s;
// Used by every kind whose number box sits inside an Open/Close pair in its template. That
// includes journalFields, where the volume and pages beside it keep required labels.
const QString someNumberLabel = u"Número (si tiene):"_s;
// For the boxes whose pages the template wraps in their own Open/Close pair: the magazines, both
// newspaper kinds and the online journal article.
const QString somePagesLabel = u"Páginas (si tiene):"_s;
// Like every date in this catalogue, this one is stored in the txtAño box. The weekly magazine and
// both newspaper kinds share this label, while the monthly magazine passes its own label without
// the day.
const QString dayDateLabel = u"Fecha (1999, 12 de marzo):"_s;

// Shown by eight book kinds, each of which has its title as its single italic field. The two kinds
// that cite a work inside another book take partOfBookNote instead.
const QString bookNote = u"Observación: el título va en cursiva; la 7.ª edición ya no pide la ciudad de la editorial."_s;
// For frmItem and frmReimpreso. There only the containing book's title box is marked italic, and
// the included work's title is composed plainly with F().
const QString partOfBookNote =
    u"Observación: solo el título del libro va en cursiva; la 7.ª edición ya no pide la ciudad de la editorial."_s;
// Goes with journalFields and journalTemplate, used by both journal kinds and the interviews. In
// these, the journal title and volume are the two I() segments, and the number sits between
// literal parentheses.
const QString journalNote =
    u"Observación: el título de la revista y el volumen van en cursiva; el número va entre paréntesis, sin espacio."_s;
// Shared by the monthly and weekly magazines and both newspaper kinds. Their templates put only a
// literal ", " before the pages, with no page prefix.
const QString pressNote = u"Observación: sin «p.» ni «pp.»; la fecha con el día antes del mes."_s;

// The window names each note's label after this name, so a kind's first note is always
// lblObservacion. Note members not set here, such as centred, keep their defaults.
Note note(const QString& text) { return {.name = u"lblObservacion"_s, .text = text}; }
// A second note needs an object name distinct from the first; only frmVarios and frmEntrevistas
// carry one.
Note secondNote(const QString& text) { return {.name = u"lblObs"_s, .text = text}; }

// F and L pass their argument unchanged to field() and literal().
Segment F(const QString& name) { return field(name); }
Segment L(const QString& text) { return literal(text); }
// Builds the segment directly: a Field with Rule::AsTyped whose fourth member is true. Throughout
// this catalogue, the boxes composed with I() are exactly those whose Field entry sets .italic. A
// new italic field therefore needs both the flag on its Field and an I() in the template.
Segment I(const QString& name) { return {Segment::Type::Field, name, Rule::AsTyped, true}; }
// This helper and the four below set only the type, the box name and the rule. The italic flag and
// the author member keep their defaults.
Segment A(const QString& name) { return {Segment::Type::Field, name, Rule::Author}; }
// In every use, it follows a plain F() of the same box and a literal space, as in F(txtAutor2), "
// ", ED(txtAutor2).
Segment ED(const QString& name) { return {Segment::Type::Field, name, Rule::Editors}; }
// Applied not only to txtDoi but also to txtUrl boxes. In frmDoconline it is applied to
// txtEditorial, which that window labels as the URL.
Segment DOI(const QString& name) { return {Segment::Type::Field, name, Rule::Doi}; }
// Used once, on frmEdicion's edition box, inside literal parentheses after the italic title.
Segment N(const QString& name) { return {Segment::Type::Field, name, Rule::Edition}; }
// Used only for the pages of a work inside a book (frmItem, frmReimpreso), between literal
// parentheses. Journal and press pages use a plain F().
Segment PP(const QString& name) { return {Segment::Type::Field, name, Rule::Pages}; }
// Takes the publisher's box and, optionally, an author's box, which fills the fifth aggregate
// member. frmAnonimo calls it without an author, leaving that member an empty string; frmDoconline
// passes txtSitio as the publisher box.
Segment PUB(const QString& name, const QString& author = {})
{
    // The italic flag stands before the author in the aggregate, so it has to be given, as false,
    // for the author to be reached.
    return {Segment::Type::Field, name, Rule::Publisher, false, author};
}
// Both markers carry empty text, so compose() appends nothing for them. Every Open in this file is
// matched by a later Close, and the magazine and online-article templates nest one pair inside
// another, so an edited template must stay balanced.
const Segment Open{Segment::Type::OptionalBegin, {}};
const Segment Close{Segment::Type::OptionalEnd, {}};

// The templates that several kinds share.
Template bookTemplate()
{
    // Literals put " (" and "). " around the year and "." after the italic title. No literal
    // stands between that "." and PUB, which gets txtAutor as its author box. The DOI, with its
    // leading space, is the only part wrapped in Open/Close.
    return {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s), L(u"."_s),
            PUB(u"txtEditorial"_s, u"txtAutor"_s), Open, L(u" "_s), DOI(u"txtDoi"_s), Close};
}

// Boxes appear, and take Tab, in this list's order. txtAutor must stay first: frmAnonimo reuses
// the list with mid(1) to drop exactly the first entry, and passes an empty author label because
// that entry is discarded.
QList<Field> bookFields(const QString& authorLabel)
{
    return {
        {.name = u"txtAutor"_s, .label = authorLabel},
        {.name = u"txtAño"_s, .label = labels::year},
        {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
        {.name = u"txtEditorial"_s, .label = labels::publisher},
        {.name = u"txtDoi"_s, .label = doiLabel},
    };
}

// Only the number is optional here. The italic volume is followed directly by "(" with no space,
// and the pages and the final "." are unconditional, unlike in magazineTemplate.
Template journalTemplate()
{
    // Between the journal title and the DOI part, the literals give ", 5(2), 1-9." for volume 5,
    // number 2 and pages 1-9 when the number's part is kept.
    return {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTituloArt"_s), L(u". "_s),
            I(u"txtTituloRev"_s), L(u", "_s), I(u"txtVolumen"_s), Open, L(u"("_s), F(u"txtNumero"_s), L(u")"_s),
            Close, L(u", "_s), F(u"txtPaginas"_s), L(u"."_s), Open, L(u" "_s), DOI(u"txtDoi"_s), Close};
}

// Both labels vary: the journal kinds pass the author and article labels, and the interviews pass
// their own author text and labels::title. The order here, with the year after the pages, is only
// the window's box order; the template still writes the year second.
QList<Field> journalFields(const QString& authorLabel, const QString& articleLabel)
{
    return {
        {.name = u"txtAutor"_s, .label = authorLabel},
        {.name = u"txtTituloArt"_s, .label = articleLabel},
        {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
        {.name = u"txtVolumen"_s, .label = labels::volume, .italic = true},
        {.name = u"txtNumero"_s, .label = someNumberLabel},
        {.name = u"txtPaginas"_s, .label = labels::pages},
        {.name = u"txtAño"_s, .label = labels::year},
        {.name = u"txtDoi"_s, .label = doiLabel},
    };
}

// Magazines: the volume and its number are optional, and so are the pages.
Template magazineTemplate()
{
    // The number's pair sits inside the volume's pair, the pages have a pair of their own, and the
    // final "." lies outside every pair. Otherwise the sequence matches journalTemplate.
    return {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTituloArt"_s), L(u". "_s),
            I(u"txtTituloRev"_s), Open, L(u", "_s), I(u"txtVolumen"_s), Open, L(u"("_s), F(u"txtNumero"_s),
            L(u")"_s), Close, Close, Open, L(u", "_s), F(u"txtPaginas"_s), Close, L(u"."_s), Open, L(u" "_s),
            DOI(u"txtDoi"_s), Close};
}

// Both magazine kinds use this; only the date's label differs. The date still goes into txtAño, so
// text typed there keeps its box name when the window is rebuilt for another kind.
QList<Field> magazineFields(const QString& dateLabel)
{
    // Unlike journalFields, the author and article labels are fixed, and the date comes after the
    // journal title.
    return {
        {.name = u"txtAutor"_s, .label = labels::author},
        {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
        {.name = u"txtTituloRev"_s, .label = labels::journalTitle, .italic = true},
        {.name = u"txtAño"_s, .label = dateLabel},
        {.name = u"txtVolumen"_s, .label = someVolumeLabel, .italic = true},
        {.name = u"txtNumero"_s, .label = someNumberLabel},
        {.name = u"txtPaginas"_s, .label = somePagesLabel},
        {.name = u"txtDoi"_s, .label = doiLabel},
    };
}

// Builds every kind as a designated aggregate. Members an entry leaves out keep the Kind defaults,
// such as maximized from frmVolumenes on, and sections and variants in most kinds. Box names
// matter beyond this file: rebuilding a window for another kind puts typed text back only into a
// box of the same name. So frmRevonline's txtTituloart and txtTitulorev do not receive what
// txtTituloArt and txtTituloRev held; that text is kept aside instead.
QList<Kind> buildCatalogue()
{
    // Every entry carries this norm. The window reads it for its title, for the copy button's
    // wording, and to decide whether copying adds HTML beside the plain text.
    const Norm norm = Norm::Apa7;
    // Several kinds depart from the shared templates. frmAnonimo drops the author box and leads
    // with the italic title. frmReimpreso writes the reprint year (txtAño2) first and appends the
    // original year (txtAño1) after the DOI part, as frmTraducido does with txtAño2.
    // frmDoconline's address, composed with DOI(), lies outside any pair. frmPeliculas writes the
    // director through a literal " (Director)" rather than A(). frmTesis adds a variant whose
    // whenEmpty lists the repository and URL boxes, with a composition that names neither.
    return {
        // Libros ------------------------------------------------------------------
        {
            .norm = norm,
            .window = u"frmTipica"_s,
            .caption = u"Entrada típica"_s,
            .heading = u"Entrada típica: un autor"_s,
            .maximized = true,
            .fields = bookFields(labels::author),
            .notes = {note(bookNote)},
            .composition = bookTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmVarios"_s,
            .caption = u"Libro: varios autores"_s,
            .heading = u"Varios autores"_s,
            .maximized = true,
            .fields = bookFields(u"Autores (Apellido, N., Apellido, N. y Apellido, N.):"_s),
            .notes = {note(bookNote),
                      secondNote(u"Observación: hasta 20 autores, separados por comas, con «y» antes del último "
                                 u"(la 7.ª edición en español acepta también «&»)."_s)},
            .composition = bookTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmCorporativa"_s,
            .caption = u"Autoría Corporativa"_s,
            .heading = u"Institución como autor"_s,
            .maximized = true,
            .fields = bookFields(u"Institución:"_s),
            .notes = {note(bookNote)},
            .composition = bookTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmAnonimo"_s,
            .caption = u"Sin autor identificado"_s,
            .heading = u"Sin autor identificado"_s,
            .maximized = true,
            .fields = bookFields({}).mid(1),
            .notes = {note(bookNote)},
            .composition = {I(u"txtTitulo"_s), L(u". ("_s), F(u"txtAño"_s), L(u")."_s), PUB(u"txtEditorial"_s),
                            Open, L(u" "_s), DOI(u"txtDoi"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmItem"_s,
            .caption = u"Item en antología"_s,
            .heading = u"Libro dentro de una antología"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAutor1"_s, .label = labels::author},
                {.name = u"txtTitulo2"_s, .label = labels::title},
                {.name = u"txtAutor2"_s, .label = labels::editor},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo1"_s, .label = labels::title, .italic = true},
                {.name = u"txtPaginas"_s, .label = labels::includedWorkPages},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtDoi"_s, .label = doiLabel},
            },
            .notes = {note(partOfBookNote)},
            .sections = {
                {.text = labels::includedWorkSection, .firstField = u"txtAutor1"_s},
                {.text = labels::anthologySection, .firstField = u"txtAutor2"_s},
            },
            .composition = {A(u"txtAutor1"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTitulo2"_s),
                            L(u". En "_s), F(u"txtAutor2"_s), L(u" "_s), ED(u"txtAutor2"_s), L(u", "_s),
                            I(u"txtTitulo1"_s), L(u" ("_s), PP(u"txtPaginas"_s), L(u")."_s),
                            PUB(u"txtEditorial"_s, u"txtAutor1"_s), Open, L(u" "_s), DOI(u"txtDoi"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmReimpreso"_s,
            .caption = u"Libro reimpreso"_s,
            .heading = u"Libro o capítulo reimpreso"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAutor1"_s, .label = labels::author},
                {.name = u"txtTitulo1"_s, .label = labels::title},
                {.name = u"txtAño1"_s, .label = labels::year},
                {.name = u"txtAutor2"_s, .label = labels::editor},
                {.name = u"txtAño2"_s, .label = labels::year},
                {.name = u"txtTitulo2"_s, .label = labels::title, .italic = true},
                {.name = u"txtPaginas"_s, .label = labels::pagesFound},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtDoi"_s, .label = doiLabel},
            },
            .notes = {note(partOfBookNote)},
            .sections = {
                {.text = labels::originalBookSection, .firstField = u"txtAutor1"_s},
                {.text = labels::reprintBookSection, .firstField = u"txtAutor2"_s},
            },
            .composition = {A(u"txtAutor1"_s), L(u" ("_s), F(u"txtAño2"_s), L(u"). "_s), F(u"txtTitulo1"_s),
                            L(u". En "_s), F(u"txtAutor2"_s), L(u" "_s), ED(u"txtAutor2"_s), L(u", "_s),
                            I(u"txtTitulo2"_s), L(u" ("_s), PP(u"txtPaginas"_s), L(u")."_s),
                            PUB(u"txtEditorial"_s, u"txtAutor1"_s), Open, L(u" "_s), DOI(u"txtDoi"_s), Close,
                            L(u" (Trabajo original publicado en "_s), F(u"txtAño1"_s), L(u")"_s)},
        },
        {
            .norm = norm,
            .window = u"frmVolumenes"_s,
            .caption = u"Libro: Obra de varios volúmenes"_s,
            .heading = u"Obra de varios volúmenes"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::editorAsAuthor},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtVolumenes"_s, .label = labels::volumes},
                {.name = u"txtDoi"_s, .label = doiLabel},
            },
            .notes = {note(bookNote)},
            .composition = {F(u"txtAutor"_s), L(u" "_s), ED(u"txtAutor"_s), L(u". ("_s), F(u"txtAño"_s), L(u"). "_s),
                            I(u"txtTitulo"_s), L(u" (Vols. "_s), F(u"txtVolumenes"_s), L(u")."_s),
                            PUB(u"txtEditorial"_s, u"txtAutor"_s), Open, L(u" "_s), DOI(u"txtDoi"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmEditor"_s,
            .caption = u"Libro: Editor como autor"_s,
            .heading = u"Editor como autor"_s,
            .fields = bookFields(labels::editorAsAuthor),
            .notes = {note(bookNote)},
            .composition = {F(u"txtAutor"_s), L(u" "_s), ED(u"txtAutor"_s), L(u". ("_s), F(u"txtAño"_s), L(u"). "_s),
                            I(u"txtTitulo"_s), L(u"."_s), PUB(u"txtEditorial"_s, u"txtAutor"_s), Open, L(u" "_s),
                            DOI(u"txtDoi"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmEdicion"_s,
            .caption = u"Edición Específica"_s,
            .heading = u"Edición específica (distinta de la 1.ª)"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEdicion"_s, .label = u"Edición (número):"_s},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtDoi"_s, .label = doiLabel},
            },
            .notes = {note(bookNote)},
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s), L(u" ("_s),
                            N(u"txtEdicion"_s), L(u")."_s), PUB(u"txtEditorial"_s, u"txtAutor"_s), Open, L(u" "_s),
                            DOI(u"txtDoi"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmTraducido"_s,
            .caption = u"Libro traducido"_s,
            .heading = u"Libro traducido"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTraductor"_s, .label = labels::translator},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEditorial"_s, .label = labels::publisher},
                {.name = u"txtAño2"_s, .label = labels::originalYear},
                {.name = u"txtDoi"_s, .label = doiLabel},
            },
            .notes = {note(bookNote)},
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s), L(u" ("_s),
                            F(u"txtTraductor"_s), L(u", Trad.)."_s), PUB(u"txtEditorial"_s, u"txtAutor"_s), Open,
                            L(u" "_s), DOI(u"txtDoi"_s), Close, L(u" (Trabajo original publicado en "_s),
                            F(u"txtAño2"_s), L(u")"_s)},
        },

        // Artículos > De Revista ---------------------------------------------------
        {
            .norm = norm,
            .window = u"frmRevpagcon"_s,
            .caption = u"Artículo con paginación continua"_s,
            .heading = u"Artículo de revista con paginación continua"_s,
            .fields = journalFields(labels::author, labels::articleTitle),
            .notes = {note(journalNote)},
            .composition = journalTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmRevpagdis"_s,
            .caption = u"Artículo en revista con paginación discontinua"_s,
            .heading = u"Artículo en revista con paginación discontinua"_s,
            .fields = journalFields(labels::author, labels::articleTitle),
            .notes = {note(journalNote)},
            .composition = journalTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmRevmen"_s,
            .caption = u"Artículo en revista mensual"_s,
            .heading = u"Artículo de revista mensual"_s,
            .fields = magazineFields(u"Fecha (1999, mayo):"_s),
            .notes = {note(pressNote)},
            .composition = magazineTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmRevsem"_s,
            .caption = u"Artículo en revista semanal"_s,
            .heading = u"Artículo en revista semanal"_s,
            .fields = magazineFields(dayDateLabel),
            .notes = {note(pressNote)},
            .composition = magazineTemplate(),
        },

        // Artículos > De Periódico -------------------------------------------------
        {
            .norm = norm,
            .window = u"frmPerfir"_s,
            .caption = u"Artículo de periódico (firmado)"_s,
            .heading = u"Artículo de periódico, firmado"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::newspaperTitle, .italic = true},
                {.name = u"txtAño"_s, .label = dayDateLabel},
                {.name = u"txtPaginas"_s, .label = somePagesLabel},
                {.name = u"txtUrl"_s, .label = u"URL (si es en línea):"_s},
            },
            .notes = {note(pressNote)},
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTituloArt"_s),
                            L(u". "_s), I(u"txtTituloRev"_s), Open, L(u", "_s), F(u"txtPaginas"_s), Close, L(u"."_s),
                            Open, L(u" "_s), DOI(u"txtUrl"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmPernofir"_s,
            .caption = u"Artículo de periódico (sin firma)"_s,
            .heading = u"Artículo de periódico, sin firma"_s,
            .fields = {
                {.name = u"txtTituloArt"_s, .label = labels::articleTitle},
                {.name = u"txtTituloRev"_s, .label = labels::newspaperTitle, .italic = true},
                {.name = u"txtAño"_s, .label = dayDateLabel},
                {.name = u"txtPaginas"_s, .label = somePagesLabel},
                {.name = u"txtUrl"_s, .label = urlLabel},
            },
            .notes = {note(pressNote)},
            // No author: the article's title leads.
            .composition = {F(u"txtTituloArt"_s), L(u". ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTituloRev"_s),
                            Open, L(u", "_s), F(u"txtPaginas"_s), Close, L(u"."_s), Open, L(u" "_s),
                            DOI(u"txtUrl"_s), Close},
        },

        // Medios electrónicos ------------------------------------------------------
        {
            .norm = norm,
            .window = u"frmComputacion"_s,
            .caption = u"Programa de computación"_s,
            .heading = u"Programa de computación (software)"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEditorial"_s, .label = labels::publisherOrProducer},
                {.name = u"txtVersion"_s, .label = labels::versionNumber},
                {.name = u"txtUrl"_s, .label = urlLabel},
            },
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s), Open,
                            L(u" (Versión "_s), F(u"txtVersion"_s), L(u")"_s), Close,
                            L(u" [Programa de computación]."_s), PUB(u"txtEditorial"_s, u"txtAutor"_s), Open,
                            L(u" "_s), DOI(u"txtUrl"_s), Close},
        },
        {
            .norm = norm,
            .window = u"frmDoconline"_s,
            .caption = u"Documento en línea"_s,
            .heading = u"Documento en línea"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = u"Año (o fecha):"_s},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtSitio"_s, .label = u"Sitio web (si no es el autor):"_s},
                // As in the 5th edition, the publisher's box holds the address and the
                // city's the date of consultation, so what was typed carries over a switch.
                {.name = u"txtEditorial"_s, .label = u"URL:"_s},
                {.name = u"txtCiudad"_s, .label = u"Fecha de consulta (4 de marzo de 2002), solo si la página cambia:"_s},
            },
            .notes = {note(u"Observación: la fecha de consulta solo se escribe si el contenido de la página "
                           u"cambia con el tiempo."_s)},
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s), L(u"."_s),
                            PUB(u"txtSitio"_s, u"txtAutor"_s), Open, L(u" Recuperado el "_s), F(u"txtCiudad"_s),
                            L(u", de"_s), Close, L(u" "_s), DOI(u"txtEditorial"_s)},
        },
        {
            .norm = norm,
            .window = u"frmRevonline"_s,
            .caption = u"Artículo de revista en línea"_s,
            .heading = u"Artículo de revista en línea"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTituloart"_s, .label = labels::articleTitle},
                {.name = u"txtTitulorev"_s, .label = labels::journalTitle, .italic = true},
                {.name = u"txtVolumen"_s, .label = someVolumeLabel, .italic = true},
                {.name = u"txtNumero"_s, .label = someNumberLabel},
                {.name = u"txtPaginas"_s, .label = somePagesLabel},
                {.name = u"txtUrl"_s, .label = u"DOI o URL:"_s},
            },
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), F(u"txtTituloart"_s),
                            L(u". "_s), I(u"txtTitulorev"_s), Open, L(u", "_s), I(u"txtVolumen"_s), Open, L(u"("_s),
                            F(u"txtNumero"_s), L(u")"_s), Close, Close, Open, L(u", "_s), F(u"txtPaginas"_s), Close,
                            L(u"."_s), Open, L(u" "_s), DOI(u"txtUrl"_s), Close},
        },

        // Otros --------------------------------------------------------------------
        {
            .norm = norm,
            .window = u"frmTesis"_s,
            .caption = u"Tesis"_s,
            .heading = u"Tesis"_s,
            .fields = {
                {.name = u"txtAutor"_s, .label = labels::author},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtGrado"_s, .label = labels::degree},
                {.name = u"txtUniversidad"_s, .label = labels::university},
                {.name = u"txtRepositorio"_s, .label = u"Repositorio (si está publicada):"_s},
                {.name = u"txtUrl"_s, .label = urlLabel},
            },
            // Published: in a repository, or at an address.
            .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s),
                            L(u" [Tesis de "_s), F(u"txtGrado"_s), L(u", "_s), F(u"txtUniversidad"_s), L(u"]."_s),
                            Open, L(u" "_s), F(u"txtRepositorio"_s), L(u"."_s), Close, Open, L(u" "_s),
                            DOI(u"txtUrl"_s), Close},
            .variants = {{
                .whenEmpty = {u"txtRepositorio"_s, u"txtUrl"_s}, // unpublished
                .composition = {A(u"txtAutor"_s), L(u" ("_s), F(u"txtAño"_s), L(u"). "_s), I(u"txtTitulo"_s),
                                L(u" [Tesis de "_s), F(u"txtGrado"_s), L(u" no publicada]. "_s),
                                F(u"txtUniversidad"_s), L(u"."_s)},
            }},
        },
        {
            .norm = norm,
            .window = u"frmEntrevistas"_s,
            .caption = u"Entrevistas"_s,
            .heading = u"Entrevistas"_s,
            .fields = journalFields(u"Autor de la entrevista (Apellido, N.):"_s, labels::title),
            .notes = {note(journalNote),
                      secondNote(u"Observación: una entrevista que usted hizo no va en la lista: se cita solo en "
                                 u"el texto, como comunicación personal."_s)},
            .composition = journalTemplate(),
        },
        {
            .norm = norm,
            .window = u"frmPeliculas"_s,
            .caption = u"Películas o documentales"_s,
            .heading = u"Películas o documentales"_s,
            .fields = {
                {.name = u"txtDirector"_s, .label = u"Director (Apellido, N.):"_s},
                {.name = u"txtAño"_s, .label = labels::year},
                {.name = u"txtTitulo"_s, .label = labels::title, .italic = true},
                {.name = u"txtEditorial"_s, .label = labels::producer},
                {.name = u"txtUrl"_s, .label = urlLabel},
            },
            .notes = {note(u"Observación: el director figura como autor; la 7.ª edición no pide el productor."_s)},
            .composition = {F(u"txtDirector"_s), L(u" (Director). ("_s), F(u"txtAño"_s), L(u"). "_s),
                            I(u"txtTitulo"_s), L(u" [Película]."_s), Open, L(u" "_s), F(u"txtEditorial"_s),
                            L(u"."_s), Close, Open, L(u" "_s), DOI(u"txtUrl"_s), Close},
        },
    };
}

} // namespace

// Returns a function-local static, so the list is built once, on the first call, and lives until
// the program ends. Pointers into it, such as the Kind an EntryWindow keeps, therefore stay valid
// across calls and rebuilds.
const QList<Kind>& catalogueApa7()
{
    // C++ initialises this static once, even if first calls race. Every later call returns the
    // same list without building it again.
    static const QList<Kind> kinds = buildCatalogue();
    return kinds;
}

} // namespace references
