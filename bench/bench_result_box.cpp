// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Resultado ->" with a reference of 1 and 9 MB, end to end as a click runs it:
// composing, putting the text into the result box, its layout and paint, until the
// event loop is idle again. That is how long the window stays frozen. Measured for text
// with blanks (words), with no-break spaces only, and without any blank (one run of
// letters), in the first kind's window; and a reference of 100,000 characters of which
// a third are paragraph separators (U+2029), each a line break the box keeps as written.
//   bench_result_box [REPEATS]     3 if not given
#include "bench/measure.h"
#include "bench/program.h"
#include "bench/screen.h"
#include "references/catalogue.h"
#include "references/compose.h"
#include "references/resultbox.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype megabyte = qsizetype(1) << 20;

enum class Shape { Words, NoBreakSpaces, NoBlank, Separators };

const char* nameOf(Shape shape)
{
    switch (shape) {
    case Shape::Words: return "words";
    case Shape::NoBreakSpaces: return "words, no-break sp.";
    case Shape::NoBlank: return "no blank";
    case Shape::Separators: return "1 in 3 U+2029";
    }
    return "";
}

// `size` characters: words and blanks; words joined by no-break spaces (U+00A0, which
// looks blank but lets no line end there); letters only; or two letters and a paragraph
// separator, again and again.
QString textOf(qsizetype size, Shape shape)
{
    if (shape == Shape::NoBlank)
        return QString(size, u'x');
    const QString word = shape == Shape::Words           ? u"palabra "_s
                         : shape == Shape::NoBreakSpaces ? u"palabra\u00A0"_s
                                                         : u"ab\u2029"_s;
    QString text = word.repeated(size / word.size() + 1);
    text.truncate(size);
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication app(argc, argv);
    shell::MainWindow* frame = bench::startProgram(app);

    const references::Kind& kind = references::catalogue().first();
    QWidget* window = frame->registry().show(kind.window);
    bench::waitPaintedAndIdle(window);
    auto* resultButton = window->findChild<QPushButton*>(u"cmdResultado"_s);
    auto* clear = window->findChild<QPushButton*>(u"cmdBorrar"_s);
    auto* result = window->findChild<references::ResultBox*>(u"txtResultado"_s);
    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();

    std::printf("Resultado -> end to end in %s (%lld fields): click -> result painted, event loop idle\n",
                qUtf8Printable(kind.window), static_cast<long long>(fields.size()));
    std::printf("  %s; median of %d; MB = 2^20 characters; ms\n", qgetenv("DISPLAY").constData(), repeats);
    std::printf("  %-30s %10s %14s %12s %8s %14s\n", "reference", "click", "paint, idle", "frozen", "exact",
                "(fill fields)");
    struct Case {
        qsizetype characters;
        Shape shape;
    };
    const Case cases[] = {
        {megabyte, Shape::Words},         {megabyte, Shape::NoBreakSpaces},     {megabyte, Shape::NoBlank},
        {9 * megabyte, Shape::Words},     {9 * megabyte, Shape::NoBreakSpaces}, {9 * megabyte, Shape::NoBlank},
        {100000, Shape::Separators},
    };
    for (const auto [characters, shape] : cases) {
        QHash<QString, QString> values;
        const qint64 fillStart = bench::monotonicNs();
        for (QLineEdit* box : fields) {
            box->setText(textOf(characters / fields.size(), shape));
            values.insert(box->objectName(), box->text());
        }
        bench::waitIdle();
        const double fill = bench::milliseconds(fillStart, bench::monotonicNs());
        const QString expected = references::compose(kind.composition, values);

        QList<double> click, paint, frozen;
        bool exact = true;
        for (int r = 0; r < repeats; ++r) {
            result->clear();
            bench::waitIdle();
            const qint64 start = bench::monotonicNs();
            resultButton->click();
            const qint64 clicked = bench::monotonicNs();
            bench::waitPaintedAndIdle(result->viewport()); // where the text is painted
            const qint64 idle = bench::monotonicNs();
            click.append(bench::milliseconds(start, clicked));
            paint.append(bench::milliseconds(clicked, idle));
            frozen.append(bench::milliseconds(start, idle));
            exact = exact && result->text() == expected;
        }
        const QString what = u"%1 MB, %2"_s.arg(double(expected.size()) / double(megabyte), 0, 'f',
                                                expected.size() < megabyte ? 2 : 1)
                                 .arg(QString::fromLatin1(nameOf(shape)));
        std::printf("  %-30s %10.1f %14.1f %12.1f %8s %14.1f\n", qUtf8Printable(what), bench::median(click),
                    bench::median(paint), bench::median(frozen), exact ? "yes" : "NO", fill);
        clear->click();
        bench::waitIdle();
    }
    return 0;
}
