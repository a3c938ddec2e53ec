#include "tools/Wendebild.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace wendaro::bilder {

namespace {

constexpr double Linienbreite = 2.0;
constexpr double SpitzeLaenge = 13.0; // arrowhead, tip to barbs
constexpr double SpitzeBreite = 10.0;
constexpr double StartHoehe = 10.0; // start triangle
constexpr double StartBreite = 9.0;
constexpr double Rand = 10.0;
constexpr double GroessterRadius = 36.0; // turn radius in pixels, kept by the short turns

double Bogenmass(double grad) {
    return grad * std::numbers::pi / 180.0;
}

// A unit vector along a heading in degrees, clockwise from up, in picture coordinates (y down).
QPointF Richtung(double kurs) {
    return {std::sin(Bogenmass(kurs)), -std::cos(Bogenmass(kurs))};
}

// Steers a path like an aircraft: straight legs and arcs of constant radius, so the heading at
// every joint is exact and the line is smooth.
class Flugweg {
public:
    explicit Flugweg(QPointF start) : ort_(start) { pfad_.moveTo(start); }

    void Geradeaus(double laenge) {
        ort_ += Richtung(kurs_) * laenge;
        pfad_.lineTo(ort_);
    }

    // Turns through `grad` degrees, positive to the right (clockwise).
    void Kurve(double radius, double grad) {
        // The centre lies on the side the turn goes to. Qt's arc angles count anticlockwise from
        // three o'clock; a point's angle about the centre is 180 - heading for a right turn and
        // -heading for a left turn.
        const double seite = grad > 0 ? 1.0 : -1.0;
        const QPointF rechtsHin(std::cos(Bogenmass(kurs_)), std::sin(Bogenmass(kurs_)));
        const QPointF mitte = ort_ + rechtsHin * (seite * radius);
        const double anfang = grad > 0 ? 180.0 - kurs_ : -kurs_;
        pfad_.arcTo(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius), anfang,
                    -grad);
        kurs_ += grad;
        const QPointF rechtsNeu(std::cos(Bogenmass(kurs_)), std::sin(Bogenmass(kurs_)));
        ort_ = mitte - rechtsNeu * (seite * radius);
    }

    const QPainterPath& Pfad() const { return pfad_; }
    QPointF Ort() const { return ort_; }
    double Kurs() const { return kurs_; }

private:
    QPainterPath pfad_;
    QPointF ort_;
    double kurs_ = 0.0;
};

// The filled start triangle, pointing along the first heading (up), centred on the start.
QPolygonF Startdreieck(QPointF start) {
    const double h = StartHoehe;
    const double b = StartBreite / 2.0;
    return QPolygonF({start + QPointF(0, -h * 2.0 / 3.0), start + QPointF(b, h / 3.0),
                      start + QPointF(-b, h / 3.0)});
}

// How far the tip lies beyond the end of the line; the line ends inside the head.
constexpr double SpitzeUeberstand = SpitzeLaenge * 0.8;

// A swept-back arrowhead whose tip lies SpitzeUeberstand beyond `ende` along `kurs`.
QPolygonF Pfeilspitze(QPointF ende, double kurs) {
    const QPointF vor = Richtung(kurs);
    const QPointF quer(-vor.y(), vor.x());
    const QPointF spitze = ende + vor * SpitzeUeberstand;
    const QPointF basis = spitze - vor * SpitzeLaenge;
    return QPolygonF({spitze, basis + quer * (SpitzeBreite / 2.0),
                      basis + vor * (SpitzeLaenge * 0.25), basis - quer * (SpitzeBreite / 2.0)});
}

struct Zeichnung {
    QPainterPath linie;
    QPolygonF start;
    QPolygonF spitze;

    QRectF Umriss() const {
        return linie.boundingRect().united(start.boundingRect()).united(spitze.boundingRect());
    }
};

