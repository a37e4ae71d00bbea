// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the browser benchmark (scripts/web.sh --bench): a bare Qt frame of
// Citandro's shape (a QMainWindow with a QMdiArea, a menu bar and one maximized child),
// built for WebAssembly as Citandro is and shown on the same page, filling it as
// Citandro's frame does; no translations, pictures or menu tree.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.menuBar()->addMenu(u"&Archivo"_s)->addAction(u"&Salir"_s);
    frame.showFullScreen();

    auto* child = new QWidget;
    child->setWindowTitle(u"Portada"_s);
    area->addSubWindow(child)->showMaximized();
    return app.exec();
}
