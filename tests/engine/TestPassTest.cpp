/*
 * Drives TestPass over a TCommon it shares with the tests, a FakeStopwatch, and a RandomGenerator
 * seeded with 1 so that orders repeat from run to run. A pass runs Begin and StartClock, then
 * alternates Next, which shows or scores a question, with Select, which picks an answer; EndEarly
 * stops a pass partway. Results land in TCommon's counters, percent and duration. Banks come from
 * MakeBank, whose answer texts let the checks follow records and answers through MixQuestions.
 */
#include "engine/TestPass.h"

#include "BankText.h"
#include "FakeStopwatch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// A bank whose right answers read "right N" wherever they stand.
TQuestionBank MakeBank(int count) {
    // The loader refuses a "0@" header as ZeroCount, so the empty bank is returned directly.
    if (count == 0)
        return {};
    std::string plain = std::to_string(count) + "@";
    // Record k marks answer k % 5, so right answers sit at every position before mixing: "right
    // 7.2" is record 7's third answer.
    for (int k = 0; k < count; ++k) {
        plain += "Q" + std::to_string(k) + "@";
        for (int a = 0; a < AnswerCount; ++a)
            plain += (a == k % AnswerCount ? "#right " : "wrong ") + std::to_string(k) + "." +
                     std::to_string(a) + "@";
    }
    return BankFromPlain(plain);
}

std::vector<std::string> QuestionOrder(const TQuestionBank& bank) {
    std::vector<std::string> order;
    for (std::size_t k = 0; k < bank.size(); ++k)
        order.emplace_back(bank[k].QuestionText);
    return order;
}

class TestPassFixture : public testing::Test {
protected:
    void Load(int count) {
        common.QuestionBank = MakeBank(count);
        common.QuestionCount = count;
    }
    // Answers the question on screen: rightly, wrongly, or not at all.
    enum class Answer { Right, Wrong, None };
    void Respond(Answer answer) {
        // QuestionIndex counts from 1 while a question is shown, hence the - 1. A wrong answer is
        // the row after the right one, modulo 5, so it never equals it.
        const TStorage& record = common.QuestionBank[common.QuestionIndex - 1];
        if (answer == Answer::Right)
            pass.Select(record.RightAnswer);
        else if (answer == Answer::Wrong)
            pass.Select((record.RightAnswer + 1) % AnswerCount);
    }
    // A whole pass with `right` of `count` questions answered rightly.
    void RunPass(int count, int right) {
        pass.Begin();
        pass.StartClock();
        // The first Next shows question 1, each later Next scores the answer and shows the next
        // question, and the Next after the last answer returns Ended.
        ASSERT_EQ(pass.Next(), TestPass::Step::ShowQuestion);
        for (int k = 0; k < count; ++k) {
            Respond(k < right ? Answer::Right : Answer::Wrong);
            ASSERT_EQ(pass.Next(), k + 1 < count ? TestPass::Step::ShowQuestion : TestPass::Step::Ended);
        }
    }

    // pass is built from the three members above it; members are initialized in declaration order,
    // so pass must stay declared after them.
    TCommon common;
    FakeStopwatch stopwatch;
    RandomGenerator random{1};
    TestPass pass{common, stopwatch, random};
};

// Rounds to two places with halves going up: 3.125 gives 3.13, and two thirds of 100, 66.666...,
// gives 66.67.
TEST(Round2, RoundsHalvesUp) {
    EXPECT_EQ(Round2(0), 0);
    EXPECT_EQ(Round2(0.004), 0);
    EXPECT_EQ(Round2(0.005L), 0.01);
    EXPECT_EQ(Round2(12.5), 12.5);
    EXPECT_EQ(Round2(3.125), 3.13);
    EXPECT_EQ(Round2(2.0L / 3 * 100), 66.67);
    EXPECT_EQ(Round2(100), 100);
}

struct PercentCase {
    int count;
    int right;
    double percent;
};

class RightPercent : public TestPassFixture, public testing::WithParamInterface<PercentCase> {};

TEST_P(RightPercent, AfterAWholePass) {
    Load(GetParam().count);
    RunPass(GetParam().count, GetParam().right);
    EXPECT_EQ(common.RightCount, GetParam().right);
    EXPECT_EQ(common.RightPercent, GetParam().percent);
    EXPECT_EQ(common.QuestionIndex, common.QuestionCount);
}

