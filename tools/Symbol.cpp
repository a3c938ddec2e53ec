/*
 * Draws the icon once as geometry and renders it two ways. Formen builds a list of filled and
 * stroked paths on a 128-unit square, with detail and line widths chosen for the target size.
 * ZeichneSymbol paints that list in order onto a transparent image, while SymbolAlsSvg writes the
 * 128 px list as SVG paths, with gradients gathered in a separate definitions block. List order is
 * stacking order in both, so a shape added to Formen appears in both outputs at the same depth.
 */
#include "tools/Symbol.h"

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace wendaro::bilder {

namespace {

// Coordinates and widths in Formen are in these units, so one target pixel is 8 units at 16 px, 4
// at 32 and 1 at 128.
constexpr double Einheiten = 128.0;

// One filled and/or stroked shape. The icon is a list of these, painted in order, so that the
// PNGs and the SVG come from the same geometry.
struct Form {
    QPainterPath pfad;
    QBrush fuellung = Qt::NoBrush;
    QPen stift = Qt::NoPen;
};

QPainterPath Kreis(QPointF mitte, double r) {
    QPainterPath p;
    p.addEllipse(mitte, r, r);
    return p;
}

// Strich writes the round caps and joins as fixed text, so a change of style here has to be made
// there too.
QPen Stift(const QColor& farbe, double breite) {
    return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Detail by target size: 0 at 16 px, 1 at 32 and 48 px, 2 above.
int Stufe(int groesse) {
    return groesse <= 16 ? 0 : groesse <= 48 ? 1 : 2;
}

// Returns the shapes from back to front. The size must be positive, since it is divided by.
std::vector<Form> Formen(int groesse) {
    const int stufe = Stufe(groesse);
    // Lines at least about one pixel wide at the target size.
    const double pixel = Einheiten / groesse;
    std::vector<Form> formen;

    // The globe, lit from the upper left. At 16 px the equator and the compass's centre sit on
    // pixel centres, so that they stay sharp.
    const QPointF erde = stufe == 0 ? QPointF(52, 52) : QPointF(54, 54);
    // At 16 px the centre 52 is 52 / 8 = 6.5 pixels, the middle of the seventh pixel; the
    // compass's 92 gives 11.5.
    const double erdRadius = stufe == 0 ? 46 : 48;
    // The third argument is the focal point, where the highlight sits. It lies about 27 units from
    // the centre, well inside the radius.
    QRadialGradient meer(erde, erdRadius, erde + QPointF(-18, -20));
    // A softer highlight at 16 px keeps the white graticule visible.
    meer.setColorAt(0.0, stufe == 0 ? QColor(0x5c, 0xaa, 0xe0) : QColor(0x9b, 0xd7, 0xf5));
    meer.setColorAt(0.55, QColor(0x2f, 0x86, 0xc8));
    meer.setColorAt(1.0, QColor(0x15, 0x4a, 0x80));
    formen.push_back({Kreis(erde, erdRadius), QBrush(meer), Qt::NoPen});

    // The graticule: straight parallels and elliptic meridians of an upright globe.
    const QColor netzFarbe(255, 255, 255, stufe == 0 ? 190 : 110);
    const double netzBreite = std::max(1.6, pixel);
    QPainterPath netz;
    netz.moveTo(erde + QPointF(-erdRadius, 0));
    netz.lineTo(erde + QPointF(erdRadius, 0));
    // cos of each meridian's longitude; at 16 px chosen so the meridians fall on pixel centres
    std::vector<double> meridiane = {24.0 / erdRadius};
    if (stufe > 0) {
        const double breite = std::numbers::pi / 6; // parallels at 30 degrees
        // With radius 48 the parallels lie at y = 54 - 24 = 30 and 54 + 24 = 78. Their half length
        // of 48 * 0.866 = 41.6 ends them exactly on the globe's edge.
        for (double seite : {-1.0, 1.0}) {
            const double y = erde.y() + seite * erdRadius * std::sin(breite);
            const double halb = erdRadius * std::cos(breite);
            netz.moveTo(erde.x() - halb, y);
            netz.lineTo(erde.x() + halb, y);
        }
        meridiane = {0.5, 0.866};
        netz.moveTo(erde + QPointF(0, -erdRadius));
        netz.lineTo(erde + QPointF(0, erdRadius));
    }
    // Each ellipse gives two meridians, at the centre plus and minus radius * c. At 16 px that is
    // 52 - 24 = 28 and 52 + 24 = 76, or pixels 3.5 and 9.5.
    for (double c : meridiane) {
        netz.addEllipse(erde, erdRadius * c, erdRadius);
    }
    formen.push_back({netz, Qt::NoBrush, Stift(netzFarbe, netzBreite)});
    // The outline comes after the graticule so that it covers the line ends at the rim.
    formen.push_back({Kreis(erde, erdRadius), Qt::NoBrush,
                      Stift(QColor(0x0e, 0x33, 0x5a), std::max(2.0, pixel))});

    // The compass in front, lower right, with a soft shadow on the globe.
    const QPointF kompass = stufe == 0 ? QPointF(92, 92) : QPointF(88, 88);
    // At 16 px the housing just fits: 92 + 32 plus half of its 8 unit outline is 128, the edge of
    // the square.
    const double gehaeuse = stufe == 0 ? 32 : 35;
    // The offset of about 4.3 units exceeds the extra radius of 1, so the shadow shows only at the
    // lower right once the housing covers it.
    formen.push_back(
        {Kreis(kompass + QPointF(2.5, 3.5), gehaeuse + 1), QColor(0, 0, 0, 70), Qt::NoPen});
    QLinearGradient messing(kompass + QPointF(-gehaeuse, -gehaeuse),
                            kompass + QPointF(gehaeuse, gehaeuse));
    messing.setColorAt(0.0, QColor(0xf6, 0xdc, 0x8a));
    messing.setColorAt(0.5, QColor(0xd0, 0x9c, 0x32));
    messing.setColorAt(1.0, QColor(0x8a, 0x5d, 0x14));
    formen.push_back({Kreis(kompass, gehaeuse), QBrush(messing),
                      Stift(QColor(0x5c, 0x3b, 0x08), std::max(1.5, pixel))});

    const double rose = gehaeuse * (stufe == 0 ? 0.78 : 0.8);
    QRadialGradient blatt(kompass, rose, kompass + QPointF(-rose * 0.3, -rose * 0.35));
    blatt.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    blatt.setColorAt(1.0, QColor(0xdc, 0xe0, 0xe6));
    formen.push_back({Kreis(kompass, rose), QBrush(blatt),
                      Stift(QColor(0x6b, 0x4a, 0x12), std::max(1.0, pixel * 0.6))});

    if (stufe > 0) {
        // Marks at the eight points, the cardinal ones longer.
        QPainterPath striche;
        // The angle runs clockwise from north, and the cosine is negated because y points down: i
        // = 2 gives (1, 0), east. Even i are the cardinal points; with a dial radius of 28 their
        // marks start at 20.7 instead of 23.5, and all end at 26.3.
        for (int i = 0; i < 8; ++i) {
            const double w = i * std::numbers::pi / 4;
            const QPointF aus(std::sin(w), -std::cos(w));
            const double innen = rose * (i % 2 == 0 ? 0.74 : 0.84);
            striche.moveTo(kompass + aus * innen);
            striche.lineTo(kompass + aus * (rose * 0.94));
        }
        formen.push_back(
            {striche, Qt::NoBrush,
             Stift(QColor(0x3a, 0x3f, 0x47), std::max(stufe == 2 ? 2.0 : 2.6, pixel))});
    }

    // The needle: a slim diamond, red half to the north, turned a little for life; upright at
    // 16 px, where a slanted needle would blur into the dial.
    const double nadel = stufe == 0 ? 24 : rose * 0.82;
    const double halbBreite = stufe == 0 ? 9 : nadel * 0.26;
    const double drehung = stufe == 0 ? 0.0 : -20.0 * std::numbers::pi / 180.0;
    // Turns a point given across and along the needle about the compass centre; negative `laengs`
    // is towards north. At 128 px the north tip, 23 units out and turned by -20 degrees, lands
    // near (80.1, 66.4), left of the centre.
    auto punkt = [&](double quer, double laengs) {
        const double c = std::cos(drehung), s = std::sin(drehung);
        return kompass + QPointF(quer * c - laengs * s, quer * s + laengs * c);
    };
    QPainterPath nord;
    nord.moveTo(punkt(0, -nadel));
    nord.lineTo(punkt(halbBreite, 0));
    nord.lineTo(punkt(-halbBreite, 0));
    nord.closeSubpath();
    // Both halves use the same two base points, so they meet without a gap.
    QPainterPath sued;
    sued.moveTo(punkt(0, nadel));
    sued.lineTo(punkt(-halbBreite, 0));
    sued.lineTo(punkt(halbBreite, 0));
    sued.closeSubpath();
    const QPen kante = Stift(QColor(0x2b, 0x2b, 0x2b), std::max(1.0, pixel * 0.5));
    formen.push_back({nord, QColor(0xd6, 0x28, 0x28), kante});
    formen.push_back({sued, QColor(0x5a, 0x61, 0x6b), kante});
    // The hub goes last to cover the joint of the two halves. Its radius is 4.8 units at 32 px,
    // 3.2 at 48 and 3 at 128.
    if (stufe > 0) {
        formen.push_back(
            {Kreis(kompass, std::max(3.0, pixel * 1.2)), QColor(0xf2, 0xf2, 0xf2), kante});
    }
    return formen;
}

// --- SVG -------------------------------------------------------------------------------------

std::string Zahl(double x) {
    // The precision counts significant digits, not decimals: 41.5692 becomes 41.569. Rounding
    // residues may come out as exponents, which SVG accepts. The stream takes the global C++
    // locale, which must keep the point as decimal separator.
    std::ostringstream s;
    s.precision(5);
    s << x;
    return s.str();
}

// Alpha is dropped here. Fuellung and Strich add it as a separate opacity, but Stops does not, so
// gradient colours have to be opaque.
std::string Farbe(const QColor& c) {
    return c.name(QColor::HexRgb).toStdString();
}

// Qt stores a cubic curve as one CurveToElement with the first control point, then two data
// elements with the second control point and the end. Written in sequence they form one SVG C
// command with six numbers. Closed shapes need no Z, because their last element already returns to
// the start.
std::string PfadDaten(const QPainterPath& pfad) {
    std::ostringstream d;
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d << 'M' << Zahl(e.x) << ' ' << Zahl(e.y);
            break;
        case QPainterPath::LineToElement:
            d << 'L' << Zahl(e.x) << ' ' << Zahl(e.y);
            break;
        case QPainterPath::CurveToElement:
            d << 'C' << Zahl(e.x) << ' ' << Zahl(e.y);
            break;
        case QPainterPath::CurveToDataElement:
            d << ' ' << Zahl(e.x) << ' ' << Zahl(e.y);
            break;
        }
    }
    return d.str();
}

std::string Stops(const QGradient& g) {
    std::ostringstream s;
    for (const auto& [wo, farbe] : g.stops()) {
        s << "<stop offset=\"" << Zahl(wo) << "\" stop-color=\"" << Farbe(farbe) << "\"/>";
    }
    return s.str();
}

// The fill as an attribute, adding a gradient definition to `defs` when it needs one.
std::string Fuellung(const QBrush& b, int nummer, std::ostringstream& defs) {
    if (b.style() == Qt::NoBrush) {
        return "fill=\"none\"";
    }
    // The number must be unique within the document, or two shapes would share a gradient.
    const std::string id = "v" + std::to_string(nummer);
    // gradient() is null for a plain colour, which falls through to the end. userSpaceOnUse lets
    // the coordinates from Formen stand unchanged instead of being read as fractions of the
    // shape's bounding box.
    if (const auto* l = b.gradient(); l && l->type() == QGradient::LinearGradient) {
        const auto* g = static_cast<const QLinearGradient*>(l);
        defs << "<linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\""
             << Zahl(g->start().x()) << "\" y1=\"" << Zahl(g->start().y()) << "\" x2=\""
             << Zahl(g->finalStop().x()) << "\" y2=\"" << Zahl(g->finalStop().y()) << "\">"
             << Stops(*g) << "</linearGradient>\n";
        return "fill=\"url(#" + id + ")\"";
    }
    if (const auto* r = b.gradient(); r && r->type() == QGradient::RadialGradient) {
        const auto* g = static_cast<const QRadialGradient*>(r);
        defs << "<radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\""
             << Zahl(g->center().x()) << "\" cy=\"" << Zahl(g->center().y()) << "\" r=\""
             << Zahl(g->radius()) << "\" fx=\"" << Zahl(g->focalPoint().x()) << "\" fy=\""
             << Zahl(g->focalPoint().y()) << "\">" << Stops(*g) << "</radialGradient>\n";
        return "fill=\"url(#" + id + ")\"";
    }
    std::string a = "fill=\"" + Farbe(b.color()) + "\"";
    // The compass's shadow, alpha 70, gets 70 / 255 = 0.27451.
    if (b.color().alpha() < 255) {
        a += " fill-opacity=\"" + Zahl(b.color().alphaF()) + "\"";
    }
    return a;
}

// The text starts with a space because it is appended directly to the fill attribute. Without a
// pen it is empty, and SVG then draws no stroke.
std::string Strich(const QPen& p) {
    if (p.style() == Qt::NoPen) {
        return "";
    }
    std::string a = " stroke=\"" + Farbe(p.color()) + "\" stroke-width=\"" + Zahl(p.widthF()) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (p.color().alpha() < 255) {
        a += " stroke-opacity=\"" + Zahl(p.color().alphaF()) + "\"";
    }
    return a;
}

} // namespace

