// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/markedtext.h"

#include <QLabel>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace toolkit {

QString unmarked(const QString& marked)
{
    return QString(marked).remove(u'*');
}

void setMarkedText(QLabel* label, const QString& marked)
{
    QString html;
    bool italic = false;
    // Splitting on every asterisk makes the parts alternate plain and italic, starting plain: "a
    // *b* c" gives "a <i>b</i> c". An unpaired asterisk italicises the rest.
    for (const QString& part : marked.split(u'*')) {
        const QString escaped = part.toHtmlEscaped();
        html += italic ? u"<i>"_s + escaped + u"</i>"_s : escaped;
        italic = !italic;
    }
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setAccessibleName(unmarked(marked)); // not the markup
}

} // namespace toolkit
