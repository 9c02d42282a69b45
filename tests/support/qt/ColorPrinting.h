#pragma once

#include "controls/Color.h"

// Lets QCOMPARE print colours by name ("clSilver", "#EFEFEF").
char* toString(const TColor& color);
