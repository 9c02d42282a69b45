#pragma once

#include "engine/Common.h"
#include "platform/Regional.h"

#include <QDateTime>
#include <QString>
#include <array>

using TResultTexts = std::array<QString, 9>;

// The result of a pass as texts, in the order the result window and the printed report show them:
// surname, first name, patronymic, number of questions, right answers, percentage, time spent, and the
// date and time of `now`. Names stay as typed; numbers, times and the date are in the regional forms.
TResultTexts ResultTexts(const TCommon& common, const TRegionalSettings& regional, const QDateTime& now);
