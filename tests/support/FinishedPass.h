#pragma once

#include "engine/Common.h"

#include <memory>

// The shared state a finished pass leaves: the candidate, the counts, the percentage and the time spent.
inline TCommon FinishedPass(TUserInfo user, int questions, int right, double percent, int seconds) {
    TCommon common;
    common.UserInfo = std::make_unique<TUserInfo>(std::move(user));
    common.QuestionCount = questions;
    common.RightCount = right;
    common.RightPercent = percent;
    common.TestDuration = seconds / double(SecondsPerDay);
    return common;
}
