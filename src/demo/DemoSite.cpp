/*
 * Builds three static HTML pages from the league database, writes them under the Site folder, then
 * stores that folder's relative address in the league and refreshes the paper. WriteDemoSite
 * drives it: the folder comes first, then the week, year, league name and clubs, then one list of
 * games that both schedule pages share. The all-star page reads its own tables and plays a seeded
 * simulation. Each page gets its frame from sitePage and reaches the disk through siteWrite, which
 * throws on failure, so the address and the paper are left alone unless the three pages went
 * through.
 */
#include "demo/DemoSite.h"

#include "demo/DemoPaper.h"
#include "maker/DemoProgramFolder.h"
#include "platform/LeagueDb.h"
#include "platform/SaveFile.h"
#include "playoffs/PlayoffBracket.h"
#include "season/Bracket.h"
#include "platform/SafeFileName.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// One schedule row, as both schedule pages use it. The scores count only when `done` is set; until
// then the pages print « à venir » instead.
struct SiteGame {
    QDate date;
    int round = 0;
    QString home, away;
    int scoreHome = 0, scoreAway = 0;
    bool done = false, camp = false;
};

// Escapes angle brackets, ampersands and double quotes, which makes text fit for element content
// and for the double-quoted attributes used here.
QString siteEscaped(const QString& text) { return text.toHtmlEscaped(); }

// An id attribute for a club: no blanks, nothing to escape beyond the usual.
QString siteClubId(const QString& club)
{
    QString id = QStringLiteral("equipe-");
    // « NY Rockies » becomes « equipe-NY_Rockies ». The links at the top of the club page and the
    // sections they lead to both take their id from here, so the two stay in step.
    for (const QChar c : club)
        id += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return siteEscaped(id);
}

QString siteDate(const QDate& date) { return demo::DateText(date); }

QString siteStage(const SiteGame& g)
{
    // The round decides before the camp flag: from kFirstPlayoffRound on, a game is « Séries »
    // whatever `camp` says.
    if (g.round >= kFirstPlayoffRound)
        return QStringLiteral("Séries");
    return g.camp ? QStringLiteral("Camp") : QStringLiteral("Saison");
}

QString sitePage(const QString& title, const QString& body)
{
    // The title is escaped here, but `body` goes in as it stands, so callers must already have
    // escaped the text inside it. Both values are given to one arg call, which fills the places in
    // a single pass: a percent sign and digit in a league or club name is not taken for a place to
    // fill.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>body{font-family:sans-serif;margin:1em 2em}table{border-collapse:collapse;"
                          "margin-bottom:1em}th,td{border:1px solid #999;padding:2px 8px}th{background:#dde}"
                          "td.score{text-align:center}nav a{margin-right:.6em}</style>\n</head>\n<body>\n<h1>%1</h1>\n"
                          "%2</body>\n</html>\n")
        .arg(siteEscaped(title), body);
}

void siteWrite(const QString& programFolder, const QString& name, bool waiting, const QString& html)
{
    // The page is named as the manager knows it, not by the name it waits under.
    const QString relative = QStringLiteral("Site/") + name;
    // The %1 stays open on purpose: DemoWriteWaiting receives the sentence unfilled, while the
    // direct write below fills in the page's path itself.
    const QString refused = QStringLiteral("La page %1 du site de la ligue n'a pas pu être écrite");
    // A page waiting for its name is a new file, as every new file of the maker's.
    if (waiting) {
        // An empty answer means success; anything else is the message, thrown unchanged.
        if (const QString why = DemoWriteWaiting(programFolder, relative, html.toUtf8(), refused); !why.isEmpty())
            throw DemoSiteNotWritten(why);
        return;
    }
    const QString page = QDir(programFolder).filePath(relative);
    const SaveFileResult written = SaveFileAtomicallyOrError(page, html.toUtf8());
    // A result with inPlace set is accepted even when written() is false; the page is reported
    // only when neither holds.
    if (!written.written() && !written.inPlace)
        throw DemoSiteNotWritten(refused.arg(ShownPath(page))
                                 + QStringLiteral(" (%1). %2, puis réessayez.")
                                       .arg(SaveFileErrorText(written), SaveFileAdvice(written)));
}

