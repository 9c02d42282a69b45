/*
 * Exercises the control render tool at three levels: parsing arguments into a RenderRequest or an
 * error text, applying --set properties and --state values to a newly created control, and whole
 * renders to PNG. Whole renders run both in process through RenderToPng and through the built
 * executable as a child program. Each parameterised suite carries a case name that PrintTo prints,
 * so a failure names its case. The RenderTool fixture owns a TempDir: Request points --output at
 * out.png inside it, and Render reads that file back as a QImage. main chooses the offscreen
 * platform unless one is already set, and installs the layout font before any test runs.
 */
#include "RenderTool.h"

#include "Gallery.h"
#include "ProgramRun.h"
#include "TempDir.h"
#include "WidgetPictures.h"
#include "controls/ColorButton.h"
#include "controls/DxfCheckBox.h"
#include "controls/DxfLabel.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Turns a file name inside the temporary directory into a QString path, both for pictures the
// tests save and for --output targets.
QString Path(const TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name));
}

// Opaque grey with all three channels equal, compared against raw pixels read from the PNG;
// Grey(192) is qRgb(192, 192, 192).
QRgb Grey(int level) {
    return qRgb(level, level, level);
}

// One argument list and its expected outcome; error is matched as a substring, so a case pins only
// the telling part of the message.
struct ParseCase {
    const char* name;
    QStringList args;
    const char* error; // a part of the message; empty when the arguments are good
};

// gtest calls this overload to print a parameter, so a failing case shows its name rather than a
// byte dump of the struct.
void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.name;
}

class ParseArguments : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArguments, AcceptsOrNamesTheProblem) {
    const ParseCase& parseCase = GetParam();
    const auto parsed = ParseRenderArguments(parseCase.args);
    // An empty error marks a list that must parse; otherwise the result must be the QString
    // alternative containing the expected part.
    if (*parseCase.error == '\0') {
        // The streamed message is built only when the assertion fails, and then the variant holds
        // the QString, so std::get does not throw here.
        ASSERT_TRUE(std::holds_alternative<RenderRequest>(parsed)) << std::get<QString>(parsed).toStdString();
    } else {
        ASSERT_TRUE(std::holds_alternative<QString>(parsed));
        EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(parseCase.error)))
            << std::get<QString>(parsed).toStdString();
    }
}

// A minimal complete timer request; most failing cases append one bad option to it, so each
// isolates a single fault.
const QStringList Timer{"--class", "TdxfTimer", "--size", "85x25", "--output", "out.png"};

// The cases cover each required option missing, a zero width, a size with no height and a
// 20000-wide size, assignments with no name or no '=', an option at the end with no value, a font
// colour that is not the last part, an unknown font word, an unknown option, and --gallery
// combined with --class. --gallery alone parses, with or without --output.
INSTANTIATE_TEST_SUITE_P(
    RenderTool, ParseArguments,
    testing::Values(
        ParseCase{"complete", Timer, ""},
        ParseCase{"another class", {"--class", "TdxfCheckBox", "--size", "5x5", "--output", "o.png"}, ""},
        ParseCase{"everything",
                  Timer + QStringList{"--set", "EndMin=1", "--font", "Arial,19,bold,italic,underline,#FF0000",
                                      "--state", "ElapsedSeconds=5", "--caption", "x"},
                  ""},
        ParseCase{"gallery", {"--gallery"}, ""},
        ParseCase{"gallery picture", {"--gallery", "--output", "g.png"}, ""},
        ParseCase{"unknown class",
                  {"--class", "TdxfNothing", "--size", "5x5", "--output", "o.png"},
                  "неизвестный класс"},
        ParseCase{"no class", {"--size", "5x5", "--output", "o.png"}, "не задан --class"},
        ParseCase{"no size", {"--class", "TdxfTimer", "--output", "o.png"}, "не задан --size"},
        ParseCase{"no output", {"--class", "TdxfTimer", "--size", "5x5"}, "не задан --output"},
        ParseCase{"zero width", {"--class", "TdxfTimer", "--size", "0x5", "--output", "o.png"}, "размер"},
        ParseCase{"half a size", {"--class", "TdxfTimer", "--size", "12x", "--output", "o.png"}, "размер"},
        ParseCase{"huge size", {"--class", "TdxfTimer", "--size", "20000x5", "--output", "o.png"}, "размер"},
        ParseCase{"assignment without a name", Timer + QStringList{"--set", "=5"}, "ИМЯ=ЗНАЧЕНИЕ"},
        ParseCase{"assignment without a value", Timer + QStringList{"--state", "Running"}, "ИМЯ=ЗНАЧЕНИЕ"},
        ParseCase{"option without a value", Timer + QStringList{"--set"}, "нужно значение"},
        ParseCase{"font without size", Timer + QStringList{"--font", "Arial"}, "шрифт"},
        ParseCase{"font colour not last", Timer + QStringList{"--font", "Arial,12,clLime,bold"},
                  "часть шрифта"},
        ParseCase{"font with a stranger", Timer + QStringList{"--font", "Arial,12,heavy"}, "часть шрифта"},
        ParseCase{"unknown option", Timer + QStringList{"--colour", "clRed"}, "неизвестный параметр"},
        ParseCase{"gallery with a class", {"--gallery", "--class", "TdxfTimer"}, "--gallery"}));

