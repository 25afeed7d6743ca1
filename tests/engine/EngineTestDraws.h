#pragma once

// The draw that gives percentage roll r (1 to 100).
inline float RollOf(int r) { return float(r - 1) / 99.0f; }
