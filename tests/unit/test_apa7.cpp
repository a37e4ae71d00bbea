// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7th edition: each rule it adds to composition, its 22 windows against the examples
// of its design, and its rows of the catalogue checked as a whole.
#include "examples.h"
#include "references/apa7.h"
#include "references/catalogue.h"
#include "references/layout.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace references;
using Values = QHash<QString, QString>;

namespace {

// The reference with its italic parts marked *like this*, as the design writes them.
QString marked(const Reference& reference)
{
    // Inserts markers from the last span back to the first, and each span's closing '*' before its
    // opening one, so no insertion moves an offset still to be used. This relies on spans in
    // ascending order that do not overlap. Example: "Mena, B. (2001). T. E." with span {17, 1}
    // takes '*' at 18, then at 17, giving "*T*".
    QString out = reference.text;
    for (auto span = reference.italics.crbegin(); span != reference.italics.crend(); ++span) {
        out.insert(span->start + span->length, u'*');
        out.insert(span->start, u'*');
    }
    return out;
}

// Looks the window up among the 7th-edition kinds, composes its reference and marks the italics,
// so every row can compare against one plain string written as the design writes it.
QString composed(const QString& window, const Values& values)
{
    return marked(composeReference(*findKind(window, Norm::Apa7), values));
}

} // namespace

