// One paint of the main window's clock (143 x 36, tsIndicator) and one drum tick (ten paints), each side by
// side with a widget that only fills an image of the same size and copies it to its surface.
#include "MainClock.h"
#include "controls/ControlSet.h"
#include "controls/DxfTimer.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize ClockSize(143, 36);

// The least a flicker-free paint does: fill an off-screen image, copy it in one step.
class PlainFillAndCopy : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        image_.fill(Qt::black);
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    QImage image_{ClockSize, QImage::Format_RGB32};
};

template <typename Widget>
void Show(Widget& widget) {
    widget.resize(ClockSize);
    widget.show();
    QApplication::processEvents();
}

void MainClockPaint(benchmark::State& state) {
    TdxfTimer timer;
    MakeMainClock(timer);
    Show(timer);
    timer.setElapsedSeconds(8 * 3600 + 58 * 60 + 48);
    for (auto _ : state)
        timer.repaint();
}
BENCHMARK(MainClockPaint);

void PlainPaint(benchmark::State& state) {
    PlainFillAndCopy widget;
    Show(widget);
    for (auto _ : state)
        widget.repaint();
}
BENCHMARK(PlainPaint);

void DrumTick(benchmark::State& state) {
    TdxfTimer timer;
    MakeMainClock(timer, TdxfTimer::tsRevolvingDrum);
    Show(timer);
    int seconds = 0;
    for (auto _ : state) {
        timer.setElapsedSeconds(++seconds);
        timer.UpdateDisplay();
    }
}
BENCHMARK(DrumTick);

void PlainTenPaints(benchmark::State& state) {
    PlainFillAndCopy widget;
    Show(widget);
    for (auto _ : state)
        for (int frame = 0; frame < TdxfTimer::DrumFrames; ++frame)
            widget.repaint();
}
BENCHMARK(PlainTenPaints);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ControlSetScope controlSet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
