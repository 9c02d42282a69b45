/*
 * Fills the about window once at construction and then centres it. It shows the application title,
 * the version from the DUZIVIR_VERSION build macro, the question count and the library licences.
 */
#include "About.h"

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QtGlobal>

TAboutForm::TAboutForm(std::int32_t questionCount, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setupUi(this);
    // Fixed at whatever size the designer layout has after setupUi.
    setFixedSize(size());
    setFont(DefaultLayoutFont());
    lProgram->setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    lProgram->setText(QStringLiteral("Duzivir: ") + Application().Title);
    lVersion->setText(QStringLiteral("Версия %1").arg(QStringLiteral(DUZIVIR_VERSION)));
    lQuestions->setText(QStringLiteral("Вопросов в базе: %1").arg(questionCount));
    // One library per line. The Qt version is read at run time.
    lLibraries->setText(QStringList{
        QStringLiteral("Qt %1: GNU LGPL 3.0").arg(QString::fromLatin1(qVersion())),
        QStringLiteral("libjpeg-turbo: лицензии IJG и BSD"),
        QStringLiteral("Шрифты Liberation: SIL Open Font License 1.1"),
        QStringLiteral("Клиент печати CUPS (libcups): Apache License 2.0"),
        QStringLiteral("Среда UNO LibreOffice: MPL 2.0"),
    }
                            .join(u'\n'));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Centred only after every label has its text.
    CentreOnScreen(*this);
}
