#include "ui/Schriften.h"

#include <QFontMetrics>

namespace wendaro {

namespace {

QFont schrift(int pixel) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel > 0 ? pixel : 1);
    return f;
}

} // namespace

QFont Fensterschrift(int pixel) {
    return schrift(pixel);
}

QFont GrosseSchrift(int pixel, bool fett) {
    QFont f = schrift(pixel);
    f.setBold(fett);
    return f;
}

int NullHoehe(const QFont& f) {
    return QFontMetrics(f).tightBoundingRect(QStringLiteral("0")).height();
}

} // namespace wendaro