// Chooses whether a case goes through ApplyProperty, as --set does, or ApplyState, as --state
// does.
enum class Via { Set, State };

struct ApplyCase {
    const char* name;
    const char* className;
    Via via;
    const char* property;
    const char* value;
    const char* error; // a part of the message; empty when the value applies
};

void PrintTo(const ApplyCase& applyCase, std::ostream* out) {
    *out << applyCase.name;
}

// The value of a (dotted) property as the tool would write it; Enabled is QWidget's flag where the control
// has none of its own.
QVariant ReadBack(QObject& control, const QString& name) {
    // Walks a dotted name: each segment before the last names a property holding a QObject*; for
    // "Effect3D.Depth" it reads Effect3D from the control, then Depth from that object.
    QObject* target = &control;
    const QStringList path = name.split(u'.');
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        target = target->property(path[i].toLatin1().constData()).value<QObject*>();
    const QVariant value = target->property(path.last().toLatin1().constData());
    // Only the exact name "Enabled" falls back to QWidget's lowercase enabled property, and only
    // when the control has no property of that name.
    return value.isValid() || name != u"Enabled" ? value : target->property("enabled");
}

class ApplyValues : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyValues, SetsOrNamesTheProblem) {
    const ApplyCase& applyCase = GetParam();
    const std::unique_ptr<QWidget> control = CreateControl(applyCase.className);
    ASSERT_TRUE(control);
    // Both calls return an optional message; an empty optional means the value was applied.
    const auto error = applyCase.via == Via::Set
                           ? ApplyProperty(*control, applyCase.property, applyCase.value)
                           : ApplyState(*control, applyCase.property, applyCase.value);
    if (*applyCase.error == '\0') {
        ASSERT_FALSE(error) << error->toStdString();
        // The read value must turn back into the very text given, so an enum name, a constant such
        // as clNavy or #102030 must round-trip unchanged.
        EXPECT_EQ(ReadBack(*control, applyCase.property).toString(), QString::fromUtf8(applyCase.value));
    } else {
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QString::fromUtf8(applyCase.error))) << error->toStdString();
    }
}

