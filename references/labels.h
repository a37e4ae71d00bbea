// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The labels and section captions that the windows of both norms share (catalogue.cpp, catalogue_apa7.cpp),
// written once.
#pragma once

#include <QString>

namespace references::labels {

// Each text is shown exactly as written, so a change here reaches every window that names it; the
// part in brackets tells the user how to type the name.
inline const QString author = QStringLiteral("Autor (Apellido, N.):");
inline const QString year = QStringLiteral("Año:");
inline const QString title = QStringLiteral("Título:");
inline const QString publisher = QStringLiteral("Editorial:");
inline const QString volume = QStringLiteral("Volumen:");
inline const QString pages = QStringLiteral("Páginas:");
inline const QString articleTitle = QStringLiteral("Título del artículo:");
inline const QString journalTitle = QStringLiteral("Título de la revista:");
inline const QString newspaperTitle = QStringLiteral("Título del periódico:");
// The two editor labels ask for the name in opposite orders: this one initial first,
// editorAsAuthor surname first like the author label above.
inline const QString editor = QStringLiteral("Editor (N. Apellido):");
inline const QString editorAsAuthor = QStringLiteral("Editor (Apellido, N.):");
// Section captions and the labels of fewer windows, in both norms.
inline const QString originalBookSection = QStringLiteral("Datos del libro o capítulo original:");
inline const QString reprintBookSection = QStringLiteral("Datos del libro donde se vuelve a publicar:");
inline const QString includedWorkSection = QStringLiteral("Datos del libro (o parte de libro) incluido en la antología:");
inline const QString anthologySection = QStringLiteral("Datos de la antología:");
// The brackets show the form of a range the user is asked to type, as the page labels below do.
inline const QString volumes = QStringLiteral("Volúmenes (x-y):");
inline const QString versionNumber = QStringLiteral("Versión No.:");
inline const QString university = QStringLiteral("Universidad:");
inline const QString translator = QStringLiteral("Traductor (N. Apellido):");
// In a 7th-edition window a label this long is measured at the label column's width, and set level
// with its box at two lines or above it across the content at more.
inline const QString includedWorkPages = QStringLiteral("Páginas en que se encuentra el libro secundario (xx-yy):");
inline const QString pagesFound = QStringLiteral("Páginas en que se encuentra (xx-yy):");
inline const QString producer = QStringLiteral("Productora:");
inline const QString degree = QStringLiteral("Grado: (doctorado, licenciatura)");
inline const QString publisherOrProducer = QStringLiteral("Editorial o productora:");
inline const QString originalYear = QStringLiteral("Año de publicación del original:");

} // namespace references::labels
