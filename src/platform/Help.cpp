/*
 * Filters help requests down to the help file beside the program, and shows that file's HTML in a
 * top-level window that each request reuses.
 */
#include "Help.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <new>

bool HelpHook(const QString& appDir, std::uint16_t command, std::int32_t data, bool& callHelp) {
    try {
        TApplication& application = Application();
        // Both bounds are inclusive: HELP_CONTEXT with data 499 or 1001 falls to the else branch,
        // as does any other command.
        if ((command == HELP_CONTEXT && data >= 500 && data <= 1000) || command == HELP_FINDER) {
            application.HelpFile = appDir + HelpFileName;
            callHelp = true;
        } else {
            application.HelpFile.clear();
            callHelp = false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Справка"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

void THelpViewer::Show(const QString& helpFile, std::uint16_t command, std::int32_t data) {
    // A missing path and a directory both lead to the message page.
    if (QFileInfo(helpFile).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Справка") : title);
        if (command == HELP_CONTEXT)
            browser_->scrollToAnchor(QStringLiteral("context-%1").arg(data));
        else
            browser_->moveCursor(QTextCursor::Start);
    } else {
        // The source is reset first so that no earlier file stays behind the message as the
        // browser's source.
        browser_->setSource(QUrl());
        browser_->setHtml(QStringLiteral("<h3>Справка недоступна</h3><p>Не найден файл справки: %1</p>")
                              .arg(helpFile.toHtmlEscaped()));
        setWindowTitle(QStringLiteral("Справка"));
    }
    // When the window is already open, it is brought forward and given focus.
    show();
    raise();
    activateWindow();
}