// Beyond type checks, the cases show that a state name given to --set points at --state and a
// published property given to --state points at --set. A bare settings object such as Effect3D is
// refused, and 70000 is out of range for Effect3D.Depth. An enum given as a number is refused for
// IncrementStyle, while the check box Style accepts "14".
INSTANTIATE_TEST_SUITE_P(
    RenderTool, ApplyValues,
    testing::Values(
        ApplyCase{"enum by name", "TdxfTimer", Via::Set, "DisplayStyle", "tsIndicator", ""},
        ApplyCase{"unknown enum name", "TdxfTimer", Via::Set, "DisplayStyle", "tsSundial", "нет значения"},
        ApplyCase{"enum by number", "TdxfTimer", Via::Set, "IncrementStyle", "1", "нет значения"},
        ApplyCase{"colour constant", "TdxfTimer", Via::Set, "BorderColor", "clNavy", ""},
        ApplyCase{"system colour", "TdxfTimer", Via::Set, "Color", "clBtnFace", ""},
        ApplyCase{"colour in hex", "TdxfTimer", Via::Set, "BorderColor", "#102030", ""},
        ApplyCase{"colour by another name", "TdxfTimer", Via::Set, "BorderColor", "navy", "не цвет"},
        ApplyCase{"integer", "TdxfTimer", Via::Set, "BorderWidth", "3", ""},
        ApplyCase{"not an integer", "TdxfTimer", Via::Set, "BorderWidth", "3px", "не целое"},
        ApplyCase{"string", "TdxfTimer", Via::Set, "DisplayFormat", "nn:ss", ""},
        ApplyCase{"inherited boolean", "TdxfTimer", Via::Set, "enabled", "false", ""},
        ApplyCase{"state through --set", "TdxfTimer", Via::Set, "ElapsedSeconds", "17", "--state"},
        ApplyCase{"unknown property", "TdxfTimer", Via::Set, "Caption", "x", "нет свойства"},
        ApplyCase{"unknown settings object", "TdxfTimer", Via::Set, "Effect3D.Depth", "1",
                  "нет объекта настроек"},
        ApplyCase{"empty name", "TdxfTimer", Via::Set, "", "1", "нет свойства"},
        ApplyCase{"owned setting", "TdxfLabel", Via::Set, "Effect3D.Depth", "1", ""},
        ApplyCase{"owned enum", "TdxfLabel", Via::Set, "Effect3D.Style", "dxfFun", ""},
        ApplyCase{"label style", "TdxfLabel", Via::Set, "Style", "dxfLowered", ""},
        ApplyCase{"label font colour", "TdxfLabel", Via::Set, "FontColor", "clNavy", ""},
        ApplyCase{"check box style", "TdxfCheckBox", Via::Set, "Style", "14", ""},
        ApplyCase{"group box caption place", "TdxfGroupBox", Via::Set, "Alignment", "alRightBottom", ""},
        ApplyCase{"no such property", "TdxfLabel", Via::Set, "Depth", "1", "нет свойства"},
        ApplyCase{"no such settings object", "TdxfLabel", Via::Set, "Shadow.Depth", "1",
                  "нет объекта настроек"},
        ApplyCase{"no such setting", "TdxfLabel", Via::Set, "Effect3D.Width", "1", "нет свойства"},
        ApplyCase{"settings object as a value", "TdxfLabel", Via::Set, "Effect3D", "1", "Effect3D.Свойство"},
        ApplyCase{"setting out of its range", "TdxfLabel", Via::Set, "Effect3D.Depth", "70000",
                  "вне пределов"},
        ApplyCase{"not a number", "TdxfLabel", Via::Set, "PenWidth", "wide", "не целое"},
        ApplyCase{"not an enumerator", "TdxfLabel", Via::Set, "Style", "dxfShiny", "нет значения"},
        ApplyCase{"not a colour", "TdxfLabel", Via::Set, "Color", "clPink", "не цвет"},
        ApplyCase{"no picture file", "TdxfLabel", Via::Set, "Glyph", "/nonexistent/glyph.png",
                  "не удаётся прочитать рисунок"},
        // The label answers a turn of a raster font with a modal message box, which the tool answers.
        ApplyCase{"turned raster font", "TdxfLabel", Via::Set, "Angle", "30", "TrueType"},
        ApplyCase{"font with its colour", "TdxfColorButton", Via::Set, "Font", "Arial,12,clRed", "FontColor"},
        ApplyCase{"timer count", "TdxfTimer", Via::State, "ElapsedSeconds", "17", ""},
        ApplyCase{"timer previous text", "TdxfTimer", Via::State, "PreviousText", "00:00:16", ""},
        ApplyCase{"timer drum step", "TdxfTimer", Via::State, "DrumStep", "4", ""},
        ApplyCase{"timer disabled", "TdxfTimer", Via::State, "Enabled", "false", ""},
        ApplyCase{"not a boolean", "TdxfTimer", Via::State, "Running", "yes", "не true"},
        ApplyCase{"published through --state", "TdxfTimer", Via::State, "EndSec", "5", "--set"},
        ApplyCase{"button pressed", "TdxfColorButton", Via::State, "PressedLook", "true", ""},
        ApplyCase{"button disabled", "TdxfColorButton", Via::State, "Enabled", "false", ""},
        ApplyCase{"check box disabled", "TdxfCheckBox", Via::State, "Enabled", "false", ""},
        ApplyCase{"label disabled", "TdxfLabel", Via::State, "Enabled", "false", ""},
        ApplyCase{"group box disabled", "TdxfGroupBox", Via::State, "Enabled", "false", ""},
        ApplyCase{"no pressed look on a box", "TdxfCheckBox", Via::State, "PressedLook", "true",
                  "нет состояния"},
        ApplyCase{"enabled not a boolean", "TdxfColorButton", Via::State, "Enabled", "no", "не true"},
        ApplyCase{"unknown state", "TdxfLabel", Via::State, "Hover", "true", "нет состояния"}));

