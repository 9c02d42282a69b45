#pragma once

#include "SettingsSandbox.h"
#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "platform/Application.h"
#include "platform/Automation.h"

// What the main window's start-up step runs in: a fresh shared state, a generator, the application
// object, identity stores and automation servers (none) of the test's own. Needs duzivir_platform.
struct StartUpEnvironment {
    TCommon common;
    RandomGenerator random;
    TApplication application;
    automation::ServerRegistry servers;
    SettingsSandbox sandbox;
};
