#pragma once

// Recomputes the three payroll figures of every club in tblTeam (SalaryMass: dressed players,
// SalaryMassOV: every player, SalaryMassTrade: the 17 best-paid skaters and the best-paid goalie)
// and the league averages of the seven prices in tblSettings. Works on the main query slot and
// leaves it on the tblSettings row.
void ComputePayroll();
