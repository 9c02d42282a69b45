/*
 * Runs TdxfTimer, a count of whole seconds driven by a 250 ms QTimer polling an injectable clock.
 * TimerTick compares the clock's second of day with referenceTime_, adds the difference to
 * elapsedSeconds_, repaints and emits the change and end signals. Start, Stop and Reset set
 * running_ and move referenceTime_ so that stopped time is not counted. Setters check their input
 * and then repaint; some repaint only when stopped, because a running timer refreshes on its next
 * counted tick. Compose paints the background, then the chosen display, the bevel and border rings
 * from Frame3D, and for the drum the drum itself.
 */
#include "DxfTimer.h"

#include "ControlSet.h"
#include "GdiCanvas.h"
#include "TimeFormat.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// Milliseconds are dropped, so a tick counts only the second boundaries crossed since the last
// counted one.
int SecondsOfDay(QTime time) {
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

// Only ASCII digits qualify, because SegmentMasks and the indexing in PaintIndicator cover exactly
// '0' to '9'.
bool IsDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Segments lit for each digit: bit 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left,
// 5 upper left, 6 middle.
constexpr int SegmentMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Width rings of one pixel going inward: top and left edges in `top` from the bottom-left corner up to
// the top-right one, right and bottom edges in `bottom` back down, each line leaving out its end pixel.
// Rings from the `visible`-th on lie wholly outside a control that holds the rectangle and `visible`
// is the larger side of, so they are left out. Returns the rectangle inside the rings.
QRect Frame3D(GdiCanvas& canvas, QRect rect, TColor top, TColor bottom, int width, int visible) {
    int left = rect.left(), upper = rect.top(), right = rect.right(), lower = rect.bottom();
    // Capping at `visible` bounds the loop for a huge width. Each ring moves all four edges one
    // pixel inward.
    for (int ring = 0; ring < std::min(width, visible); ++ring, ++left, ++upper, --right, --lower) {
        canvas.SetPen(top);
        canvas.Polyline({QPoint(left, lower), QPoint(left, upper), QPoint(right, upper)});
        canvas.SetPen(bottom);
        canvas.Polyline({QPoint(right, upper), QPoint(right, lower), QPoint(left - 1, lower)});
    }
    // Example: an 85x25 rectangle at the origin with width 2 gives edges 2, 2, 83, 23, the
    // rectangle inside the two rings.
    return RectFromEdges(left, upper, right + 1, lower + 1);
}

template <typename Enum>
bool IsEnumValue(Enum value, Enum last) {
    // Enum{} is the first enumerator, so values read from a layout below it or past `last` are
    // refused.
    return value >= Enum{} && value <= last;
}

} // namespace

// Without SetClock the count follows the shared system clock; 85x25 is the starting size.
TdxfTimer::TdxfTimer(QWidget* parent) : TdxfControl(parent), clock_(&SystemClock::Instance()) {
    tickTimer_.setInterval(TickInterval);
    connect(&tickTimer_, &QTimer::timeout, this, &TdxfTimer::TimerTick);
    resize(85, 25);
    setColor(clSilver);
}

void TdxfTimer::Start() {
    // A finished count restarts from 0, so Start after OnEndOfTime runs the full time again.
    if (EndSeconds() > 0 && elapsedSeconds_ >= EndSeconds())
        elapsedSeconds_ = 0;
    running_ = true;
    tickTimer_.start();
    // Counting resumes from this moment, so the time spent stopped is never added.
    referenceTime_ = clock_->CurrentTime();
    UpdateDisplay();
}

void TdxfTimer::Stop() {
    running_ = false;
    tickTimer_.stop();
    update();
}

void TdxfTimer::Reset() {
    elapsedSeconds_ = 0;
    // Also drops the part of a second already running since the last counted tick.
    referenceTime_ = clock_->CurrentTime();
    UpdateDisplay();
}

