#include "forms/Main.h"

#include "controls/ClassicLook.h"
#include "controls/ControlSet.h"
#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "forms/Logo.h"
#include "platform/AppDir.h"
#include "platform/Application.h"
#include "platform/Automation.h"
#include "platform/Fonts.h"
#include "platform/OfficeModule.h"
#include "platform/Regional.h"

#include <QApplication>
#include <QIcon>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    InstallFontSubstitutes();
    QApplication::setFont(DefaultLayoutFont());
    ApplyClassicLook();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/Duzivir.png")));
    // The main window's close ends the program even while a help window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    ControlSet::SetTimeSeparator(RegionalSettings().TimeSeparator);
    const ControlSetScope controlSet;
    TApplication application;

    TCommon common;
    RandomGenerator random;
    // The automation servers the result report is printed through. The office's code is loaded for the
    // first report; an office started for a report keeps running for the next one, until the program ends.
    automation::ServerRegistry servers;
    const WordServerLoader wordServer(servers, RunningAppDir() + OfficeModuleFile);
    TMainForm mainForm(common, random, servers);
    if (common.Terminating)
        return EXIT_FAILURE;

    mainForm.setEnabled(false);
    {
        TLogoForm logo(common.SplashInterval);
        logo.exec();
    }
    mainForm.setEnabled(true);

    QObject::connect(&mainForm, &TMainForm::Closed, &qtApplication, &QCoreApplication::quit);
    mainForm.show();
    return QApplication::exec();
}
