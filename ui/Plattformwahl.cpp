#include "ui/Plattformwahl.h"

#include <QtGlobal>

#include <cstring>

namespace wendaro {

namespace {

// Qt reads "-platform NAME" and "--platform NAME" from the command line.
bool plattformImAufruf(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray BevorzugtePlattform(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                               const QByteArray& display) {
    if (!qpaPlattform.isEmpty() || plattformImAufruf(argc, argv) || display.isEmpty()) {
        return {};
    }
    // Wayland stays the fallback for an X server that does not answer.
    return QByteArrayLiteral("xcb;wayland");
}

void WaehlePlattform(int argc, const char* const* argv) {
    const QByteArray plattform =
        BevorzugtePlattform(argc, argv, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!plattform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", plattform);
    }
}

} // namespace wendaro
