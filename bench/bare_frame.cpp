// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt frame of Citandro's shape (a
// QMainWindow with a QMdiArea, a menu bar and one maximized child) and nothing else:
// no translations, fonts, pictures or menu tree.
//   bench_bare_frame START_NS [--stay]
// prints "ms=... rss=... pss=... private=..." once the child is painted and the event
// loop idle, then ends; with --stay it stays open, for a driver that measures it from
// outside (bench_startup_wine).
#include "bench/frameprobe.h"
#include "bench/measure.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    bench::StartUpMarks marks;
    marks.start = bench::startArgument(argc, argv);
    QApplication app(argc, argv);
    marks.application = bench::monotonicNs();

    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.menuBar()->addMenu(u"&Archivo"_s)->addAction(u"&Salir"_s);
    frame.resize(525, 600); // about the size Citandro's frame opens at
    frame.show();

    auto* child = new QWidget;
    child->setWindowTitle(u"Portada"_s);
    area->addSubWindow(child)->showMaximized();
    marks.built = bench::monotonicNs();

    if (!bench::reportStartUp(child, marks))
        return 1;
    return argc > 2 && qstrcmp(argv[2], "--stay") == 0 ? app.exec() : 0;
}