TEST(RenderToolClasses, CreatesEveryClassOfTheTable) {
    // The class table holds exactly five names; each created control must report that same name
    // through its metaObject, and an unknown name yields nullptr.
    EXPECT_EQ(ControlClasses().size(), 5);
    for (const QString& className : ControlClasses()) {
        const std::unique_ptr<QWidget> control = CreateControl(className);
        ASSERT_TRUE(control) << className.toStdString();
        EXPECT_EQ(QString(control->metaObject()->className()), className);
    }
    EXPECT_EQ(CreateControl("TdxfNothing"), nullptr);
}

TEST(RenderToolProperties, ButtonCaptionTakesLines) {
    TdxfColorButton button;
    // A '|' in the Caption value splits it into lines, so "Печать|отчёта" becomes a two-line
    // caption.
    EXPECT_FALSE(ApplyProperty(button, "Caption", "Печать|отчёта"));
    EXPECT_EQ(button.Caption(), (QStringList{"Печать", "отчёта"}));
}

// Saves a 12x10 red PNG and loads it through each picture property; the loaded glyph keeps the
// file's size.
TEST(RenderToolProperties, PicturePropertiesLoadFiles) {
    const TempDir dir;
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(clRed.ToQColor());
    const QString file = Path(dir, "glyph.png");
    ASSERT_TRUE(picture.save(file));
    TdxfCheckBox box;
    EXPECT_FALSE(ApplyProperty(box, "GlyphChecked", file));
    EXPECT_FALSE(ApplyProperty(box, "GlyphUnChecked", file));
    EXPECT_EQ(box.GlyphChecked().size(), QSize(12, 10));
    EXPECT_EQ(box.GlyphUnChecked().size(), QSize(12, 10));
    TdxfColorButton button;
    EXPECT_FALSE(ApplyProperty(button, "Glyph", file));
    EXPECT_EQ(button.Glyph().size(), QSize(12, 10));
}

TEST(RenderToolProperties, RefusedTurnLeavesTheLabelUnturned) {
    TdxfLabel label;
    label.setFont(LayoutFont("MS Sans Serif", 24));
    // With a raster font the turn is refused with a message and Angle stays 0; the same turn with
    // Arial is accepted and stored.
    EXPECT_TRUE(ApplyProperty(label, "Angle", "90"));
    EXPECT_EQ(label.Angle(), 0);
    label.setFont(LayoutFont("Arial", 24));
    EXPECT_FALSE(ApplyProperty(label, "Angle", "90"));
    EXPECT_EQ(label.Angle(), 90);
}