// Unit tests of the 7th edition's composition, its rules and its catalogue rows, needing no
// application object.
class TestApa7 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every kind's example of the design, byte for byte, italics included.
    void examples_data()
    {
        // One row per kind, holding the window, its input and the marked reference it must give;
        // the columns are the three that examples() fetches.
        examples::addRows(examples::kindsApa7());
    }

    void examples()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The input uses the same shape as the rows below: field=value pairs joined by '|'.
        QCOMPARE(composed(window, examples::valuesOf(input)), expected);
    }

    // The design's other examples, and what each optional part does when it is empty.
    void variants_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // This window writes its address in txtEditorial and the consultation date in txtCiudad;
        // with a date, "Recuperado el …, de" goes before the address.
        QTest::newRow("a date of consultation")
            << u"frmDoconline"_s
            << u"txtAutor=Centro de Estudios Andinos|txtAño=2001|txtTitulo=Guía de redacción|"
               u"txtEditorial=https://ejemplo.org/guia|txtCiudad=4 de marzo de 2002"_s
            << u"Centro de Estudios Andinos. (2001). *Guía de redacción*. Recuperado el 4 de marzo de 2002, de "
               u"https://ejemplo.org/guia"_s;
        // A site named in txtSitio is written as its own sentence between the title and the
        // address.
        QTest::newRow("a web site that is not the author")
            << u"frmDoconline"_s
            << u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=Guía|txtSitio=Portal Andino|txtEditorial=https://e.org"_s
            << u"Mena, B. (2001). *Guía*. Portal Andino. https://e.org"_s;
        // The "doi:" prefix goes and the DOI becomes a doi.org address, just as the Doi rule rows
        // show.
        QTest::newRow("a book with its DOI after doi:")
            << u"frmTipica"_s << u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=T|txtEditorial=E|txtDoi=doi: 10.1037/abc"_s
            << u"Mena, B. (2001). *T*. E. https://doi.org/10.1037/abc"_s;
        // With no number there are no parentheses: the volume follows the italic journal name
        // straight away.
        QTest::newRow("a journal without an issue number")
            << u"frmRevpagcon"_s
            << u"txtAutor=Torres, M.|txtTituloArt=A|txtTituloRev=B|txtVolumen=8|txtPaginas=10-21|txtAño=1997"_s
            << u"Torres, M. (1997). A. *B*, *8*, 10-21."_s;
        QTest::newRow("a magazine with volume and number")
            << u"frmRevmen"_s
            << u"txtAutor=Vega, R.|txtTituloArt=A|txtTituloRev=B|txtAño=1999, mayo|txtVolumen=4|txtNumero=2|"
               u"txtPaginas=3-9"_s
            << u"Vega, R. (1999, mayo). A. *B*, *4*(2), 3-9."_s;
        // The number is dropped without a volume, and with no pages the reference ends at the
        // journal name.
        QTest::newRow("a magazine's number shows only inside a volume")
            << u"frmRevsem"_s << u"txtAutor=Vega, R.|txtTituloArt=A|txtTituloRev=B|txtAño=1999|txtNumero=2"_s
            << u"Vega, R. (1999). A. *B*."_s;
        // A title closed by '!' takes no further full stop.
        QTest::newRow("nothing after the title: its own ! closes it")
            << u"frmRevsem"_s << u"txtAutor=Vega, R.|txtTituloArt=A|txtTituloRev=¡Hola!|txtAño=1999"_s
            << u"Vega, R. (1999). A. *¡Hola!*"_s;
        QTest::newRow("a published thesis")
            << u"frmTesis"_s
            << u"txtAutor=Vega, L.|txtAño=1999|txtTitulo=T|txtGrado=maestría|txtUniversidad=U|"
               u"txtRepositorio=Repositorio U|txtUrl=https://r.u/1"_s
            << u"Vega, L. (1999). *T* [Tesis de maestría, U]. Repositorio U. https://r.u/1"_s;
        // With no repository the address follows the bracketed degree directly.
        QTest::newRow("a thesis at an address only")
            << u"frmTesis"_s << u"txtAutor=Vega, L.|txtAño=1999|txtTitulo=T|txtGrado=maestría|txtUniversidad=U|"
                                u"txtUrl=https://r.u/1"_s
            << u"Vega, L. (1999). *T* [Tesis de maestría, U]. https://r.u/1"_s;
        QTest::newRow("a film with no studio, online")
            << u"frmPeliculas"_s << u"txtDirector=Ortega, P.|txtAño=1997|txtTitulo=R|txtUrl=https://v.org/r"_s
            << u"Ortega, P. (Director). (1997). *R* [Película]. https://v.org/r"_s;
        QTest::newRow("software with no version")
            << u"frmComputacion"_s << u"txtAutor=Ruiz, A.|txtAño=2001|txtTitulo=A|txtEditorial=E"_s
            << u"Ruiz, A. (2001). *A* [Programa de computación]. E."_s;
        // A single page takes "p."; two editors joined by "y" take "(Eds.)".
        QTest::newRow("two editors of an anthology, one page")
            << u"frmItem"_s
            << u"txtAutor1=Ruiz, A.|txtTitulo2=C|txtAutor2=B. Mena y C. Soto|txtAño=1999|txtTitulo1=L|"
               u"txtPaginas=45|txtEditorial=E"_s
            << u"Ruiz, A. (1999). C. En B. Mena y C. Soto (Eds.), *L* (p. 45). E."_s;
        QTest::newRow("a question for a title: no full stop after it")
            << u"frmAnonimo"_s << u"txtAño=1995|txtTitulo=¿Quién lee?|txtEditorial=Editorial Sur S.A."_s
            << u"*¿Quién lee?* (1995). Editorial Sur S.A."_s;
        // Only the ends are trimmed: the double blanks inside author and title stay as typed.
        QTest::newRow("blanks at the ends go, inner ones stay")
            << u"frmTipica"_s << u"txtAutor=  Mena,  B.  |txtAño= 2001 |txtTitulo=\tLa  lectura\n|txtEditorial= E "_s
            << u"Mena,  B. (2001). *La  lectura*. E."_s;
        // With nothing typed, only the template's literals remain, which gives " (). ."; blank
        // fields in the next row give the same.
        QTest::newRow("every field empty")
            << u"frmTipica"_s << u""_s << u" (). ."_s;
        QTest::newRow("every field blank")
            << u"frmTipica"_s << u"txtAutor= |txtAño=  |txtTitulo=\t|txtEditorial= |txtDoi= "_s << u" (). ."_s;
        // A field that is only a full stop keeps it and gets no second one.
        QTest::newRow("fields that are only a full stop")
            << u"frmTipica"_s << u"txtAutor=.|txtAño=.|txtTitulo=.|txtEditorial=.|txtDoi=."_s
            << u". (.). *.* ."_s;
        // Markup and '&amp;' stay as typed; the asterisks typed in the title sit beside marked()'s
        // own, which cannot be told apart from them.
        QTest::newRow("markup is plain characters")
            << u"frmTipica"_s << u"txtAutor=<b>|txtAño=&amp;|txtTitulo=*x*|txtEditorial=<i>"_s
            << u"<b>. (&amp;). **x**. <i>."_s;
    }

    void variants()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(composed(window, examples::valuesOf(input)), expected);
    }

    // Each rule on one field's text; `author`, the author's text that rule 4 compares
    // the publisher with.
    void rules_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("expected");
        // The lambda puts author third to match the column order above; author defaults to empty
        // for the rules that ignore it.
        const auto row = [](const char* name, Rule rule, const QString& text, const QString& expected,
                            const QString& author = {}) {
            QTest::newRow(name) << rule << text << author << expected;
        };
        using enum Rule;
        // Rule 1: a full stop is added unless the text already ends with one or with a question
        // mark; empty stays empty.
        row("author: a full stop added", Author, u"Centro de Estudios Andinos"_s, u"Centro de Estudios Andinos."_s);
        row("author: an initial's full stop is the author's", Author, u"Mena, B."_s, u"Mena, B."_s);
        row("author: a question closes it", Author, u"¿Quién?"_s, u"¿Quién?"_s);
        row("author: only a full stop", Author, u"."_s, u"."_s);
        row("author: empty gives nothing", Author, u""_s, u""_s);

        // Letter case and every other character count; blanks and a final full stop not.
        row("publisher: another", Publisher, u"Editorial Andina"_s, u" Editorial Andina."_s, u"Mena, B."_s);
        // Rule 4: a publisher that equals the author gives nothing. A different one is written
        // with a leading blank and a full stop of its own.
        row("publisher: the author", Publisher, u"Centro de Estudios Andinos"_s, u""_s,
            u"Centro de Estudios Andinos"_s);
        row("publisher: the author with a full stop", Publisher, u"Centro de Estudios Andinos."_s, u""_s,
            u"Centro de Estudios Andinos"_s);
        // The blanks are compared loosely: spaces at the ends, doubled spaces and a tab make no
        // difference.
        row("publisher: differs only in blanks", Publisher, u" Centro de  Estudios Andinos "_s, u""_s,
            u"Centro de Estudios\tAndinos"_s);
        row("publisher: differs in letter case", Publisher, u"CENTRO"_s, u" CENTRO."_s, u"Centro"_s);
        row("publisher: its own full stop", Publisher, u"Editorial Sur S.A."_s, u" Editorial Sur S.A."_s,
            u"Mena, B."_s);
        row("publisher: empty", Publisher, u""_s, u""_s, u"Mena, B."_s);
        row("publisher: no author", Publisher, u"Editorial Faro"_s, u" Editorial Faro."_s);

        // The Editors rule gives only "(Ed.)" or "(Eds.)", counting editors by "y", "&" or commas
        // between names.
        row("editors: one", Editors, u"B. Mena"_s, u"(Ed.)"_s);
        row("editors: surname first, two", Editors, u"Vega, D. y Soto, C."_s, u"(Eds.)"_s);
        row("editors: initials first, two", Editors, u"B. Mena y C. Soto"_s, u"(Eds.)"_s);
        row("editors: with &", Editors, u"Vega, D. & Soto, C."_s, u"(Eds.)"_s);
        row("editors: a comma before &", Editors, u"Vega, D., & Soto, C."_s, u"(Eds.)"_s);
        row("editors: three", Editors, u"B. Mena, C. Soto y D. Vega"_s, u"(Eds.)"_s);
        row("editors: an accented initial", Editors, u"B. Mena y Á. Soto"_s, u"(Eds.)"_s);
        // "y" inside a surname ("Ortega y Gasset"), inside a word ("Reyes") or at the end ("Mena
        // y") is not taken as a second editor.
        row("editors: compound surname after the initial", Editors, u"J. Ortega y Gasset"_s, u"(Ed.)"_s);
        row("editors: compound surname first", Editors, u"Ortega y Gasset, J."_s, u"(Ed.)"_s);
        row("editors: y inside a word", Editors, u"Reyes, B."_s, u"(Ed.)"_s);
        row("editors: a trailing y", Editors, u"Mena y"_s, u"(Ed.)"_s);
        row("editors: empty", Editors, u""_s, u""_s);

        // A DOI, bare or after "doi:" in any letter case with blanks, becomes a doi.org address.
        // Text that is not "10.", a registrant and a '/' stays as typed.
        row("DOI: bare", Doi, u"10.1037/abc"_s, u"https://doi.org/10.1037/abc"_s);
        row("DOI: after doi:", Doi, u"doi:10.1037/abc"_s, u"https://doi.org/10.1037/abc"_s);
        row("DOI: DOI: in capitals, blanks after the colon", Doi, u"DOI:  10.1037/abc"_s,
            u"https://doi.org/10.1037/abc"_s);
        row("DOI: a registrant with a subdivision", Doi, u"10.1000.10/x"_s, u"https://doi.org/10.1000.10/x"_s);
        row("DOI: already an address", Doi, u"https://doi.org/10.1037/abc"_s, u"https://doi.org/10.1037/abc"_s);
        // An address that only contains "10." somewhere is left alone.
        row("DOI: 10. inside an address", Doi, u"https://ejemplo.org/10.5/x"_s, u"https://ejemplo.org/10.5/x"_s);
        row("DOI: a number, not a DOI", Doi, u"10.5 cm"_s, u"10.5 cm"_s);
        row("DOI: doi: and no DOI", Doi, u"doi: pendiente"_s, u"doi: pendiente"_s);
        row("DOI: a web address", Doi, u"https://ejemplo.org/guia"_s, u"https://ejemplo.org/guia"_s);
        row("DOI: empty", Doi, u""_s, u""_s);

        // A bare number takes ".ª" and " ed."; text already given as an ordinal or in words only
        // takes " ed.".
        row("edition: a number", Edition, u"3"_s, u"3.ª ed."_s);
        row("edition: a bigger number", Edition, u"12"_s, u"12.ª ed."_s);
        row("edition: already ordinal", Edition, u"3.ª"_s, u"3.ª ed."_s);
        row("edition: words", Edition, u"2.ª rev."_s, u"2.ª rev. ed."_s);
        row("edition: empty", Edition, u""_s, u""_s);

        // One page takes "p."; a range with a hyphen or an en dash, or a list, takes "pp.".
        row("pages: one", Pages, u"45"_s, u"p. 45"_s);
        row("pages: a range", Pages, u"45-67"_s, u"pp. 45-67"_s);
        row("pages: an en dash", Pages, u"45–67"_s, u"pp. 45–67"_s);
        row("pages: a list", Pages, u"45, 48"_s, u"pp. 45, 48"_s);
        row("pages: empty", Pages, u""_s, u""_s);
    }

    void rules()
    {
        QFETCH(Rule, rule);
        QFETCH(QString, text);
        QFETCH(QString, author);
        QFETCH(QString, expected);
        // A lone field named txtCampo under the row's rule, not italic, whose fifth member names
        // txtAutor as the author field that rule 4 compares with.
        const Segment field{Segment::Type::Field, u"txtCampo"_s, rule, false, u"txtAutor"_s};
        QCOMPARE(apa7::written(field, {{u"txtCampo"_s, text}, {u"txtAutor"_s, author}}), expected);
    }

    // Optional parts and rule 3 on templates of their own.
    void optionalParts_data()
    {
        QTest::addColumn<Template>("composition");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");
        // Optional parts are delimited by begin and end segments with no text; nested places one
        // optional part inside another.
        const Segment open{Segment::Type::OptionalBegin, {}};
        const Segment close{Segment::Type::OptionalEnd, {}};
        const Template nested = {field(u"a"_s), open, literal(u", "_s), field(u"b"_s), open, literal(u"("_s),
                                 field(u"c"_s), literal(u")"_s), close, close, literal(u"."_s)};
        QTest::newRow("all there") << nested << Values{{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}, {u"c"_s, u"C"_s}}
                                   << u"A, B(C)."_s;
        QTest::newRow("inner missing") << nested << Values{{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}} << u"A, B."_s;
        QTest::newRow("outer missing: the inner goes with it")
            << nested << Values{{u"a"_s, u"A"_s}, {u"c"_s, u"C"_s}} << u"A."_s;
        QTest::newRow("a blank field is empty") << nested << Values{{u"a"_s, u"A"_s}, {u"b"_s, u"  "_s}} << u"A."_s;
        // The literal '.' after the skipped parts is dropped because the last written field
        // already ends with '!'.
        QTest::newRow("the full stop after a skipped part follows the field before it")
            << nested << Values{{u"a"_s, u"A!"_s}} << u"A!"_s;
        // The full-stop rule applies only after a field, so both literal full stops stay, giving
        // "x..".
        QTest::newRow("a literal's full stop stays after a literal")
            << Template{literal(u"x."_s), literal(u". y"_s)} << Values{} << u"x.. y"_s;
        // An empty field between "A?" and the '.' does not reset the rule: the '.' still follows
        // "A?" and is dropped.
        QTest::newRow("an empty field between keeps the rule")
            << Template{field(u"a"_s), field(u"b"_s), literal(u"."_s)} << Values{{u"a"_s, u"A?"_s}} << u"A?"_s;
    }

    void optionalParts()
    {
        QFETCH(Template, composition);
        QFETCH(Values, values);
        QFETCH(QString, expected);
        // Only the text is compared here; italics are left to the other tests.
        QCOMPARE(apa7::compose(composition, values).text, expected);
    }

    // A huge field composes as typed, once.
    void hugeField()
    {
        // Ten million characters, used to show that the title is written once and that its span
        // covers it whole.
        const QString huge = QString(10'000'000, u'x');
        const Reference r = composeReference(*findKind(u"frmTipica"_s, Norm::Apa7),
                                             {{u"txtAutor"_s, u"Mena, B."_s}, {u"txtTitulo"_s, huge}});
        // "Mena, B. (). " takes 13 characters before the title and "." one after, 14 in all, which
        // puts the italic span at offset 13 with the title's full length.
        QCOMPARE(r.text.size(), huge.size() + 14);
        QCOMPARE(r.italics, (QList<Span>{{13, huge.size()}}));
    }

    // The 7th edition's windows: the same kinds in the same order, each complete.
    void sameKindsAsThe5th()
    {
        // catalogue() with no argument is the 5th edition's list, compared with the 7th's row by
        // row.
        QCOMPARE(catalogue(Norm::Apa7).size(), catalogue().size());
        for (qsizetype i = 0; i < catalogue().size(); ++i) {
            const Kind& five = catalogue()[i];
            const Kind& seven = catalogue(Norm::Apa7)[i];
            QCOMPARE(seven.window, five.window);
            QCOMPARE(seven.caption, five.caption);
            QCOMPARE(seven.maximized, five.maximized);
            QCOMPARE(seven.norm, Norm::Apa7);
            // findKind must return the catalogue's own element, not an equal copy.
            QCOMPARE(findKind(five.window, Norm::Apa7), &seven);
        }
    }

    void everyRowIsComplete_data()
    {
        QTest::addColumn<QString>("window");
        // One row per 7th-edition window, named after it.
        for (const Kind& kind : catalogue(Norm::Apa7))
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

    // Every field has a label and is written by the template (a list of editors also
    // gives its "(Ed.)"); an italic field is italic in the template; optional parts
    // close; no note, label or heading carries the 5th edition's misspellings.
    void everyRowIsComplete()
    {
        QFETCH(QString, window);
        const Kind& kind = *findKind(window, Norm::Apa7);
        QVERIFY(!kind.heading.isEmpty());
        // uses counts, for each declared field, how many templates write it; a field declared
        // twice fails at once.
        QHash<QString, int> uses;
        QSet<QString> italic;
        for (const Field& f : kind.fields) {
            QVERIFY2(f.name.startsWith(u"txt"_s) && !f.label.isEmpty(), qPrintable(f.name));
            QVERIFY2(!uses.contains(f.name), qPrintable(u"field twice: "_s + f.name));
            uses.insert(f.name, 0);
            if (f.italic)
                italic.insert(f.name);
        }
        // The main composition and each variant's composition are checked alike.
        QList<Template> templates{kind.composition};
        for (const Variant& v : kind.variants)
            templates.append(v.composition);
        for (const Template& t : templates) {
            QHash<QString, int> inThis;
            int depth = 0;
            for (const Segment& s : t) {
                // depth rises at each optional begin and falls at each end; it must never go below
                // zero and must end at zero, so every part closes.
                depth += s.type == Segment::Type::OptionalBegin ? 1 : s.type == Segment::Type::OptionalEnd ? -1 : 0;
                QVERIFY(depth >= 0);
                if (s.type != Segment::Type::Field)
                    continue;
                QVERIFY2(uses.contains(s.text), qPrintable(u"unknown field "_s + s.text));
                QVERIFY2(s.other.isEmpty() || uses.contains(s.other), qPrintable(u"unknown author "_s + s.other));
                QCOMPARE(s.italic, italic.contains(s.text));
                // An Editors segment does not count toward a field's one use in a template, since
                // it only adds "(Ed.)" after the names written by another segment.
                if (s.rule != Rule::Editors)
                    ++inThis[s.text];
            }
            QCOMPARE(depth, 0);
            // Within one template each counted field appears exactly once.
            for (auto it = inThis.cbegin(); it != inThis.cend(); ++it)
                QVERIFY2(it.value() == 1, qPrintable(it.key()));
            for (auto it = inThis.cbegin(); it != inThis.cend(); ++it)
                ++uses[it.key()];
        }
        // Every declared field must be written by at least one template.
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            QVERIFY2(it.value() >= 1, qPrintable(it.key() + u" is never written"_s));
        // The heading, every label and every note are searched for the listed wrong spellings.
        QStringList texts{kind.heading};
        for (const Field& f : kind.fields)
            texts << f.label;
        for (const Note& n : kind.notes)
            texts << n.text;
        for (const QString& t : texts)
            for (const QString& wrong : {u"Instituición"_s, u"resutlado"_s, u"paginacion"_s, u"Artìculo"_s,
                                         u"sólo"_s, u"Consultado"_s, u"subrayado"_s})
                QVERIFY2(!t.contains(wrong), qPrintable(t));
    }

    // Whatever the texts measure, every control lies inside the window and none overlaps.
    void layoutFitsAndNothingOverlaps_data()
    {
        QTest::addColumn<QString>("window");
        // 2.5 makes every text much taller than estimated, so the layout must grow instead of
        // letting controls collide.
        QTest::addColumn<double>("scale"); // of every text's measured height
        for (const Kind& kind : catalogue(Norm::Apa7))
            for (const double scale : {1.0, 2.5})
                QTest::addRow("%s x%.1f", qPrintable(kind.window), scale) << kind.window << scale;
    }

    void layoutFitsAndNothingOverlaps()
    {
        QFETCH(QString, window);
        QFETCH(double, scale);
        const Kind& kind = *findKind(window, Norm::Apa7);
        // layoutOf measures each text through this callback; the estimate is scaled, then cut to
        // whole pixels.
        const KindLayout l = layoutOf(kind, [scale](const QString& text, int width, qreal points) {
            return int(estimatedHeight(text, width, points) * scale);
        });
        // The window's client area, from the origin, at the size the layout chose.
        const QRect client(QPoint(0, 0), l.client);
        const QList<Place> places = l.places(kind);
        // Each pair is checked once, j starting after i. QRect::intersects is false for rectangles
        // that only touch, so adjacent controls pass.
        for (qsizetype i = 0; i < places.size(); ++i) {
            QVERIFY2(client.contains(places[i].rect), qPrintable(places[i].name + u" lies outside the window"_s));
            for (qsizetype j = i + 1; j < places.size(); ++j)
                QVERIFY2(!places[i].rect.intersects(places[j].rect),
                         qPrintable(places[i].name + u" overlaps "_s + places[j].name));
        }
    }
};

// No application object is created; nothing here needs one.
QTEST_APPLESS_MAIN(TestApa7)
#include "test_apa7.moc"
