#pragma once

// The picture holder of the picture area: owns exactly one picture object.

#include "pictures/JpegBild.h"

#include <memory>
#include <string>

class QPainter;

namespace wendaro {

class Bildhalter {
public:
    // Starts with the design-time picture, its header read.
    Bildhalter();
    ~Bildhalter();

    // Loads the file into a new object and installs it only when that succeeded; on any
    // failure the installed picture stays exactly as it was and the error passes on.
    void LadeDatei(const std::string& name);

    // Draws the installed picture (see JpegBild::Zeichne); returns the rectangle it covered.
    QRect Zeichne(QPainter& painter);

    JpegBild* Bild() { return bild_.get(); }

private:
    std::unique_ptr<JpegBild> bild_;
};

} // namespace wendaro
