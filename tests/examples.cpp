// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace examples {

// Returns one example per kind, in one fixed order: each names a window, gives its field values as
// name=value pairs joined by '|', and holds the exact reference that composing them must give. The
// table is a function-local static, built on the first call only and shared by every caller;
// test_wayland dereferences references::findKind of each window, so every window here must be one
// it finds.
const QList<Example>& kinds()
{
    // Pairs may come in any order (frmItem gives txtTitulo2 before txtAutor2), because valuesOf
    // turns them into a hash. A field a kind leaves out, such as txtAutor in frmAnonimo and
    // frmPernofir, reads as empty in fieldValues. Keys must spell the field name exactly, case
    // included, since the hash lookup is case-sensitive: frmRevonline uses txtTituloart and
    // txtTitulorev. No value may hold '|', which would split it in two.
    static const QList<Example> table = {
        {u"frmTipica"_s,
         u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=La lectura en voz alta|txtCiudad=Quito|txtEditorial=Editorial Andina"_s,
         u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s},
        {u"frmVarios"_s,
         u"txtAutor=Ruiz, A., Mena, B. y Soto, C.|txtAño=1998|txtTitulo=Historia de los puertos andinos|"
         u"txtCiudad=Lima|txtEditorial=Editorial Costa"_s,
         u"Ruiz, A., Mena, B. y Soto, C. (1998). Historia de los puertos andinos. Lima: Editorial Costa."_s},
        {u"frmCorporativa"_s,
         u"txtAutor=Centro de Estudios Andinos|txtAño=2001|txtTitulo=Informe anual de actividades|"
         u"txtCiudad=Quito|txtEditorial=Ediciones del Centro"_s,
         u"Centro de Estudios Andinos (2001). Informe anual de actividades. Quito: Ediciones del Centro."_s},
        {u"frmAnonimo"_s,
         u"txtAño=1995|txtTitulo=Diccionario básico de la lengua|txtCiudad=Madrid|txtEditorial=Editorial Faro"_s,
         u"Diccionario básico de la lengua (1995). Madrid: Editorial Faro."_s},
        {u"frmItem"_s,
         u"txtAutor1=Ruiz, A.|txtTitulo2=El agua en la ciudad|txtAutor2=B. Mena|txtAño=1999|"
         u"txtTitulo1=Ensayos sobre el paisaje|txtPaginas=45-67|txtCiudad=Bogotá|txtEditorial=Editorial Sur"_s,
         u"Ruiz, A. (1999). El agua en la ciudad. En B. Mena (ed.), Ensayos sobre el paisaje (pp. 45-67). "
         u"Bogotá: Editorial Sur. "_s},
        {u"frmReimpreso"_s,
         u"txtAutor1=Soto, C.|txtTitulo1=La lluvia|txtAño1=1952|txtAutor2=D. Vega|txtAño2=1988|"
         u"txtTitulo2=Relatos del sur|txtPaginas=10-25|txtCiudad=Santiago|txtEditorial=Editorial Cumbre"_s,
         u"Soto, C. (1988). La lluvia. En D. Vega (Ed.), Relatos del sur (pp. 10-25). Santiago: Editorial Cumbre. "
         u"(Original publicado en 1952.)"_s},
        {u"frmVolumenes"_s,
         u"txtAutor=Vega, D.|txtAño=1990|txtTitulo=Enciclopedia de la pesca|txtCiudad=Caracas|"
         u"txtEditorial=Editorial Delta|txtVolumenes=1-4"_s,
         u"Vega, D. (Ed.). (1990). Enciclopedia de la pesca (Vols. 1-4). Caracas: Editorial Delta."_s},
        {u"frmEditor"_s,
         u"txtAutor=Mena, B.|txtAño=1994|txtTitulo=Voces del altiplano|txtCiudad=La Paz|txtEditorial=Editorial Cima"_s,
         u"Mena, B. (Ed.). (1994). Voces del altiplano. La Paz: Editorial Cima."_s},
        {u"frmEdicion"_s,
         u"txtAutor=Ruiz, A.|txtAño=1997|txtTitulo=Manual de redacción|txtEdicion=3a.|txtCiudad=México|"
         u"txtEditorial=Editorial Norte"_s,
         u"Ruiz, A. (1997). Manual de redacción (3a. edición). México: Editorial Norte."_s},
        {u"frmTraducido"_s,
         u"txtAutor=Lind, E.|txtTraductor=C. Soto|txtAño=1992|txtTitulo=El invierno largo|txtCiudad=Buenos Aires|"
         u"txtEditorial=Editorial Río|txtAño2=1924"_s,
         u"Lind, E. (1992). El invierno largo (Traducido por C. Soto). Buenos Aires: Editorial Río. "
         u"(Original publicado en 1924.)"_s},
        {u"frmRevpagcon"_s,
         u"txtAutor=Ruiz, A.|txtTituloArt=La memoria en la vejez|txtTituloRev=Revista de Estudios del Lago|"
         u"txtVolumen=12|txtPaginas=45-67|txtAño=1998"_s,
         u"Ruiz, A. (1998). La memoria en la vejez. Revista de Estudios del Lago, 12, 45-67."_s},
        {u"frmRevpagdis"_s,
         u"txtAutor=Torres, M.|txtTituloArt=El agua en los valles altos|txtTituloRev=Boletín de Geografía del Sur|"
         u"txtVolumen=8|txtNumero=3|txtPaginas=10-21|txtAño=1997"_s,
         u"Torres, M. (1997). El agua en los valles altos. Boletín de Geografía del Sur, 8 (3), 10-21."_s},
        {u"frmRevmen"_s,
         u"txtAutor=Paz, L.|txtTituloArt=Cómo duermen las aves|txtTituloRev=Cuadernos del Bosque Alto|"
         u"txtAño=1999, mayo|txtPaginas=30-34"_s,
         u"Paz, L. (1999, mayo). Cómo duermen las aves. Cuadernos del Bosque Alto, pp. 30-34."_s},
        {u"frmRevsem"_s,
         u"txtAutor=Vega, R.|txtTituloArt=La nueva economía|txtTituloRev=Semanario Cumbre Norte|"
         u"txtAño=1999, marzo 12|txtPaginas=22-25"_s,
         u"Vega, R. (1999, marzo 12). La nueva economía. Semanario Cumbre Norte, pp. 22-25."_s},
        {u"frmPerfir"_s,
         u"txtAutor=Soto, C.|txtTituloArt=Lluvias en la capital|txtTituloRev=Diario de la Llanura|"
         u"txtAño=1998, junio 3|txtPaginas=5-6"_s,
         u"Soto, C. (1998, junio 3). Lluvias en la capital. Diario de la Llanura, pp. 5-6."_s},
        {u"frmPernofir"_s,
         u"txtTituloArt=Nuevas rutas de autobús|txtTituloRev=Diario de la Llanura|txtAño=1997, enero 20|txtPaginas=4"_s,
         u"Nuevas rutas de autobús. (1997, enero 20). Diario de la Llanura, pp. 4."_s},
        {u"frmComputacion"_s,
         u"txtAutor=Ruiz, A.|txtAño=2001|txtTitulo=Analizador de encuestas|txtCiudad=Quito|"
         u"txtEditorial=Ediciones Andinas|txtVersion=2.1"_s,
         u"Ruiz, A. (2001). Analizador de encuestas (Versión 2.1) [Programa de computación]. Quito: Ediciones Andinas."_s},
        {u"frmDoconline"_s,
         u"txtAutor=Centro de Estudios Andinos|txtAño=2001|txtTitulo=Guía de redacción|txtCiudad=marzo 4, 2002|"
         u"txtEditorial=http://www.cea.org/guia.html"_s,
         u"Centro de Estudios Andinos (2001). Guía de redacción. Consultado en marzo 4, 2002 en "
         u"http://www.cea.org/guia.html."_s},
        {u"frmRevonline"_s,
         u"txtAutor=Soto, M.|txtAño=2000|txtTituloart=Lectura y memoria|txtTitulorev=Revista de Pedagogía Andina|"
         u"txtFecha=enero 15, 2002|txtUrl=www.rpa.org/12/soto.htm"_s,
         u"Soto, M. (2000). Lectura y memoria. Revista de Pedagogía Andina. Consultado en enero 15, 2002 en "
         u"www.rpa.org/12/soto.htm."_s},
        {u"frmTesis"_s,
         u"txtAutor=Vega, L.|txtAño=1999|txtTitulo=La migración rural|txtGrado=licenciatura|"
         u"txtUniversidad=Universidad Estatal de Valdeluz"_s,
         u"Vega, L. (1999). La migración rural (Tesis de licenciatura, Universidad Estatal de Valdeluz)."_s},
        {u"frmEntrevistas"_s,
         u"txtAutor=Paredes, J.|txtTituloArt=Conversación sobre la escuela rural|"
         u"txtTituloRev=Boletín de Maestros Rurales|txtVolumen=12|txtPaginas=45-51|txtAño=1998"_s,
         u"Paredes, J. (1998). Conversación sobre la escuela rural. Boletín de Maestros Rurales, 12, 45-51."_s},
        {u"frmPeliculas"_s,
         u"txtProductor=Gómez, R.|txtDirector=Ortega, P.|txtAño=1997|txtTitulo=El río lento|txtCiudad=Bogotá|"
         u"txtEditorial=Estudios Lumbre"_s,
         u"Gómez, R. (Productor), y Ortega, P. (Director). (1997). El río lento. Bogotá: Estudios Lumbre."_s},
    };
    // The reference points at the static table, so it stays valid for the rest of the program.
    return table;
}

