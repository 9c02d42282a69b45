// Draws the image check box's glyph strip "CHECKBOX": one row of 18 x 18 cells, four per look (unchecked,
// checked, unchecked disabled, checked disabled), fourteen looks, on a magenta background that the check box
// keys out by the bottom-left pixel of each cell. The build runs this and embeds the result, so the strip is
// always exactly what this file draws.
//
//   duzivir-checkbox-strip OUTPUT.png

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Cell size in pixels. Each look draws in coordinates 0 to 17 after DrawStrip moves the origin to
// its cell, so the strip is 18 * 4 * 14 = 1008 pixels wide.
constexpr int Side = 18;
constexpr int LookCount = 14;
constexpr int StatesPerLook = 4;
// DrawStrip fills the whole strip with this colour first, so every pixel a look leaves unpainted
// stays the key colour.
const QColor Background(255, 0, 255);

// How a look's colours change in its disabled cells; looks that choose their own disabled colours keep
// Normal.
enum class Tone { Normal, Faded, Grey };

// Everything a look painter needs for one cell: the painter (already translated and clipped to the
// cell), the cell's state, and the tone its colours pass through. Every helper routes its colours
// through Ink, so a look drawn with fixed colours still fades or greys in its disabled cells.
struct Cell {
    QPainter& painter;
    bool checked;
    bool enabled;
    Tone tone;

    // The colour as this cell shows it: faded cells move two thirds of the way to the button face, grey ones
    // lose their hue and half their contrast.
    QColor Ink(QColor color) const {
        switch (tone) {
        case Tone::Normal:
            return color;
        case Tone::Faded:
            // Each channel moves two thirds of the way to the face colour, so black becomes (141,
            // 138, 133) and white becomes (227, 224, 219).
            return QColor(Towards(color.red(), 212, 2, 3), Towards(color.green(), 208, 2, 3),
                          Towards(color.blue(), 200, 2, 3));
        case Tone::Grey: {
            // Red, green and blue are weighted 3:6:1 to get one brightness, which then moves
            // halfway to 192. Black gives 96. White gives 224, because integer division truncates
            // the step -63 / 2 to -31.
            const int grey = Towards((color.red() * 3 + color.green() * 6 + color.blue()) / 10, 192, 1, 2);
            return QColor(grey, grey, grey);
        }
        }
        // Reached only for a value outside the three enumerators.
        return color;
    }

    void Fill(const QRect& rect, QColor color) const { painter.fillRect(rect, Ink(color)); }
    void Dot(int x, int y, QColor color) const { painter.fillRect(QRect(x, y, 1, 1), Ink(color)); }

