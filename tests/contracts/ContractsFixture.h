#pragma once
#include "TestLeague.h"

#include "contracts/ContractTalk.h"
#include "data/SalaryDemand.h"
#include "platform/Formats.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QStringList>
#include <vector>

// A league whose user's club is Boston (Negociation 5, Respect + Influence + Popularite 15), with
// a cap of 50,000,000 this season and 60,000,000 next, scripted boxes and recorded sound.
struct ContractLeague : TestLeague {
    RecordingAudio audio;
    ScriptedDialogs dialogs;

    ContractLeague()
    {
        ::Run.UserTeam = "Boston";
        ::Run.MainUserLastName = "Tremblay";
        AddTeam("Boston", {{"Negociation", 5}, {"Respect", 5}, {"Influence", 6}, {"Popularite", 4}});
        AddTeam("Montreal");
        SetSettings({{"MaxPlafond", 50000000.0}});
        SetLeagueInfos({{"OpenFreeAgents", false}});
        SetExtraInfos({{"NextMaxPlafond", 60000000.0}});
        for (const char* sound : {"Boing", "WinArbit", "LoseArbit"})
            WriteFile(QStringLiteral("Musique/%1.mp3").arg(QString::fromLatin1(sound)), "ID3");
    }

    // What an opener hands the negotiation window: the context, the player and his demand.
    void PrepareTalk(const QString& mode, const QString& nom, qint16 years, float ceiling)
    {
        ::Run.ContractMode = mode;
        ::Run.PlayerName = nom;
        ::Run.ContractYears = years;
        ::Run.SalaryCeiling = ceiling;
        ComputeSalaryDemand(nom);
    }
    float Demand(const QString& nom, qint16 years)
    {
        const qint16 savedYears = ::Run.ContractYears;
        const float savedAsk = ::Run.AskedSalary;
        ::Run.ContractYears = years;
        ComputeSalaryDemand(nom);
        const float ask = ::Run.AskedSalary;
        ::Run.ContractYears = savedYears;
        ::Run.AskedSalary = savedAsk;
        return ask;
    }

    // Every action record, each as its code and its ten values.
    std::vector<QStringList> Actions()
    {
        std::vector<QStringList> out;
        Recordset rs = db().Query("SELECT * FROM tblMultiGMActions ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row{rs["UniqueIdent"].toString()};
            for (int v = 1; v <= 10; ++v)
                row << rs[QStringLiteral("Value%1").arg(v)].toString();
            out.push_back(row);
        }
        return out;
    }
};

// A record as Actions() gives it: the code, the values given, the rest empty.
inline QStringList Record(const QString& code, QStringList values)
{
    while (values.size() < 10)
        values << QString();
    return QStringList{code} + values;
}

inline QString Money(double amount) { return FormatCurrency(amount); }
