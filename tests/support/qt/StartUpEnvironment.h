#pragma once

#include "SettingsSandbox.h"
#include "engine/Common.h"
#include "engine/RandomGenerator.h"
#include "platform/Application.h"

// What the main window's start-up step runs in: a fresh shared state, a generator, the application
// object and identity stores of the test's own. Needs duzivir_platform.
struct StartUpEnvironment {
    TCommon common;
    RandomGenerator random;
    TApplication application;
    SettingsSandbox sandbox;
};
