#pragma once

// Which of Qt's platform plugins the program runs on. In a Wayland session that also offers an
// X server (XWayland), X11 keeps what Wayland cannot give a window: its place on the screen, the
// short name beside the icon, and the window icon. A platform the user chose stands.

#include <QByteArray>

namespace wendaro {

// The plugin list to hand to Qt, or empty where Qt's own choice stands: the user named one
// (QT_QPA_PLATFORM, -platform), or there is no X server to prefer (DISPLAY).
QByteArray BevorzugtePlattform(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                               const QByteArray& display);

// Applies the choice for this process; call before the application object exists.
void WaehlePlattform(int argc, const char* const* argv);

} // namespace wendaro