TEST(RenderToolPicture, ButtonPictureHoldsThePixelsOutsideItsRegion) {
    TdxfColorButton button;
    button.resize(45, 45);
    // The picture must hold pixels outside the button's mask: the corner (0,0) shows
    // FaceBase(clWhite) and the whole image equals NormalFace.
    const QImage picture = RenderControl(button);
    EXPECT_EQ(picture.pixel(0, 0), TdxfColorButton::FaceBase(clWhite).ToQRgb());
    EXPECT_EQ(picture, button.NormalFace());
    // The region is back afterwards.
    EXPECT_FALSE(button.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(button.mask().contains(QPoint(22, 22)));
}

TEST(RenderToolGallery, ShowsEveryLookOfEveryClass) {
    QStringList classes;
    int checkBoxStyles = 0;
    // Each gallery look must create its declared class and render to a non-null picture that is
    // not blank.
    for (const GalleryLook& look : GalleryLooks()) {
        const std::unique_ptr<QWidget> control = look.create();
        ASSERT_TRUE(control) << look.title.toStdString();
        EXPECT_EQ(QString(control->metaObject()->className()), look.className);
        const QImage picture = RenderControl(*control);
        ASSERT_FALSE(picture.isNull()) << look.title.toStdString();
        const QRgb corner = picture.pixel(0, 0);
        // A look counts as blank when every pixel matches the corner colour, so fewer matches than
        // width times height proves something was drawn.
        EXPECT_LT(PixelsOf(picture, TColor::FromRgb(qRed(corner), qGreen(corner), qBlue(corner))).size(),
                  picture.width() * picture.height())
            << look.title.toStdString() << " is blank";
        if (!classes.contains(look.className))
            classes << look.className;
        if (look.className == u"TdxfCheckBox" && look.title.startsWith(u"стиль "))
            ++checkBoxStyles;
    }
    // Sorting the classes the gallery shows and comparing them with ControlClasses() requires both
    // that every class appears and that the table is in sorted order.
    classes.sort();
    EXPECT_EQ(classes, ControlClasses());
    // Counts check box looks whose title starts with "стиль "; the gallery must hold 14 * 4 = 56
    // of them.
    EXPECT_EQ(checkBoxStyles, 14 * 4);
}

class RenderTool : public testing::Test {
protected:
    RenderRequest Request(const char* className, QStringList extra) {
        // Prepends --class and an --output inside the temporary directory to the extra options;
        // the test must supply --size.
        const auto parsed =
            ParseRenderArguments(QStringList{"--class", className, "--output", Path(dir, "out.png")} + extra);
        // EXPECT rather than ASSERT, because an ASSERT would need a void function and this one
        // returns the request.
        EXPECT_TRUE(std::holds_alternative<RenderRequest>(parsed)) << std::get<QString>(parsed).toStdString();
        return std::get<RenderRequest>(parsed);
    }

    // Renders and reads the picture back; a null image when rendering failed.
    QImage Render(const char* className, QStringList extra) {
        QString message;
        // RenderToPng returns an exit code and fills message on failure; any code other than
        // RenderExitOk becomes a test failure and a null image.
        if (RenderToPng(Request(className, extra), message) != RenderExitOk) {
            ADD_FAILURE() << message.toStdString();
            return {};
        }
        // Reads back the file the request wrote; every render in a test writes the same out.png.
        return QImage(Path(dir, "out.png"));
    }

    // Shorthand for the timer, the class most of these tests render.
    QImage Render(QStringList extra) { return Render("TdxfTimer", extra); }

    TempDir dir;
};

TEST_F(RenderTool, PaintsExactlyTheControlsPixels) {
    // A 143x36 indicator timer with a black face and a bold lime font, showing 4567 elapsed
    // seconds.
    const QImage image =
        Render({"--size", "143x36", "--set", "DisplayStyle=tsIndicator", "--set", "BorderWidth=1", "--set",
                "Color=clBlack", "--font", "MS Sans Serif,24,bold,clLime", "--state", "ElapsedSeconds=4567"});
    ASSERT_EQ(image.size(), QSize(143, 36));
    // Column 70 pins exact greys on the top row, the bottom row and row 1, and (3,3) must be black
    // from the Color setting.
    EXPECT_EQ(image.pixel(70, 0), Grey(239));
    EXPECT_EQ(image.pixel(70, 35), Grey(128));
    EXPECT_EQ(image.pixel(70, 1), Grey(192));
    EXPECT_EQ(image.pixel(3, 3), Grey(0));
    // More than 300 pure lime pixels show that the font colour reached the digits.
    int lime = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 143; ++x)
            lime += image.pixel(x, y) == qRgb(0, 255, 0);
    EXPECT_GT(lime, 300);
}