// The legs of a turn in units of the turn radius, flown from 0,0 heading up.
Flugweg FliegeWende(int grad, double richtung, double r) {
    Flugweg weg(QPointF(0, 0));
    if (grad == 450) {
        // A full loop and a quarter. Each quarter widens the radius, so the second lap runs
        // outside the first and the loop stays visible; the climb-in is long enough to start
        // outside the loop, which crosses it once.
        weg.Geradeaus(2.4 * r);
        for (int viertel = 0; viertel < 5; ++viertel) {
            weg.Kurve(r * (1.0 + 0.25 * viertel), richtung * 90.0);
        }
        weg.Geradeaus(1.0 * r);
    } else if (grad == 270) {
        // The way out crosses the way in below the arc, clear of the start triangle.
        weg.Geradeaus(2.0 * r);
        weg.Kurve(r, richtung * 270.0);
        weg.Geradeaus(1.9 * r);
    } else if (grad == 180) {
        weg.Geradeaus(1.4 * r);
        weg.Kurve(r, richtung * 180.0);
        weg.Geradeaus(0.8 * r);
    } else {
        weg.Geradeaus(1.2 * r);
        weg.Kurve(r, richtung * grad);
        weg.Geradeaus(1.0 * r);
    }
    return weg;
}

Zeichnung Wende(int grad, bool rechts, double r) {
    const Flugweg weg = FliegeWende(grad, rechts ? 1.0 : -1.0, r);
    return {weg.Pfad(), Startdreieck(QPointF(0, 0)), Pfeilspitze(weg.Ort(), weg.Kurs())};
}

QImage Male(const Zeichnung& z, QPointF verschiebung) {
    QImage bild(BildGroesse, BildGroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(verschiebung);
    p.setPen(QPen(Qt::black, Linienbreite, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(z.linie);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(z.start);
    p.drawPolygon(z.spitze);
    p.end();
    return bild;
}

} // namespace

QImage ZeichneWendebild(int grad, bool rechts) {
    // The largest radius up to GroessterRadius at which the whole drawing keeps its margins; the
    // markers keep their size, so the radius is found by shrinking rather than by scaling.
    const double platz = BildGroesse - 2.0 * Rand;
    double r = GroessterRadius;
    Zeichnung z = Wende(grad, rechts, r);
    while (z.Umriss().width() > platz || z.Umriss().height() > platz) {
        r *= 0.98;
        z = Wende(grad, rechts, r);
    }
    // Centred, so a left turn is the mirror image of its right turn about the middle column.
    const QPointF mitte = z.Umriss().center();
    return Male(z, QPointF(BildGroesse / 2.0, BildGroesse / 2.0) - mitte);
}

QImage ZeichneEntwurfsbild() {
    // A climb-in, 45 degrees to the left on a 30 px radius and a straight leg. The two straight
    // legs are chosen so that the tip lands at `ziel`: the arc's own displacement is fixed, and
    // the rest is a x up + b x final direction = remaining offset, solved by Cramer's rule.
    const QPointF start(112, 117);
    const QPointF ziel(86, 57);
    const double radius = 30.0;
    const double grad = -45.0;

    Flugweg bogen(QPointF(0, 0));
    bogen.Kurve(radius, grad);
    const QPointF rest = ziel - start - bogen.Ort();
    const QPointF auf = Richtung(0.0);
    const QPointF raus = Richtung(grad);
    const double det = auf.x() * raus.y() - auf.y() * raus.x();
    const double a = (rest.x() * raus.y() - rest.y() * raus.x()) / det;
    const double b = (auf.x() * rest.y() - auf.y() * rest.x()) / det;

    Flugweg weg(start);
    weg.Geradeaus(a);
    weg.Kurve(radius, grad);
    weg.Geradeaus(b - SpitzeUeberstand);
    return Male({weg.Pfad(), Startdreieck(start), Pfeilspitze(weg.Ort(), weg.Kurs())},
                QPointF(0, 0));
}

} // namespace wendaro::bilder
