#pragma once

#include "Clock.h"
#include "DxfControl.h"

#include <QImage>
#include <QTime>
#include <QTimer>

class GdiCanvas;

// A bevelled panel that counts whole seconds of the wall clock and shows the count as a formatted time:
// as text, as a seven-segment indicator, on a revolving drum whose characters roll when they change, or,
// with an end time, as an hourglass. With an end time it can count down (isBack) and stops itself at
// the end. It reports wall-clock hour, minute and second changes and the end of the time as signals.
class TdxfTimer : public TdxfControl {
    Q_OBJECT

public:
    // Fixed underlying types: a stored layout may hand over any number, which the setters then refuse.
    enum TdxfTimerStyle : int { tsText, tsIndicator, tsRevolvingDrum, tsHourGlass };
    Q_ENUM(TdxfTimerStyle)
    enum TdxfIncrementStyle : int { isForward, isBack };
    Q_ENUM(TdxfIncrementStyle)
    enum TPanelBevel : int { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TPanelBevel)
    enum TBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

private:
    // Published, in the order stored layouts set them.
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE setDisplayFormat)
    Q_PROPERTY(int EndHour READ EndHour WRITE setEndHour)
    Q_PROPERTY(int EndMin READ EndMin WRITE setEndMin)
    Q_PROPERTY(int EndSec READ EndSec WRITE setEndSec)
    Q_PROPERTY(TdxfTimerStyle DisplayStyle READ DisplayStyle WRITE setDisplayStyle)
    Q_PROPERTY(TdxfIncrementStyle IncrementStyle READ IncrementStyle WRITE setIncrementStyle)
    Q_PROPERTY(TPanelBevel BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    // Run-time state, not stored in layouts: for tests and for rendering a given moment.
    Q_PROPERTY(int ElapsedSeconds READ ElapsedSeconds WRITE setElapsedSeconds DESIGNABLE false STORED false)
    Q_PROPERTY(bool Running READ Running WRITE setRunning DESIGNABLE false STORED false)
    Q_PROPERTY(QString PreviousText READ PreviousText WRITE setPreviousText DESIGNABLE false STORED false)
    Q_PROPERTY(int DrumStep READ DrumStep WRITE setDrumStep DESIGNABLE false STORED false)

public:
    static constexpr int TickInterval = 250; // ms
    static constexpr int DrumFrames = 10;

    explicit TdxfTimer(QWidget* parent = nullptr);

    // Counts on from the current count; a count that has reached the end time starts over from 0.
    void Start();
    // Stops counting and keeps the count.
    void Stop();
    // Count to 0, counting on from now if running.
    void Reset();
    // The time taken as a time of day (fraction of a day): the end time when one is set, else the count,
    // wrapping after 24 hours.
    double ElapsedTime() const;

    // The text shown: the count, or with isBack the time left (never below 0), under DisplayFormat.
    QString DisplayText() const;
    // Refreshes the look: a repaint later, or for the drum the ten frames of the roll at once.
    void UpdateDisplay();

    // The clock the count follows (the local wall clock unless set); it must outlive the control.
    void SetClock(const IClock& clock) { clock_ = &clock; }

    // EndHour * 3600 + EndMin * 60 + EndSec, 0 to 86399; 0 means no end time.
    int EndSeconds() const;

    TColor BorderColor() const { return borderColor_; }
    void setBorderColor(TColor color);
    QString DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);
    // An end time part that would take EndSeconds outside 0..86399 is ignored.
    int EndHour() const { return endHour_; }
    void setEndHour(int hours);
    int EndMin() const { return endMin_; }
    void setEndMin(int minutes);
    int EndSec() const { return endSec_; }
    void setEndSec(int seconds);
    TdxfTimerStyle DisplayStyle() const { return displayStyle_; }
    // tsHourGlass is refused without an end time.
    void setDisplayStyle(TdxfTimerStyle style);
    TdxfIncrementStyle IncrementStyle() const { return incrementStyle_; }
    // isBack only holds with an end time.
    void setIncrementStyle(TdxfIncrementStyle style);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void setBevelInner(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width); // at least 1
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width); // at least 0
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);

    int ElapsedSeconds() const { return elapsedSeconds_; }
    void setElapsedSeconds(int seconds); // at least 0; repaints later
    bool Running() const { return running_; }
    void setRunning(bool running); // Start or Stop
    QString PreviousText() const { return previousText_; }
    void setPreviousText(const QString& text);
    int DrumStep() const { return drumStep_; }
    void setDrumStep(int step); // 1 to 10

public slots:
    // The 250 ms poll while running: adds the whole wall-clock seconds passed since the last counted one.
    void TimerTick();

signals:
    // The wall clock's hour, minute or second field changed between two counted ticks.
    void OnHourChange(TdxfTimer* sender);
    void OnMinuteChange(TdxfTimer* sender);
    void OnSecondChange(TdxfTimer* sender);
    // The count reached the end time; the control has stopped.
    void OnEndOfTime(TdxfTimer* sender);

protected:
    void Compose(GdiCanvas& canvas) override;

private:
    void SetEndTime(int hours, int minutes, int seconds);
    void RefreshUnlessRunning();
    QRect ClientRect() const;
    void PaintFrame(GdiCanvas& canvas, QRect rect) const;
    void PaintIndicator(GdiCanvas& canvas, const QRect& r, const QString& text) const;
    void PaintDrum(GdiCanvas& canvas, const QRect& r, const QString& text);
    void PaintHourGlass(GdiCanvas& canvas, const QRect& area) const;

    QTimer tickTimer_;
    const IClock* clock_;
    TColor borderColor_ = clSilver;
    bool running_ = false;
    QString displayFormat_ = QStringLiteral("hh:mm:ss");
    TdxfIncrementStyle incrementStyle_ = isForward;
    int endHour_ = 0;
    int endMin_ = 0;
    int endSec_ = 0;
    int elapsedSeconds_ = 0;
    QTime referenceTime_;
    TdxfTimerStyle displayStyle_ = tsText;
    QString previousText_;
    int drumStep_ = DrumFrames;
    TPanelBevel bevelInner_ = bvLowered;
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    QImage drumStrip_; // the drum's flat picture before it is curved
};
