// Draws the program's pictures: the splash, the maker's logos, the window icons, the message icons
// and the button glyphs. Run at build time: duzivir-pictures OUTPUT_DIR
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Colours of the smooth, antialiased pictures; the button glyphs take theirs from vga below
// instead, so the vga:: prefix decides which Green, Navy, Red or Lime is meant.
const QColor Navy(0x0b, 0x2a, 0x5b);
const QColor Sky(0x2a, 0x6f, 0xc0);
const QColor Lime(0x5c, 0xd6, 0x3a);
const QColor Green(0x1e, 0x9e, 0x2c);
const QColor Red(0xd3, 0x2f, 0x2f);

// The 16 colours of the classic VGA palette: the colour glyph buttons' glyphs use no others.
namespace vga {
const QColor Black(0, 0, 0), Maroon(128, 0, 0), Green(0, 128, 0), Olive(128, 128, 0), Navy(0, 0, 128),
    Purple(128, 0, 128), Teal(0, 128, 128), Gray(128, 128, 128), Silver(192, 192, 192), Red(255, 0, 0),
    Lime(0, 255, 0), Yellow(255, 255, 0), Blue(0, 0, 255), Fuchsia(255, 0, 255), Aqua(0, 255, 255),
    White(255, 255, 255);
// This order becomes the colour table of every saved glyph: Black is index 0 and White index 15.
const QList<QRgb> Palette{Black.rgb(), Maroon.rgb(),  Green.rgb(),  Olive.rgb(), Navy.rgb(), Purple.rgb(),
                          Teal.rgb(),  Gray.rgb(),    Silver.rgb(), Red.rgb(),   Lime.rgb(), Yellow.rgb(),
                          Blue.rgb(),  Fuchsia.rgb(), Aqua.rgb(),   White.rgb()};
} // namespace vga

// The glyph buttons leave out every pixel of the colour of a glyph's bottom-left pixel.
const QColor& GlyphKey = vga::Fuchsia;

