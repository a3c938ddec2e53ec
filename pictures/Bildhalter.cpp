#include "pictures/Bildhalter.h"

#include "pictures/Entwurfsbild.h"

#include <vector>

namespace wendaro {

Bildhalter::Bildhalter(int bildschirmTiefe) : bildschirmTiefe_(bildschirmTiefe) {
    bild_ = JpegBild::AusDaten(
        std::vector<unsigned char>(kEntwurfsbild, kEntwurfsbild + kEntwurfsbildGroesse),
        bildschirmTiefe_);
}

Bildhalter::~Bildhalter() = default;

void Bildhalter::LadeDatei(const std::string& name) {
    std::unique_ptr<JpegBild> neu = JpegBild::AusDatei(name, bildschirmTiefe_);
    bild_ = std::move(neu);
}

const Bitmap* Bildhalter::ZuZeichnen() {
    return bild_ ? bild_->ZuZeichnen() : nullptr;
}

} // namespace wendaro
