// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menutable.h"

using namespace Qt::StringLiterals;

namespace shell {

// The table is a function-local static, built on the first call and kept for the program's life:
// MainWindow::buildMenus connects each action to a lambda holding a reference to its row, so the
// rows must stay where they are once the menus exist.
const QList<MenuEntry>& menuTable()
{
    using enum MenuAction;
    // buildMenus reads the rows top to bottom and finds a row's parent by name among the submenus
    // already made, so a submenu's row must come before its children's, and names must not repeat,
    // since a second submenu of the same name would take the first one's place for the rows after
    // it. Rows with an empty parent go on the menu bar. Nesting is by name alone: mnuRevista's
    // parent is mnuArticulos, giving Artículos > De Revista > Revista con paginacion continua. A
    // Show row's target is the name its window is registered under. The mnuApa5 row starts checked
    // because the frame's norm starts as Apa5.
    static const QList<MenuEntry> table = {
        {{}, u"mnuArchivo"_s, u"&Archivo"_s, Submenu},
        {u"mnuArchivo"_s, u"mnuCuerpo"_s, u"&Cómo citar en el texto"_s, Show, u"frmCuerpo"_s},
        {u"mnuArchivo"_s, u"mnuSalir"_s, u"&Salir"_s, End},

        {{}, u"mnuLibros"_s, u"&Libros"_s, Submenu},
        {u"mnuLibros"_s, u"mnuTipica"_s, u"&Entrada típica: un autor"_s, Show, u"frmTipica"_s},
        {u"mnuLibros"_s, u"mnuVariosautores"_s, u"&Varios autores"_s, Show, u"frmVarios"_s},
        {u"mnuLibros"_s, u"mnuCorporativa"_s, u"&Autoría corporativa"_s, Show, u"frmCorporativa"_s},
        {u"mnuLibros"_s, u"mnuSinautor"_s, u"&Sin autor identificado"_s, Show, u"frmAnonimo"_s},
        {u"mnuLibros"_s, u"mnuItem"_s, u"&Libro en antología"_s, Show, u"frmItem"_s},
        {u"mnuLibros"_s, u"mnuReimpresa"_s, u"&Libro reimpreso"_s, Show, u"frmReimpreso"_s},
        {u"mnuLibros"_s, u"mnuVariosvolumnes"_s, u"&Obra de varios volúmenes"_s, Show, u"frmVolumenes"_s},
        {u"mnuLibros"_s, u"mnuEditor"_s, u"E&ditor como autor"_s, Show, u"frmEditor"_s},
        {u"mnuLibros"_s, u"mnuEdicionespecifica"_s, u"&Citar una edición específica"_s, Show, u"frmEdicion"_s},
        {u"mnuLibros"_s, u"mnuTraducido"_s, u"Libro &traducido"_s, Show, u"frmTraducido"_s},

        {{}, u"mnuArticulos"_s, u"&Artículos"_s, Submenu},
        {u"mnuArticulos"_s, u"mnuRevista"_s, u"De &Revista"_s, Submenu},
        {u"mnuRevista"_s, u"mnuPaginacioncont"_s, u"Revista con paginacion &continua"_s, Show, u"frmRevpagcon"_s},
        {u"mnuRevista"_s, u"mnuRevistapaginaciondisc"_s, u"Revista con paginacion &discontinua"_s, Show, u"frmRevpagdis"_s},
        {u"mnuRevista"_s, u"mnuMensual"_s, u"Revista &mensual"_s, Show, u"frmRevmen"_s},
        {u"mnuRevista"_s, u"mnuRevistasemanal"_s, u"Revista &semanal"_s, Show, u"frmRevsem"_s},
        {u"mnuArticulos"_s, u"mnuPeriodico"_s, u"De &Periódico"_s, Submenu},
        {u"mnuPeriodico"_s, u"mnuFirmado"_s, u"Artículo &firmado"_s, Show, u"frmPerfir"_s},
        // "Artìculo" with a grave accent, unlike "Artículo &firmado" above: on purpose, as
        // the menu has always read. Not to be corrected.
        {u"mnuPeriodico"_s, u"mnuSinfirma"_s, u"Artìculo &sin firma"_s, Show, u"frmPernofir"_s},

        {{}, u"mnuMedioselect"_s, u"&Medios electrónicos"_s, Submenu},
        {u"mnuMedioselect"_s, u"mnuProgramascomp"_s, u"&Programas de computación (software)"_s, Show, u"frmComputacion"_s},
        {u"mnuMedioselect"_s, u"mnuWeb"_s, u"&Documento en línea"_s, Show, u"frmDoconline"_s},
        {u"mnuMedioselect"_s, u"mnuRevistaelect"_s, u"&Artículo en revista en línea"_s, Show, u"frmRevonline"_s},

        {{}, u"mnuOtros"_s, u"&Otros"_s, Submenu},
        {u"mnuOtros"_s, u"mnuTesis"_s, u"&Tesis"_s, Show, u"frmTesis"_s},
        {u"mnuOtros"_s, u"mnuEntrevistas"_s, u"&Entrevistas"_s, Show, u"frmEntrevistas"_s},
        {u"mnuOtros"_s, u"mnuPeliculas"_s, u"&Películas o documentales"_s, Show, u"frmPeliculas"_s},

        {{}, u"mnuNorma"_s, u"&Norma"_s, Submenu},
        {u"mnuNorma"_s, u"mnuApa5"_s, u"APA &5.ª edición (2001)"_s, ChooseNorm, {}, references::Norm::Apa5},
        {u"mnuNorma"_s, u"mnuApa7"_s, u"APA &7.ª edición (2019)"_s, ChooseNorm, {}, references::Norm::Apa7},

        {{}, u"mnuWindow"_s, u"&Ventanas"_s, WindowList},
        {u"mnuWindow"_s, u"mnuCascade"_s, u"&Cascada"_s, Cascade},
        {u"mnuWindow"_s, u"mnuTile"_s, u"&Apiladas"_s, Tile},

        {{}, u"mnuAyuda"_s, u"&Ayuda"_s, Submenu},
        {u"mnuAyuda"_s, u"mnuQuees"_s, u"&Acerca de..."_s, Show, u"frmAbout"_s},
        {u"mnuAyuda"_s, u"mnuAdvertencias"_s, u"A&dvertencias"_s, Show, u"frmAdvert"_s},
        {u"mnuAyuda"_s, u"mnuCreditos"_s, u"&Créditos"_s, Show, u"frmCreditos"_s},
        {u"mnuAyuda"_s, u"mnuNovedades"_s, u"&Novedades de la 7.ª edición"_s, Show, u"frmNovedades"_s},
    };
    // Callers get the same table on each call, never a copy.
    return table;
}

} // namespace shell