// Returns the games by round, then by game number. fullSchedule depends on that order: it starts a
// section at each change of round and takes the last game's round as the latest one.
std::vector<SiteGame> siteGames(LeagueDb& db)
{
    std::vector<SiteGame> games;
    // Playoff games wait in the schedule under the bracket's place names until their clubs are known;
    // a playoff game done without a score is one its series did not need, and no game.
    Recordset rs = db.Query(QStringLiteral("SELECT MatchDate, Round, Home, Away, ScoreHome, ScoreAway, Done, Camp "
                                           "FROM tblSchedule WHERE Home IN (SELECT Equipe FROM tblTeam) "
                                           "AND Away IN (SELECT Equipe FROM tblTeam) "
                                           "AND NOT (NoAuto >= ? AND Done = 1 AND ScoreHome = 0 AND ScoreAway = 0) "
                                           "ORDER BY Round, NoAuto"),
                            {kFirstPlayoffGameNo});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        SiteGame g;
        // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a time behind the
        // date does no harm. Text in another form gives an invalid date, not an error.
        g.date = QDate::fromString(rs["MatchDate"].toString().left(10), Qt::ISODate);
        g.round = rs["Round"].toInt();
        g.home = rs["Home"].toString();
        g.away = rs["Away"].toString();
        g.scoreHome = rs["ScoreHome"].toInt();
        g.scoreAway = rs["ScoreAway"].toInt();
        g.done = rs["Done"].toBool();
        g.camp = rs["Camp"].toBool();
        games.push_back(g);
    }
    return games;
}

