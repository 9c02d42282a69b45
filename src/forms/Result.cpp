#include "Result.h"

#include "Ask.h"
#include "MakerSite.h"
#include "Report.h"
#include "ResultTexts.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QShowEvent>
#include <exception>
#include <initializer_list>
#include <vector>

namespace {

// Keeps buttons disabled while it lives.
class ButtonsDisabled {
public:
    ButtonsDisabled(std::initializer_list<TdxfColorButton*> buttons) : buttons_(buttons) {
        for (TdxfColorButton* button : buttons_)
            button->setEnabledState(false);
    }
    ~ButtonsDisabled() {
        for (TdxfColorButton* button : buttons_)
            button->setEnabledState(true);
    }
    ButtonsDisabled(const ButtonsDisabled&) = delete;
    ButtonsDisabled& operator=(const ButtonsDisabled&) = delete;

private:
    std::vector<TdxfColorButton*> buttons_;
};

} // namespace

TResultForm::TResultForm(const TCommon& common, const TRegionalSettings& regional,
                         const automation::ServerRegistry& servers, Now now, PrinterCount countPrinters,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), common_(common),
      regional_(regional), servers_(servers), now_(std::move(now)), countPrinters_(std::move(countPrinters)) {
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
    connect(btnPrint, &TdxfColorButton::OnClick, this, &TResultForm::btnPrintClick);
    connect(btnSite, &TdxfColorButton::OnClick, this, &TResultForm::btnSiteClick);
}

void TResultForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TResultForm::FormShow() {
    CentreOnScreen(*this);
    const TResultTexts texts = ResultTexts(common_, regional_, now_());
    QLabel* const labels[] = {lSecondName, lFirstName, lPatronymic, lTotal, lRight,
                              lPercent,    lDuration,  lDate,       lTime};
    static_assert(std::size(labels) == std::tuple_size_v<TResultTexts>);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        labels[i]->setText(texts[i]);
        labels[i]->adjustSize();
    }
    btnOk->setFocus(Qt::OtherFocusReason);
}

void TResultForm::btnOkClick() {
    accept();
}

void TResultForm::btnPrintClick() {
    // A failure nobody foresaw is reported once the buttons are back.
    try {
        const ButtonsDisabled busy{btnOk, btnPrint, btnSite};
        PrintResultReport(common_, {.AppDir = QString::fromStdString(common_.AppDir),
                                    .CountPrinters = countPrinters_,
                                    .Servers = &servers_,
                                    .Now = now_,
                                    .Regional = &regional_,
                                    .ShowError = &ShowError});
    } catch (const std::exception& error) {
        ShowUnexpectedError(error);
    }
}

void TResultForm::btnSiteClick() {
    OpenMakerSite();
}
