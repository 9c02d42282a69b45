#include "engine/RandomGenerator.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

TEST(RandomGenerator, SameSeedSameDraws) {
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Draw(1000), b.Draw(1000));
}

class RandomDraws : public testing::TestWithParam<int> {};

// Chi-square against the uniform distribution, fixed seed: the critical values are those
// for p = 0.001, so a uniform generator passes and a biased one (modulo bias on a small
// generator, an off-by-one range) fails.
TEST_P(RandomDraws, AreUniformAndInRange) {
    const int range = GetParam();
    RandomGenerator random(20261212);
    const int perValue = 2000;
    std::vector<int> counts(range);
    for (int i = 0; i < range * perValue; ++i) {
        const int value = random.Draw(range);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, range);
        ++counts[value];
    }
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += double(count - perValue) * (count - perValue) / perValue;
    const std::map<int, double> critical = {{2, 10.83}, {5, 18.47}, {7, 22.46}, {32, 61.10}};
    EXPECT_LT(chiSquare, critical.at(range));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomDraws, testing::Values(2, 5, 7, 32));

TEST(RandomGenerator, RangeOfOneAlwaysDrawsZero) {
    RandomGenerator random(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random.Draw(1), 0);
}
