#pragma once
#include <QString>

// The qualifying offer to a young expiring player at the season's end: one more year at a salary
// fixed from the expiring one.

// The offer for an expiring salary: +10 % up to 660,000, +5 % up to 1,000,000, the same above,
// rounded half to even to a whole dollar, held to `ceiling`, then never below 525,000.
float QualifyingAmount(double expiringSalary, double ceiling);
// The window's question.
QString QualifyingQuestion(float amount, const QString& player);

// Sets Run.SalaryCeiling to a fifth of MaxPlafond and Run.AskedSalary to the offer for the
// expiring salary.
void PrepareQualifyingOffer(double expiringSalary);

// Yes: PlayerName stays for one year at Run.AskedSalary, and the 'YYY' "Oui" record is added.
// One transaction. (No is ReleaseExpiringPlayer("YYY").)
void AcceptQualifyingOffer();
