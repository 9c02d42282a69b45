#pragma once

#include <QChar>
#include <QFont>
#include <QString>

// Settings the whole control set shares.
namespace ControlSet {

// The time separator of the user's regional settings, which ":" stands for in display formats.
// The program sets it at start-up from the regional settings; ':' until then.
QChar TimeSeparator();
void SetTimeSeparator(QChar separator);

} // namespace ControlSet

// Holds the control set's shared resources for the program's run: created at start-up, freed at exit.
// Controls also work without it (in tests): the resources are then created on first use.
class ControlSetScope {
public:
    ControlSetScope();
    ~ControlSetScope();
    ControlSetScope(const ControlSetScope&) = delete;
    ControlSetScope& operator=(const ControlSetScope&) = delete;
};
