#include "pictures/Bildhalter.h"

#include "pictures/Bildfehler.h"

#include <QByteArray>
#include <QFile>

#include <vector>

// Resources of a static library are registered by name from the global namespace.
static void RegistriereEntwurfsbild() {
    Q_INIT_RESOURCE(entwurfsbild);
}

namespace wendaro {

Bildhalter::Bildhalter() {
    RegistriereEntwurfsbild();
    const QString name = QStringLiteral(":/wendaro/Entwurfsbild.jpg");
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw OeffnenFehler(name.toStdString());
    }
    const QByteArray daten = datei.readAll();
    bild_ = JpegBild::AusDaten(std::vector<unsigned char>(daten.begin(), daten.end()));
}

Bildhalter::~Bildhalter() = default;

void Bildhalter::LadeDatei(const std::string& name) {
    std::unique_ptr<JpegBild> neu = JpegBild::AusDatei(name);
    bild_ = std::move(neu);
}

QRect Bildhalter::Zeichne(QPainter& painter) {
    return bild_ ? bild_->Zeichne(painter) : QRect();
}

} // namespace wendaro
