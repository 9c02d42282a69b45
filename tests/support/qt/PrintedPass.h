#pragma once

#include "FinishedPass.h"
#include "PrivateCups.h"
#include "Regions.h"
#include "forms/Report.h"
#include "forms/ResultTexts.h"
#include "platform/Printers.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// Whether the office and the print server that printing needs are installed.
inline bool OfficeAndPrintServerInstalled() {
    return PrivateCups::Installed() && !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

// A pass of the candidate's, and the moment its report is printed.
struct Pass {
    TUserInfo user;
    std::int32_t questions, right;
    double percent;
    int seconds;
    QDateTime printed;

    TCommon Common() const { return FinishedPass(user, questions, right, percent, seconds); }
    TResultTexts Texts() const { return ResultTexts(Common(), RussianRegion(), printed); }
};

inline const Pass Ivanov{{"Пётр", "Иванов", "Сергеевич"}, 37, 29, 78.38, 41 * 60 + 7,
                         {{2024, 3, 5}, {14, 25, 36}}};
inline const Pass Petrova{{"Анна", "Петрова", "Ильинична"}, 12, 3, 25, 3779, {{2024, 3, 6}, {9, 5, 1}}};

// The print button's operation with the real parts but the servers and the program's directory given; the
// messages it showed, as "caption: text".
inline QStringList PrintPass(const automation::ServerRegistry& servers, const Pass& pass,
                             const QString& appDir) {
    QStringList shown;
    const TRegionalSettings regional = RussianRegion();
    PrintResultReport(
        pass.Common(),
        {.AppDir = appDir,
         .CountPrinters = CountPrinters,
         .Servers = &servers,
         .Now = [&] { return pass.printed; },
         .Regional = &regional,
         .ShowError = [&](const QString& caption, const QString& text) { shown << caption + ": " + text; }});
    return shown;
}

// Each value on its own row, after its label.
inline void VerifyPrinted(const QString& text, const Pass& pass) {
    const TResultTexts v = pass.Texts();
    const QStringList rows = {"Фамилия\\s+" + v[0],
                              "Имя\\s+" + v[1],
                              "Отчество\\s+" + v[2],
                              "Количество вопросов\\s+" + v[3],
                              "Правильных ответов\\s+" + v[4],
                              "Процент правильных ответов\\s+" + QRegularExpression::escape(v[5]) + "\\s*%",
                              "Затраченное время\\s+" + v[6],
                              "Дата: " + v[7] + ", время: " + v[8]};
    for (const QString& row : rows)
        QVERIFY2(text.contains(QRegularExpression(row)), qPrintable(row + " not in:\n" + text));
}
