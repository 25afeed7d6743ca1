#pragma once
#include <QString>

// The president's verdict on the season's balance: a sentence and the music that goes with it.
struct FinancialVerdict {
    QString music;     // stored path under the program's folder
    QString sentence;
};
FinancialVerdict VerdictForBalance(double balance);
