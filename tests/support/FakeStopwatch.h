#pragma once

#include "engine/Common.h"
#include "engine/TestPass.h"

#include <string>
#include <vector>

// A stopwatch that counts only what the test tells it, and remembers the calls it got.
class FakeStopwatch : public IStopwatch {
public:
    void Reset() override {
        calls.push_back("Reset");
        seconds = 0;
    }
    void Start() override {
        calls.push_back("Start");
        running = true;
    }
    void Stop() override {
        calls.push_back("Stop");
        running = false;
    }
    double ElapsedTime() const override {
        const int s = seconds % SecondsPerDay;
        return EncodeTime(s / 3600, s % 3600 / 60, s % 60);
    }

    int seconds = 0;
    bool running = false;
    std::vector<std::string> calls;
};
