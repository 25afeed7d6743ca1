#pragma once
#include "TestLeague.h"

#include "data/RunState.h"
#include "platform/Desktop.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QStringList>
#include <QUrl>

// A league whose user's club is Boston (its GM Jean Tremblay, alias Le Gros), with Dallas run by a
// human and Montreal by the computer; scripted boxes, recorded sound and a recorder of the files
// handed to the desktop.
struct TradeLeague : TestLeague {
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    QStringList opened;
    UrlOpener previousOpener;

    TradeLeague()
    {
        ::Run.UserTeam = "Boston";
        ::Run.MainUserFirstName = "Jean";
        ::Run.MainUserLastName = "Tremblay";
        ::Run.MainUserNickName = "Le Gros";
        ::Run.CurrentRound = 30;
        for (const char* club : {"Boston", "Dallas", "Montreal"})
            AddTeam(club);
        Insert("tblMultiGM", {{"Equipe", "Boston"}, {"UserType", "Human"}, {"Email", "boston@ligue.ca"}});
        Insert("tblMultiGM", {{"Equipe", "Dallas"}, {"UserType", "Human"}, {"Email", "dg.dallas@ligue.ca"}});
        Insert("tblMultiGM", {{"Equipe", "Montreal"}, {"UserType", "CPU"}, {"Email", ""}});
        SetLeagueInfos({{"AlreadyBallot", false}});
        previousOpener = SetUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    ~TradeLeague()
    {
        SetUrlOpener(previousOpener);
    }

    // Every action record as its code and first value.
    QStringList Actions()
    {
        QStringList out;
        Recordset rs = db().Query("SELECT * FROM tblMultiGMActions ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs["UniqueIdent"].toString() + "|" + rs["Value1"].toString();
        return out;
    }
};