// Each percent is right over count times 100, rounded by Round2: 6 of 7 is 85.714... giving 85.71,
// and 1 of 32 is 3.125 giving 3.13.
INSTANTIATE_TEST_SUITE_P(Passes, RightPercent,
                         testing::Values(PercentCase{3, 3, 100}, PercentCase{3, 2, 66.67},
                                         PercentCase{3, 1, 33.33}, PercentCase{8, 1, 12.5},
                                         PercentCase{32, 1, 3.13}, PercentCase{3, 0, 0},
                                         PercentCase{1, 1, 100}, PercentCase{7, 6, 85.71}));

TEST_F(TestPassFixture, StopwatchIsResetStartedAndStopped) {
    Load(2);
    pass.Begin();
    // Begin only resets the stopwatch; StartClock starts it, and the Next that returns Ended stops
    // it.
    EXPECT_EQ(stopwatch.calls, std::vector<std::string>{"Reset"}) << "the window starts it once rows show";
    pass.StartClock();
    pass.Next();
    Respond(Answer::Right);
    pass.Next();
    stopwatch.seconds = 3 * 3600 + 25 * 60 + 7;
    Respond(Answer::Right);
    EXPECT_EQ(pass.Next(), TestPass::Step::Ended);
    EXPECT_EQ(stopwatch.calls, (std::vector<std::string>{"Reset", "Start", "Stop"}));
    // TestDuration is the elapsed seconds as a fraction of a day: 3 h 25 min 7 s is 12307 s, and
    // 12307 / 86400 is about 0.1424.
    EXPECT_DOUBLE_EQ(common.TestDuration, (3 * 3600 + 25 * 60 + 7) / 86400.0);
}

TEST_F(TestPassFixture, ShowingAQuestionClearsTheSelection) {
    Load(3);
    pass.Begin();
    pass.Next();
    EXPECT_EQ(common.QuestionIndex, 1);
    EXPECT_FALSE(common.SelectedAnswer);
    pass.Select(2);
    EXPECT_EQ(common.SelectedAnswer, 2);
    pass.Next();
    EXPECT_EQ(common.QuestionIndex, 2);
    EXPECT_FALSE(common.SelectedAnswer);
}

TEST_F(TestPassFixture, UnansweredQuestionDoesNotScore) {
    Load(2);
    pass.Begin();
    pass.Next();
    // Moving on with nothing selected scores nothing, so one right answer of two gives 50.
    pass.Next(); // nothing selected
    Respond(Answer::Right);
    EXPECT_EQ(pass.Next(), TestPass::Step::Ended);
    EXPECT_EQ(common.RightCount, 1);
    EXPECT_EQ(common.RightPercent, 50);
}

TEST_F(TestPassFixture, BreakOnFirstQuestionWithoutSelection) {
    Load(5);
    pass.Begin();
    pass.StartClock();
    pass.Next();
    // EndEarly with nothing selected scores nothing, sets QuestionIndex to the question count and
    // stops the stopwatch.
    pass.EndEarly();
    EXPECT_EQ(common.RightCount, 0);
    EXPECT_EQ(common.RightPercent, 0);
    EXPECT_EQ(common.QuestionIndex, 5);
    EXPECT_FALSE(stopwatch.running);
}

TEST_F(TestPassFixture, BreakWithRightSelectionCountsThatQuestionOnly) {
    Load(4);
    pass.Begin();
    pass.Next();
    Respond(Answer::Right);
    pass.Next();
    Respond(Answer::Right);
    // The selection on screen at EndEarly is scored without a Next, so two right of four gives 50
    // percent.
    pass.EndEarly();
    EXPECT_EQ(common.RightCount, 2);
    EXPECT_EQ(common.RightPercent, 50);
    EXPECT_EQ(common.QuestionIndex, 4);
}

TEST_F(TestPassFixture, BreakWithWrongSelectionDoesNotScore) {
    Load(2);
    pass.Begin();
    pass.Next();
    Respond(Answer::Wrong);
    pass.EndEarly();
    EXPECT_EQ(common.RightCount, 0);
}

TEST_F(TestPassFixture, SelectIgnoresIndexesOutsideTheRows) {
    Load(1);
    pass.Begin();
    pass.Next();
    // Rows run from 0 to 4, so 5 and -1 leave the selection empty.
    pass.Select(5);
    pass.Select(-1);
    EXPECT_FALSE(common.SelectedAnswer);
}