struct SizeCase {
    const char* className;
    QStringList extra;
};

void PrintTo(const SizeCase& sizeCase, std::ostream* out) {
    *out << sizeCase.className;
}

// Joins the fixture's temporary directory and Render helpers with a SizeCase parameter.
class RenderEveryClass : public RenderTool, public testing::WithParamInterface<SizeCase> {};

// Also a check box that would fit itself to a long caption, and a disabled control of each class.
TEST_P(RenderEveryClass, PaintsTheGivenSize) {
    // Every class is rendered disabled at 97x31 and must come out exactly that size, whatever its
    // caption.
    const QImage image = Render(
        GetParam().className, QStringList{"--size", "97x31", "--state", "Enabled=false"} + GetParam().extra);
    EXPECT_EQ(image.size(), QSize(97, 31));
}

INSTANTIATE_TEST_SUITE_P(
    RenderTool, RenderEveryClass,
    testing::Values(SizeCase{"TdxfTimer", {}}, SizeCase{"TdxfColorButton", {"--caption", "Печать|отчёта"}},
                    SizeCase{"TdxfCheckBox", {"--caption", "Очень длинный заголовок флажка"}},
                    SizeCase{"TdxfLabel", {"--caption", "Надпись", "--set", "Effect3D.Depth=1"}},
                    SizeCase{"TdxfGroupBox", {"--caption", "Рамка"}}));

TEST_F(RenderTool, ButtonPictureKeepsThePixelsItsRegionClips) {
    // A magenta 16x16 glyph with one blue pixel at (8,8); finding blue in the render proves the
    // glyph was painted.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    glyph.setPixel(8, 8, qRgb(0, 0, 255));
    ASSERT_TRUE(glyph.save(Path(dir, "glyph.png")));
    const QImage image =
        Render("TdxfColorButton", {"--size", "45x45", "--set", "Glyph=" + Path(dir, "glyph.png")});
    ASSERT_EQ(image.size(), QSize(45, 45));
    // The corner lies outside the round button's region yet still holds the face colour, as the
    // in-process test checks directly.
    EXPECT_EQ(image.pixel(0, 0), TdxfColorButton::FaceBase(clWhite).ToQRgb());
    EXPECT_FALSE(PixelsOf(image, TColor::FromRgb(0, 0, 255)).isEmpty());
}

TEST_F(RenderTool, PressedLookAndDisabledChangeTheButton) {
    // A 90x50 captioned button with a bold navy font; pressing and disabling must each give a
    // different picture.
    const QStringList button{"--size", "90x50", "--caption", "Печать", "--font", "Arial,12,bold,clNavy"};
    const QImage normal = Render("TdxfColorButton", button);
    EXPECT_NE(Render("TdxfColorButton", button + QStringList{"--state", "PressedLook=true"}), normal);
    EXPECT_NE(Render("TdxfColorButton", button + QStringList{"--state", "Enabled=false"}), normal);
    // The caption takes the font and its colour: the button's own caption font, not QWidget's.
    EXPECT_FALSE(PixelsOf(normal, clNavy).isEmpty());
}

TEST_F(RenderTool, AppliesPropertiesInTheOrderGiven) {
    // The timer applies each --set at once: hourglass set before EndMin=1 leaves the text picture,
    // while EndMin=1 first lets the hourglass show.
    const QImage text = Render({"--size", "60x90", "--set", "EndMin=1"});
    const QImage refused =
        Render({"--size", "60x90", "--set", "DisplayStyle=tsHourGlass", "--set", "EndMin=1"});
    const QImage hourglass =
        Render({"--size", "60x90", "--set", "EndMin=1", "--set", "DisplayStyle=tsHourGlass"});
    EXPECT_EQ(refused, text);
    EXPECT_NE(hourglass, text);
}