    // Top and left edges in one colour, bottom and right in the other, just inside `rect`.
    void Bevel(const QRect& rect, QColor topLeft, QColor bottomRight) const {
        // The top and left edges stop one pixel short and the bottom and right edges are drawn
        // last, so both the top-right and bottom-left corner pixels take `bottomRight`.
        Fill(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
        Fill(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
        Fill(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        Fill(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    }
    // Two nested bevel rings, dark above and light below, on the outer pixel ring and the one
    // inside it. Raised swaps the light and dark sides.
    void Sunken(const QRect& rect) const {
        Bevel(rect, QColor(128, 128, 128), QColor(255, 255, 255));
        Bevel(rect.adjusted(1, 1, -1, -1), QColor(64, 64, 64), QColor(212, 208, 200));
    }
    void Raised(const QRect& rect) const {
        Bevel(rect, QColor(255, 255, 255), QColor(64, 64, 64));
        Bevel(rect.adjusted(1, 1, -1, -1), QColor(232, 232, 232), QColor(128, 128, 128));
    }

    void Ellipse(const QRect& rect, QColor fill, QColor outline) const {
        painter.setPen(Ink(outline));
        painter.setBrush(Ink(fill));
        // With a one-pixel pen and no antialiasing, an outline over the full rectangle would spill
        // one pixel to the right and down. Shrinking the rectangle by one keeps it inside `rect`.
        painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
    }
    void RoundedSquare(const QRect& rect, QColor fill, QColor outline) const {
        painter.setPen(Ink(outline));
        painter.setBrush(Ink(fill));
        painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 3, 3);
    }
    // A ball lit from the upper left: rings shrinking towards a highlight while they brighten.
    void Ball(const QRect& rect, QColor dark, QColor light) const {
        constexpr int Rings = 5;
        for (int ring = 0; ring < Rings; ++ring) {
            // Ring 0 is `dark` and ring 4 is `light`; each channel steps a quarter of the
            // difference per ring.
            const QColor color(dark.red() + (light.red() - dark.red()) * ring / (Rings - 1),
                               dark.green() + (light.green() - dark.green()) * ring / (Rings - 1),
                               dark.blue() + (light.blue() - dark.blue()) * ring / (Rings - 1));
            // The inset grows by a tenth of the width per ring. The top-left moves by half the
            // inset while the size shrinks by one and a half times it, so the rings crowd towards
            // the upper left. For an 8-pixel ball the insets are 0, 0, 1, 2, 3, and the last ring
            // sits at offset 1 with size 4.
            const int inset = rect.width() * ring / (Rings * 2);
            const QRect ringRect(rect.left() + inset / 2, rect.top() + inset / 2,
                                 rect.width() - inset * 3 / 2, rect.height() - inset * 3 / 2);
            Ellipse(ringRect, color, color);
        }
    }
    // The points are fixed for the 18-pixel cell, whatever box the look draws. Square caps and
    // mitred joins keep the ends and the bend sharp.
    void Tick(QColor color, int width) const {
        painter.setPen(QPen(Ink(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolyline(QPolygon({QPoint(5, 8), QPoint(7, 11), QPoint(12, 5)}));
    }
    // Two 2-pixel diagonals between (5, 5) and (12, 12), flat-capped so they end exactly at those
    // points.
    void Cross(QColor color) const {
        painter.setPen(QPen(Ink(color), 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(5, 5, 12, 12);
        painter.drawLine(12, 5, 5, 12);
    }
    // A square turned on its corner around (`centre`, `centre`), reaching `radius` pixels each way
    // and filled without an outline. The loop then lines the two left edges with `light` and the
    // two right edges with `dark`.
    void Diamond(int centre, int radius, QColor fill, QColor light, QColor dark) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink(fill));
        painter.drawPolygon(QPolygon({QPoint(centre, centre - radius), QPoint(centre + radius, centre),
                                      QPoint(centre, centre + radius), QPoint(centre - radius, centre)}));
        // Later dots overwrite earlier ones, so the top, bottom and left points end up light and
        // the right point ends up dark.
        for (int step = 0; step <= radius; ++step) {
            Dot(centre - radius + step, centre - step, light);
            Dot(centre - radius + step, centre + step, light);
            Dot(centre + step, centre + radius - step, dark);
            Dot(centre + step, centre - radius + step, dark);
        }
    }

    // Moves `from` k/n of the way to `to`, with integer division truncating towards zero:
    // Towards(200, 212, 2, 3) = 200 + 24 / 3 = 208.
    static int Towards(int from, int to, int k, int n) { return from + (to - from) * k / n; }
};

const QColor Silver(192, 192, 192);
const QColor Face(212, 208, 200);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// The well fill covers 4 to 13, just inside the two bevel rings at 2 to 15. Disabled cells use the
// face colour and a grey tick instead of blue.
void SunkenWhiteSquare(const Cell& cell) {
    const bool enabled = cell.enabled;
    cell.Fill(QRect(4, 4, 10, 10), enabled ? White : Face);
    cell.Sunken(QRect(2, 2, 14, 14));
    if (cell.checked)
        cell.Tick(enabled ? QColor(0, 0, 192) : QColor(128, 128, 128), 2);
}

void RoundedGreyButton(const Cell& cell) {
    cell.RoundedSquare(QRect(1, 1, 16, 16), Silver, QColor(96, 96, 96));
    cell.Bevel(QRect(3, 3, 12, 12), White, QColor(128, 128, 128));
    if (cell.checked)
        cell.Ball(QRect(5, 5, 8, 8), QColor(16, 16, 16), QColor(112, 112, 112));
}

// A fill plus two bevel rings on the same square, light at the top-left and dark at the
// bottom-right. The checked mark is a 6-pixel disc in the middle.
void BevelledGreenSquare(const Cell& cell) {
    const bool enabled = cell.enabled;
    const QColor face = enabled ? QColor(144, 230, 144) : QColor(40, 100, 40);
    cell.Fill(QRect(2, 2, 14, 14), face);
    cell.Bevel(QRect(2, 2, 14, 14), enabled ? QColor(210, 255, 210) : QColor(80, 140, 80),
               enabled ? QColor(40, 120, 40) : QColor(16, 56, 16));
    cell.Bevel(QRect(3, 3, 12, 12), enabled ? QColor(184, 248, 184) : QColor(60, 120, 60),
               enabled ? QColor(88, 176, 88) : QColor(24, 72, 24));
    if (cell.checked)
        cell.Ellipse(QRect(6, 6, 6, 6), enabled ? QColor(0, 64, 0) : QColor(8, 32, 8),
                     enabled ? QColor(0, 64, 0) : QColor(8, 32, 8));
}

// The raised frame's rings take pixels 1 to 16 and the sunken ones 3 to 14, so the two frames meet
// with no gap.
void GreySquareIn3DFrame(const Cell& cell) {
    cell.Fill(QRect(3, 3, 12, 12), Silver);
    cell.Raised(QRect(1, 1, 16, 16));
    cell.Sunken(QRect(3, 3, 12, 12));
    if (cell.checked)
        cell.Tick(Black, 2);
}

void OutlinedRoundedSquare(const Cell& cell) {
    cell.RoundedSquare(QRect(2, 2, 14, 14), White, Black);
    if (cell.checked)
        cell.Tick(Black, 2);
}

// An 8-pixel square at columns 5 to 12 and rows 6 to 13; the tick is drawn at its fixed place over
// it.
void SmallGreySquare(const Cell& cell) {
    cell.Fill(QRect(5, 6, 8, 8), QColor(160, 160, 160));
    cell.Bevel(QRect(5, 6, 8, 8), QColor(224, 224, 224), QColor(96, 96, 96));
    if (cell.checked)
        cell.Tick(QColor(255, 140, 0), 2);
}

// The check state shows as the bevel flipping from raised to sunken plus a black centre square,
// not as a mark alone.
void RaisedGreySquare(const Cell& cell) {
    cell.Fill(QRect(2, 2, 14, 14), Silver);
    if (cell.checked) {
        cell.Sunken(QRect(2, 2, 14, 14));
        cell.Fill(QRect(6, 6, 6, 6), Black);
    } else {
        cell.Raised(QRect(2, 2, 14, 14));
    }
}

// The outer diamond spans the cell from (0, 8) to (16, 8) and the checked mark is a 3-pixel
// diamond at the same centre. Both pick their own disabled colours.
void GreyDiamond(const Cell& cell) {
    const bool enabled = cell.enabled;
    cell.Diamond(8, 8, enabled ? Silver : QColor(176, 176, 176), enabled ? White : QColor(224, 224, 224),
                 enabled ? QColor(96, 96, 96) : QColor(144, 144, 144));
    if (cell.checked)
        cell.Diamond(8, 3, enabled ? Black : QColor(128, 128, 64),
                     enabled ? QColor(64, 64, 64) : QColor(150, 150, 90),
                     enabled ? Black : QColor(104, 104, 48));
}

void BrownSquare(const Cell& cell) {
    const bool enabled = cell.enabled;
    cell.Fill(QRect(2, 2, 14, 14), enabled ? QColor(176, 112, 56) : QColor(104, 64, 32));
    cell.Bevel(QRect(2, 2, 14, 14), enabled ? QColor(224, 168, 112) : QColor(136, 96, 56),
               enabled ? QColor(96, 56, 24) : QColor(64, 40, 16));
    if (cell.checked)
        cell.Cross(enabled ? QColor(72, 36, 8) : QColor(40, 20, 8));
}

void WhiteRoundedSquare(const Cell& cell) {
    cell.RoundedSquare(QRect(1, 1, 16, 16), White, QColor(128, 128, 128));
    if (cell.checked)
        cell.Ball(QRect(4, 4, 10, 10), QColor(64, 80, 112), QColor(176, 192, 224));
}

// The whole fill changes with the check state: a blue square with a sunken silver centre when
// checked, otherwise a darker blue raised square.
void DarkBlueSquare(const Cell& cell) {
    if (cell.checked) {
        cell.Fill(QRect(2, 2, 14, 14), QColor(0, 0, 160));
        cell.Fill(QRect(5, 5, 8, 8), Silver);
        cell.Bevel(QRect(5, 5, 8, 8), QColor(128, 128, 128), White);
    } else {
        cell.Fill(QRect(2, 2, 14, 14), QColor(0, 0, 112));
        cell.Bevel(QRect(2, 2, 14, 14), QColor(64, 64, 192), QColor(0, 0, 48));
    }
}

// Unchecked is a single blue ball over the full cell. Checked stacks a blue disc, a white ring and
// a small grey ball.
void BlueDisc(const Cell& cell) {
    if (cell.checked) {
        cell.Ellipse(QRect(1, 1, 16, 16), QColor(0, 64, 200), QColor(0, 32, 128));
        cell.Ellipse(QRect(4, 4, 10, 10), White, QColor(0, 32, 128));
        cell.Ball(QRect(5, 5, 8, 8), QColor(128, 128, 128), QColor(240, 240, 240));
    } else {
        cell.Ball(QRect(1, 1, 16, 16), QColor(0, 40, 160), QColor(96, 160, 255));
    }
}

void GreySquareDarkFrame(const Cell& cell) {
    cell.Fill(QRect(2, 2, 14, 14), Silver);
    cell.Bevel(QRect(2, 2, 14, 14), QColor(48, 48, 48), QColor(48, 48, 48));
    cell.Bevel(QRect(3, 3, 12, 12), QColor(128, 128, 128), QColor(232, 232, 232));
    if (cell.checked)
        cell.Ball(QRect(5, 5, 8, 8), QColor(0, 48, 176), QColor(224, 240, 255));
}

// When checked, the ball drops from row 1 to row 7 and the pin shortens to fill the gap down to
// the base. Top 1 gives pin rows 9 to 15; top 7 gives only row 15.
void LilacBallOnAPin(const Cell& cell) {
    const QColor pin(96, 96, 96);
    const int top = cell.checked ? 7 : 1;
    // No look paints below row 16, so row 17, which holds each cell's bottom-left key pixel, stays
    // magenta.
    cell.Fill(QRect(3, 16, 12, 1), QColor(64, 64, 64));
    cell.Fill(QRect(8, top + 8, 2, 16 - top - 8), pin);
    cell.Ball(QRect(4, top, 10, 10), QColor(120, 72, 168), QColor(232, 208, 255));
}

using LookPainter = void (*)(const Cell&);

// The index order is the order of looks in the strip: look n's four cells start at x = 72 * n.
constexpr std::array<LookPainter, LookCount> Looks{
    SunkenWhiteSquare, RoundedGreyButton, BevelledGreenSquare, GreySquareIn3DFrame, OutlinedRoundedSquare,
    SmallGreySquare,   RaisedGreySquare,  GreyDiamond,         BrownSquare,         WhiteRoundedSquare,
    DarkBlueSquare,    BlueDisc,          GreySquareDarkFrame, LilacBallOnAPin,
};

// The ink of each look's disabled cells.
constexpr std::array<Tone, LookCount> DisabledTones{
    Tone::Normal, Tone::Faded,  Tone::Normal, Tone::Faded, Tone::Faded, Tone::Grey, Tone::Grey,
    Tone::Normal, Tone::Normal, Tone::Faded,  Tone::Grey,  Tone::Grey,  Tone::Grey, Tone::Faded,
};

QImage DrawStrip() {
    // RGB32 has no alpha, so transparency comes only from the key colour.
    QImage strip(Side * StatesPerLook * LookCount, Side, QImage::Format_RGB32);
    strip.fill(Background);
    QPainter painter(&strip);
    // Without antialiasing every pixel takes one of the exact colours passed in. This keeps edges
    // against the key colour hard and the colour count small for WithPalette.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int look = 0; look < LookCount; ++look) {
        for (int state = 0; state < StatesPerLook; ++state) {
            // save and restore undo the translation, clip, pen and brush each cell sets, so no
            // look inherits the previous cell's painter state.
            painter.save();
            // The cell index is look * 4 + state; for example, look 2, state 3 starts at x = 18 *
            // 11 = 198.
            painter.translate(Side * (look * StatesPerLook + state), 0);
            // The clip stops wide pens and outlines from spilling into the neighbouring cell.
            painter.setClipRect(QRect(0, 0, Side, Side));
            const bool disabled = state >= 2;
            // State 0 is unchecked, 1 checked, 2 unchecked disabled and 3 checked disabled, the
            // cell order the strip uses.
            Looks[look](
                Cell{painter, state % 2 == 1, !disabled, disabled ? DisabledTones[look] : Tone::Normal});
            painter.restore();
        }
    }
    return strip;
}

// The strip as a 256-colour image, with exactly the colours drawn.
QImage WithPalette(const QImage& strip) {
    // Collects each distinct pixel value once. More than 256 cannot fit an 8-bit colour table, and
    // the null image tells main to fail.
    QSet<QRgb> colours;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            colours.insert(strip.pixel(x, y));
    if (colours.size() > 256)
        return QImage();
    QList<QRgb> palette(colours.begin(), colours.end());
    // QSet iteration order is unspecified, so sorting makes the colour table, and with it the
    // written file, the same on every run.
    std::sort(palette.begin(), palette.end());
    QImage indexed(strip.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            indexed.setPixel(x, y, uint(palette.indexOf(strip.pixel(x, y))));
    return indexed;
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means a wrong command line, 1 means the strip could not be built or written, and
    // 0 means success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: duzivir-checkbox-strip OUTPUT.png\n");
        return 2;
    }
    const QImage strip = WithPalette(DrawStrip());
    if (strip.isNull()) {
        std::fprintf(stderr, "duzivir-checkbox-strip: the strip has more than 256 colours\n");
        return 1;
    }
    // The path is decoded from the local 8-bit encoding, the form in which the command line
    // arrives.
    if (!strip.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "duzivir-checkbox-strip: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
