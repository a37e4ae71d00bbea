// Citandro: composes bibliographic references after the APA norms, in Spanish.
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!shell::displayAvailable())
        return 2;

    QApplication app(argc, argv);
    shell::configure(app);

    auto* frame = new shell::MainWindow; // deletes itself when closed
    frame->show();
    frame->registry().show(QStringLiteral("frmSplash"));
    return app.exec();
}