QImage ZeichneSymbol(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale applies to pen widths as well, which is why Formen gives them in units.
    p.scale(groesse / Einheiten, groesse / Einheiten);
    for (const Form& f : Formen(groesse)) {
        p.setBrush(f.fuellung);
        p.setPen(f.stift);
        p.drawPath(f.pfad);
    }
    p.end();
    // Painting uses premultiplied alpha, which blends faster; callers get plain ARGB32.
    return bild.convertToFormat(QImage::Format_ARGB32);
}

std::string SymbolAlsSvg() {
    const int volleGroesse = static_cast<int>(Einheiten);
    std::ostringstream defs;
    std::ostringstream koerper;
    int nummer = 0;
    // The counter advances for every shape, with or without a gradient, so ids have gaps: the
    // globe, housing and dial become v1, v5 and v6. The evenodd rule written below matches
    // QPainterPath's default fill rule.
    for (const Form& f : Formen(volleGroesse)) {
        koerper << "<path d=\"" << PfadDaten(f.pfad) << "\" "
                << Fuellung(f.fuellung, ++nummer, defs) << Strich(f.stift)
                << " fill-rule=\"evenodd\"/>\n";
    }
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << volleGroesse << "\" height=\""
        << volleGroesse << "\" viewBox=\"0 0 " << volleGroesse << ' ' << volleGroesse << "\">\n"
        << "<title>Wendaro</title>\n<defs>\n"
        << defs.str() << "</defs>\n"
        << koerper.str() << "</svg>\n";
    return svg.str();
}

} // namespace wendaro::bilder
