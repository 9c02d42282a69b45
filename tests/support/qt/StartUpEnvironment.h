#pragma once

#include "SettingsSandbox.h"
#include "engine/Common.h"
#include "platform/Application.h"

// What the main window's start-up step runs in: a fresh shared state, the application object and
// identity stores of the test's own. Needs duzivir_platform.
struct StartUpEnvironment {
    StartUpEnvironment() { Common = TCommon(); }

    TApplication application;
    SettingsSandbox sandbox;
};
