#include "bench/ErsterFrame.h"
#include "bench/Uhr.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace wendaro::bench {

namespace {

std::int64_t mainStart = 0;

// The peak resident set of this program image. Not getrusage's: its maximum survives exec and
// would report the parent that started us when that was larger.
long spitzeKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return 0;
    }
    char zeile[256];
    long kib = 0;
    while (std::fgets(zeile, sizeof zeile, status)) {
        if (std::sscanf(zeile, "VmHWM: %ld", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

class Beobachter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override {
        if (!gesehen_ && ereignis->type() == QEvent::Paint && empfaenger->isWidgetType() &&
            static_cast<QWidget*>(empfaenger)->isWindow()) {
            gesehen_ = true;
            // The children paint and the backing store flushes in this same event; a queued
            // call runs after all of that.
            QMetaObject::invokeMethod(this, &Beobachter::melde, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void melde() {
        const std::int64_t frame = MonotonNs();
        std::printf("frame_ns=%lld main_ns=%lld rss_kib=%ld\n", static_cast<long long>(frame),
                    static_cast<long long>(frame - mainStart), spitzeKib());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool gesehen_ = false;
};

void installiere() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Beobachter(app));
}

} // namespace

void BeobachteErstenFrame() {
    mainStart = MonotonNs();
    qAddPreRoutine(installiere);
}

} // namespace wendaro::bench
