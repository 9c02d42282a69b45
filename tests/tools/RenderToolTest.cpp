#include "RenderTool.h"

#include "TempDir.h"
#include "controls/ControlSet.h"
#include "controls/dxfTimer.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString Path(const TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name));
}

QRgb Grey(int level) {
    return qRgb(level, level, level);
}

struct ParseCase {
    const char* name;
    QStringList args;
    const char* error; // a part of the message; empty when the arguments are good
};

void PrintTo(const ParseCase& parseCase, std::ostream* out) {
    *out << parseCase.name;
}

class ParseArguments : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArguments, AcceptsOrNamesTheProblem) {
    const ParseCase& parseCase = GetParam();
    const auto parsed = ParseRenderArguments(parseCase.args);
    if (*parseCase.error == '\0') {
        ASSERT_TRUE(std::holds_alternative<RenderRequest>(parsed)) << std::get<QString>(parsed).toStdString();
    } else {
        ASSERT_TRUE(std::holds_alternative<QString>(parsed));
        EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(parseCase.error)))
            << std::get<QString>(parsed).toStdString();
    }
}

const QStringList Timer{"--class", "TdxfTimer", "--size", "85x25", "--output", "out.png"};

INSTANTIATE_TEST_SUITE_P(
    RenderTool, ParseArguments,
    testing::Values(
        ParseCase{"complete", Timer, ""},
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

struct ApplyCase {
    const char* name;
    const char* property;
    const char* value;
    bool state;
    const char* error;
};

void PrintTo(const ApplyCase& applyCase, std::ostream* out) {
    *out << applyCase.name;
}

class ApplyProperties : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyProperties, SetsOrNamesTheProblem) {
    const ApplyCase& applyCase = GetParam();
    TdxfTimer timer;
    timer.setEndMin(1);
    const auto error = ApplyProperty(timer, applyCase.property, applyCase.value, applyCase.state);
    if (*applyCase.error == '\0') {
        ASSERT_FALSE(error) << error->toStdString();
        EXPECT_EQ(timer.property(applyCase.property).toString(), QString(applyCase.value));
    } else {
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QString::fromUtf8(applyCase.error))) << error->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    RenderTool, ApplyProperties,
    testing::Values(ApplyCase{"enum by name", "DisplayStyle", "tsIndicator", false, ""},
                    ApplyCase{"unknown enum name", "DisplayStyle", "tsSundial", false, "нет значения"},
                    ApplyCase{"enum by number", "IncrementStyle", "1", false, "нет значения"},
                    ApplyCase{"colour constant", "BorderColor", "clNavy", false, ""},
                    ApplyCase{"system colour", "Color", "clBtnFace", false, ""},
                    ApplyCase{"colour in hex", "BorderColor", "#102030", false, ""},
                    ApplyCase{"colour by another name", "BorderColor", "navy", false, "не цвет"},
                    ApplyCase{"integer", "BorderWidth", "3", false, ""},
                    ApplyCase{"not an integer", "BorderWidth", "3px", false, "не целое"},
                    ApplyCase{"string", "DisplayFormat", "nn:ss", false, ""},
                    ApplyCase{"inherited boolean", "enabled", "false", false, ""},
                    ApplyCase{"not a boolean", "Running", "yes", true, "не true"},
                    ApplyCase{"state", "ElapsedSeconds", "17", true, ""},
                    ApplyCase{"state through --set", "ElapsedSeconds", "17", false, "--state"},
                    ApplyCase{"published through --state", "EndSec", "5", true, "--set"},
                    ApplyCase{"unknown property", "Caption", "x", false, "нет свойства"},
                    ApplyCase{"unknown settings object", "Effect3D.Depth", "1", false,
                              "нет объекта настроек"},
                    ApplyCase{"empty name", "", "1", false, "нет свойства"}));

class RenderTool : public testing::Test {
protected:
    RenderRequest Request(QStringList extra) {
        const auto parsed = ParseRenderArguments(
            QStringList{"--class", "TdxfTimer", "--output", Path(dir, "out.png")} + extra);
        EXPECT_TRUE(std::holds_alternative<RenderRequest>(parsed)) << std::get<QString>(parsed).toStdString();
        return std::get<RenderRequest>(parsed);
    }

    // Renders and reads the picture back; a null image when rendering failed.
    QImage Render(QStringList extra) {
        QString message;
        if (RenderToPng(Request(extra), message) != RenderExitOk) {
            ADD_FAILURE() << message.toStdString();
            return {};
        }
        return QImage(Path(dir, "out.png"));
    }

