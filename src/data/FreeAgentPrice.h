#pragma once
#include <QString>

// Gives every free agent ('FA') of tblJoueurs, then of tblGardiens, a new asking salary and a drawn
// contract length, saved in his row (Salaire, AnneeCont). Walks them on the second slot.
void RepriceFreeAgents();
// Prices the free agent named `nom` for Run.ContractYears years into Run.AskedSalary (the free
// agents' own tables, no veteran's or goalie's adjustment, no rookie cap), draws a length of 1 to
// 3 years and stores both in the row the second slot stands on. A name in neither players' table
// changes nothing.
void PriceFreeAgent(const QString& nom);
// The contract length a percentage roll (1 to 100) gives: below 34 one year, below 67 two, else three.
int FreeAgentContractLength(int roll);