// Returns the same 22 windows in the same order as kinds(), with the inputs and references of
// kindsApa7: no txtCiudad field, and parts of each reference wrapped in asterisks, which unmarked
// strips to give the plain text.
const QList<Example>& kindsApa7()
{
    // These locals are built on every call, but only the first call's values go into the static
    // table below; later calls build them and throw them away.
    const QString book = u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=La lectura en voz alta|txtEditorial=Editorial Andina"_s;
    const QString bookOut = u"Mena, B. (2001). *La lectura en voz alta*. Editorial Andina."_s;
    // One input and reference serve several kinds: book for frmTipica and frmVarios, journal for
    // frmRevpagcon, frmRevpagdis and frmEntrevistas, magazine for frmRevmen and frmRevsem. A
    // change to one of them changes the test of every kind that uses it.
    const QString journal = u"txtAutor=Torres, M.|txtTituloArt=El agua en los valles altos|"
                            u"txtTituloRev=Boletín de Geografía del Sur|txtVolumen=8|txtNumero=3|txtPaginas=10-21|"
                            u"txtAño=1997"_s;
    // Unmarked, this reads 'Boletín de Geografía del Sur, 8(3), 10-21.', with no space between
    // volume and issue, where the frmRevpagdis row of kinds() expects '8 (3)'.
    const QString journalOut =
        u"Torres, M. (1997). El agua en los valles altos. *Boletín de Geografía del Sur*, *8*(3), 10-21."_s;
    // The date is given day first, '1999, 12 de marzo', where kinds() gives 'marzo 12'; it goes
    // into txtAño whole, comma included, since valuesOf splits only on '|' and the first '='.
    const QString magazine = u"txtAutor=Vega, R.|txtTituloArt=La nueva economía|txtTituloRev=Semanario Cumbre Norte|"
                             u"txtAño=1999, 12 de marzo|txtPaginas=22-25"_s;
    const QString magazineOut = u"Vega, R. (1999, 12 de marzo). La nueva economía. *Semanario Cumbre Norte*, 22-25."_s;
    static const QList<Example> table = {
        {u"frmTipica"_s, book, bookOut},
        {u"frmVarios"_s, book, bookOut},
        {u"frmCorporativa"_s,
         u"txtAutor=Centro de Estudios Andinos|txtAño=2001|txtTitulo=Informe anual de actividades|"
         u"txtEditorial=Centro de Estudios Andinos"_s,
         u"Centro de Estudios Andinos. (2001). *Informe anual de actividades*."_s},
        {u"frmAnonimo"_s, u"txtAño=1995|txtTitulo=Diccionario básico de la lengua|txtEditorial=Editorial Faro"_s,
         u"*Diccionario básico de la lengua*. (1995). Editorial Faro."_s},
        {u"frmItem"_s,
         u"txtAutor1=Ruiz, A.|txtTitulo2=El agua en la ciudad|txtAutor2=B. Mena|txtAño=1999|"
         u"txtTitulo1=Ensayos sobre el paisaje|txtPaginas=45-67|txtEditorial=Editorial Sur"_s,
         u"Ruiz, A. (1999). El agua en la ciudad. En B. Mena (Ed.), *Ensayos sobre el paisaje* (pp. 45-67). "
         u"Editorial Sur."_s},
        {u"frmReimpreso"_s,
         u"txtAutor1=Soto, C.|txtTitulo1=La lluvia|txtAño1=1952|txtAutor2=D. Vega|txtAño2=1988|"
         u"txtTitulo2=Relatos del sur|txtPaginas=10-25|txtEditorial=Editorial Cumbre"_s,
         u"Soto, C. (1988). La lluvia. En D. Vega (Ed.), *Relatos del sur* (pp. 10-25). Editorial Cumbre. "
         u"(Trabajo original publicado en 1952)"_s},
        {u"frmVolumenes"_s,
         u"txtAutor=Vega, D.|txtAño=1990|txtTitulo=Enciclopedia de la pesca|txtEditorial=Editorial Delta|"
         u"txtVolumenes=1-4"_s,
         u"Vega, D. (Ed.). (1990). *Enciclopedia de la pesca* (Vols. 1-4). Editorial Delta."_s},
        {u"frmEditor"_s, u"txtAutor=Mena, B.|txtAño=1994|txtTitulo=Voces del altiplano|txtEditorial=Editorial Cima"_s,
         u"Mena, B. (Ed.). (1994). *Voces del altiplano*. Editorial Cima."_s},
        {u"frmEdicion"_s,
         u"txtAutor=Ruiz, A.|txtAño=1997|txtTitulo=Manual de redacción|txtEdicion=3|txtEditorial=Editorial Norte"_s,
         u"Ruiz, A. (1997). *Manual de redacción* (3.ª ed.). Editorial Norte."_s},
        {u"frmTraducido"_s,
         u"txtAutor=Lind, E.|txtTraductor=C. Soto|txtAño=1992|txtTitulo=El invierno largo|txtEditorial=Editorial Río|"
         u"txtAño2=1924"_s,
         u"Lind, E. (1992). *El invierno largo* (C. Soto, Trad.). Editorial Río. (Trabajo original publicado en 1924)"_s},
        {u"frmRevpagcon"_s, journal, journalOut},
        {u"frmRevpagdis"_s, journal, journalOut},
        {u"frmRevmen"_s, magazine, magazineOut},
        {u"frmRevsem"_s, magazine, magazineOut},
        {u"frmPerfir"_s,
         u"txtAutor=Soto, C.|txtTituloArt=Lluvias en la capital|txtTituloRev=Diario de la Llanura|"
         u"txtAño=1998, 3 de junio|txtPaginas=5-6"_s,
         u"Soto, C. (1998, 3 de junio). Lluvias en la capital. *Diario de la Llanura*, 5-6."_s},
        {u"frmPernofir"_s,
         u"txtTituloArt=Nuevas rutas de autobús|txtTituloRev=Diario de la Llanura|txtAño=1997, 20 de enero|"
         u"txtPaginas=4"_s,
         u"Nuevas rutas de autobús. (1997, 20 de enero). *Diario de la Llanura*, 4."_s},
        {u"frmComputacion"_s,
         u"txtAutor=Ruiz, A.|txtAño=2001|txtTitulo=Analizador de encuestas|txtEditorial=Ediciones Andinas|"
         u"txtVersion=2.1"_s,
         u"Ruiz, A. (2001). *Analizador de encuestas* (Versión 2.1) [Programa de computación]. Ediciones Andinas."_s},
        {u"frmDoconline"_s,
         u"txtAutor=Centro de Estudios Andinos|txtAño=2001|txtTitulo=Guía de redacción|"
         u"txtEditorial=https://ejemplo.org/guia"_s,
         u"Centro de Estudios Andinos. (2001). *Guía de redacción*. https://ejemplo.org/guia"_s},
        {u"frmRevonline"_s,
         u"txtAutor=Soto, M.|txtAño=2000|txtTituloart=Lectura y memoria|txtTitulorev=Revista de Pedagogía Andina|"
         u"txtVolumen=5|txtNumero=2|txtPaginas=11-19|txtUrl=10.1234/rpa.5.2"_s,
         u"Soto, M. (2000). Lectura y memoria. *Revista de Pedagogía Andina*, *5*(2), 11-19. "
         u"https://doi.org/10.1234/rpa.5.2"_s},
        {u"frmTesis"_s,
         u"txtAutor=Vega, L.|txtAño=1999|txtTitulo=La migración rural|txtGrado=licenciatura|"
         u"txtUniversidad=Universidad Estatal de Valdeluz"_s,
         u"Vega, L. (1999). *La migración rural* [Tesis de licenciatura no publicada]. "
         u"Universidad Estatal de Valdeluz."_s},
        {u"frmEntrevistas"_s, journal, journalOut},
        {u"frmPeliculas"_s,
         u"txtDirector=Ortega, P.|txtAño=1997|txtTitulo=El río lento|txtEditorial=Estudios Lumbre"_s,
         u"Ortega, P. (Director). (1997). *El río lento* [Película]. Estudios Lumbre."_s},
    };
    // As with kinds(), the returned reference stays valid for the rest of the program.
    return table;
}

