/*
 * Checks the pictures compiled into the Qt resources and the drawing program that produces them.
 * Each listed picture must load at its expected size, and the maker logo's corners must be fully
 * transparent. Each button glyph must be opaque 32 x 32 art drawn only in the sixteen VGA colours,
 * with the key colour at its bottom-left pixel and at least two other colours. The program is also
 * run into a scratch directory: it must write the same file names and bytes as the resources, and
 * bad arguments or blocked paths must give the expected exit status and error text.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The 16 colours of the classic VGA palette.
const QSet<QRgb> VgaColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// The glyph buttons leave out the colour of the glyph's bottom-left pixel.
const QRgb GlyphKey = qRgb(255, 0, 255);

// Resource prefix for every picture; the test that runs the program compares its output listing
// with this directory's listing.
const QString PicturesDir = QStringLiteral(":/pictures");

QString Picture(const QString& name) {
    return PicturesDir + u'/' + name;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // The build runs the drawing program without the leak check; so do these runs.
    void initTestCase() { qputenv("ASAN_OPTIONS", "detect_leaks=0"); }

    // One row per picture, holding the file name and its expected size in pixels.
    void everyPictureHasItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        const std::pair<const char*, QSize> pictures[] = {
            {"Logo.jpg", {800, 600}},     {"Duzivir.png", {32, 32}},
            {"Question.png", {32, 32}},   {"Error.png", {32, 32}},
            {"Check.png", {18, 18}},      {"CheckDisabled.png", {18, 18}},
            {"No.png", {18, 18}},         {"NoDisabled.png", {18, 18}},
            {"MakerLogo.png", {143, 34}}, {"MakerLogoLarge.png", {445, 106}},
            {"User.png", {32, 32}},       {"User16.png", {16, 16}},
            {"Next.png", {32, 32}},       {"Break.png", {32, 32}},
            {"Help.png", {32, 32}},       {"OkGlyph.png", {32, 32}},
            {"Printer.png", {32, 32}},    {"Book.png", {32, 32}},
        };
        // Each row is named after its file, so a failure names the picture.
        for (const auto& [name, size] : pictures)
            QTest::newRow(name) << QString::fromLatin1(name) << size;
    }
    void everyPictureHasItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // A null image means the resource is missing or cannot be decoded; this is checked before
        // the size so the failure names the file instead of reporting a 0 x 0 mismatch.
        const QImage picture(Picture(name));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), size);
    }

    // The logo is 143 x 34, so columns 0 and 142 and rows 0 and 33 are its edges. Converting to
    // ARGB32 makes qAlpha read the stored transparency.
    void makerLogoLetsTheWindowShowThrough() {
        const QImage logo =
            QImage(Picture(QStringLiteral("MakerLogo.png"))).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(logo.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(142, 0), QPoint(0, 33), QPoint(142, 33)})
            QCOMPARE(qAlpha(logo.pixel(corner)), 0);
    }

    // The glyph buttons key the glyph by one colour: a blended or translucent pixel would show as a
    // fringe on the button's face.
    void buttonGlyphsAreKeyedSixteenColourPixelArt_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Next.png", "Break.png", "Help.png", "OkGlyph.png", "Printer.png", "Book.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void buttonGlyphsAreKeyedSixteenColourPixelArt() {
        QFETCH(QString, name);
        // Converting to ARGB32 makes pixel() carry alpha in its top byte whatever format the file
        // was stored in.
        const QImage glyph = QImage(Picture(name)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(glyph.size(), QSize(32, 32));
        // Row 31 is the last row, so this is the bottom-left pixel that the buttons treat as the
        // key.
        QCOMPARE(glyph.pixel(0, 31), GlyphKey);
        QSet<QRgb> colours;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb pixel = glyph.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("translucent at %1,%2").arg(x).arg(y)));
                colours.insert(pixel);
            }
        // This gives a count in the message before the per-colour check; seventeen or more
        // distinct colours cannot all belong to a sixteen-entry set.
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        for (const QRgb colour : colours)
            QVERIFY2(VgaColours.contains(colour), qPrintable(QString::number(colour & RGB_MASK, 16)));
        // With the key removed, the glyph needs two or more drawn colours. For example, the set
        // {key, black} leaves only {black} and fails as "drawn in one colour".
        colours.remove(GlyphKey);
        QVERIFY2(!colours.isEmpty(), "nothing drawn");
        QVERIFY2(colours.size() > 1, "drawn in one colour");
    }

    // A second drawing gives the bytes the build compiled in, and no picture the program lacks.
    void drawingAgainGivesTheSameBytes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // PICTURES_TOOL is the program's path, supplied as a compile-time macro; its only argument
        // is the output directory.
        const ProgramRun run = RunProgram(QStringLiteral(PICTURES_TOOL), {dir.path()});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Both listings are sorted by name, so an equal comparison means the program wrote exactly
        // the resource files, none missing and none extra.
        const QStringList drawn = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(drawn, QDir(PicturesDir).entryList(QDir::Files, QDir::Name));
        for (const QString& name : drawn) {
            QFile fresh(QDir(dir.path()).filePath(name)), compiled(Picture(name));
            QVERIFY(fresh.open(QIODevice::ReadOnly) && compiled.open(QIODevice::ReadOnly));
            // The files are compared byte for byte, not by decoded pixels.
            QVERIFY2(fresh.readAll() == compiled.readAll(), qPrintable(name));
        }
    }

    void failuresEndWithTheirStatus_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("blocker"); // made a directory inside the output directory
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Wrong argument counts are expected to end with status 2, and file-system failures with
        // status 1.
        QTest::newRow("no directory") << QStringList() << QString() << 2 << QStringLiteral("usage");
        QTest::newRow("two directories")
            << QStringList{"a", "b"} << QString() << 2 << QStringLiteral("usage");
        QTest::newRow("a file where the directory goes") << QStringList{QStringLiteral("file/pictures")}
                                                         << QString() << 1 << QStringLiteral("cannot create");
        QTest::newRow("a directory where a picture goes")
            << QStringList{QStringLiteral("out")} << QStringLiteral("out/Book.png") << 1
            << QStringLiteral("cannot write");
    }
    void failuresEndWithTheirStatus() {
        QFETCH(QStringList, args);
        QFETCH(QString, blocker);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A plain file named "file" makes "file/pictures" a directory path under a regular file,
        // which cannot be created.
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The "out/Book.png" blocker is a directory, so the program can create "out" but cannot
        // write Book.png there.
        if (!blocker.isEmpty())
            QVERIFY(QDir(dir.path()).mkpath(blocker));
        // Arguments are made absolute under the scratch directory; for example, "out" becomes
        // <dir>/out.
        for (QString& arg : args)
            arg = dir.filePath(arg);
        const ProgramRun run = RunProgram(QStringLiteral(PICTURES_TOOL), args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
