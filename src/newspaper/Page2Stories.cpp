/*
 * Composes the week's stories for page 2 of the league newspaper and hands them to the page
 * writer. WritePage2LeagueNews drives it: it blanks the article slots, looks up the stories
 * planned for Run.CurrentRound, has each composed into its slot, then calls WritePageSlots(2). Two
 * calendars map a week to slot and family pairs, and ComposePage2Story turns a pair into a query
 * plus French text. Composers share state through Run: a query's result is read from
 * Run.MainRecordset and the finished article goes into Run.ArticleSlots. A composer that finds too
 * few rows returns without writing, which is why blanking has to come before composing and writing
 * after it.
 */
#include "newspaper/Page2Stories.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"

#include <map>

namespace {

using F = Page2Family;

// Reads a column of the current row and passes it through NewsText, so numbers and names can be
// joined into a sentence. It depends on the cursor already standing on a row; page2League gets
// that from page2First.
QString page2Text(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

// Fills one article slot, replacing whatever it held, so two stories given the same slot in one
// week would leave just the later one. The composers in this file all take the default priority of
// 4.
void page2Put(int slot, const QString& headline, const QString& article, const QString& picture, qint16 priority = 4)
{
    // Slots are numbered from 1 in the calendars while the array counts from 0, so slot 3 lands at
    // index 2. A slot of 0 would turn into a huge index after the cast, so callers must pass 1 or
    // more and stay within the array.
    Run.ArticleSlots[size_t(slot - 1)] = {headline, article, picture, priority};
}

// The first row of a league query on the main slot, or an empty result.
bool page2First(const QString& sql, const Params& params = {})
{
    OpenLeagueQuery(sql, params);
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    // The emptiness test comes first so that the cursor is moved only when there is a row to stand
    // on. On success the leader's row is current in Run.MainRecordset, and page2League reads its
    // fields straight from there.
    Run.MainRecordset.MoveFirst();
    return true;
}

// Writes the story of a club's leading skater, by points or by goals, naming the second and third
// as the players he is ahead of. The points flag picks both the sort column and the wording, so
// the two must stay in step.
void page2Club(int slot, bool points, const QString& club)
{
    const QString field = points ? QStringLiteral("CurPoints") : QStringLiteral("CurButs");
    // A bound parameter can carry a value but not a column name, so the sort column is put in with
    // arg() and the club is bound. The column can only be one of the two literals above, never
    // outside text.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By %1 Desc").arg(field), {club});
    Recordset rs = Run.MainRecordset;
    // A club without three skaters has no story: its row is left to the queue.
    if (rs.RecordCount() < 3)
        return;
    rs.MoveFirst();
    QString nom[3], v[3];
    for (int i = 0; i < 3; ++i) {
        // Advancing before the second and third reads, rather than after each read, leaves the
        // cursor on the third row when the loop ends. The club name is read from that row just
        // below, so moving on after the last read would break it for a club with exactly three
        // skaters.
        if (i > 0)
            rs.MoveNext();
        nom[i] = rs[QStringLiteral("Nom")].toString();
        v[i] = NewsText(rs[field]);
    }
    // Any of the three rows would do here, since the query restricts them to a single club.
    const QString equipe = rs[QStringLiteral("Equipe")].toString();
    if (points)
        page2Put(slot, nom[0] + QStringLiteral(" en tête de ") + equipe + QStringLiteral(" avec ") + v[0] + QStringLiteral(" points!"),
                 QStringLiteral("Voilà un joueur qui connait une excellente saison. ") + nom[0] + QStringLiteral(" a déjà récolté ")
                     + v[0] + QStringLiteral(" points cette saison, ce qui le place au sommet de son équipe. Il devance ")
                     + nom[1] + QStringLiteral(" (") + v[1] + QStringLiteral(" points) et ") + nom[2] + QStringLiteral(" (")
                     + v[2] + QStringLiteral(" points). Parions que ses patrons sont très contents de son rendement."),
                 NewsPlayerPicture(nom[0]));
    else
        page2Put(slot, nom[0] + QStringLiteral(" domine ") + equipe + QStringLiteral(" avec ") + v[0] + QStringLiteral(" buts!"),
                 QStringLiteral("Il est vite devenu un indispensable pour son équipe. ") + nom[0]
                     + QStringLiteral(" domine son équipe avec une récolte de ") + v[0]
                     + QStringLiteral(" buts  cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                     + QStringLiteral(" buts) et ") + nom[2] + QStringLiteral(" (") + v[2]
                     + QStringLiteral(" buts). Voyons voir comment il réagira d'ici la fin de la saison..."),
                 NewsPlayerPicture(nom[0]));
}

// Writes a league-leader story from one row: the query for the family sorts the leader to the top,
// and the switch words the headline and article from his columns. An empty result leaves the slot
// as it was.
void page2League(int slot, F family)
{
    struct League {
        const char* sql;
    };
    // The second sort column settles ties. Points leaders are separated by goals; goals, assists,
    // penalties and the special goal counts favour fewer matches, so 20 goals in 30 matches rank
    // ahead of 20 in 35. Plus-minus goes the other way and favours more matches. The paired
    // penalty and winning-goal families share a query and differ only in their article text.
    static const std::map<F, League> queries{
        {F::LeaguePoints, {"Select * From tblJoueurs Order By CurPoints Desc, CurButs Desc"}},
        {F::DefencePoints, {"Select * From tblJoueurs Where Position ='D' Order By CurPoints Desc, CurButs Desc"}},
        {F::LeagueGoals, {"Select * From tblJoueurs Order By CurButs Desc, CurMatch"}},
        {F::DefenceGoals, {"Select * From tblJoueurs Where Position ='D' Order By CurButs Desc, CurMatch"}},
        {F::LeagueAssists, {"Select * From tblJoueurs Order By CurPasses Desc, CurMatch"}},
        {F::LeaguePenalties1, {"Select * From tblJoueurs Order By CurPIM Desc, CurMatch"}},
        {F::LeaguePenalties2, {"Select * From tblJoueurs Order By CurPIM Desc, CurMatch"}},
        {F::LeaguePlusMinus, {"Select * From tblJoueurs Order By CurPlusMinus Desc, CurMatch Desc"}},
        {F::LeagueWinningGoalsLong, {"Select * From tblJoueurs Order By CurBG Desc, CurMatch"}},
        {F::LeagueWinningGoalsShort, {"Select * From tblJoueurs Order By CurBG Desc, CurMatch"}},
        {F::LeaguePowerPlayGoals, {"Select * From tblJoueurs Order By CurBAN Desc, CurMatch"}},
        {F::LeagueShortHandedGoals, {"Select * From tblJoueurs Order By CurBDN Desc, CurMatch"}},
    };
    // at() throws for a family that has no entry, so this map must cover the families that
    // ComposePage2Story routes here. A new league family needs an entry here, a case in the switch
    // below and a case in that dispatcher.
    if (!page2First(QString::fromLatin1(queries.at(family).sql)))
        return;
    // This is a reference to the shared recordset, not a private one, so opening another league
    // query before the last field is read would change the row under it.
    const Recordset& r = Run.MainRecordset;
    const QString nom = page2Text(r, "Nom");
    const QString equipe = page2Text(r, "Equipe");
    const QString match = page2Text(r, "CurMatch");
    QString h, a;
    switch (family) {
    case F::LeaguePoints:
    case F::DefencePoints: {
        // Both points families share this branch, and the flag swaps just two fragments: the
        // headline's group and the trophy named in the article. The figures come from the same
        // columns, because the query has already narrowed the rows to defencemen.
        const bool d = family == F::DefencePoints;
        h = nom + (d ? QStringLiteral(" au sommet des défenseurs avec ") : QStringLiteral(" au sommet des pointeurs avec "))
            + page2Text(r, "CurPoints") + QStringLiteral(" points!");
        a = QStringLiteral("Espérons pour lui que ") + nom
            + (d ? QStringLiteral(" a une clause de boni dans son contrat pour le trophée de meilleur défenseur.")
                 : QStringLiteral(" a une clause de boni dans son contrat pour le championnat des marqueurs."))
            + QStringLiteral(" Car au rythme ou il va, il risque de repartir avec le prestigieux trophée. Il a ")
            + page2Text(r, "CurPoints") + QStringLiteral(" points en ") + match
            + QStringLiteral(" parties à son actif. Il évolue pour ") + equipe + QStringLiteral(".");
        break;
    }
    case F::LeagueGoals:
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurButs") + QStringLiteral(" buts!");
        a = QStringLiteral("S'il y a un joueur qui en fait beaucoup pour son équipe, c'est bien ") + nom
            + QStringLiteral(". Il trône au sommet de la DUV avec une récolte de ") + page2Text(r, "CurButs")
            + QStringLiteral(" buts en ") + match
            + QStringLiteral(" parties. Il dit se sentir bien sur la patinoire et il voit bien les ouvertures lorsqu'elles "
                             "se présentent. Il évolue pour ")
            + equipe + QStringLiteral(".");
        break;
    case F::DefenceGoals:
        h = nom + QStringLiteral(" domine les défenseurs avec ") + page2Text(r, "CurButs") + QStringLiteral(" buts!");
        a = QStringLiteral("Voilà une défenseur qui contribue à l'offensive, ") + nom
            + QStringLiteral(". Il trône au sommet de la DUV pour les défenseurs avec une récolte de ")
            + page2Text(r, "CurButs") + QStringLiteral(" buts en ") + match
            + QStringLiteral(" parties. Il dit aimer se porter à l'attaque pour ajouter son nom à la feuille de pointage. "
                             "Il évolue pour ")
            + equipe + QStringLiteral(".");
        break;
    case F::LeagueAssists:
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurPasses") + QStringLiteral(" assistances!");
        a = QStringLiteral("Ses coéquipiers l'aiment bien et il y a une bonne raison pour cela :") + nom
            + QStringLiteral(" les alimente à profusion. Il domine la DUV avec ") + page2Text(r, "CurPasses")
            + QStringLiteral(" assistances en ") + match
            + QStringLiteral(" parties. Il affirme que de fournir une assistance sur un but est aussi satisfaisant que de "
                             "marquer soi-même. Enfin... Il évolue pour ")
            + equipe + QStringLiteral(".");
        break;
    // The two penalty families differ by a single space after the ellipsis near the end of the
    // article; the headline is the same.
    case F::LeaguePenalties1:
    case F::LeaguePenalties2:
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurPIM") + QStringLiteral(" minutes de pénalité.");
        a = QStringLiteral("Les gros ont leur importance dans le hockey d'aujourd'hui et ça, ") + nom
            + QStringLiteral(" le démontre bien. Depuis le début de la saison,  il a accumulé ") + page2Text(r, "CurPIM")
            + (family == F::LeaguePenalties1
                   ? QStringLiteral(" minutes de punitions au cachot. Au moins, il effectue la tâche pour laquelle il est "
                                    "payé...Il évolue pour ")
                   : QStringLiteral(" minutes de punitions au cachot. Au moins, il effectue la tâche pour laquelle il est "
                                    "payé... Il évolue pour "))
            + equipe + QStringLiteral(".");
        break;
    case F::LeaguePlusMinus:
        h = nom + QStringLiteral(" a le meilleur ratio + et - de la DUV.");
        a = QStringLiteral("Voilà une catégorie à laquelle on accorde trop peu d'importance. ") + nom
            + QStringLiteral(" démontre sa constance sur le jeu en affichant un ratio de +") + page2Text(r, "CurPlusMinus")
            + QStringLiteral(".");
        break;
    // The long variant closes with the player's club, while the short one stops after the remark
    // on his market value.
    case F::LeagueWinningGoalsLong:
    case F::LeagueWinningGoalsShort:
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurBG") + QStringLiteral(" buts gagnants !");
        a = QStringLiteral("Il y a des buts plus importants que d'autres et ") + nom
            + QStringLiteral(" fait sa part. Il trône au sommet de la DUV avec une récolte de ") + page2Text(r, "CurBG")
            + QStringLiteral(" buts gagnants en ") + match
            + (family == F::LeagueWinningGoalsLong
                   ? QStringLiteral(" parties. Voilà un joueur qui sait comment augmenter sa valeur marchande ! Il évolue "
                                    "pour ")
                         + equipe + QStringLiteral(".")
                   : QStringLiteral(" parties. Voilà un joueur qui sait comment augmenter sa valeur marchande !"));
        break;
    case F::LeaguePowerPlayGoals:
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurBAN")
            + QStringLiteral(" buts en avantage numérique.");
        a = QStringLiteral("Les unités spéciales peuvent changer le cours d'un match, et ça,  ") + nom
            + QStringLiteral(" la bien compris. Il est une terreur sur le jeu de puissance avec ") + page2Text(r, "CurBAN")
            + QStringLiteral(" buts marqués avec l'avantage d'un homme. Les équipes adverses y pensent à deux fois avant "
                             "d'écoper d'une punition stupide contre ")
            + equipe + QStringLiteral(".");
        break;
    // Of the families in the query map, only LeagueShortHandedGoals has no case of its own and
    // arrives here. A family added to the map without a case would also get this wording, along
    // with the CurBDN figure.
    default:  // short-handed goals
        h = nom + QStringLiteral(" domine la DUV avec ") + page2Text(r, "CurBDN")
            + QStringLiteral(" buts en désavantage numérique.");
        a = QStringLiteral("Y-a-t-il quelque chose de plus excitant au hockey qu'un but en désavantage numérique ? Euh oui, "
                           "plein de choses en fait mais rien ne brise les reins d'un adversaire mieux qu'un but marqué "
                           "dans ces circonstances. ")
            + nom + QStringLiteral(" fait sa part dans ce domaine avec ") + page2Text(r, "CurBDN")
            + QStringLiteral(" buts marqués en ces circonstances depuis le début de la saison. Il domine d'ailleurs la DUV "
                             "à ce chapitre. Il évolue pour ")
            + equipe + QStringLiteral(".");
        break;
    }
    // The picture is looked up with the name as stored in the row, not with the text form prepared
    // for the article.
    page2Put(slot, h, a, NewsPlayerPicture(r[QStringLiteral("Nom")].toString()));
}

}  // namespace

// Returns the stories planned for weeks 1 to 64. Weeks 1 to 12 hold only families that
// ComposePage2Story passes on to the preseason composer; from week 13 on they are club and league
// leaders. For example, week 45 gives Toronto's points leader in slot 1 and the penalty leader in
// slot 2, and plans nothing for slot 3.
std::vector<Page2Story> Page2Calendar(int week)
{
    // Club names are compared with the Equipe column when the story is composed, so they must be
    // spelled as in the table. A name that matches no players yields no rows, and page2Club then
    // skips the story without any error.
    auto tp = [](int slot, const char* club) { return Page2Story{slot, F::TeamPoints, QString::fromUtf8(club)}; };
    auto tg = [](int slot, const char* club) { return Page2Story{slot, F::TeamGoals, QString::fromUtf8(club)}; };
    // League and preseason entries carry an empty club; page2League is never given the club at
    // all.
    auto lg = [](int slot, F family) { return Page2Story{slot, family, QString()}; };
    // Being static, the table is built on the first call and reused afterwards. No week lists the
    // same slot twice, and new entries must keep to that because a later story overwrites an
    // earlier one.
    static const std::map<int, std::vector<Page2Story>> calendar{
        {1, {lg(1, F::CampOpening), lg(2, F::LastScoringChampion), lg(3, F::CupHolder)}},
        {2, {lg(1, F::PayrollHighest), lg(2, F::PayrollSecondHighest), lg(3, F::LastAssistsLeader)}},
        {3, {lg(1, F::PayrollLowest), lg(2, F::PayrollSecondLowest), lg(3, F::LastPenaltiesLeader)}},
        {4, {lg(3, F::LastWinningGoalsLeader)}},
        {5, {lg(3, F::LastShotsLeader)}},
        {6, {lg(3, F::LastGoalieWinsLeader)}},
        {7, {lg(3, F::LastShotsFacedLeader)}},
        {8, {lg(1, F::SeasonOpening1), lg(2, F::SeasonOpening2), lg(3, F::SeasonOpening3)}},
        {9, {lg(3, F::AttendanceLowest)}},
        {10, {lg(3, F::AttendanceHighest)}},
        {11, {lg(3, F::TicketsDearest)}},
        {12, {lg(3, F::TicketsCheapest)}},
        {13, {tp(1, "Tampa Bay"), lg(2, F::LeaguePenalties1)}},
        {14, {tp(3, "Buffalo")}},
        {15, {lg(1, F::LeaguePoints), tp(3, "St.Louis")}},
        {16, {lg(1, F::DefencePoints)}},
        {17, {tg(1, "Anaheim")}},
        {18, {lg(1, F::DefenceGoals), tp(3, "San Jose")}},
        {19, {tp(2, "Calgary")}},
        {20, {lg(1, F::LeagueGoals), tp(3, "Boston")}},
        {21, {tg(2, "Winnipeg")}},
        {22, {tp(3, "Winnipeg")}},
        {23, {tp(2, "Carolina")}},
        {24, {tg(1, "Boston")}},
        {25, {tp(1, "Anaheim")}},
        {26, {tp(1, "Pittsburgh"), lg(3, F::LeaguePoints)}},
        {28, {tg(1, "Buffalo")}},
        {29, {tp(1, "Chicago")}},
        {30, {tg(3, "Calgary")}},
        {31, {lg(1, F::LeagueAssists), tp(3, "Phoenix")}},
        {32, {tp(1, "Columbus")}},
        {33, {tg(2, "Washington")}},
        {34, {lg(1, F::LeaguePlusMinus), tg(3, "Carolina")}},
        {35, {tg(1, "St.Louis")}},
        {36, {tg(1, "Tampa Bay")}},
        {37, {tg(1, "Toronto"), lg(3, F::LeaguePoints)}},
        {38, {tg(1, "Vancouver")}},
        {39, {tg(1, "Chicago")}},
        {40, {lg(1, F::LeagueGoals)}},
        {41, {lg(1, F::LeagueWinningGoalsLong), tp(3, "Colorado")}},
        {42, {lg(1, F::LeaguePowerPlayGoals), tg(3, "San Jose")}},
        {43, {tg(1, "Columbus")}},
        {44, {lg(2, F::DefenceGoals)}},
        {45, {tp(1, "Toronto"), lg(2, F::LeaguePenalties2)}},
        {46, {lg(3, F::LeaguePoints)}},
        {47, {tg(1, "Colorado")}},
        {48, {tg(1, "Pittsburgh"), lg(3, F::DefencePoints)}},
        {49, {lg(1, F::LeagueAssists)}},
        {50, {lg(1, F::LeagueShortHandedGoals)}},
        {51, {lg(2, F::LeaguePowerPlayGoals)}},
        {52, {lg(2, F::LeaguePlusMinus)}},
        {53, {lg(2, F::DefencePoints)}},
        {54, {tg(1, "Phoenix"), lg(3, F::LeaguePoints)}},
        {55, {tg(2, "Dallas")}},
        {56, {tp(1, "Dallas"), lg(3, F::DefenceGoals)}},
        {57, {lg(2, F::LeagueWinningGoalsShort)}},
        {58, {tp(1, "Detroit")}},
        {59, {tg(1, "Detroit")}},
        {60, {lg(1, F::LeagueAssists)}},
        {61, {tp(1, "Edmonton")}},
        {62, {lg(1, F::LeaguePowerPlayGoals), tp(3, "Vancouver")}},
        {63, {tg(1, "Edmonton")}},
        {64, {tg(3, "Florida")}},
    };
    // A week without an entry, such as 27, is normal and gives an empty list, so the caller's loop
    // simply does nothing. The caller receives its own copy of the list, leaving the table
    // unchanged.
    auto it = calendar.find(week);
    return it == calendar.end() ? std::vector<Page2Story>{} : it->second;
}

// Routes a story to the composer for its family. Club families need the club name, league families
// need only the family, and the rest are passed on whole to the preseason composer.
void ComposePage2Story(const Page2Story& story)
{
    switch (story.family) {
    case F::TeamPoints: page2Club(story.slot, true, story.club); return;
    case F::TeamGoals: page2Club(story.slot, false, story.club); return;
    case F::LeaguePoints:
    case F::DefencePoints:
    case F::LeagueGoals:
    case F::DefenceGoals:
    case F::LeagueAssists:
    case F::LeaguePenalties1:
    case F::LeaguePenalties2:
    case F::LeaguePlusMinus:
    case F::LeagueWinningGoalsLong:
    case F::LeagueWinningGoalsShort:
    case F::LeaguePowerPlayGoals:
    case F::LeagueShortHandedGoals: page2League(story.slot, story.family); return;
    // This catches whatever has no case above, so a new in-season family that is not listed would
    // be treated as a preseason story.
    default: ComposePage2PreseasonStory(story); return;
    }
}

namespace {

// Holds the plan for weeks 65 to 86, with an entry for every week in that range. It returns a
// reference to one static map so that the two calls in Page2LateCalendar, one for find and one for
// end, refer to the same container; returning by value would make that comparison invalid.
const std::map<int, std::vector<Page2Story>>& page2LateCalendar()
{
    auto tp = [](int slot, const char* club) { return Page2Story{slot, F::TeamPoints, QString::fromUtf8(club)}; };
    auto tg = [](int slot, const char* club) { return Page2Story{slot, F::TeamGoals, QString::fromUtf8(club)}; };
    auto lg = [](int slot, F family) { return Page2Story{slot, family, QString()}; };
    static const std::map<int, std::vector<Page2Story>> calendar{
        {65, {tp(1, "Florida"), lg(3, F::LeagueShortHandedGoals)}},
        {66, {tp(3, "Los Angeles")}},
        {67, {lg(1, F::LeagueGoals)}},
        {68, {tg(3, "Los Angeles")}},
        {69, {tg(2, "Minnesota")}},
        {70, {tp(2, "Minnesota")}},
        {71, {tg(1, "Montreal"), lg(3, F::DefencePoints)}},
        {72, {tg(2, "Nashville"), lg(3, F::LeaguePoints)}},
        {73, {tp(1, "Washington"), lg(2, F::LeaguePenalties2)}},
        {74, {tp(1, "Montreal"), lg(2, F::LeaguePlusMinus)}},
        {75, {tg(1, "New Jersey")}},
        {76, {lg(1, F::LeagueAssists), tp(3, "Nashville")}},
        {77, {tp(1, "New Jersey")}},
        {78, {tg(2, "NY Igloos")}},
        {79, {lg(1, F::LeagueWinningGoalsShort), tp(3, "NY Igloos")}},
        {80, {lg(1, F::LeagueGoals), tp(3, "NY Rockies")}},
        {81, {tg(1, "NY Rockies")}},
        {82, {tp(1, "Ottawa"), lg(3, F::LeaguePoints)}},
        {83, {tg(3, "Ottawa")}},
        {84, {lg(3, F::LeagueShortHandedGoals)}},
        {85, {tg(3, "Philadelphia")}},
        {86, {tp(1, "Philadelphia"), lg(2, F::DefenceGoals)}},
    };
    return calendar;
}

// Announces the final scoring champion in slot 1 with the two runners-up, using the same order as
// the weekly points story: points first, then goals. With fewer than three players in the table,
// the slot is left alone.
void page2ScoringChampion()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Order By CurPoints Desc, CurButs Desc"));
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() < 3)
        return;
    rs.MoveFirst();
    QString nom[3], pts[3];
    // Here the cursor moves on after every read, so it ends one row beyond the third, possibly
    // past the last row. Anything needed from a row has to be taken inside the loop.
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        nom[i] = rs[QStringLiteral("Nom")].toString();
        pts[i] = NewsText(rs[QStringLiteral("CurPoints")]);
    }
    page2Put(1, nom[0] + QStringLiteral(" remporte le championnat des marqueurs !"),
             QStringLiteral("C'est maintenant officiel ! ") + nom[0]
                 + QStringLiteral(" a remporté le championnat des marqueurs avec une récolte de ") + pts[0]
                 + QStringLiteral(" points. Au fil d'arrivée, il a coiffé ") + nom[1] + QStringLiteral(" qui a accumulé ")
                 + pts[1] + QStringLiteral(" points et ") + nom[2] + QStringLiteral(" qui a récolté ") + pts[2]
                 + QStringLiteral(" points. Félicitations au gagnant !"),
             NewsPlayerPicture(nom[0]));
}

