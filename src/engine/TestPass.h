#pragma once

#include "Common.h"
#include "RandomGenerator.h"
#include "Stopwatch.h"

// One pass through the bank, on the shared state. The window shows and hides; the pass counts.
class TestPass {
public:
    enum class Step { ShowQuestion, Ended };

    TestPass(TCommon& common, IStopwatch& stopwatch, RandomGenerator& random)
        : common_(common), stopwatch_(stopwatch), random_(random) {}

    // Counters to zero, stopwatch reset, questions and answers mixed.
    void Begin();
    // Once the window shows the question rows.
    void StartClock() { stopwatch_.Start(); }
    void Select(int answer);
    // Scores the question on screen; then either a new question is on screen
    // (record QuestionIndex - 1) or the pass has ended.
    Step Next();
    // Break or close confirmed: scores the question on screen and ends the pass.
    void EndEarly();
    void MixQuestions();

private:
    void Score(std::int32_t record);
    void End();

    TCommon& common_;
    IStopwatch& stopwatch_;
    RandomGenerator& random_;
};