// Strips every asterisk: '*Voces del altiplano*. Editorial Cima.' becomes 'Voces del altiplano.
// Editorial Cima.' A literal '*' inside a title would be removed as well.
QString unmarked(const QString& marked)
{
    // QString(marked) gives a string that can be changed, since remove alters the string it is
    // called on and marked is const.
    return QString(marked).remove(u'*');
}

// Turns an example's input into a map from field name to value: 'txtAutor=Mena, B.|txtAño=2001'
// gives txtAutor mapped to 'Mena, B.' and txtAño to '2001'. An empty input gives an empty map.
QHash<QString, QString> valuesOf(const QString& input)
{
    QHash<QString, QString> values;
    // SkipEmptyParts drops the empty pieces left by a doubled or trailing '|', so they add no
    // entry.
    for (const QString& pair : input.split(u'|', Qt::SkipEmptyParts)) {
        // Only the first '=' separates name from value, so a value may itself contain '='.
        const qsizetype eq = pair.indexOf(u'=');
        // With no '=' the index is -1: left(-1) returns the whole piece and mid(0) does too, so
        // that piece becomes both key and value. A name given twice keeps its last value, since
        // insert replaces the earlier one.
        values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return values;
}

// Fills the data table of a test's _data slot: three QString columns, then one row per example
// named after its window. The test function reads the columns back with QFETCH by these names and
// this type.
void addRows(const QList<Example>& examples)
{
    // The column names and the QString type must match the QFETCH lines of the tests, and the
    // values streamed into each row below must follow this column order.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Each window appears once in each table, so a row name picks out a single example, as in
    // everyKindComposes:frmTesis on the test's command line.
    for (const Example& e : examples)
        QTest::newRow(qPrintable(e.window)) << e.window << e.input << e.expected;
}

} // namespace examples
