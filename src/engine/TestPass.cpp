/*
 * Runs one pass over the shared TCommon. Begin zeroes the counters and mixes the bank. Each Next
 * scores the record shown before it and advances QuestionIndex. End stops the stopwatch and stores
 * the duration and the percentage. The record on screen is always QuestionIndex - 1.
 */
#include "TestPass.h"

void TestPass::Begin() {
    common_.QuestionIndex = 0;
    common_.RightCount = 0;
    common_.SelectedAnswer.reset();
    stopwatch_.Reset();
    MixQuestions();
}

void TestPass::MixQuestions() {
    TQuestionBank& bank = common_.QuestionBank;
    const auto count = static_cast<std::int32_t>(bank.size());
    // A second, different index can only be drawn from two or more questions.
    if (count > 1) {
        // Makes 2 * count swaps, each between two distinct positions.
        for (std::int32_t n = 0; n < 2 * count; ++n) {
            const std::int32_t i = random_.Draw(count);
            std::int32_t j;
            do {
                j = random_.Draw(count);
            } while (j == i);
            bank.SwapQuestions(i, j);
        }
    }
    for (std::int32_t k = 0; k < count; ++k) {
        // Each question gets ten swaps of distinct answer pairs, and the right index follows its
        // text.
        for (int n = 0; n < 10; ++n) {
            const int a = random_.Draw(AnswerCount);
            int b;
            do {
                b = random_.Draw(AnswerCount);
            } while (b == a);
            bank.SwapAnswers(k, a, b);
        }
    }
}

void TestPass::Select(int answer) {
    if (answer >= 0 && answer < AnswerCount)
        common_.SelectedAnswer = answer;
}

void TestPass::Score(std::int32_t record) {
    // An out-of-range record is ignored, so EndEarly before any question is shown scores nothing.
    if (record < 0 || record >= std::int32_t(common_.QuestionBank.size()))
        return;
    // An empty optional never equals an index, so a question left unanswered is not counted.
    if (common_.SelectedAnswer == common_.QuestionBank[record].RightAnswer)
        ++common_.RightCount;
}

TestPass::Step TestPass::Next() {
    // With QuestionCount 3, calls one to three show records 0 to 2, each call scoring the one
    // before. The fourth call scores record 2 and ends the pass.
    if (common_.QuestionIndex < common_.QuestionCount) {
        if (common_.QuestionIndex > 0)
            Score(common_.QuestionIndex - 1);
        common_.SelectedAnswer.reset();
        ++common_.QuestionIndex;
        return Step::ShowQuestion;
    }
    Score(common_.QuestionCount - 1);
    End();
    return Step::Ended;
}

void TestPass::EndEarly() {
    Score(common_.QuestionIndex - 1);
    common_.QuestionIndex = common_.QuestionCount;
    End();
}

void TestPass::End() {
    stopwatch_.Stop();
    common_.TestDuration = stopwatch_.ElapsedTime();
    const long double share =
        common_.QuestionCount > 0 ? static_cast<long double>(common_.RightCount) / common_.QuestionCount : 0;
    common_.RightPercent = Round2(share * 100);
}