TEST_F(RenderTool, StateSetsTheMomentShown) {
    // A revolving drum at 59 seconds whose previous text is 00:00:58.
    const QStringList drum{"--size",  "150x34",
                           "--set",   "DisplayStyle=tsRevolvingDrum",
                           "--state", "ElapsedSeconds=59",
                           "--state", "PreviousText=00:00:58"};
    const QImage rolling = Render(drum + QStringList{"--state", "DrumStep=4"});
    const QImage rolled = Render(drum + QStringList{"--state", "DrumStep=10"});
    // A drum at step 10 must look like one whose previous text already equals the current time,
    // while step 4 looks different.
    const QImage still = Render(drum + QStringList{"--state", "PreviousText=00:00:59"});
    EXPECT_NE(rolling, rolled);
    EXPECT_EQ(rolled, still);
}

TEST_F(RenderTool, ReportsWhatItCannotDo) {
    // A caption on a control without one, or a bad --state after a good --set, gives
    // RenderExitUsage; the message must name the cause or the property.
    QString message;
    EXPECT_EQ(RenderToPng(Request("TdxfTimer", {"--size", "10x10", "--caption", "Часы"}), message),
              RenderExitUsage);
    EXPECT_TRUE(message.contains("нет заголовка")) << message.toStdString();
    EXPECT_EQ(RenderToPng(
                  Request("TdxfTimer", {"--size", "10x10", "--set", "EndMin=1", "--state", "Running=maybe"}),
                  message),
              RenderExitUsage);
    EXPECT_TRUE(message.contains("Running")) << message.toStdString();

    RenderRequest request = Request("TdxfTimer", {"--size", "10x10"});
    // Points the output into a directory that does not exist, so writing fails with
    // RenderExitFailure, a different code from a usage error.
    request.output = Path(dir, "missing/out.png");
    EXPECT_EQ(RenderToPng(request, message), RenderExitFailure);
    EXPECT_TRUE(message.contains("не удаётся записать")) << message.toStdString();
}

ProgramRun RunTool(const QStringList& args) {
    // RENDER_TOOL holds the path of the built executable; RunProgram returns its exit status and
    // its error stream.
    return RunProgram(QStringLiteral(RENDER_TOOL), args);
}

TEST_F(RenderTool, ExecutableWritesThePicture) {
    // The executable must exit with RenderExitOk and leave a PNG of exactly the requested 85x25.
    const ProgramRun run =
        RunTool({"--class", "TdxfTimer", "--size", "85x25", "--output", Path(dir, "t.png")});
    EXPECT_EQ(run.status, RenderExitOk) << run.err.toStdString();
    EXPECT_EQ(QImage(Path(dir, "t.png")).size(), QSize(85, 25));
}

TEST_F(RenderTool, ExecutableExplainsItsUsage) {
    // A missing --output gives RenderExitUsage, and the error stream carries both the specific
    // message and the usage text.
    const ProgramRun run = RunTool({"--class", "TdxfTimer", "--size", "85x25"});
    EXPECT_EQ(run.status, RenderExitUsage);
    EXPECT_TRUE(run.err.contains("не задан --output")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Использование")) << run.err.toStdString();
}

// The label opens a modal message box on a turn of a raster font; nobody is there to answer it.
TEST_F(RenderTool, ExecutableRefusesARasterTurnWithoutWaiting) {
    // The tool must answer the box itself and exit with RenderExitUsage, naming TrueType and
    // writing no file.
    const ProgramRun run =
        RunTool({"--class", "TdxfLabel", "--size", "100x100", "--font", "MS Sans Serif,24", "--caption",
                 "Текст", "--set", "Angle=30", "--output", Path(dir, "l.png")});
    EXPECT_EQ(run.status, RenderExitUsage) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("TrueType")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(dir, "l.png")));
}

TEST_F(RenderTool, GalleryPictureShowsEveryLook) {
    // --gallery with --output writes one picture of all looks, more than 200 pixels in each
    // direction.
    const ProgramRun run = RunTool({"--gallery", "--output", Path(dir, "gallery.png")});
    EXPECT_EQ(run.status, RenderExitOk) << run.err.toStdString();
    const QImage gallery(Path(dir, "gallery.png"));
    EXPECT_GT(gallery.width(), 200);
    EXPECT_GT(gallery.height(), 200);
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only when QT_QPA_PLATFORM is unset, so a platform set by the caller
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set once before the tests, so every in-process render starts from the same application font.
    QApplication::setFont(DefaultLayoutFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
