// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/apa7.h"

#include "references/compose.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace references {

namespace apa7 {

namespace {

// A publisher or an author as the comparison of rule 4 sees it: blanks and a final full
// stop set aside.
QString comparable(const QString& name)
{
    QString text = name.simplified();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.simplified();
}

// " y " or " & " at `at` joins two editors, not the two halves of a compound surname:
// it follows a full stop ("Vega, D. y Soto, C.") or a comma ("Vega, D., & Soto, C."),
// or an initial follows it ("B. Mena y C. Soto").
bool joinsTwoEditors(QStringView text, qsizetype at)
{
    if (at > 0 && (text[at - 1] == u'.' || text[at - 1] == u','))
        return true;
    const qsizetype next = at + 3;
    return next + 1 < text.size() && text[next].isUpper() && text[next + 1] == u'.';
}

} // namespace

QString blanksTrimmed(const QString& text)
{
    return text.trimmed();
}

bool closesSentence(QStringView text)
{
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
}

QString author(const QString& text)
{
    if (text.isEmpty() || closesSentence(text))
        return text;
    return text + u'.';
}

QString publisher(const QString& text, const QString& author)
{
    if (text.isEmpty() || comparable(text) == comparable(author))
        return {};
    return u' ' + text + (closesSentence(text) ? u""_s : u"."_s);
}

QString editors(const QString& text)
{
    if (text.isEmpty())
        return {};
    for (const QStringView joint : {u" y "_s, u" & "_s})
        for (qsizetype at = text.indexOf(joint); at >= 0; at = text.indexOf(joint, at + 1))
            if (joinsTwoEditors(text, at))
                return u"(Eds.)"_s;
    return u"(Ed.)"_s;
}

QString doi(const QString& text)
{
    // A DOI is "10." with the registrant's number, a "/" and the item's suffix.
    static const QRegularExpression typed(u"^(?:doi:\\s*)?(10\\.[0-9]+(?:\\.[0-9]+)*/\\S.*)$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = typed.match(text);
    return match.hasMatch() ? u"https://doi.org/"_s + match.captured(1) : text;
}

QString edition(const QString& text)
{
    static const QRegularExpression number(u"^[0-9]+$"_s);
    if (text.isEmpty())
        return {};
    return number.match(text).hasMatch() ? text + u".ª ed."_s : text + u" ed."_s;
}

QString pages(const QString& text)
{
    if (text.isEmpty())
        return {};
    const bool several = text.contains(u'-') || text.contains(u'\u2013') || text.contains(u',');
    return (several ? u"pp. "_s : u"p. "_s) + text;
}

QString written(const Segment& segment, const QHash<QString, QString>& values)
{
    const QString text = values.value(segment.text);
    switch (segment.rule) {
    case Rule::AsTyped: return text;
    case Rule::Author: return author(text);
    case Rule::Editors: return editors(text);
    case Rule::Doi: return doi(text);
    case Rule::Edition: return edition(text);
    case Rule::Pages: return pages(text);
    case Rule::Publisher: return publisher(text, values.value(segment.other));
    }
    return text;
}

namespace {

// The index of the OptionalEnd that closes the OptionalBegin at `begin`.
qsizetype endOfPart(const Template& t, qsizetype begin)
{
    int depth = 0;
    for (qsizetype i = begin; i < t.size(); ++i) {
        if (t[i].type == Segment::Type::OptionalBegin)
            ++depth;
        else if (t[i].type == Segment::Type::OptionalEnd && --depth == 0)
            return i;
    }
    return t.size();
}

// Every field directly inside the optional part is not empty; nested parts decide for
// themselves.
bool partShown(const Template& t, qsizetype begin, qsizetype end, const QHash<QString, QString>& values)
{
    for (qsizetype i = begin + 1; i < end; ++i) {
        if (t[i].type == Segment::Type::OptionalBegin)
            i = endOfPart(t, i);
        else if (t[i].type == Segment::Type::Field && values.value(t[i].text).isEmpty())
            return false;
    }
    return true;
}

class Writer {
public:
    explicit Writer(const QHash<QString, QString>& values) : m_values(values) {}

    void write(const Template& t, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            const Segment& s = t[i];
            switch (s.type) {
            case Segment::Type::Literal:
                // Rule 3: no full stop after a field's text that closes a sentence already.
                append(m_closed && s.text.startsWith(u'.') ? s.text.mid(1) : s.text);
                m_closed = false;
                break;
            case Segment::Type::Field: {
                const QString text = written(s, m_values);
                if (text.isEmpty())
                    break; // what came before still stands right before what follows
                if (s.italic)
                    m_out.italics.append({m_out.text.size(), text.size()});
                append(text);
                m_closed = s.rule == Rule::AsTyped && closesSentence(text);
                break;
            }
            case Segment::Type::OptionalBegin: {
                const qsizetype end = endOfPart(t, i);
                if (partShown(t, i, end, m_values))
                    write(t, i + 1, end);
                i = end;
                break;
            }
            case Segment::Type::OptionalEnd:
                break;
            }
        }
    }

    Reference take() { return std::move(m_out); }

private:
    void append(const QString& text) { m_out.text += text; }

    const QHash<QString, QString>& m_values;
    Reference m_out;
    bool m_closed = false;
};

} // namespace

Reference compose(const Template& composition, const QHash<QString, QString>& values)
{
    QHash<QString, QString> trimmed;
    trimmed.reserve(values.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        trimmed.insert(it.key(), blanksTrimmed(it.value()));

    Writer writer(trimmed);
    writer.write(composition, 0, composition.size());
    return writer.take();
}

} // namespace apa7

Reference composeReference(const Kind& kind, const QHash<QString, QString>& values)
{
    if (kind.norm == Norm::Apa5)
        return {compose(kind.composition, values), {}};
    for (const Variant& variant : kind.variants) {
        const bool allEmpty = std::all_of(variant.whenEmpty.cbegin(), variant.whenEmpty.cend(),
                                          [&](const QString& name) { return apa7::blanksTrimmed(values.value(name)).isEmpty(); });
        if (allEmpty)
            return apa7::compose(variant.composition, values);
    }
    return apa7::compose(kind.composition, values);
}

} // namespace references
