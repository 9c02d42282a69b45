#include "User.h"

#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QValidator>
#include <algorithm>

// The edit control's own input limit: an insertion that would make the text longer than the limit is cut
// to fit, and none is possible while the text (set longer by the caller) is already over it. Text the
// caller sets is never cut.
class InputLimit : public QValidator {
public:
    InputLimit(QLineEdit& edit, int limit) : QValidator(&edit), limit_(limit) {
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { length_ = int(text.size()); });
    }

    // Lets the caller's text through whole: the edit control validates every change, its caller's too.
    void Admit(const QString& text) { length_ = std::max(length_, int(text.size())); }

    State validate(QString& input, int& cursor) const override {
        const int allowed = std::max(limit_, length_);
        const int excess = int(input.size()) - allowed;
        if (excess <= 0)
            return Acceptable;
        // What was just typed or pasted ends at the cursor: keep only its head.
        const int inserted = int(input.size()) - length_;
        if (inserted < excess || cursor < excess)
            return Invalid;
        input.remove(cursor - excess, excess);
        cursor -= excess;
        return Acceptable;
    }

private:
    int limit_;
    int length_ = 0;
};

namespace {

bool IsBlankOrControl(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

TUserForm::TUserForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      fields_{nullptr, nullptr, nullptr}, limits_{nullptr, nullptr, nullptr} {
    setupUi(this);
    setFixedSize(201, 120);
    setFont(DefaultLayoutFont());
    // The substitute font runs wider than the layout's: a caption may reach up to its field, never be cut.
    for (QLabel* caption : {Label2, Label3, Label4})
        caption->resize(std::max(caption->width(),
                                 std::min(caption->sizeHint().width(), eSecondName->x() - caption->x())),
                        caption->height());
    QIcon icon(QStringLiteral(":/pictures/User.png"));
    icon.addFile(QStringLiteral(":/pictures/User16.png"));
    setWindowIcon(icon);
    btnOk->setGlyph(QImage(QStringLiteral(":/pictures/OkGlyph.png")));
    fields_[0] = eSecondName;
    fields_[1] = eFirstName;
    fields_[2] = ePatronymic;
    for (int k = 0; k < 3; ++k) {
        limits_[k] = new InputLimit(*fields_[k], NameLimit);
        fields_[k]->setValidator(limits_[k]);
        fields_[k]->installEventFilter(this);
    }
    connect(btnOk, &TdxfColorButton::OnClick, this, &TUserForm::btnOkClick);
}

void TUserForm::SetNames(const TUserInfo& user) {
    const std::string* names[] = {&user.SecondName, &user.FirstName, &user.Patronymic};
    for (int k = 0; k < 3; ++k) {
        const QString name = QString::fromStdString(*names[k]);
        limits_[k]->Admit(name);
        fields_[k]->setText(name);
    }
}

void TUserForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TUserForm::FormShow() {
    CentreOnScreen(*this);
    eSecondName->setFocus(Qt::OtherFocusReason);
}

bool TUserForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        for (QLineEdit* field : fields_)
            if (watched == field)
                NextRuleKeyDown(*field, static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TUserForm::NextRuleKeyDown(QLineEdit& sender, int key) {
    const int order = int(std::find(std::begin(fields_), std::end(fields_), &sender) - std::begin(fields_));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Queued, not sent: the button turns the pair into its ordinary click once this key is done.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QApplication::postEvent(
                btnOk, new QMouseEvent(type, QPointF(0, 0), btnOk->mapToGlobal(QPointF(0, 0)), Qt::LeftButton,
                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                       Qt::NoModifier));
        break;
    case Qt::Key_Up:
        if (order > 0)
            fields_[order - 1]->setFocus(Qt::BacktabFocusReason);
        break;
    case Qt::Key_Down:
        if (order < 2)
            fields_[order + 1]->setFocus(Qt::TabFocusReason);
        break;
    default:
        break;
    }
}

void TUserForm::btnOkClick() {
    accept();
}

QString TrimName(const QString& name) {
    qsizetype begin = 0, end = name.size();
    while (begin < end && IsBlankOrControl(name[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(name[end - 1]))
        --end;
    return name.mid(begin, end - begin);
}

void AskUserNames(TUserInfo& user, QWidget* parent) {
    TUserForm form(parent);
    form.SetNames(user);
    form.exec();
    user.FirstName = TrimName(form.eFirstName->text()).toStdString();
    user.SecondName = TrimName(form.eSecondName->text()).toStdString();
    user.Patronymic = TrimName(form.ePatronymic->text()).toStdString();
}
