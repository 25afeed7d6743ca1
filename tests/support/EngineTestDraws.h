#pragma once
#include "support/ScriptedRandom.h"  // RollOf: the draw that gives a percentage roll
