// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The labels that the windows of both norms share (catalogue.cpp, catalogue_apa7.cpp),
// written once.
#pragma once

#include <QString>

namespace references::labels {

inline const QString author = QStringLiteral("Autor (Apellido, N.):");
inline const QString year = QStringLiteral("Año:");
inline const QString title = QStringLiteral("Título:");
inline const QString publisher = QStringLiteral("Editorial:");
inline const QString volume = QStringLiteral("Volumen:");
inline const QString pages = QStringLiteral("Páginas:");
inline const QString articleTitle = QStringLiteral("Título del artículo:");
inline const QString journalTitle = QStringLiteral("Título de la revista:");
inline const QString newspaperTitle = QStringLiteral("Título del periódico:");
inline const QString editor = QStringLiteral("Editor (N. Apellido):");
inline const QString editorAsAuthor = QStringLiteral("Editor (Apellido, N.):");

} // namespace references::labels
