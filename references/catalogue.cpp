// One block per kind, in the order of the menus. Each block reads like the window's
// design: caption, heading, fields in tab order, notes, template, and only the places
// where the window departs from the common layout (see layout.h).
#include "references/catalogue.h"

using namespace Qt::StringLiterals;

namespace references {

namespace {

const QString italicTitleNote = u"Observación: el título va en cursiva o subrayado."_s;

QList<Kind> buildCatalogue()
{
    return {
        // Libros ------------------------------------------------------------------
        {
            .window = u"frmTipica"_s,
            .caption = u"Entrada típica"_s,
            .heading = u"Entrada típica: un autor"_s,
            .maximized = true,
            .fields = {
                {.name = u"txtAutor"_s, .label = u"Autor (Apellido, N.):"_s},
                {.name = u"txtAño"_s, .label = u"Año:"_s},
                {.name = u"txtTitulo"_s, .label = u"Título:"_s, .italic = true},
                {.name = u"txtCiudad"_s, .label = u"Ciudad:"_s},
                {.name = u"txtEditorial"_s, .label = u"Editorial:"_s},
            },
            .notes = {{.name = u"lblObservacion"_s, .text = italicTitleNote}},
            .composition = {field(u"txtAutor"_s), literal(u" ("_s), field(u"txtAño"_s), literal(u"). "_s),
                            field(u"txtTitulo"_s), literal(u". "_s), field(u"txtCiudad"_s), literal(u": "_s),
                            field(u"txtEditorial"_s), literal(u"."_s)},
            .shift = 120,
        },
    };
}

} // namespace

const QList<Kind>& catalogue()
{
    static const QList<Kind> kinds = buildCatalogue();
    return kinds;
}

const Kind* findKind(const QString& window)
{
    for (const Kind& k : catalogue())
        if (k.window == window)
            return &k;
    return nullptr;
}

} // namespace references