double TdxfTimer::ElapsedTime() const {
    // Example: an end time of 1:30:00 gives 5400 / 86400 = 0.0625. Without an end time a count of
    // 90000 wraps to 3600, giving about 0.0417.
    const int seconds = std::max(EndSeconds() != 0 ? EndSeconds() : elapsedSeconds_ % SecondsPerDay, 0);
    return seconds / double(SecondsPerDay);
}

QString TdxfTimer::DisplayText() const {
    // Example: end 60 and count 45 under isBack show 15, split into 0 hours, 0 minutes and 15
    // seconds.
    const int shown =
        incrementStyle_ == isBack ? std::max(EndSeconds() - elapsedSeconds_, 0) : elapsedSeconds_;
    const int seconds = shown % SecondsPerDay;
    return FormatTime(displayFormat_, seconds / 3600, seconds % 3600 / 60, seconds % 60, 0,
                      ControlSet::TimeSeparator());
}

void TdxfTimer::UpdateDisplay() {
    if (displayStyle_ != tsRevolvingDrum) {
        update();
        return;
    }
    const QString text = DisplayText();
    // Changed text runs steps 1 to 10 with a synchronous repaint each. Unchanged text paints only
    // the final frame once. previousText_ is updated only afterwards, so every frame can still
    // compare old and new text.
    for (int step = text != previousText_ ? 1 : DrumFrames; step <= DrumFrames; ++step) {
        drumStep_ = step;
        repaint();
    }
    previousText_ = text;
}

void TdxfTimer::TimerTick() {
    if (!running_)
        return;
    const QTime now = clock_->CurrentTime();
    int passed = SecondsOfDay(now) - SecondsOfDay(referenceTime_);
    if (passed < 0)
        passed += SecondsPerDay; // across midnight
    if (passed == 0)
        return;
    const QTime previous = referenceTime_;
    referenceTime_ = now;
    // A late tick may carry the count past the end time; it stays there.
    elapsedSeconds_ = int(std::min<qint64>(qint64(elapsedSeconds_) + passed, INT_MAX));
    UpdateDisplay();
    // The last counted time is compared with now, so a tick that skips several seconds emits each
    // signal at most once.
    if (previous.hour() != now.hour())
        emit OnHourChange(this);
    if (previous.minute() != now.minute())
        emit OnMinuteChange(this);
    if (previous.second() != now.second())
        emit OnSecondChange(this);
    if (EndSeconds() > 0 && elapsedSeconds_ >= EndSeconds()) {
        // Stopping before the signal lets handlers see a stopped control; a Start from a handler
        // begins again at 0.
        Stop();
        emit OnEndOfTime(this);
    }
}

void TdxfTimer::RefreshUnlessRunning() {
    // While running, the next counted tick refreshes.
    if (!running_)
        UpdateDisplay();
}

void TdxfTimer::setBorderColor(TColor color) {
    if (color == borderColor_)
        return;
    borderColor_ = color;
    RefreshUnlessRunning();
}

void TdxfTimer::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    RefreshUnlessRunning();
}

void TdxfTimer::setEndHour(int hours) {
    SetEndTime(hours, endMin_, endSec_);
}

void TdxfTimer::setEndMin(int minutes) {
    SetEndTime(endHour_, minutes, endSec_);
}

void TdxfTimer::setEndSec(int seconds) {
    SetEndTime(endHour_, endMin_, seconds);
}

void TdxfTimer::SetEndTime(int hours, int minutes, int seconds) {
    const qint64 total = qint64(hours) * 3600 + qint64(minutes) * 60 + seconds;
    // Summing in 64 bits keeps huge parts from overflowing. Example: setEndHour(25) gives 90000
    // and is ignored, while setEndMin(90) with hour 0 gives 5400 and is kept as 90 minutes.
    if (total < 0 || total >= SecondsPerDay)
        return;
    endHour_ = hours;
    endMin_ = minutes;
    endSec_ = seconds;
    if (total == 0) {
        // Counting down and the hourglass both need an end time, so clearing the end time also
        // gives them up.
        incrementStyle_ = isForward;
        if (displayStyle_ == tsHourGlass)
            displayStyle_ = tsText;
    }
    RefreshUnlessRunning();
}

