#pragma once

#include "Storage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The candidate's names (UTF-8).
class TUserInfo {
public:
    std::string FirstName;
    std::string SecondName; // surname
    std::string Patronymic;
};

// State shared by the windows and the test pass; the program's entry owns the one instance.
struct TCommon {
    std::unique_ptr<TUserInfo> UserInfo;
    TQuestionBank QuestionBank;
    std::string AppDir; // directory of the executable, ending in the directory separator
    std::int32_t QuestionIndex = 0;
    std::optional<int> SelectedAnswer; // 0..4, or none
    std::int32_t RightCount = 0;
    std::int32_t QuestionCount = 0;
    std::int32_t SplashInterval = 0; // ms
    bool Terminating = false;
    double RightPercent = 0;
    double TestDuration = 0; // time of day: fraction of a day
};

// Rounds a non-negative value to two decimals, halves up, in extended precision.
double Round2(long double x);

// A time of day as a fraction of a day.
double EncodeTime(int hours, int minutes, int seconds, int milliseconds = 0);

inline constexpr int SecondsPerDay = 24 * 60 * 60;