// Premultiplied ARGB cleared to transparent, so every pixel left unpainted stays see-through in
// the saved PNG.
QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Sizes are set in pixels rather than points, so the text comes out the same whatever screen
// resolution the build machine reports.
QFont Font(const char* family, int pixels, int weight = QFont::Normal, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

// Draws around the origin after translating to the centre, and every size is a fraction of radius,
// so the same stopwatch scales to any radius; save and restore leave the caller's painter
// unchanged.
void Stopwatch(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.translate(centre);
    // Crown and button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawRoundedRect(QRectF(-radius * 0.14, -radius * 1.28, radius * 0.28, radius * 0.2), 4, 4);
    p.drawRect(QRectF(-radius * 0.06, -radius * 1.1, radius * 0.12, radius * 0.14));
    p.save();
    // The nested save and restore keep the 40 degree turn to the side button alone.
    p.rotate(40);
    p.drawRoundedRect(QRectF(-radius * 0.08, -radius * 1.16, radius * 0.16, radius * 0.18), 3, 3);
    p.restore();
    // Case and dial.
    QRadialGradient rim(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    rim.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    rim.setColorAt(1, QColor(0x8a, 0x9b, 0xb4));
    p.setBrush(rim);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setBrush(QColor(0x10, 0x1c, 0x2e));
    p.drawEllipse(QPointF(0, 0), radius * 0.86, radius * 0.86);
    // Ticks: every five seconds long, every second short.
    for (int second = 0; second < 60; ++second) {
        const bool major = second % 5 == 0;
        p.setPen(QPen(major ? Lime : QColor(0x7f, 0xa0, 0x80), major ? 4 : 1.5, Qt::SolidLine, Qt::RoundCap));
        // Zero seconds points up because y grows downward: second 15 gives 90 degrees, sin 1 and
        // minus cos 0, a tick straight to the right at three o'clock.
        const double angle = qDegreesToRadians(second * 6.0);
        // Major ticks run from 0.66 to 0.8 of the radius and minor ones from 0.73, so all of them
        // end on the same outer circle.
        const double outer = radius * 0.8, inner = radius * (major ? 0.66 : 0.73);
        p.drawLine(QPointF(std::sin(angle) * inner, -std::cos(angle) * inner),
                   QPointF(std::sin(angle) * outer, -std::cos(angle) * outer));
    }
    // Elapsed sector and hand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0xd6, 0x3a, 70));
    // Angles here are in sixteenths of a degree: the sector starts at twelve o'clock and the
    // negative span sweeps 140 degrees clockwise, ending where the hand at 140 degrees points.
    p.drawPie(QRectF(-radius * 0.6, -radius * 0.6, radius * 1.2, radius * 1.2), 90 * 16, -140 * 16);
    p.setPen(QPen(QColor(0xff, 0x6b, 0x3d), 5, Qt::SolidLine, Qt::RoundCap));
    const double hand = qDegreesToRadians(140.0);
    p.drawLine(QPointF(0, 0), QPointF(std::sin(hand) * radius * 0.7, -std::cos(hand) * radius * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x6b, 0x3d));
    p.drawEllipse(QPointF(0, 0), radius * 0.07, radius * 0.07);
    p.restore();
}

QImage Splash() {
    // RGB32 without alpha, since the splash is saved as JPEG.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 800, 600);
    sky.setColorAt(0, Navy);
    sky.setColorAt(1, Sky);
    p.fillRect(image.rect(), sky);
    // Faint rings behind the stopwatch.
    p.setBrush(Qt::NoBrush);
    // Six rings with alpha 22, 19, 16, 13, 10 and 7 and radii from 170 to 400 in steps of 46, each
    // fainter than the one inside it.
    for (int ring = 0; ring < 6; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 22 - ring * 3), 2));
        p.drawEllipse(QPointF(210, 300), 170.0 + ring * 46, 170.0 + ring * 46);
    }
    Stopwatch(p, QPointF(210, 310), 140);

    p.setPen(Qt::white);
    p.setFont(Font("Liberation Sans", 30, QFont::Normal));
    p.drawText(QRectF(400, 150, 380, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Тест"));
    p.setFont(Font("Liberation Sans", 64, QFont::Bold));
    p.drawText(QRectF(396, 190, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\"Ravezedi\""));
    p.fillRect(QRectF(400, 282, 340, 4), Lime);
    p.setFont(Font("Liberation Serif", 28, QFont::Normal, true));
    p.setPen(QColor(0xdd, 0xe9, 0xff));
    p.drawText(QRectF(400, 300, 380, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Проверка знаний"));
    p.setFont(Font("Liberation Sans", 17));
    p.drawText(QRectF(400, 350, 380, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Вопросы в случайном порядке, время идёт, результат можно напечатать."));

    p.setFont(Font("Liberation Sans", 22, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(400, 520, 370, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zadizara"));
    p.setFont(Font("Liberation Sans", 13));
    p.setPen(QColor(0xb8, 0xcc, 0xec));
    p.drawText(QRectF(400, 548, 370, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("© Zadizara. Все права защищены."));
    p.setPen(QColor(255, 255, 255, 90));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen on pixel centres, so the frame is a crisp line
    // along the image's outer edge.
    p.drawRect(QRectF(0.5, 0.5, 799, 599));
    return image;
}

QImage QuestionIcon() {
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 1.5, 29, 23), 9, 9);
    QPainterPath tail;
    tail.moveTo(8, 22);
    tail.lineTo(6, 30.5);
    tail.lineTo(15, 23);
    // Uniting the tail with the bubble gives one outline, with no seam drawn where the two shapes
    // meet.
    bubble = bubble.united(tail);
    p.setPen(QPen(QColor(0x30, 0x40, 0x60), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(bubble);
    p.setPen(QColor(0x10, 0x4e, 0xc8));
    p.setFont(Font("Liberation Sans", 22, QFont::Bold));
    p.drawText(QRectF(1.5, 0.5, 29, 25), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage ErrorIcon() {
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(12, 11), 20);
    disc.setColorAt(0, QColor(0xf0, 0x5a, 0x4a));
    disc.setColorAt(1, QColor(0xb0, 0x12, 0x12));
    p.setPen(QPen(QColor(0x7a, 0x0a, 0x0a), 1));
    p.setBrush(disc);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return image;
}

// A disabled glyph: the shape embossed in grey with a white highlight below right.
QImage Disabled(const QImage& glyph) {
    // Converting first gives the copy an alpha channel for the SourceIn fill below, whatever
    // format the glyph came in.
    QImage shape = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = Canvas(glyph.width(), glyph.height());
    QPainter p(&result);
    // The white copy one pixel down and right is drawn first and the grey copy over it, so white
    // shows only where the shape's shifted copy sticks out below and right.
    for (const auto& [offset, colour] :
         {std::pair{QPoint(1, 1), QColor(Qt::white)}, std::pair{QPoint(0, 0), QColor(0x80, 0x80, 0x80)}}) {
        QImage tinted = shape;
        QPainter t(&tinted);
        // SourceIn keeps the shape's alpha and replaces its colour, so the copy becomes a
        // one-colour silhouette with its antialiased edges kept.
        t.setCompositionMode(QPainter::CompositionMode_SourceIn);
        t.fillRect(tinted.rect(), colour);
        t.end();
        p.drawImage(offset, tinted);
    }
    return result;
}

QImage CheckGlyph() {
    QImage image = Canvas(18, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath check;
    check.moveTo(2.5, 9.5);
    check.lineTo(7, 14);
    check.lineTo(15.5, 3.5);
    p.setPen(QPen(Green, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(check);
    return image;
}

QImage NoGlyph() {
    QImage image = Canvas(18, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Red, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
    p.drawLine(QPointF(4.8, 13.2), QPointF(13.2, 4.8));
    return image;
}

QImage WindowIcon() {
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 32, 32);
    face.setColorAt(0, Sky);
    face.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(QPen(Lime, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath check;
    check.moveTo(8, 16.5);
    check.lineTo(13.5, 22);
    check.lineTo(24, 9);
    p.drawPath(check);
    return image;
}

// The maker's emblem: a shaded disc with a white Z and a lime orbit.
void MakerEmblem(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.translate(centre);
    QRadialGradient disc(QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
    disc.setColorAt(0, Sky);
    disc.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setBrush(Qt::NoBrush);
    // Two 110 degree arcs starting 180 degrees apart, at 20 and 200 degrees, leave two 70 degree
    // gaps in the orbit.
    p.setPen(QPen(Lime, radius * 0.12, Qt::SolidLine, Qt::RoundCap));
    const QRectF orbit(-radius * 0.8, -radius * 0.8, radius * 1.6, radius * 1.6);
    p.drawArc(orbit, 200 * 16, 110 * 16);
    p.drawArc(orbit, 20 * 16, 110 * 16);
    QPainterPath zed;
    zed.moveTo(-radius * 0.38, -radius * 0.36);
    zed.lineTo(radius * 0.38, -radius * 0.36);
    zed.lineTo(-radius * 0.38, radius * 0.36);
    zed.lineTo(radius * 0.38, radius * 0.36);
    // Square caps and mitre joins keep the Z's ends and corners sharp instead of rounded.
    p.setPen(QPen(Qt::white, radius * 0.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(zed);
    p.restore();
}

// The small logo, shown stretched on the silver dialog: emblem and name, nothing finer than the
// window can show at 143 x 34.
QImage MakerLogo() {
    QImage image = Canvas(143, 34);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    MakerEmblem(p, QPointF(17, 17), 15.5);
    QFont name = Font("Liberation Sans", 25, QFont::Bold);
    // Full hinting snaps the letters to whole pixels, which keeps them legible at this small size.
    name.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(name);
    p.setPen(Navy);
    p.drawText(QRectF(37, 0, 106, 29), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zadizara"));
    p.fillRect(QRectF(38, 28, 103, 3), Green);
    return image;
}

// The large logo on top of the result window, which shows only the top 93 rows: the banner ends
// above them; the rule below may be cut off.
QImage MakerLogoLarge() {
    QImage image = Canvas(445, 106);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF banner(1.5, 1.5, 442, 88);
    QLinearGradient sky(banner.topLeft(), banner.bottomRight());
    sky.setColorAt(0, Navy);
    sky.setColorAt(1, Sky);
    p.setPen(QPen(QColor(0x06, 0x18, 0x36), 1));
    p.setBrush(sky);
    p.drawRoundedRect(banner, 10, 10);
    // Faint rings behind the emblem, as on the splash.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(banner, 10, 10);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 4; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 26 - ring * 5), 2));
        p.drawEllipse(QPointF(52, 45), 44.0 + ring * 16, 44.0 + ring * 16);
    }
    p.restore();
    // Drawn after the clip is restored and after the rings, so the emblem covers them.
    MakerEmblem(p, QPointF(52, 45), 34);

    p.setPen(Qt::white);
    p.setFont(Font("Liberation Sans", 50, QFont::Bold));
    p.drawText(QRectF(104, 4, 330, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zadizara"));
    p.fillRect(QRectF(107, 60, 220, 3), Lime);
    p.setPen(QColor(0xdd, 0xe9, 0xff));
    p.setFont(Font("Liberation Serif", 20, QFont::Normal, true));
    p.drawText(QRectF(107, 63, 230, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Тесты и обучение"));
    p.setPen(QColor(0xb8, 0xcc, 0xec));
    p.setFont(Font("Liberation Sans", 14));
    p.drawText(QRectF(300, 63, 132, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("www.zadizara.ru"));

    p.fillRect(QRectF(12, 96, 421, 2), Lime);
    p.fillRect(QRectF(12, 100, 421, 1), Sky);
    return image;
}

// The identification dialog's icon: head and shoulders with a name card.
QImage UserIcon(int side) {
    QImage image = Canvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shoulders and head are drawn in 32 x 32 units and scaled, so the same path serves both
    // sizes.
    p.scale(side / 32.0, side / 32.0);
    QLinearGradient body(0, 0, 32, 32);
    body.setColorAt(0, Sky);
    body.setColorAt(1, Navy);
    p.setPen(QPen(QColor(0x06, 0x18, 0x36), 1));
    p.setBrush(body);
    QPainterPath shoulders;
    shoulders.moveTo(2.5, 31);
    shoulders.cubicTo(2.5, 21, 8, 17.5, 15, 17.5);
    shoulders.cubicTo(22, 17.5, 27.5, 21, 27.5, 31);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    QRadialGradient face(QPointF(12.5, 6.5), 9);
    face.setColorAt(0, QColor(0x9c, 0xc8, 0xf4));
    face.setColorAt(1, Sky);
    p.setBrush(face);
    p.drawEllipse(QPointF(15, 9.5), 6.5, 7);
    // The card on whole device pixels, so its edges stay crisp at either size.
    p.resetTransform();
    const double scale = side / 32.0;
    // For side 32 the card is 17.5, 20.5, 13 x 10; for side 16 it is 8.5, 10.5, 7 x 5: floor plus
    // a half puts the one-pixel pen on pixel centres.
    const QRectF card(std::floor(17.5 * scale) + 0.5, std::floor(20.5 * scale) + 0.5, std::round(13 * scale),
                      std::round(10 * scale));
    p.setPen(QPen(Navy, 1));
    p.setBrush(Qt::white);
    p.drawRect(card);
    // For side 32 the photo is 4 x 7 at 19, 22; for side 16 it is 2 x 2 at 10, 12, where the max
    // keeps it from shrinking below two pixels wide.
    const QRect photo(int(card.left() + 1.5), int(card.top() + 1.5), std::max(2, int(4 * scale)),
                      int(card.height()) - 3);
    p.fillRect(photo, Sky);
    // Lines every three rows while inside the photo's height: rows 22.5, 25.5 and 28.5 for side
    // 32, only 12.5 for side 16.
    for (double y = photo.top() + 0.5; y < photo.bottom() + 1; y += 3)
        p.drawLine(QPointF(photo.right() + 2.5, y), QPointF(card.right() - 2, y));
    return image;
}

// A flat colour with a lighter top-left rim and a darker bottom-right rim.
struct Tint {
    QColor fill, light, dark;
};

// The background is the key colour, so any pixel no shape covers is dropped by the glyph buttons;
// RGB32 has no alpha to fall back on.
QImage GlyphCanvas() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(GlyphKey);
    return image;
}

// Paints the shape into the glyph as pixel art, by pixel centres and without antialiasing, with
// the tint's rims and a one-pixel outline outside it: every pixel stays a palette colour.
void Bevelled(QImage& glyph, const QPainterPath& shape, const Tint& tint,
              std::optional<QColor> outline = vga::Black) {
    // No antialiasing hint is set on this painter, so mask pixels are either fully covered or
    // empty and inside() is a plain yes or no.
    QImage mask(glyph.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(shape);
    painter.end();
    // Points off the image count as outside, so a shape touching the image's border gets rims
    // there too.
    const auto inside = [&mask](int x, int y) {
        return mask.rect().contains(x, y) && qAlpha(mask.pixel(x, y));
    };
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const bool left = inside(x - 1, y), up = inside(x, y - 1), right = inside(x + 1, y),
                       down = inside(x, y + 1);
            // Light wins over dark: a pixel with its left or upper neighbour outside is light even
            // when its right or lower one is outside as well, so a one-pixel line comes out all
            // light.
            if (inside(x, y))
                glyph.setPixelColor(x, y,
                                    !left || !up      ? tint.light
                                    : !right || !down ? tint.dark
                                                      : tint.fill);
            else if (outline && (left || up || right || down))
                glyph.setPixelColor(x, y, *outline);
        }
}

// The area a thick line along the path covers, as a shape to bevel.
QPainterPath Stroke(const QPainterPath& path, double width) {
    // Flat caps end the stroke exactly at the path's ends and mitre joins keep its corners sharp,
    // so the bevelled shape has straight, pointed edges.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the path joins the last point back to the first, so the polygon can be filled as one
    // shape.
    path.closeSubpath();
    return path;
}

QImage NextGlyph() {
    QImage glyph = GlyphCanvas();
    // A shaft from x 3 to 16 between y 12 and 20, then a head from y 4 to 28 meeting at the tip at
    // 28, 16.
    Bevelled(glyph, Polygon({{3, 12}, {16, 12}, {16, 4}, {28, 16}, {16, 28}, {16, 20}, {3, 20}}),
             {vga::Lime, vga::White, vga::Green});
    return glyph;
}

QImage BreakGlyph() {
    QImage glyph = GlyphCanvas();
    // Inset by the tangent of 22.5 degrees along the corners, so the slanted edges stay parallel.
    const auto octagon = [](double inset) {
        const double slant = inset * (std::sqrt(2.0) - 1);
        const double near = 3 + inset, cut = 11 + slant, far = 29 - inset, cutFar = 21 - slant;
        return Polygon({{cut, near},
                        {cutFar, near},
                        {far, cut},
                        {far, cutFar},
                        {cutFar, far},
                        {cut, far},
                        {near, cutFar},
                        {near, cut}});
    };
    Bevelled(glyph, octagon(0), {vga::White, vga::White, vga::Silver});
    // No outline here, so the white ring left by the outer octagon shows between its edge and the
    // red face.
    Bevelled(glyph, octagon(2), {vga::Red, vga::Red, vga::Maroon}, std::nullopt);
    QPainterPath bar;
    bar.addRect(8, 13, 16, 6);
    // The maroon outline separates the white bar from the red face around it.
    Bevelled(glyph, bar, {vga::White, vga::White, vga::Silver}, vga::Maroon);
    return glyph;
}

QImage HelpGlyph() {
    QImage glyph = GlyphCanvas();
    QPainterPath hook;
    hook.moveTo(9, 12);
    // Qt's 180 degrees is the left side of the rectangle and a negative sweep turns clockwise on
    // screen, so the hook rises over the top and comes down on the right before the straight drop.
    hook.arcTo(QRectF(9, 5, 14, 13), 180, -230);
    hook.lineTo(16, 19.5);
    hook.lineTo(16, 22);
    // The dot is a separate square below the stroked hook, with a gap between y 22 and 24.
    QPainterPath mark = Stroke(hook, 5);
    mark.addRect(13.5, 24, 5, 5);
    Bevelled(glyph, mark, {vga::Blue, vga::Aqua, vga::Navy});
    return glyph;
}

QImage OkGlyph() {
    QImage glyph = GlyphCanvas();
    QPainterPath check;
    check.moveTo(5, 15);
    check.lineTo(13, 23);
    check.lineTo(27, 7);
    Bevelled(glyph, Stroke(check, 6), {vga::Lime, vga::White, vga::Green});
    return glyph;
}

// Grey lines of text on a sheet.
void TextLines(QImage& glyph, int left, int right, int top, int count, int step) {
    QPainter p(&glyph);
    p.setPen(vga::Gray);
    for (int line = 0; line < count; ++line)
        p.drawLine(left, top + line * step, right - (line % 2) * 3, top + line * step);
}

QImage PrinterGlyph() {
    QImage glyph = GlyphCanvas();
    const Tint paper{vga::White, vga::White, vga::Silver};
    QPainterPath sheetIn;
    sheetIn.addRect(9, 3, 14, 12);
    // Order matters: the body is bevelled over the lower part of the incoming sheet, then the lamp
    // and slot are painted on the body, and the outgoing sheet over the slot.
    Bevelled(glyph, sheetIn, paper);
    TextLines(glyph, 11, 20, 6, 3, 2);
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    Bevelled(glyph, body, {vga::Silver, vga::White, vga::Gray});
    QPainter p(&glyph);
    // Whole-pixel rectangles in palette colours, drawn without antialiasing, so no colour outside
    // the palette appears.
    p.fillRect(23, 15, 3, 2, vga::Lime);
    p.fillRect(6, 19, 20, 2, vga::Black);
    p.end();
    QPainterPath sheetOut;
    sheetOut.addRect(8, 21, 16, 8);
    Bevelled(glyph, sheetOut, paper);
    TextLines(glyph, 10, 21, 23, 3, 2);
    return glyph;
}

QImage BookGlyph() {
    QImage glyph = GlyphCanvas();
    // The blue cover goes in first; the pages are bevelled over it and its outline.
    Bevelled(glyph, Polygon({{1, 12}, {16, 15}, {31, 12}, {31, 28}, {16, 31}, {1, 28}}),
             {vga::Blue, vga::Blue, vga::Navy});
    const Tint page{vga::White, vga::White, vga::Silver};
    QPainterPath left;
    left.moveTo(3, 7);
    left.cubicTo(7, 4, 12, 5, 15.5, 9);
    left.lineTo(15.5, 27);
    left.cubicTo(12, 23, 7, 22.5, 3, 25);
    left.closeSubpath();
    Bevelled(glyph, left, page);
    // The transform maps x to 32 minus x, so the right page mirrors the left one about the glyph's
    // middle.
    Bevelled(glyph, QTransform(-1, 0, 0, 1, 32, 0).map(left), page);
    QPainter p(&glyph);
    p.setPen(vga::Gray);
    for (int line = 0; line < 5; ++line) {
        const int y = 10 + line * 3;
        // The two pages' lines slant in opposite directions, each falling toward the spine.
        p.drawLine(5, y, 13, y + 2);
        p.drawLine(18, y + 2, 26, y);
    }
    return glyph;
}

// The glyph in 16 colours; null when something was drawn outside the palette.
QImage InVgaColours(const QImage& glyph) {
    // ThresholdDither maps each pixel to a palette colour without spreading errors to its
    // neighbours; converting back and comparing exactly then fails on any pixel that was not
    // already a palette colour.
    const QImage indexed = glyph.convertToFormat(QImage::Format_Indexed8, vga::Palette, Qt::ThresholdDither);
    return indexed.convertToFormat(glyph.format()) == glyph ? indexed : QImage();
}

// Writes through a temporary file, so a failed write leaves no half picture behind.
bool Save(const QImage& image, const QDir& dir, const char* name, int quality = -1) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QSaveFile file(path);
    // The file name's suffix picks the encoder, so Logo.jpg is written as JPEG and the others as
    // PNG.
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    // A quality of -1 leaves the encoder's default; the steps run in order and stop at the first
    // that fails, so commit runs only after the image was written in full.
    if (file.open(QIODevice::WriteOnly) && image.save(&file, format.constData(), quality) && file.commit())
        return true;
    std::fprintf(stderr, "duzivir-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveGlyph(const QImage& glyph, const QDir& dir, const char* name) {
    const QImage indexed = InVgaColours(glyph);
    if (!indexed.isNull())
        return Save(indexed, dir, name);
    std::fprintf(stderr, "duzivir-pictures: %s has colours outside the 16-colour palette\n", name);
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The GUI application must exist before any font is used or text is drawn.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: duzivir-pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creating the directory with its parents succeeds as well when it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "duzivir-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    // Each picture is built once and saved both as it is and in its disabled form.
    const QImage check = CheckGlyph();
    const QImage no = NoGlyph();
    // The && chain stops at the first failed save, so later pictures are not written after one
    // fails.
    const bool saved =
        Save(Splash(), dir, "Logo.jpg", 92) && Save(WindowIcon(), dir, "Duzivir.png") &&
        Save(QuestionIcon(), dir, "Question.png") && Save(ErrorIcon(), dir, "Error.png") &&
        Save(check, dir, "Check.png") && Save(Disabled(check), dir, "CheckDisabled.png") &&
        Save(no, dir, "No.png") && Save(Disabled(no), dir, "NoDisabled.png") &&
        Save(MakerLogo(), dir, "MakerLogo.png") && Save(MakerLogoLarge(), dir, "MakerLogoLarge.png") &&
        Save(UserIcon(32), dir, "User.png") && Save(UserIcon(16), dir, "User16.png") &&
        SaveGlyph(NextGlyph(), dir, "Next.png") && SaveGlyph(BreakGlyph(), dir, "Break.png") &&
        SaveGlyph(HelpGlyph(), dir, "Help.png") && SaveGlyph(OkGlyph(), dir, "OkGlyph.png") &&
        SaveGlyph(PrinterGlyph(), dir, "Printer.png") && SaveGlyph(BookGlyph(), dir, "Book.png");
    // Exit code 1 means a write failed, apart from the 2 returned for wrong usage.
    return saved ? 0 : 1;
}