int TdxfTimer::EndSeconds() const {
    // The parts may be large with opposite signs; only their sum is known to be small.
    return int(qint64(endHour_) * 3600 + qint64(endMin_) * 60 + endSec_);
}

void TdxfTimer::setDisplayStyle(TdxfTimerStyle style) {
    // Refuses numbers outside the enumeration, and the hourglass when no end time is set.
    if (!IsEnumValue(style, tsHourGlass) || (style == tsHourGlass && EndSeconds() <= 0))
        return;
    displayStyle_ = style;
    UpdateDisplay();
}

void TdxfTimer::setIncrementStyle(TdxfIncrementStyle style) {
    if (!IsEnumValue(style, isBack))
        return;
    // A countdown without an end time has nothing to count from, so isBack falls back to
    // isForward.
    incrementStyle_ = EndSeconds() > 0 ? style : isForward;
    RefreshUnlessRunning();
}

void TdxfTimer::setBevelInner(TPanelBevel bevel) {
    if (IsEnumValue(bevel, bvSpace)) {
        bevelInner_ = bevel;
        update();
    }
}

void TdxfTimer::setBevelOuter(TPanelBevel bevel) {
    if (IsEnumValue(bevel, bvSpace)) {
        bevelOuter_ = bevel;
        update();
    }
}

void TdxfTimer::setBevelWidth(int width) {
    bevelWidth_ = std::max(width, 1);
    update();
}

void TdxfTimer::setBorderWidth(int width) {
    borderWidth_ = std::max(width, 0);
    update();
}

void TdxfTimer::setBorderStyle(TBorderStyle style) {
    if (IsEnumValue(style, bsSingle)) {
        borderStyle_ = style;
        update();
    }
}

void TdxfTimer::setElapsedSeconds(int seconds) {
    // Only schedules a paint, so the drum does not roll and previousText_ keeps its value.
    elapsedSeconds_ = std::max(seconds, 0);
    update();
}

void TdxfTimer::setRunning(bool running) {
    // Returning on no change keeps a second Start from moving referenceTime_ and losing the part
    // second already counted.
    if (running == running_)
        return;
    if (running)
        Start();
    else
        Stop();
}

void TdxfTimer::setPreviousText(const QString& text) {
    previousText_ = text;
    update();
}

void TdxfTimer::setDrumStep(int step) {
    drumStep_ = std::clamp(step, 1, DrumFrames);
    update();
}

QRect TdxfTimer::ClientRect() const {
    // A single border is a one-pixel line around the client area, outside it.
    return borderStyle_ == bsSingle ? rect().adjusted(1, 1, -1, -1) : rect();
}

void TdxfTimer::Compose(GdiCanvas& canvas) {
    const QRect client = ClientRect();
    if (borderStyle_ == bsSingle) {
        canvas.SetPen(clWindowFrame);
        canvas.Outline(rect());
        // Like a window's own border, nothing paints over it.
        canvas.SetClipRect(client);
    }
    canvas.SetBrush(Color());
    canvas.FillRect(client);

    const qint64 inset = qint64(borderWidth_) + (bevelOuter_ != bvNone ? bevelWidth_ : 0) +
                         (bevelInner_ != bvNone ? bevelWidth_ : 0) +
                         (borderStyle_ == bsSingle ? borderWidth_ : 0);
    // Once the inner rectangle is turned inside out, a larger inset places nothing differently.
    const int shown = int(std::min<qint64>(inset, std::max(width(), height())));
    const QRect inner = client.adjusted(shown, shown, -shown, -shown);
    const QString text = DisplayText();
    canvas.SetFont(font(), FontColor());

    switch (displayStyle_) {
    case tsText:
        // Centred on the whole control, border included, on the background colour.
        canvas.TextOut(client.x() + (width() - canvas.TextWidth(text)) / 2,
                       client.y() + (height() - canvas.TextHeight("S")) / 2, text);
        break;
    case tsIndicator:
        PaintIndicator(canvas, inner, text);
        break;
    case tsHourGlass:
        PaintHourGlass(canvas, QRect(client.topLeft(), size()));
        // The hourglass fills the whole control and gets no bevel or border frame.
        return;
    case tsRevolvingDrum:
        break;
    }
    PaintFrame(canvas, client);
    // The drum is drawn after the frame, inside the rings.
    if (displayStyle_ == tsRevolvingDrum)
        PaintDrum(canvas, inner, text);
}