// Tells which club took the eighth and last playoff place in a conference, who finished ninth, and
// which first-placed club awaits. The East story goes to slot 2 and the West story to slot 3, so
// the two calls never overwrite each other or the champion in slot 1.
void page2LastQualifier(bool east)
{
    // Ascending RankConf makes row position equal standing: row 1 is the conference leader, row 8
    // the last qualifier and row 9 the first club left out.
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Conference = ? Order By RankConf"),
                    {east ? QStringLiteral("East") : QStringLiteral("West")});
    Recordset rs = Run.MainRecordset;
    // A conference of fewer than nine clubs has no club left out to name.
    if (rs.RecordCount() < 9)
        return;
    rs.MoveFirst();
    // The leader's name must be saved before the cursor leaves this row, as it is printed only at
    // the end of the article.
    const QString first = rs[QStringLiteral("Equipe")].toString();
    // The move is counted from the current row, so seven steps from row 1 reach row 8. It relies
    // on the MoveFirst above and on the check for nine rows, which also covers the step to the
    // ninth club below.
    rs.Move(7);
    const QString eighth = rs[QStringLiteral("Equipe")].toString();
    const QString eighthPoints = NewsText(rs[QStringLiteral("Points")]);
    rs.MoveNext();
    const QString ninth = rs[QStringLiteral("Equipe")].toString();
    const QString ninthPoints = NewsText(rs[QStringLiteral("Points")]);
    if (east)
        page2Put(2, eighth + QStringLiteral(" se taille une place de justesse dans l'Est !"),
                 QStringLiteral("Avec une récolte de ") + eighthPoints + QStringLiteral(" points, ") + eighth
                     + QStringLiteral(" est finalement parvenu à se tailler une place dans les séries, devant ") + ninth
                     + QStringLiteral(", qui ont récolté ") + ninthPoints
                     + QStringLiteral(" points. Mais les réjouissances seront de courte durée, car ils devront se frotter "
                                      "aux champions de la conférence, nul autre que ")
                     + first + QStringLiteral("!"),
                 NewsTeamLogo(eighth));
    else
        page2Put(3, eighth + QStringLiteral(" , par la porte d'en arrière..."),
                 QStringLiteral("Avec un maigre ") + eighthPoints + QStringLiteral(" points, ") + eighth
                     + QStringLiteral(" a finalement mis la main sur le 8e échelon donnant accès à la grande danse du "
                                      "printemps. Ils ont devancé au fil d'arrivée ")
                     + ninth + QStringLiteral(", qui ont récolté ") + ninthPoints
                     + QStringLiteral(" points. Ils devront maintenant se frotter aux puissants ") + first
                     + QStringLiteral("! Bonne chance et bonnes prières!"),
                 NewsTeamLogo(eighth));
}

}  // namespace

