#pragma once

// The decoded picture as Qt draws it: a QImage over the bitmap's own memory, without a copy.
// Header only, so that tests and tools that draw as the window does need no more than Qt Gui.

#include "pictures/Bitmap.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>

namespace wendaro {

// Valid while the bitmap lives and is not changed.
inline QImage AlsQImage(const Bitmap& bitmap) {
    if (bitmap.Leer()) {
        return {};
    }
    const bool index = bitmap.Art() == Bitmap::Format::Index8;
    QImage bild(bitmap.Daten(), bitmap.Breite(), bitmap.Hoehe(), qsizetype(bitmap.Schritt()),
                index ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (index) {
        bild.setColorTable(QList<QRgb>(bitmap.Palette().begin(), bitmap.Palette().end()));
    }
    return bild;
}

// Draws the bitmap unscaled with its top-left at 0,0 and returns the rectangle it covered.
inline QRect ZeichneBitmap(QPainter& painter, const Bitmap* bitmap) {
    if (bitmap == nullptr || bitmap->Leer()) {
        return {};
    }
    const QImage bild = AlsQImage(*bitmap);
    painter.drawImage(QPoint(0, 0), bild);
    return bild.rect();
}

} // namespace wendaro