void TdxfTimer::PaintFrame(GdiCanvas& canvas, QRect rect) const {
    const TColor light = BlendColor(clWhite, borderColor_, 1, 4);
    const TColor dark = BlendColor(clBlack, borderColor_, 2, 3);
    const int visible = std::max(width(), height());
    const auto bevel = [&](TPanelBevel cut) {
        // A lowered bevel swaps the colours; any other value but bvNone, bvSpace included, takes
        // the raised colours.
        if (cut == bvLowered)
            rect = Frame3D(canvas, rect, dark, light, bevelWidth_, visible);
        else if (cut != bvNone)
            rect = Frame3D(canvas, rect, light, dark, bevelWidth_, visible);
    };
    // Order runs outward to inward: outer bevel, border, inner bevel, each ring set nested inside
    // the rectangle the last one returns.
    bevel(bevelOuter_);
    rect = Frame3D(canvas, rect, borderColor_, borderColor_, borderWidth_, visible);
    bevel(bevelInner_);
}

void TdxfTimer::PaintIndicator(GdiCanvas& canvas, const QRect& r, const QString& text) const {
    const int cellHeight = canvas.TextHeight("S");
    const int digitWidth = canvas.TextWidth("H");
    const int top = r.top() + (r.height() - cellHeight) / 2;
    int total = 0;
    // Every digit gets the width of "H", so a changing digit never shifts its neighbours; other
    // characters keep their own widths.
    for (const QChar c : text)
        total += IsDecimalDigit(c) ? digitWidth : canvas.TextWidth(c);
    int x = r.left() + (r.width() - total) / 2;

    // Segment thickness: odd, at least 1.
    int t = cellHeight / 9;
    // Examples: a cell height of 27 gives 3, 20 gives 2 and then 1, and 8 gives 0, then -1, then
    // 1.
    if (t % 2 == 0)
        t -= 1;
    t = std::max(t, 1);
    canvas.SetBrushClear();
    canvas.SetPen(FontColor(), t);
    for (const QChar c : text) {
        if (!IsDecimalDigit(c)) {
            const int width = canvas.TextWidth(c);
            // A separator is clipped to its own cell so it cannot spill onto the segments next to
            // it.
            canvas.TextOut(x, top, c, QRect(x, top, width, cellHeight));
            x += width;
            continue;
        }
        const int left = x + t, upper = top + t, right = x + digitWidth - t, lower = top + cellHeight - t;
        // Example: x 0, top 0, digit width 10, cell 16 and t 1 give left 1, right 9, upper 1,
        // lower 15 and middle 8. Each segment stops t short of its ends so neighbouring segments
        // do not overlap at the corners.
        const int middle = upper + (lower - upper) / 2;
        const QLine segments[7] = {
            {left + t, upper, right - t, upper},   {right, upper + t, right, middle - t},
            {right, middle + t, right, lower - t}, {left + t, lower, right - t, lower},
            {left, middle + t, left, lower - t},   {left, upper + t, left, middle - t},
            {left + t, middle, right - t, middle},
        };
        // The digit test above keeps this index within 0 to 9.
        const int mask = SegmentMasks[c.unicode() - u'0'];
        for (int bit = 0; bit < 7; ++bit)
            if (mask & 1 << bit)
                canvas.Line(segments[bit].x1(), segments[bit].y1(), segments[bit].x2(), segments[bit].y2());
        x += digitWidth;
    }
}