    TempDir dir;
};

TEST_F(RenderTool, PaintsExactlyTheControlsPixels) {
    const QImage image =
        Render({"--size", "143x36", "--set", "DisplayStyle=tsIndicator", "--set", "BorderWidth=1", "--set",
                "Color=clBlack", "--font", "MS Sans Serif,24,bold,clLime", "--state", "ElapsedSeconds=4567"});
    ASSERT_EQ(image.size(), QSize(143, 36));
    EXPECT_EQ(image.pixel(70, 0), Grey(239));
    EXPECT_EQ(image.pixel(70, 35), Grey(128));
    EXPECT_EQ(image.pixel(70, 1), Grey(192));
    EXPECT_EQ(image.pixel(3, 3), Grey(0));
    int lime = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 143; ++x)
            lime += image.pixel(x, y) == qRgb(0, 255, 0);
    EXPECT_GT(lime, 300);
}

TEST_F(RenderTool, AppliesPropertiesInTheOrderGiven) {
    const QImage text = Render({"--size", "60x90", "--set", "EndMin=1"});
    const QImage refused =
        Render({"--size", "60x90", "--set", "DisplayStyle=tsHourGlass", "--set", "EndMin=1"});
    const QImage hourglass =
        Render({"--size", "60x90", "--set", "EndMin=1", "--set", "DisplayStyle=tsHourGlass"});
    EXPECT_EQ(refused, text);
    EXPECT_NE(hourglass, text);
}

TEST_F(RenderTool, StateSetsTheMomentShown) {
    const QStringList drum{"--size",  "150x34",
                           "--set",   "DisplayStyle=tsRevolvingDrum",
                           "--state", "ElapsedSeconds=59",
                           "--state", "PreviousText=00:00:58"};
    const QImage rolling = Render(drum + QStringList{"--state", "DrumStep=4"});
    const QImage rolled = Render(drum + QStringList{"--state", "DrumStep=10"});
    const QImage still = Render(drum + QStringList{"--state", "PreviousText=00:00:59"});
    EXPECT_NE(rolling, rolled);
    EXPECT_EQ(rolled, still);
}

TEST_F(RenderTool, ReportsWhatItCannotDo) {
    QString message;
    EXPECT_EQ(RenderToPng(Request({"--size", "10x10", "--caption", "Часы"}), message), RenderExitUsage);
    EXPECT_TRUE(message.contains("нет заголовка")) << message.toStdString();
    EXPECT_EQ(
        RenderToPng(Request({"--size", "10x10", "--set", "EndMin=1", "--state", "Running=maybe"}), message),
        RenderExitUsage);
    EXPECT_TRUE(message.contains("Running")) << message.toStdString();

    RenderRequest request = Request({"--size", "10x10"});
    request.output = Path(dir, "missing/out.png");
    EXPECT_EQ(RenderToPng(request, message), RenderExitFailure);
    EXPECT_TRUE(message.contains("не удаётся записать")) << message.toStdString();
}

struct ToolRun {
    int status;
    QString err;
};

ToolRun RunTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(RENDER_TOOL), args);
    tool.waitForFinished(30000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError())};
}

TEST_F(RenderTool, ExecutableWritesThePicture) {
    const ToolRun run = RunTool({"--class", "TdxfTimer", "--size", "85x25", "--output", Path(dir, "t.png")});
    EXPECT_EQ(run.status, RenderExitOk) << run.err.toStdString();
    EXPECT_EQ(QImage(Path(dir, "t.png")).size(), QSize(85, 25));
}

TEST_F(RenderTool, ExecutableExplainsItsUsage) {
    const ToolRun run = RunTool({"--class", "TdxfTimer", "--size", "85x25"});
    EXPECT_EQ(run.status, RenderExitUsage);
    EXPECT_TRUE(run.err.contains("не задан --output")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Использование")) << run.err.toStdString();
}

TEST_F(RenderTool, GalleryPictureShowsEveryLook) {
    const ToolRun run = RunTool({"--gallery", "--output", Path(dir, "gallery.png")});
    EXPECT_EQ(run.status, RenderExitOk) << run.err.toStdString();
    const QImage gallery(Path(dir, "gallery.png"));
    EXPECT_GT(gallery.width(), 200);
    EXPECT_GT(gallery.height(), 200);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(ControlSet::DefaultFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
