#include "ui/Start.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The desktop entry's id: Wayland compositors and docks match the window to the entry by it
    // (its app_id), for the name and icon they show.
    QGuiApplication::setDesktopFileName(QStringLiteral(WENDARO_ID));
    return wendaro::WendaroMain(argc, argv);
}
