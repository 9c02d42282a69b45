// Draws the program's pictures: the splash, the window icon, the message icons and the
// button glyphs. Run at build time: duzivir-pictures OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

const QColor Navy(0x0b, 0x2a, 0x5b);
const QColor Sky(0x2a, 0x6f, 0xc0);
const QColor Lime(0x5c, 0xd6, 0x3a);
const QColor Green(0x1e, 0x9e, 0x2c);
const QColor Red(0xd3, 0x2f, 0x2f);

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont Font(const char* family, int pixels, int weight = QFont::Normal, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

void Stopwatch(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.translate(centre);
    // Crown and button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawRoundedRect(QRectF(-radius * 0.14, -radius * 1.28, radius * 0.28, radius * 0.2), 4, 4);
    p.drawRect(QRectF(-radius * 0.06, -radius * 1.1, radius * 0.12, radius * 0.14));
    p.save();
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
        const double angle = qDegreesToRadians(second * 6.0);
        const double outer = radius * 0.8, inner = radius * (major ? 0.66 : 0.73);
        p.drawLine(QPointF(std::sin(angle) * inner, -std::cos(angle) * inner),
                   QPointF(std::sin(angle) * outer, -std::cos(angle) * outer));
    }
    // Elapsed sector and hand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0xd6, 0x3a, 70));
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
    QImage shape = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = Canvas(glyph.width(), glyph.height());
    QPainter p(&result);
    for (const auto& [offset, colour] :
         {std::pair{QPoint(1, 1), QColor(Qt::white)}, std::pair{QPoint(0, 0), QColor(0x80, 0x80, 0x80)}}) {
        QImage tinted = shape;
        QPainter t(&tinted);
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

bool Save(const QImage& image, const QDir& dir, const char* name, int quality = -1) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, nullptr, quality))
        return true;
    std::fprintf(stderr, "duzivir-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: duzivir-pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "duzivir-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage check = CheckGlyph();
    const QImage no = NoGlyph();
    const bool saved = Save(Splash(), dir, "Logo.jpg", 92) && Save(WindowIcon(), dir, "Duzivir.png") &&
                       Save(QuestionIcon(), dir, "Question.png") && Save(ErrorIcon(), dir, "Error.png") &&
                       Save(check, dir, "Check.png") && Save(Disabled(check), dir, "CheckDisabled.png") &&
                       Save(no, dir, "No.png") && Save(Disabled(no), dir, "NoDisabled.png");
    return saved ? 0 : 1;
}
