#pragma once

// The picture holder of the picture area: owns exactly one picture object.

#include "pictures/JpegBild.h"

#include <memory>
#include <string>

namespace wendaro {

class Bildhalter {
public:
    // Starts with the design-time picture, its header read. `bildschirmTiefe` is the display's
    // colour depth in bits per pixel, which the front end reads once; every picture is decoded
    // for it.
    explicit Bildhalter(int bildschirmTiefe);
    ~Bildhalter();

    // Loads the file into a new object and installs it only when that succeeded; on any
    // failure the installed picture stays exactly as it was and the error passes on.
    void LadeDatei(const std::string& name);

    // What the area shows of the installed picture (see JpegBild::ZuZeichnen): decodes at the
    // first call, throws its error once, nullptr when there is nothing to draw.
    const Bitmap* ZuZeichnen();

    JpegBild* Bild() { return bild_.get(); }
    int BildschirmTiefe() const { return bildschirmTiefe_; }

private:
    int bildschirmTiefe_;
    std::unique_ptr<JpegBild> bild_;
};

} // namespace wendaro