QString fullSchedule(const std::vector<SiteGame>& games, int week)
{
    // The anchor goes to the first game day of this week or later, else to the last one.
    int current = -1;
    // The list is in round order, so the first hit is the nearest round. With games in rounds 3, 5
    // and 8, week 4 marks round 5, and week 9 finds none and falls back to 8.
    for (const SiteGame& g : games)
        if (g.round >= week) {
            current = g.round;
            break;
        }
    if (current < 0 && !games.empty())
        current = games.back().round;

    QString body;
    // Without games the message itself carries the anchor, so a link to it still has a target.
    if (games.empty())
        body += QStringLiteral("<p id=\"Current\">Aucun match n'est inscrit au calendrier.</p>\n");
    // -1 means that no table is open yet. Each new round closes the open table before starting its
    // own, and its heading shows the date of the round's first game; the last table is closed
    // after the loop.
    int round = -1;
    for (const SiteGame& g : games) {
        if (g.round != round) {
            if (round >= 0)
                body += QStringLiteral("</table>\n</section>\n");
            round = g.round;
            body += QStringLiteral("<section%1>\n<h2>Semaine %2 : %3</h2>\n<table>\n"
                                   "<tr><th>Visiteurs</th><th>Pointage</th><th>Locaux</th><th>Partie</th></tr>\n")
                        .arg(round == current ? QStringLiteral(" id=\"Current\"") : QString())
                        .arg(round)
                        .arg(siteEscaped(siteDate(g.date)));
        }
        // The visitors' score comes first, to match the columns on either side of it.
        const QString score = g.done ? QStringLiteral("%1 – %2").arg(g.scoreAway).arg(g.scoreHome) : QStringLiteral("à venir");
        body += QStringLiteral("<tr><td>%1</td><td class=\"score\">%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(siteEscaped(g.away), score, siteEscaped(g.home), siteStage(g));
    }
    if (round >= 0)
        body += QStringLiteral("</table>\n</section>\n");
    return body;
}

QString clubSchedules(const std::vector<SiteGame>& games, const QStringList& clubs)
{
    QString body = QStringLiteral("<nav>\n");
    for (const QString& club : clubs)
        body += QStringLiteral("<a href=\"#%1\">%2</a>\n").arg(siteClubId(club), siteEscaped(club));
    body += QStringLiteral("</nav>\n");
    // The whole list is gone through once per club, so a game shows up under its host and again
    // under its visitor, each time told from that club's side.
    for (const QString& club : clubs) {
        body += QStringLiteral("<section id=\"%1\">\n<h2>%2</h2>\n<table>\n<tr><th>Date</th><th>Semaine</th>"
                               "<th>Adversaire</th><th>Résultat</th><th>Partie</th></tr>\n")
                    .arg(siteClubId(club), siteEscaped(club));
        for (const SiteGame& g : games) {
            if (g.home != club && g.away != club)
                continue;
            const bool home = g.home == club;
            // Away, the host is placed as French names it: « au Colorado », « chez les NY Rockies ».
            const QString opponent = home ? QStringLiteral("contre ") + g.away : demo::AtClub(g.home);
            QString result = QStringLiteral("à venir");
            if (g.done) {
                // For a home score of 3 and an away score of 5, the host's row reads « D 3 – 5 »
                // and the visitor's « V 5 – 3 ». Equal scores are marked « N ».
                const int mine = home ? g.scoreHome : g.scoreAway;
                const int theirs = home ? g.scoreAway : g.scoreHome;
                const QString mark = mine > theirs ? QStringLiteral("V") : mine < theirs ? QStringLiteral("D") : QStringLiteral("N");
                result = QStringLiteral("%1 %2 – %3").arg(mark).arg(mine).arg(theirs);
            }
            // The opponent's name goes in with the last arg call: a later call would fill any
            // place marker the name happened to contain.
            body += QStringLiteral("<tr><td>%1</td><td class=\"score\">%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                        .arg(siteEscaped(siteDate(g.date)))
                        .arg(g.round)
                        .arg(siteEscaped(opponent), result, siteStage(g));
        }
        body += QStringLiteral("</table>\n</section>\n");
    }
    return body;
}

// The all-star game, which the commissioner plays between weeks 58 and 59: a small simulation of
// its own (seeded, so the same league always shows the same game) on the teams the league chose.
struct StarPlayer {
    QString nom, equipe;
    // The player's share in starDraw: a weight of 240 is drawn three times as often as one of 80.
    // Goalies are not drawn, so theirs stays at 1.
    int weight = 1;
};
struct StarTeam {
    QString label;
    std::vector<StarPlayer> skaters;
    std::vector<StarPlayer> goalies;  // in their order on the bench
    // Mean rating of the skaters, 0 without any. Only the gap between the two teams matters.
    double strength = 0.0;
};
struct StarGoal {
    // 1 to 3, or 4 for overtime.
    int period = 0;
    // Seconds since the period began: 0 to 1199, or 0 to 299 in overtime.
    int second = 0;
    // Index into the two teams: 0 for East, 1 for West.
    int team = 0;
    // The scorer and the assists are already escaped by starName and go into the page as they are.
    QString scorer;
    QStringList assists;
};

StarTeam starTeam(LeagueDb& db, const QString& conference, const QString& label)
{
    StarTeam t;
    t.label = label;
    // The side is matched against InjuryType. The order includes the name to settle equal ratings,
    // because starDraw walks this list: in another order the same seed would pick other players.
    Recordset skaters = db.Query(QStringLiteral("SELECT Nom, Equipe, Position, Overall FROM tblJoueursStar "
                                                "WHERE InjuryType = ? ORDER BY Overall DESC, Nom"),
                                 {conference});
    double sum = 0.0;
    for (; !skaters.IsEOF(); skaters.MoveNext()) {
        // A missing or zero rating counts as 1, so every skater can be drawn. A forward rated 80
        // ends up with weight 240, a defender rated 80 with 80.
        const int overall = std::max(1, skaters["Overall"].toInt());
        sum += overall;
        // Forwards score most of an all-star game's goals.
        const int weight = skaters["Position"].toString() == QLatin1String("D") ? overall : 3 * overall;
        t.skaters.push_back({skaters["Nom"].toString(), skaters["Equipe"].toString(), weight});
    }
    if (!t.skaters.empty())
        t.strength = sum / double(t.skaters.size());
    // Goalies with a bench position come first, in that order; the others share 99 and follow by
    // rating. The place in this list decides which period a goalie plays.
    Recordset goalies = db.Query(QStringLiteral("SELECT Nom, Equipe FROM tblGardiensStar WHERE InjuryType = ? "
                                                "ORDER BY CASE WHEN BenchPos > 0 THEN BenchPos ELSE 99 END, Overall DESC, Nom"),
                                 {conference});
    for (; !goalies.IsEOF(); goalies.MoveNext())
        t.goalies.push_back({goalies["Nom"].toString(), goalies["Equipe"].toString(), 1});
    return t;
}

// Weighted draw among the players whose names are not excluded; returns an index into `players`,
// or -1 when nobody is left.
int starDraw(std::mt19937& gen, const std::vector<StarPlayer>& players, const QStringList& excluded)
{
    int total = 0;
    for (const StarPlayer& p : players)
        if (!excluded.contains(p.nom))
            total += p.weight;
    // Leaving here avoids a remainder by zero and uses up no random number.
    if (total <= 0)
        return -1;
    int r = int(gen() % quint32(total));
    for (size_t i = 0; i < players.size(); ++i) {
        if (excluded.contains(players[i].nom))
            continue;
        // With weights 240, 80 and 160, the total is 480. A draw of 300 passes the first player,
        // leaving 60, which is below 80, so the second is chosen.
        if (r < players[i].weight)
            return int(i);
        r -= players[i].weight;
    }
    return -1;
}

QString starName(const StarPlayer& p) { return siteEscaped(p.nom) + QStringLiteral(" (") + siteEscaped(p.equipe) + QLatin1Char(')'); }

QString allStarSummary(LeagueDb& db, int week, int year, quint32 seed)
{
    StarTeam teams[2] = {starTeam(db, QStringLiteral("East"), QStringLiteral("Est")),
                         starTeam(db, QStringLiteral("West"), QStringLiteral("Ouest"))};
    // Both sides need skaters: the simulation below counts on finding a scorer for each goal.
    // Goalies may be missing.
    const bool rosters = !teams[0].skaters.empty() && !teams[1].skaters.empty();
    if (week < 59 || !rosters) {
        QString body = QStringLiteral("<p>Le match des étoiles n'a pas encore été joué. Son résumé paraîtra ici "
                                      "au lendemain de la rencontre.</p>\n");
        if (rosters)
            body += QStringLiteral("<p>Les équipes d'étoiles de l'Est et de l'Ouest sont choisies.</p>\n");
        return body;
    }

    // The game is not stored but replayed each time the page is made, so adding, dropping or
    // moving a draw changes the result for an existing seed.
    std::mt19937 gen(seed ^ 0x51A7u);
    std::vector<StarGoal> goals;
    int score[2] = {0, 0};
    // Draws the scorer, then zero to two assists. Each name drawn joins `taken`, so nobody is
    // credited twice on one goal; a side short of skaters simply gets fewer assists.
    auto addGoal = [&](int period, int second, int team) {
        StarGoal goal{period, second, team, {}, {}};
        const int scorer = starDraw(gen, teams[team].skaters, {});
        if (scorer < 0)
            return;
        goal.scorer = starName(teams[team].skaters[size_t(scorer)]);
        QStringList taken{teams[team].skaters[size_t(scorer)].nom};
        const int assists = int(gen() % 3u);
        for (int a = 0; a < assists; ++a) {
            const int helper = starDraw(gen, teams[team].skaters, taken);
            if (helper < 0)
                break;
            taken << teams[team].skaters[size_t(helper)].nom;
            goal.assists << starName(teams[team].skaters[size_t(helper)]);
        }
        goals.push_back(goal);
        ++score[team];
    };
    // Twelve chances a period for each side, the better team's a little more often in.
    for (int period = 1; period <= 3; ++period) {
        std::vector<std::pair<int, int>> times;
        for (int team = 0; team < 2; ++team) {
            // A side whose mean is 10 points higher has an edge of 0.05: its chances go in at 0.20
            // against 0.10, about 2.4 goals a period against 1.2. The limits keep a lopsided match
            // within 0.08 and 0.25.
            const double edge = (teams[team].strength - teams[1 - team].strength) / 200.0;
            const double chance = std::clamp(0.15 + edge, 0.08, 0.25);
            for (int c = 0; c < 12; ++c)
                if (double(gen() % 10000u) / 10000.0 < chance)
                    times.push_back({int(gen() % 1200u), team});
        }
        // Puts both sides' goals in order of time before any scorer is drawn; in the same second,
        // East's comes first.
        std::sort(times.begin(), times.end());
        for (const auto& [second, team] : times)
            addGoal(period, second, team);
    }
    // A tie, 0 to 0 included, gets exactly one overtime goal, so the scores differ from here on
    // and the choice of winner needs no case for equality. That goal is the last in the list,
    // which is why looking at the last one is enough to print « prolongation ».
    if (score[0] == score[1])
        addGoal(4, int(gen() % 300u), int(gen() % 2u));

    const int winner = score[0] > score[1] ? 0 : 1;
    QString body = QStringLiteral("<p><strong>%1 %2, %3 %4</strong>%5</p>\n")
                       .arg(teams[winner].label)
                       .arg(score[winner])
                       .arg(teams[1 - winner].label)
                       .arg(score[1 - winner])
                       .arg(goals.empty() || goals.back().period < 4 ? QString() : QStringLiteral(" (prolongation)"));
    body += QStringLiteral("<p>Match des étoiles de la saison %1-%2, disputé entre les semaines 58 et 59.</p>\n")
                .arg(year)
                .arg(year + 1);
    body += QStringLiteral("<h2>Sommaire des buts</h2>\n<table>\n<tr><th>Période</th><th>Temps</th><th>Équipe</th>"
                           "<th>But</th><th>Passes</th></tr>\n");
    for (const StarGoal& g : goals) {
        const QString period = g.period == 4 ? QStringLiteral("Prol.") : QString::number(g.period);
        // Seconds are padded to two digits: 425 is shown as 7:05.
        body += QStringLiteral("<tr><td class=\"score\">%1</td><td class=\"score\">%2:%3</td><td>%4</td><td>%5</td>"
                               "<td>%6</td></tr>\n")
                    .arg(period)
                    .arg(g.second / 60)
                    .arg(g.second % 60, 2, 10, QLatin1Char('0'))
                    .arg(teams[g.team].label, g.scorer,
                         g.assists.isEmpty() ? QStringLiteral("sans aide") : g.assists.join(QStringLiteral(", ")));
    }
    body += QStringLiteral("</table>\n<h2>Gardiens</h2>\n<table>\n<tr><th>Équipe</th><th>Période</th><th>Gardien</th>"
                           "<th>Buts accordés</th></tr>\n");
    // Each period has its own goalie, as all-star games go; the last one finishes the game.
    for (int team = 0; team < 2; ++team) {
        const auto& goalies = teams[team].goalies;
        for (int period = 1; period <= 3 && !goalies.empty(); ++period) {
            // With two goalies, the first plays period 1 and the second periods 2 and 3; a lone
            // goalie plays all three. The loop's test for an empty list must stay, since size() -
            // 1 would wrap around on zero.
            const size_t g = std::min(size_t(period - 1), goalies.size() - 1);
            int against = 0;
            for (const StarGoal& goal : goals)
                if (goal.team != team && (goal.period == period || (period == 3 && goal.period == 4)))
                    ++against;
            body += QStringLiteral("<tr><td>%1</td><td class=\"score\">%2</td><td>%3</td><td class=\"score\">%4</td></tr>\n")
                        .arg(teams[team].label, QString::number(period), starName(goalies[g]), QString::number(against));
        }
    }
    body += QStringLiteral("</table>\n");
    return body;
}

}  // namespace

QString DemoSiteFolder(const QString& programFolder) { return ProgramFolderSiteFolder(programFolder); }

QStringList DemoSitePages() { return ProgramFolderSitePages(); }

// With `waiting` set, the league's address is updated while the pages still have their waiting
// names; the caller has to give them their final ones.
void WriteDemoSite(LeagueDb& db, const QString& programFolder, quint32 seed, bool waiting)
{
    if (const QString refused = DemoFolderMade(programFolder, QStringLiteral("Site")); !refused.isEmpty())
        throw DemoSiteNotWritten(refused);
    // This week places the calendar's anchor, decides whether the all-star game has been played,
    // and is passed on to the paper.
    const int week = db.Scalar(QStringLiteral("SELECT TempRound FROM tblSettings")).toInt();
    const int year = db.Scalar(QStringLiteral("SELECT CurrentYear FROM tblSettings")).toInt();
    const QString league = db.Scalar(QStringLiteral("SELECT NomLigue FROM tblMultiLeagueInfos")).toString();
    QStringList clubs;
    for (Recordset rs = db.Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe")); !rs.IsEOF(); rs.MoveNext())
        clubs << rs["Equipe"].toString();
    const std::vector<SiteGame> games = siteGames(db);

    // Pages are taken by position: full calendar, calendar by club, all-star game. The list must
    // keep that order and hold at least three names.
    const QStringList pages = DemoSitePages();
    siteWrite(programFolder, pages[0], waiting,
              sitePage(QStringLiteral("Calendrier complet – ") + league, fullSchedule(games, week)));
    siteWrite(programFolder, pages[1], waiting,
              sitePage(QStringLiteral("Calendrier par équipe – ") + league, clubSchedules(games, clubs)));
    siteWrite(programFolder, pages[2], waiting,
              sitePage(QStringLiteral("Match des étoiles – ") + league, allStarSummary(db, week, year, seed)));

    // The desk puts the page names straight after the address: it ends with the separator. It is
    // the folder's path under the program folder, not where the folder lies now, so that the league
    // opens its own pages wherever its program folder is moved or copied. A "/", not a "\": a box
    // that names an address it cannot open shows a backslash escaped.
    db.Exec(QStringLiteral("UPDATE tblMultiLeagueInfos SET Site = ?"), {QStringLiteral("Site/")});

    // The league publishes its site and its paper last, once the week's playoff games are played.
    demo::RewriteDemoPaperAfterPlayoffs(db, programFolder, week);
}
