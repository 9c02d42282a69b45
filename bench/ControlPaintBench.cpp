// The colour button's two faces for the 45 x 45 windows' buttons, and one paint of each control set up as
// the windows use it (its compose on OffscreenBitmap and the copy to the target).
#include "controls/ColorButton.h"
#include "controls/ControlSet.h"
#include "controls/DxfCheckBox.h"
#include "controls/DxfGroupBox.h"
#include "controls/DxfLabel.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Paints the normal and the pressed face of a white button into the same two 45 x 45 images on
// every iteration; DoNotOptimize on the pressed image makes its bits count as used.
void BuildFaces45(benchmark::State& state) {
    QImage normal(45, 45, QImage::Format_RGB32), pressed(45, 45, QImage::Format_RGB32);
    for (auto _ : state) {
        TdxfColorButton::PaintFace(normal, clWhite, false);
        TdxfColorButton::PaintFace(pressed, clWhite, true);
        benchmark::DoNotOptimize(pressed.constBits());
    }
}
BENCHMARK(BuildFaces45);

// Renders once before the loop, so the target and the control's first paint are done outside the
// timing, then times renders into the same image; passing only DrawChildren leaves out
// DrawWindowBackground, so the window background is not filled first.
void Paint(benchmark::State& state, QWidget& control) {
    QImage target(control.size(), QImage::Format_RGB32);
    control.render(&target);
    for (auto _ : state) {
        control.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void PaintColorButton(benchmark::State& state) {
    TdxfColorButton button;
    button.resize(45, 45);
    QImage glyph(32, 32, QImage::Format_RGB32);
    glyph.fill(Qt::darkGreen);
    button.setGlyph(glyph);
    Paint(state, button);
}
BENCHMARK(PaintColorButton);

void PaintCheckBox(benchmark::State& state) {
    TdxfCheckBox box;
    box.setFont(LayoutFont("Arial", 11, true, false));
    box.setStyle(8);
    box.setChecked(true);
    box.setCaption(QStringLiteral("Начать тестирование"));
    Paint(state, box);
}
BENCHMARK(PaintCheckBox);

void PaintLabel(benchmark::State& state) {
    TdxfLabel label;
    label.resize(236, 22);
    label.setFont(LayoutFont("Arial", 19, true, false));
    label.setFontColor(clRed);
    label.setCaption(QStringLiteral("www.zadizara.ru"));
    label.Effect3D()->setDepth(1);
    Paint(state, label);
}
BENCHMARK(PaintLabel);

void PaintGroupBox(benchmark::State& state) {
    TdxfGroupBox box;
    box.resize(786, 68);
    box.setFont(LayoutFont("Arial", 16, false, true));
    box.setColor(clBtnFace);
    box.setCaption(QStringLiteral("  Вопрос № 1"));
    box.setShadowSize(1);
    Paint(state, box);
}
BENCHMARK(PaintGroupBox);

} // namespace

int main(int argc, char** argv) {
    // Without a display the offscreen platform is used, unless the environment already names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication comes first: it takes its own options out of argc and argv before
    // benchmark::Initialize reads them, and no widget can be made before it exists.
    QApplication application(argc, argv);
    // The ControlSetScope lives until main returns, so every benchmark runs inside it.
    ControlSetScope controlSet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