// Late-season counterpart of Page2Calendar, with the same contract: a copy of the week's stories,
// or an empty list for a week outside the table.
std::vector<Page2Story> Page2LateCalendar(int week)
{
    auto it = page2LateCalendar().find(week);
    return it == page2LateCalendar().end() ? std::vector<Page2Story>{} : it->second;
}

// Handles the weeks that WritePage2LeagueNews does not take from the first calendar. Weeks 65 to
// 86 follow the late calendar, week 91 brings the season's final results, and later weeks go to
// the playoff page. Weeks 87 to 90, and anything below 65, match no branch and change nothing. It
// neither blanks the slots beforehand for the first two branches nor writes the page; its caller
// does both.
void EditLeaguePageLateSeason()
{
    const int week = Run.CurrentRound;
    if (week >= 65 && week <= 86) {
        for (const Page2Story& story : Page2LateCalendar(week))
            ComposePage2Story(story);
    } else if (week == 91) {
        // These three calls fill slots 1, 2 and 3 in turn. Each opens its own query on the main
        // recordset and finishes reading before the next begins, so they must not be interleaved.
        page2ScoringChampion();
        page2LastQualifier(true);
        page2LastQualifier(false);
    } else if (week > 91) {
        QueuePlayoffLeaguePage();
        // Blanking follows the queueing, so article text left in the slots by that call is not
        // carried into the WritePageSlots(2) that the caller still makes.
        BlankArticleSlots();
    }
}

// Entry point for the page, working from Run.CurrentRound, which must be set before the call.
void WritePage2LeagueNews()
{
    // Without this, a slot with no story this week, or one whose composer returned early for lack
    // of rows, would still hold an earlier article when the page is written.
    BlankArticleSlots();
    const int week = Run.CurrentRound;
    // The bounds match the first calendar: week 64 is the last one looked up there and week 65
    // goes to the late-season routine. Moving entries between the calendars means changing this
    // limit and the one in EditLeaguePageLateSeason together.
    if (week >= 1 && week <= 64) {
        for (const Page2Story& story : Page2Calendar(week))
            ComposePage2Story(story);
    } else {
        EditLeaguePageLateSeason();
    }
    // This runs whichever branch was taken, including weeks for which nothing was composed.
    WritePageSlots(2);
}
