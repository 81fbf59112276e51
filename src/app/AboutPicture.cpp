/*
 * Paints the about picture onto a pixmap in layers: a gradient sky with stars, tilted orbit rings
 * with shaded planets, a glowing sun, then the title text. Later layers paint over earlier ones,
 * so the sun's glow covers the inner orbit lines near it. Stars come from a fixed-seed generator,
 * so every call draws the same sky.
 */
#include "app/AboutPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>

namespace {

// A fixed sequence, so the sky looks the same every time.
class CStarSequence
{
public:
    // Each call advances the state with a 64-bit multiply-add that wraps modulo 2^64. The top 53
    // bits divided by 2^53 give a double in [0, 1).
    double Next()
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(State >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    // PaintSky makes a new sequence on each call, so the stars restart from this seed every time.
    std::uint64_t State = 0x5eed;
};

void PaintSky(QPainter& painter, const QRectF& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(2, 4, 20));
    sky.setColorAt(1.0, QColor(16, 10, 40));
    painter.fillRect(area, sky);

    CStarSequence random;
    // Each star takes three draws in a fixed order: x, y and brightness. Brightness runs from 120
    // to 254, and blue stays at 255, so the stars range from blue to near white.
    for (int i = 0; i < 220; ++i) {
        const QPointF point(area.left() + random.Next() * area.width(), area.top() + random.Next() * area.height());
        const int brightness = 120 + static_cast<int>(random.Next() * 135);
        painter.setPen(QColor(brightness, brightness, 255));
        painter.drawPoint(point);
    }
}

void PaintBody(QPainter& painter, const QPointF& centre, double radius, const QColor& colour)
{
    // The gradient's centre is offset up and left by 0.4 radius and reaches 1.6 radii, so the
    // light side faces the upper left and the far edge is darkest.
    QRadialGradient shading(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    shading.setColorAt(0.0, colour.lighter(170));
    shading.setColorAt(0.6, colour);
    shading.setColorAt(1.0, colour.darker(400));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawEllipse(centre, radius, radius);
}

void PaintSun(QPainter& painter, const QPointF& centre, double radius)
{
    // The glow spans three radii and fades to full transparency at its edge. The solid disc is
    // drawn on top of it.
    QRadialGradient glow(centre, radius * 3.0);
    glow.setColorAt(0.0, QColor(255, 240, 180, 200));
    glow.setColorAt(0.35, QColor(255, 170, 60, 90));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 3.0, radius * 3.0);
    painter.setBrush(QColor(255, 236, 160));
    painter.drawEllipse(centre, radius, radius);
}

struct COrbitSketch {
    double RadiusX;
    double Angle; // where the planet sits, degrees
    double PlanetRadius;
    QColor Colour;
    bool Ringed;
};

void PaintOrbits(QPainter& painter, const QPointF& sun, double tilt)
{
    // RadiusX is the horizontal semi-axis, and the vertical one comes from the tilt.
    const COrbitSketch orbits[] = {
        {55.0, 200.0, 4.0, QColor(190, 170, 150), false},
        {90.0, 320.0, 7.0, QColor(70, 130, 230), false},
        {135.0, 40.0, 6.0, QColor(210, 90, 60), false},
        {185.0, 150.0, 12.0, QColor(220, 190, 120), true},
    };
    for (const COrbitSketch& orbit : orbits) {
        // The tilt flattens each orbit: RadiusX 90 with tilt 0.38 gives a vertical semi-axis of
        // 34.2.
        const double radiusY = orbit.RadiusX * tilt;
        painter.setPen(QPen(QColor(120, 140, 200, 110), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(sun, orbit.RadiusX, radiusY);

        QTransform onOrbit;
        // Rotating (1,0) by the angle gives its cosine and sine, scaled by the two semi-axes to
        // land on the drawn ellipse. For example, 320 degrees on the 90 orbit gives about (68.9,
        // -22.0) from the sun, which is above it because Qt's y axis points down.
        onOrbit.rotate(orbit.Angle);
        const QPointF unit = onOrbit.map(QPointF(1.0, 0.0));
        const QPointF planet(sun.x() + unit.x() * orbit.RadiusX, sun.y() + unit.y() * radiusY);
        // The ring is drawn before the body, so the body covers its middle. The brush is still
        // NoBrush from the orbit line, so only the ring's outline is drawn.
        if (orbit.Ringed) {
            painter.setPen(QPen(QColor(230, 210, 160, 180), 2.0));
            painter.drawEllipse(planet, orbit.PlanetRadius * 2.1, orbit.PlanetRadius * 0.6);
        }
        PaintBody(painter, planet, orbit.PlanetRadius, orbit.Colour);
    }
}

void PaintTitle(QPainter& painter, const QRectF& area)
{
    QFont title = painter.font();
    title.setPointSizeF(24.0);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(235, 240, 255));
    // The title is inset 16 pixels from each side and 10 from the top. The caption below is held
    // 10 pixels above the bottom edge.
    painter.drawText(area.adjusted(16, 10, -16, 0), Qt::AlignLeft | Qt::AlignTop, "Orbivista");

    QFont caption = painter.font();
    caption.setPointSizeF(9.0);
    caption.setBold(false);
    painter.setFont(caption);
    painter.setPen(QColor(180, 190, 220));
    painter.drawText(area.adjusted(16, 0, -16, -10), Qt::AlignLeft | Qt::AlignBottom,
                     "Interactive 3-D gravity simulator\nTarnwell Studios");
}

} // namespace

QPixmap PaintAboutPicture(const QSize& size)
{
    // The pixmap starts with undefined contents; PaintSky fills the whole area first.
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    PaintSky(painter, area);
    // The sun sits at 58% of the width and 55% of the height, right of and below the centre, away
    // from the title at the top left.
    const QPointF sun(area.width() * 0.58, area.height() * 0.55);
    PaintOrbits(painter, sun, 0.38);
    PaintSun(painter, sun, 14.0);
    PaintTitle(painter, area);
    return picture;
}