TEST_F(TestPassFixture, SecondPassRestartsCountersAndReorders) {
    Load(20);
    RunPass(20, 20);
    ASSERT_EQ(common.RightCount, 20);
    const std::vector<std::string> firstOrder = QuestionOrder(common.QuestionBank);

    stopwatch.calls.clear();
    pass.Begin();
    EXPECT_EQ(common.RightCount, 0);
    EXPECT_EQ(common.QuestionIndex, 0);
    EXPECT_EQ(stopwatch.calls, std::vector<std::string>{"Reset"});
    const std::vector<std::string> secondOrder = QuestionOrder(common.QuestionBank);
    // With the fixed seed, a second Begin puts the same 20 records in a different order.
    EXPECT_NE(firstOrder, secondOrder);
    EXPECT_TRUE(std::is_permutation(firstOrder.begin(), firstOrder.end(), secondOrder.begin()));
}

TEST_F(TestPassFixture, RightTextStaysRightAfterMixing) {
    Load(50);
    for (int round = 0; round < 20; ++round) {
        pass.MixQuestions();
        std::set<std::string> questions;
        for (std::size_t k = 0; k < common.QuestionBank.size(); ++k) {
            const TStorage& record = common.QuestionBank[k];
            questions.emplace(record.QuestionText);
            const std::string number(record.QuestionText.substr(1));
            // Record "Qk" must still have its marked answer start with "right k.", and all five of
            // its answers carry " k.", so answers stay with their own record.
            EXPECT_EQ(record.Answers[record.RightAnswer].rfind("right " + number + ".", 0), 0u)
                << record.QuestionText;
            std::set<std::string> answers(record.Answers.begin(), record.Answers.end());
            EXPECT_EQ(answers.size(), 5u) << "answers move, none is copied or lost";
            for (const auto& answer : answers)
                EXPECT_NE(answer.find(" " + number + "."), std::string::npos);
        }
        EXPECT_EQ(questions.size(), 50u) << "records move whole, none is copied or lost";
    }
}

TEST_F(TestPassFixture, AnswersAreMixedToEveryPosition) {
    Load(1);
    std::set<int> positions;
    for (int round = 0; round < 200; ++round) {
        pass.MixQuestions();
        positions.insert(common.QuestionBank[0].RightAnswer);
    }
    // Over 200 mixes of one record, the right answer lands on all five positions.
    EXPECT_EQ(positions.size(), 5u);
}

TEST_F(TestPassFixture, EmptyQuestionsPastTheFileMixTheirRightIndexEach) {
    common.QuestionBank = BankFromPlain("3@Q@#a@b@c@d@e@");
    common.QuestionCount = 3;
    std::set<std::pair<int, int>> emptyRightPairs;
    for (int round = 0; round < 200; ++round) {
        pass.MixQuestions();
        std::vector<int> emptyRight;
        for (std::size_t k = 0; k < 3; ++k) {
            const TStorage& record = common.QuestionBank[k];
            if (record.QuestionText == "Q")
                EXPECT_EQ(record.Answers[record.RightAnswer], "a");
            else
                emptyRight.push_back(record.RightAnswer);
        }
        ASSERT_EQ(emptyRight.size(), 2u);
        emptyRightPairs.emplace(emptyRight[0], emptyRight[1]);
    }
    // The two empty records past the file have identical answers, so only RightAnswer shows the
    // mixing. If they shared one draw, only the 5 equal pairs could appear; independent draws can
    // reach all 25.
    EXPECT_GT(emptyRightPairs.size(), 20u) << "each empty question draws its own right index";
}

TEST_F(TestPassFixture, OneQuestionBankRunsAWholePass) {
    Load(1);
    RunPass(1, 1);
    EXPECT_EQ(common.QuestionBank[0].QuestionText, "Q0");
    EXPECT_EQ(common.RightPercent, 100);
}

TEST_F(TestPassFixture, EmptyBankEndsAtOnce) {
    Load(0);
    pass.Begin();
    // With QuestionCount 0, the first Next ends the pass with zero counts.
    EXPECT_EQ(pass.Next(), TestPass::Step::Ended);
    EXPECT_EQ(common.RightCount, 0);
    EXPECT_EQ(common.RightPercent, 0);
}

} // namespace
