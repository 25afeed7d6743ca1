#pragma once
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Desktop.h"
#include "desk/ShellServices.h"
#include "support/TestLeague.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <vector>

// The demo league of one week, made in a temporary program folder and opened as the desk opens
// it, with scripted boxes, recorded sound and a recorder of what is handed to the desktop.
class DemoDesk : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousOpener = SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        SetUrlOpener(previousOpener);
    }

    void Open(int week, quint32 seed = 2012)
    {
        options.folder = folder.path();
        options.week = week;
        options.seed = seed;
        options.key = QStringLiteral("cle-de-la-demo");
        options.force = true;
        CloseDatabases();
        ResetRunState();
        const QString made = OpenDemoLeagueRun(options);
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        ResetShellServices();
        ::Run.CurrentRound = qint16(week);
        ::Run.TradeMode = QStringLiteral("Normal");
    }

    QTemporaryDir folder;
    DemoLeagueOptions options;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    std::vector<QUrl> opened;
    UrlOpener previousOpener;
};
