#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

// Contract length offered by age: 2 years for a rookie whatever his age; otherwise 2 under 20,
// 4 from 20 to 24, 3 from 25 to 31, 2 from 32 to 35, 1 from 36 up.
qint16 ContractYearsByAge(int age, int experience);

// Sets Run.AskedSalary to the yearly salary the player named `nom` (tblJoueurs, else tblGardiens)
// asks for a contract of Run.ContractYears years: a base by experience and quality, a factor by
// length and age, award bonuses, a veteran's and a goalie's adjustment, the rookie cap, the cap of
// a fifth of MaxPlafond and the 525,000 floor. A name found in neither table leaves it at 0.
// Works on the main slot and leaves it on the tblSettings row once the player is found.
void ComputeSalaryDemand(const QString& nom);

// The tables a salary is priced from; the free-agent price has its own.
struct SalaryScale {
    struct Rung {
        int above;
        double amount;
    };
    struct BaseRow {
        std::vector<Rung> rungs;  // the first rung whose threshold the rating is above gives the base
        double otherwise;
    };
    BaseRow rookie, secondYear;                        // by Potentiel: Experience 0 and 1
    std::array<BaseRow, 6> veterans;                   // by Overall: Experience 2–4, 5–7, 8–14, 15–19, 20–24, 25+
    std::map<int, std::array<double, 5>> lengthFactor; // by ContractYears, then age < 20, < 25, < 30, < 35, older
    std::array<double, 5> otherLengthFactor;           // any other ContractYears
    struct Award {
        const char* key;
        int rows;  // how many of the latest winners are compared
        double bonus;
    };
    std::vector<Award> awards;
    bool positionAndAge;  // the veterans' raise and the young goalies' cut
    bool rookieCap;
};

// Runs the salary steps of `scale` for the player named `nom` into Run.AskedSalary; false (and an
// asked salary of 0) when the name is in neither players' table.
bool AskSalary(const QString& nom, const SalaryScale& scale);
