#pragma once

#include "controls/Clock.h"

#include <QTime>

// A clock that shows only the time the test sets, so counting can be driven without waiting.
class FakeClock : public IClock {
public:
    explicit FakeClock(QTime start = QTime(12, 0, 0)) : now_(start) {}

    QTime CurrentTime() const override { return now_; }
    void Set(QTime time) { now_ = time; }
    // Moves the clock on, wrapping at midnight.
    void Advance(int milliseconds) { now_ = now_.addMSecs(milliseconds); }

private:
    QTime now_;
};
