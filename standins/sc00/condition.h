// Conditions such as "R1＝2&S3≧4;T0≠abc".
#pragma once

#include "runtime/host/scenario.h"

/// An empty one holds. A register that does not exist counts as 0 or empty, and so do the local ones.
bool conditionHolds(const FCString& condition, const FCScenario& scenario);
