#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// Help commands the windows send through the application.
inline constexpr std::uint16_t HELP_CONTEXT = 1;
inline constexpr std::uint16_t HELP_QUIT = 2;
inline constexpr std::uint16_t HELP_FINDER = 11;

// Decides per help request whether it goes on to the help system (callHelp) and returns
// whether it handled the request.
using THelpEvent = std::function<bool(std::uint16_t command, std::int32_t data, bool& callHelp)>;

// What shows a help file.
class IHelpSystem {
public:
    virtual ~IHelpSystem() = default;
    virtual void Show(const QString& helpFile, std::uint16_t command, std::int32_t data) = 0;
};

// The application object: title, help file and the path of every help request.
// Exactly one lives at a time, created after the QApplication and destroyed before it.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    QString Title;
    QString HelpFile;
    THelpEvent OnHelp;

    // Passes a help request through OnHelp; without a hook every request with a help
    // file goes on. Returns whether the request reached the help system.
    bool HelpCommand(std::uint16_t command, std::int32_t data);

    // Replaces the help viewer (tests); null restores the built-in viewer.
    void SetHelpSystem(std::unique_ptr<IHelpSystem> helpSystem);

private:
    std::unique_ptr<IHelpSystem> helpSystem_;
};

// The living application object.
TApplication& Application();
