#pragma once
#include "RecordingAudio.h"
#include "ScriptedDialogs.h"
#include "TestLeague.h"

#include "desk/IdentityFile.h"
#include "desk/ShellServices.h"

#include <QStringList>
#include <memory>

// One run of the desk in a test: scripted boxes and file dialog, recorded sound, and an end of
// the run that is only recorded.
struct ShellRun {
    ShellRun()
    {
        ResetShellServices();
        SetEndRunHook([this] { ended = true; });
    }
    ~ShellRun()
    {
        ResetShellServices();
        SetEndRunHook({});
    }
    RecordingAudio audio;
    ScriptedDialogs dialogs;
    bool ended = false;
};

// A league "Ligue" of 30 clubs, its identifiers and this desk's version, each club with its
// tblMultiGM row.
inline void SetUpLeague(TestLeague& league, const QString& name = QStringLiteral("Ligue"))
{
    league.AddTeams();
    league.SetLeagueInfos({{"NomLigue", name},
                           {"LeagueIdent", "L-1"},
                           {"TurnID", "T-2"},
                           {"EXEVersion", "3.01"},
                           {"Site", "https://ligue.example.org/"}});
    league.SetSettings({{"TempRound", 20}, {"CurrentYear", 2013}, {"MaxPlafond", 60000000}, {"Sound", true}});
    for (const char* team : {"Boston", "Montreal", "Toronto", "St.Louis"})
        league.Insert("tblMultiGM", {{"Equipe", QString::fromLatin1(team)}});
}

inline QString IdentityRelative(const QString& league, const QString& team)
{
    return QStringLiteral("Sauvegarde/%1_%2.Idt").arg(league, team);
}

inline void WriteIdentity(TestLeague& league, const QString& team, const QStringList& fields,
                          const QString& leagueName = QStringLiteral("Ligue"))
{
    league.WriteFile(IdentityRelative(leagueName, team), *EncodeIdentityBytes(BuildIdentityLine(fields)));
}

inline QStringList ReadIdentity(TestLeague& league, const QString& team,
                                const QString& leagueName = QStringLiteral("Ligue"))
{
    const std::optional<QString> line = ReadIdentityLine(league.path(IdentityRelative(leagueName, team)));
    return line ? ParseIdentityFields(*line) : QStringList();
}

#include "desk/ScreenRegistry.h"

#include <QCloseEvent>
#include <QWidget>
#include <functional>

// A stand-in for a screen of another subsystem: an empty window that, when waited on, ends the
// wait as it closes.
class FakeScreen : public QWidget {
public:
    explicit FakeScreen(bool endsWait) : m_endsWait(endsWait) { resize(200, 100); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_endsWait)
            EndWait();
        event->accept();
    }

private:
    bool m_endsWait;
};

// Registers fake screens for a test and takes them away afterwards.
class FakeScreens {
public:
    // Whatever was registered before comes back, so later tests of the binary see the real screens.
    ~FakeScreens()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                RegisterScreen(it->first, it->second);
            else
                UnregisterScreen(it->first);
        }
    }
    // The screen is not registered for the length of the test.
    void hide(const QString& name)
    {
        save(name);
        UnregisterScreen(name);
    }
    void add(const QString& name, bool endsWait = false, std::function<void()> onCreate = {})
    {
        save(name);
        RegisterScreen(name, [endsWait, onCreate] {
            if (onCreate)
                onCreate();
            return new FakeScreen(endsWait);
        });
    }
    void add(const QStringList& names)
    {
        for (const QString& n : names)
            add(n);
    }

private:
    void save(const QString& name) { m_saved.emplace_back(name, RegisteredScreenFactory(name)); }
    std::vector<std::pair<QString, ScreenFactory>> m_saved;
};
