// Counts the X keyboard bell: prints one line for each bell the server rings, until killed.
//   glocke        (DISPLAY names the server)
// A test reads the line count before and after a key to know whether the key beeped.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    int ereignisBasis = 0;
    int fehlerBasis = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int grund = 0;
    Display* anzeige =
        XkbOpenDisplay(nullptr, &ereignisBasis, &fehlerBasis, &major, &minor, &grund);
    if (!anzeige) {
        std::fprintf(stderr, "glocke: no XKB display (reason %d)\n", grund);
        return 1;
    }
    if (!XkbSelectEvents(anzeige, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        std::fprintf(stderr, "glocke: cannot select bell events\n");
        return 1;
    }
    // Ready: whoever waits for this line knows that no bell from now on is missed.
    std::printf("bereit\n");
    std::fflush(stdout);
    for (;;) {
        XEvent ereignis;
        XNextEvent(anzeige, &ereignis);
        if (ereignis.type != ereignisBasis) {
            continue;
        }
        const auto* xkb = reinterpret_cast<const XkbAnyEvent*>(&ereignis);
        if (xkb->xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
