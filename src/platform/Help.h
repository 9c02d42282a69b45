#pragma once

#include "Application.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QTextBrowser;

inline constexpr char HelpFileName[] = "Duzivir.hlp";

// Lets through only context help with data 500 to 1000 and the contents (HELP_FINDER), each
// with the help file in `appDir` (which ends in the directory separator); every other request is
// dropped and clears the help file name. Installed on the application by the main window.
bool HelpHook(const QString& appDir, std::uint16_t command, std::int32_t data, bool& callHelp);

// A help window. Help files are HTML in UTF-8; context N scrolls to the anchor "context-N".
class THelpViewer : public QWidget, public IHelpSystem {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    void Show(const QString& helpFile, std::uint16_t command, std::int32_t data) override;
    QTextBrowser& Browser() { return *browser_; }

private:
    QTextBrowser* browser_;
};
