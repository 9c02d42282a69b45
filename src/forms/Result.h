#pragma once

#include "engine/Common.h"
#include "platform/Regional.h"
#include "ui_Result.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

// The outcome of a finished pass: the names, the counts, the percentage, the time spent, and the date and
// time the window was opened; from it the result is printed or the maker's training page opened.
class TResultForm : public QDialog, public Ui::TResultForm {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    TResultForm(const TCommon& common, const TRegionalSettings& regional,
                Now now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
    void btnSiteClick();

    const TCommon& common_;
    const TRegionalSettings& regional_;
    Now now_;
};
