#pragma once

#include "controls/DxfTimer.h"
#include "engine/Stopwatch.h"

// The stopwatch control as the stopwatch of a test pass.
class TimerStopwatch final : public IStopwatch {
public:
    explicit TimerStopwatch(TdxfTimer& timer) : timer_(timer) {}

    void Reset() override { timer_.Reset(); }
    void Start() override { timer_.Start(); }
    void Stop() override { timer_.Stop(); }
    double ElapsedTime() const override { return timer_.ElapsedTime(); }

private:
    TdxfTimer& timer_;
};
