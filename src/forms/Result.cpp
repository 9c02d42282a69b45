#include "Result.h"

#include "MakerSite.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QShowEvent>

TResultForm::TResultForm(const TCommon& common, const TRegionalSettings& regional, Now now, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), common_(common),
      regional_(regional), now_(std::move(now)) {
    setupUi(this);
    setFixedSize(448, 465);
    setFont(DefaultLayoutFont());
    Label9->setFont(LayoutFont(QStringLiteral("Arial"), 21, true));
    SetTextColor(*Label9, Qt::red);
    Label9->adjustSize();
    const QFont captionFont = LayoutFont(QStringLiteral("MS Sans Serif"), 16, false, true);
    const QFont valueFont = LayoutFont(QStringLiteral("MS Sans Serif"), 16, true);
    for (QLabel* caption : {Label1, Label2, Label3, Label6, Label7, Label8, Label12, Label4, Label5}) {
        caption->setFont(captionFont);
        SetTextColor(*caption, Qt::black);
        caption->adjustSize();
    }
    for (QLabel* value :
         {lSecondName, lFirstName, lPatronymic, lTotal, lRight, lPercent, lDuration, lDate, lTime}) {
        value->setFont(valueFont);
        SetTextColor(*value, Qt::black);
    }
    SetTextColor(*lPercent, Qt::red);
    btnOk->setGlyph(QImage(QStringLiteral(":/pictures/OkGlyph.png")));
    btnPrint->setGlyph(QImage(QStringLiteral(":/pictures/Printer.png")));
    btnSite->setGlyph(QImage(QStringLiteral(":/pictures/Book.png")));
    connect(btnOk, &TdxfColorButton::OnClick, this, &TResultForm::btnOkClick);
    connect(btnSite, &TdxfColorButton::OnClick, this, &TResultForm::btnSiteClick);
}

void TResultForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TResultForm::FormShow() {
    CentreOnScreen(*this);
    const TUserInfo noUser;
    const TUserInfo& user = common_.UserInfo ? *common_.UserInfo : noUser;
    const QDateTime opened = now_();
    const std::pair<QLabel*, QString> values[] = {
        {lSecondName, QString::fromStdString(user.SecondName)},
        {lFirstName, QString::fromStdString(user.FirstName)},
        {lPatronymic, QString::fromStdString(user.Patronymic)},
        {lTotal, regional_.FormatInteger(common_.QuestionCount)},
        {lRight, regional_.FormatInteger(common_.RightCount)},
        {lPercent, regional_.FormatGeneral(common_.RightPercent)},
        {lDuration, regional_.FormatLongTime(common_.TestDuration)},
        {lDate, regional_.FormatShortDate(opened.date())},
        {lTime, regional_.FormatLongTime(opened.time())},
    };
    for (const auto& [label, text] : values) {
        label->setText(text);
        label->adjustSize();
    }
    btnOk->setFocus(Qt::OtherFocusReason);
}

void TResultForm::btnOkClick() {
    accept();
}

void TResultForm::btnSiteClick() {
    OpenMakerSite();
}
