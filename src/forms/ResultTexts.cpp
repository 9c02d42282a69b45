/*
 * Builds the nine result texts from the shared test state, with numbers, durations, the date and
 * the time formatted by the regional settings.
 */
#include "ResultTexts.h"

TResultTexts ResultTexts(const TCommon& common, const TRegionalSettings& regional, const QDateTime& now) {
    const TUserInfo noUser;
    // With no user info, a default TUserInfo supplies the three names.
    const TUserInfo& user = common.UserInfo ? *common.UserInfo : noUser;
    return {
        QString::fromStdString(user.SecondName),      QString::fromStdString(user.FirstName),
        QString::fromStdString(user.Patronymic),      regional.FormatInteger(common.QuestionCount),
        regional.FormatInteger(common.RightCount),    regional.FormatGeneral(common.RightPercent),
        regional.FormatLongTime(common.TestDuration), regional.FormatShortDate(now.date()),
        regional.FormatLongTime(now.time()),
    };
}
