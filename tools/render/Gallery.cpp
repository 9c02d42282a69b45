#include "RenderTool.h"
#include "controls/ControlSet.h"
#include "controls/dxfTimer.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace {

// One row of the gallery: what it shows, and the control showing it.
void AddRow(QGridLayout& grid, const QString& description, QWidget* control) {
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(description), row, 0);
    grid.addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    control->setFixedSize(control->size());
}

TdxfTimer* Timer(QSize size, TdxfTimer::TdxfTimerStyle style) {
    auto* timer = new TdxfTimer;
    timer->resize(size);
    timer->setDisplayStyle(style);
    return timer;
}

} // namespace

int RunGallery(const RenderRequest& request, QString& message) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Duzivir: элементы управления"));
    auto* grid = new QGridLayout(&window);
    grid->setHorizontalSpacing(16);

    TdxfTimer* text = Timer(QSize(85, 25), TdxfTimer::tsText);
    AddRow(*grid, QStringLiteral("TdxfTimer, tsText, как создан"), text);

    TdxfTimer* clock = Timer(QSize(143, 36), TdxfTimer::tsIndicator);
    clock->setBorderWidth(1);
    clock->setColor(clBlack);
    clock->setFont(ControlSet::PixelFont(QStringLiteral("MS Sans Serif"), 24, true));
    clock->setFontColor(clLime);
    AddRow(*grid, QStringLiteral("tsIndicator, часы главного окна"), clock);

    TdxfTimer* drum = Timer(QSize(150, 34), TdxfTimer::tsRevolvingDrum);
    drum->setColor(clNavy);
    drum->setFont(ControlSet::PixelFont(QStringLiteral("Arial"), 20, true));
    drum->setFontColor(clWhite);
    AddRow(*grid, QStringLiteral("tsRevolvingDrum"), drum);

    TdxfTimer* countdown = Timer(QSize(150, 34), TdxfTimer::tsRevolvingDrum);
    countdown->setEndMin(1);
    countdown->setIncrementStyle(TdxfTimer::isBack);
    countdown->setDisplayFormat(QStringLiteral("nn:ss"));
    countdown->setColor(clMaroon);
    countdown->setFont(ControlSet::PixelFont(QStringLiteral("Arial"), 20, true));
    countdown->setFontColor(clYellow);
    AddRow(*grid, QStringLiteral("tsRevolvingDrum, isBack, 1 минута"), countdown);

    TdxfTimer* hourglass = Timer(QSize(60, 90), TdxfTimer::tsText);
    hourglass->setEndMin(1);
    hourglass->setDisplayStyle(TdxfTimer::tsHourGlass);
    AddRow(*grid, QStringLiteral("tsHourGlass, 1 минута"), hourglass);

    for (TdxfTimer* timer : {text, clock, drum, countdown, hourglass})
        timer->Start();

    window.show();
    if (request.output.isEmpty())
        return QApplication::exec();

    QApplication::processEvents();
    if (!window.grab().save(request.output, "PNG")) {
        message = QStringLiteral("не удаётся записать %1").arg(request.output);
        return RenderExitFailure;
    }
    return RenderExitOk;
}
