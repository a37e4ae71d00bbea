// Citandro: composes bibliographic references after the APA norms, in Spanish.
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!shell::displayAvailable())
        return 2;

    QApplication app(argc, argv);
    shell::startUp(app);
    return app.exec();
}
