/*
 * Picks and queues the page 2 articles about league leaders and coming series for a playoff round.
 * The round number selects a short list of items; each item becomes either a series preview built
 * from one schedule row or a portrait of the skater who leads a conference in one statistic. An
 * extra article on a highly rated skater follows the list, and a round with no items queues
 * nothing. Queries leave their rows in Run.MainRecordset and finished texts pass through article
 * slot 0, so each text must be queued before the next is written.
 */
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "newspaper/Page1Stories.h"
#include "newspaper/Page2Stories.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

// Each value needs a column in playoffField, and wording in playoffWords for the conferences and
// positions the schedule asks for. A combination without wording queues nothing, because
// playoffLeader stops on a null result.
enum class PlayoffStat { Goals, Assists, Points, Pim, PlusMinus, PowerPlay, ShortHanded, Winning, Shots };

// One entry of a round's list, read in one of two ways. When preview is true, game counts and the
// fields after it keep their defaults; otherwise game stays 0 and the last three fields choose the
// leader. The schedule fills entries by position, so the order of the fields must not change.
struct PlayoffItem {
    bool preview = false;
    // The NoAuto value of the game in tblSchedule; 0 in a leader item, which does not read it.
    int game = 0;
    PlayoffStat stat = PlayoffStat::Goals;
    // True limits the ranking to players whose Position is D. False applies no position test, so a
    // defenceman can still come first.
    bool defence = false;
    // False means the West. The flag picks the clubs to query as well as the lead-in and the
    // wording.
    bool east = true;
};

// The pieces that surround the figures: headline follows the name in the title, afterName follows
// the name in the text and runs up to the goal count, closing starts right after the number of
// games. They bring their own spaces and punctuation, since playoffLeader joins them as they are.
// Only closing goes through FillNewsTemplate, so a placeholder such as the one for CurPIM works
// there and not in the other two.
struct PlayoffWords {
    const char *headline, *afterName, *closing;
};

// The name goes straight into the Order By of the leader query, where a column cannot be a bound
// parameter, so it must come from this fixed list and not from outside text.
const char* playoffField(PlayoffStat s)
{
    switch (s) {
    case PlayoffStat::Goals: return "CurButs";
    case PlayoffStat::Assists: return "CurPasses";
    case PlayoffStat::Points: return "CurPoints";
    case PlayoffStat::Pim: return "CurPIM";
    case PlayoffStat::PlusMinus: return "CurPlusMinus";
    case PlayoffStat::PowerPlay: return "CurBAN";
    case PlayoffStat::ShortHanded: return "CurBDN";
    case PlayoffStat::Winning: return "CurBG";
    case PlayoffStat::Shots: return "CurShots";
    }
    // Reached only by a value outside the cases above; falling back to goals means the function
    // never returns null.
    return "CurButs";
}

// Looks up the exact triple and returns a pointer into a static table, which stays valid across
// later calls. The result is null for a triple without an entry: plus/minus and power play without
// the defence limit have wording for the East but not for the West, and the schedule asks for
// neither of those.
const PlayoffWords* playoffWords(PlayoffStat s, bool defence, bool east)
{
    using S = PlayoffStat;
    using Key = std::tuple<S, bool, bool>;
    // Built once, on the first call. The key order is statistic, defence, east, so {Goals, true,
    // false} is the leading goal scorer among Western defencemen.
    static const std::map<Key, PlayoffWords> table{
        {{S::Goals, false, true},
         {" a été le meilleur buteur dans la Conférence de l'Est",
          " a été le meilleur buteur de toute l'Association de l'Est. Cette saison, il a enregistré ",
          " parties. Gageons que ss patrons sont fiers de ses performances !"}},
        {{S::Goals, false, false},
         {" a enfilé l'aiguille le plus souvent dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité. Cette saison, il a enregistré ",
          " parties. Il devrait être considéré pour plusieurs trophées d'après-saison..."}},
        {{S::Assists, false, true},
         {" a été le meilleur passeur de la Conférence Est", ". Cette saison, il a enregistré ",
          " parties. Ses coéquipiers ont souvent vanté ses mérites, et avec raison !"}},
        {{S::Assists, false, false},
         {" a dominé pour les assistances dans l'Ouest",
          " a été le joueur qui a obtenu le plus de passes chez tous les joueurs de sa conférence. Cette saison, il a "
          "enregistré ",
          " parties. Gageons qu'il devrait recevoir quelques nominations au gala d'après-saison..."}},
        {{S::Points, false, true},
         {" a été le meilleur pointeur de la Conférence Est", ". Cette saison, il a enregistré ",
          " parties. Il a connu une année magique et devrait être considéré pour les plus grands honneurs cette année..."}},
        {{S::Points, false, false},
         {" a dominé pour les points dans l'Ouest",
          " a été le joueur qui a obtenu le plus de points chez tous les joueurs de sa conférence. Cette saison, il a "
          "enregistré ",
          " parties. Il a été constant toute l'année durant et sa valeur est inestimable pour son club."}},
        {{S::Goals, true, true},
         {" a été le meilleur buteur dans l'Est chez les défenseurs.",
          " a été le meilleur buteur de toute l'Association de l'Est chez les défenseurs. Cette saison, il a enregistré ",
          " parties. Gageons que ss patrons sont fiers de ses performances !"}},
        {{S::Goals, true, false},
         {" a enfilé l'aiguille le plus souvent dans l'Ouest chez les défenseurs",
          " a été le joueur qui a touché la cible avec le plus de régularité chez les défenseurs. Cette saison, il a "
          "enregistré ",
          " parties. Il devrait être considéré pour le trophée de meilleur défenseur..."}},
        {{S::Assists, true, true},
         {" a été le meilleur passeur dans l'Est chez les défenseurs.", ". Cette saison, il a enregistré ",
          " parties. Ses coéquipiers ont souvent vanté ses mérites, et avec raison !"}},
        {{S::Assists, true, false},
         {" a dominé pour les assistances dans l'Ouest chez les défenseurs.",
          " a été le joueur qui a obtenu le plus de passes  chez les défenseurs de sa conférence. Cette saison, il a "
          "enregistré ",
          " parties. Gageons qu'il devrait recevoir quelques nominations au gala d'après-saison..."}},
        {{S::Points, true, true},
         {" a été le meilleur pointeur dans l'Est chez les défenseurs.", ". Cette saison, il a enregistré ",
          " parties. Il a connu une année magique et devrait être considéré pour le titre de défenseur de l'année..."}},
        {{S::Points, true, false},
         {" a dominé pour les points dans l'Ouest chez les défenseurs.",
          " a été le joueur qui a obtenu le plus de points  chez tous les défenseurs de sa conférence. Cette saison, il a "
          "enregistré ",
          " parties. Il a été constant toute l'année durant et sa valeur est inestimable pour son club."}},
        {{S::Pim, false, true},
         {" a dominé pour les minutes de pénalité dans l'Est",
          " a été le joueur le plus puni de toute l'Association de l'Est. Cette saison, il a enregistré ",
          " parties, tout en écopant de <CurPIM> minutes de pénalité. Il se classe maintenant parmis les meilleurs hommes "
          "fort de la DUV."}},
        {{S::Pim, false, false},
         {" a été le joueur le plus puni dans l'Ouest.",
          " a été le joueur qui a passé le plus de temps au cachot de son association. Cette saison, il a enregistré ",
          " parties en plus d'accumuler <CurPIM> minutes de pénalité. Il est définitivement l'un des joueurs les plus "
          "intimidants de la DUV."}},
        {{S::PlusMinus, false, true},
         {" a obtenu le melleur ratio dans l'Est",
          " a été le joueur qui a maintenu le meilleur différentiel de plus et moins de toute l'Association Est. Cette "
          "saison, il a enregistré ",
          " parties en plus de maintenir un différentiel de +<CurPlusMinus>. Il connait l'importance de jouer un match "
          "pendant 60 minutes."}},
        {{S::PowerPlay, false, true},
         {" a été le meilleur buteur en AN dans l'Est",
          " a été le meilleur buteur en avantage numérique de toute l'Association Est. Cette saison, il a enregistré ",
          " parties. <CurBAN> de ses buts ont été inscrits avec l'avantage d'un homme. Il a été une vraie peste sur les "
          "unités spéciales."}},
        {{S::ShortHanded, false, true},
         {" a été le meilleur buteur en DN dans l'Est",
          " a été le meilleur buteur en désavantage numérique de toute l'Association Est. Cette saison, il a enregistré ",
          " parties. <CurBDN> de ses buts ont été inscrits à court d'un homme. Il a été une vraie peste sur les unités "
          "spéciales."}},
        {{S::ShortHanded, false, false},
         {" a marqué le plus souvent en DN dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité en désavantage numérique. Cette saison, il a "
          "enregistré ",
          " parties. <CurBDN> de ses buts ont été inscrits à court d'un homme. Il a brisé les reins de ses adversaires."}},
        {{S::Pim, true, true},
         {" a été le défenseur le plus puni dans l'Est",
          " a été le défenseur le plus puni de toute l'Association de l'Est. Cette saison, il a enregistré ",
          " parties, tout en écopant de <CurPIM> minutes de pénalité. Il se classe maintenant parmis les meilleurs hommes "
          "fort de la DUV."}},
        {{S::Pim, true, false},
         {" a été le défenseur le plus puni dans l'Ouest.",
          " a été le défenseur qui a passé le plus de temps au cachot de son association. Cette saison, il a enregistré ",
          " parties en plus d'accumuler <CurPIM> minutes de pénalité. Il est définitivement l'un des joueurs les plus "
          "intimidants de la DUV."}},
        {{S::PlusMinus, true, true},
         {" a dominé les défenseurs de la Conférence de l'Est",
          " a été le joueur qui a maintenu le meilleur différentiel de plus et moins chez les défenseurs de toute "
          "l'Association Est. Cette saison, il a enregistré ",
          " parties en plus de maintenir un différentiel de +<CurPlusMinus>. Il connait l'importance de jouer un match "
          "pendant 60 minutes."}},
        {{S::PlusMinus, true, false},
         {" a dominé les défenseurs dans l'Ouest.",
          " a été le joueur qui a obtenu le meilleur ratio de plus et moins chez les défenseurs de son association. Cette "
          "saison, il a enregistré ",
          " parties tout en maintenant un différentiel de +<CurPlusMinus>. Voilà une statistique qu'on a tendance à "
          "négliger, mais oh combien importante."}},
        {{S::PowerPlay, true, true},
         {" a dominé les défenseurs dans l'Est",
          " a été le meilleur buteur chez les défenseurs en avantage numérique de toute l'Association Est. Cette saison, "
          "il a enregistré ",
          " parties. <CurBAN> de ses buts ont été inscrits avec l'avantage d'un homme. Il a été une vraie peste sur les "
          "unités spéciales."}},
        {{S::PowerPlay, true, false},
         {" a dominé les défenseurs dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité chez les défenseurs en avantage numérique. "
          "Cette saison, il a enregistré ",
          " parties. <CurBAN> de ses buts ont été inscrits avec l'avantage d'un homme. Il a littéralement dominé, outre "
          "qu'à 5 contre 5."}},
        {{S::ShortHanded, true, true},
         {" a été le meilleur buteur chez les défenseurs en DN dans l'Est",
          " a été le meilleur buteur chez les défenseurs en désavantage numérique de toute l'Association Est. Cette "
          "saison, il a enregistré ",
          " parties. <CurBDN> de ses buts ont été inscrits à court d'un homme. Il a été une vraie peste sur les unités "
          "spéciales."}},
        {{S::ShortHanded, true, false},
         {" a marqué le plus souvent en DN chez les défenseurs dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité chez les défenseurs en désavantage "
          "numérique. Cette saison, il a enregistré ",
          " parties. <CurBDN> de ses buts ont été inscrits à court d'un homme. Il a brisé les reins de ses adversaires."}},
        {{S::Winning, false, true},
         {" a dominé pour les buts gagnants dans la Conférence de l'Est",
          " est le joueur qui a enregistré le plus de buts gagnants dans toute l'Association Est. Cette saison, il a "
          "enregistré ",
          " parties. <CurBG> de ses buts ont donné la victoire à son équipe. Il est définitivement un danger lorsque le "
          "score est égal."}},
        {{S::Winning, false, false},
         {" est le meneur pour les buts gagnants dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité lorsque ça comptait vraiment. Cette saison, "
          "il a enregistré ",
          " parties. <CurBG> de ses buts ont été inscrits alors que le score était égal, donnant par la suite la victoire "
          "à son équipe. Il a brisé les reins de ses adversaires."}},
        {{S::Winning, true, true},
         {" a dominé les défenseurs dans l'Est",
          " est le joueur qui a enregistré le plus de buts gagnants chez les défenseurs dans toute l'Association Est. "
          "Cette saison, il a enregistré ",
          " parties. <CurBG> de ses buts ont donné la victoire à son équipe. Il est définitivement un danger lorsque le "
          "score est égal."}},
        {{S::Winning, true, false},
         {" a dominé les défenseurs dans l'Ouest.",
          " a été le joueur qui a touché la cible avec le plus de régularité lorsque ça comptait vraiment chez les "
          "défenseurs. Cette saison, il a enregistré ",
          " parties. <CurBG> de ses buts ont été inscrits alors que le score était égal, donnant par la suite la victoire "
          "à son équipe. Il a brisé les reins de ses adversaires."}},
        {{S::Shots, false, true},
         {" a dominé pour les tirs au but dans la Conférence de l'Est",
          " est le joueur qui a tiré le plus souvent au but dans toute l'Association Est. Cette saison, il a enregistré ",
          " parties. Il a de plus diriger <CurShots> lancers vers le gardien adverse. Voilà un joueur qui préfère lancer "
          "au filet que de passer la rondelle..."}},
        {{S::Shots, false, false},
         {" est le meneur pour les tirs au but dans l'Ouest.",
          " a été le joueur ayant lancé vers le filet adverse le plus souvent. Cette saison, il a enregistré ",
          " parties. Il a lancé <CurShots> fois vers le filet adverse. On ne peut pas lui reprocher de ne pas "
          "s'impliquer..."}},
        {{S::Shots, true, true},
         {" a dominé les défenseurs dans l'Est",
          " est le joueur qui a tiré le plus souvent au but chez les défenseurs dans toute l'Association Est. Cette "
          "saison, il a enregistré ",
          " parties. Il a de plus diriger <CurShots> lancers vers le gardien adverse. Voilà un joueur qui préfère lancer "
          "au filet que de passer la rondelle..."}},
        {{S::Shots, true, false},
         {" a dominé les défenseurs dans l'Ouest.",
          " a été le défenseur ayant lancé vers le filet adverse le plus souvent. Cette saison, il a enregistré ",
          " parties. Il a lancé <CurShots> fois vers le filet adverse. On ne peut pas lui reprocher de ne pas "
          "s'impliquer..."}},
    };
    // Uses find because the table is const and an absent key has to give null rather than a new
    // entry.
    auto it = table.find(Key{s, defence, east});
    return it == table.end() ? nullptr : &it->second;
}

// The opening placed before the player's name, which has to fit the afterName of the same item.
// Eastern assists and points get a clause ending in "est" that the name completes, so their
// afterName begins with a full stop. The other openings need a verb after the name, and afterName
// supplies it.
QString playoffLeadIn(PlayoffStat s, bool defence, bool east)
{
    if (!east)
        return QStringLiteral("Du côté de l'Ouest, ");
    if (s == PlayoffStat::Assists)
        return defence ? QStringLiteral("Le joueur qui a dominé pour les assistances chez les défenseurs du côté de "
                                        "l'Association Est est ")
                       : QStringLiteral("Le joueur qui a dominé pour les assistances du côté de l'Association Est est ");
    if (s == PlayoffStat::Points)
        return defence ? QStringLiteral("Le joueur qui a dominé pour les points du côté chez les défenseurs de "
                                        "l'Association Est est ")
                       : QStringLiteral("Le joueur qui a dominé pour les points du côté de l'Association Est est ");
    return QStringLiteral("Dans la même veine, mentionnons que ");
}

// Common exit of the article builders here. QueueActionArticle takes no arguments, so the slot and
// the page number are set in Run before the call. Whatever slot 0 held is overwritten.
void playoffQueue(const ArticleSlot& item)
{
    Run.ArticleSlots[0] = item;
    Run.ArticlePage = 2;
    QueueActionArticle();
}

// Runs two queries: first the clubs of the conference, then the players of those clubs sorted by
// the statistic, and takes the top row. Nothing is queued when there is no wording, no club or no
// player. Ties have no second sort key, so which of two equal players gets the article is up to
// the database.
void playoffLeader(const PlayoffItem& item)
{
    const PlayoffWords* words = playoffWords(item.stat, item.defence, item.east);
    if (!words)
        return;
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Conference = ?"),
                    {item.east ? QStringLiteral("East") : QStringLiteral("West")});
    // The club names are collected from this result before the player query replaces
    // Run.MainRecordset.
    Recordset teams = Run.MainRecordset;
    // Takes at most 15 clubs, in the order the query returns them; a sixteenth would be left out
    // of the ranking.
    Params keys;
    if (teams.RecordCount() > 0)
        for (teams.MoveFirst(); !teams.IsEOF() && keys.size() < 15; teams.MoveNext())
            keys.push_back(teams[QStringLiteral("Equipe")]);
    // A league without clubs in the conference has no leader to name.
    if (keys.empty())
        return;
    // One question mark per club keeps the In list and the bound values the same length: three
    // clubs give "?,?,?" and three keys.
    QStringList marks;
    for (size_t i = 0; i < keys.size(); ++i)
        marks << QStringLiteral("?");
    const QString field = QString::fromLatin1(playoffField(item.stat));
    // The three-string form of arg fills %1, %2 and %3 in a single pass. With two clubs, the
    // Eastern item of round 102 gives "Select * From tblJoueurs Where Equipe In (?,?) And Position
    // ='D' Order By CurButs Desc".
    const QString sql = QStringLiteral("Select * From tblJoueurs Where Equipe In (%1)%2 Order By %3 Desc")
                            .arg(marks.join(QLatin1Char(',')),
                                 item.defence ? QStringLiteral(" And Position ='D'") : QString(), field);
    OpenLeagueQuery(sql, keys);
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    const Recordset r = Run.MainRecordset;
    const QString nom = r[QStringLiteral("Nom")].toString();
    // Goals, assists and games are quoted whatever the statistic; another ranked value appears
    // only where closing has a placeholder for it, as with CurShots. For 18 goals, 30 assists and
    // 70 games the middle reads "18 buts et ajouté 30 assistances  en 70", and closing goes on
    // with " parties".
    playoffQueue({nom + QString::fromUtf8(words->headline),
                  playoffLeadIn(item.stat, item.defence, item.east) + nom + QString::fromUtf8(words->afterName)
                      + NewsText(r[QStringLiteral("CurButs")]) + QStringLiteral(" buts et ajouté ")
                      + NewsText(r[QStringLiteral("CurPasses")]) + QStringLiteral(" assistances  en ")
                      + NewsText(r[QStringLiteral("CurMatch")]) + FillNewsTemplate(QString::fromUtf8(words->closing), r),
                  NewsPlayerPicture(nom), 1});
}

// The game number selects the wording: 1349 and 1352 have their own texts and any other number
// gets the Eastern semi-final text. A new preview in the schedule therefore needs its own branch
// here unless that text suits it.
void playoffPreview(int game)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where NoAuto = ?"), {game});
    // A schedule without that playoff game gives no preview.
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    const QString home = Run.MainRecordset[QStringLiteral("Home")].toString();
    const QString away = Run.MainRecordset[QStringLiteral("Away")].toString();
    QString h, a;
    if (game == 1349) {
        h = home + QStringLiteral(" affronteront ") + away + QStringLiteral(" en 2e ronde...");
        a = QStringLiteral("Voilà un duel qui promet entre deux grands rivaux. Les deux équipes commencent qui prendre "
                           "conscience que les séries sont une nouvelle saison et qu'ils se rapprochent de leur but. Une "
                           "série interessante en perspective...");
    } else if (game == 1352) {
        h = home + QStringLiteral(" croisera le fer avec ") + away + QStringLiteral(".");
        a = QStringLiteral("Une autre série que nous suivrons de près sera celle entre ") + home + QStringLiteral(" et ")
            + away
            + QStringLiteral(". Les forces en présence se valent et nous devrions assister à une sére palpitante. En "
                             "espérant que le niveau de jeu saura répondre aux attentes élevées.");
    } else {
        // Game 1377 of round 105 lands here.
        h = QStringLiteral("Une demi-finale dans l'Est qui s'annonce passionnante !");
        a = QStringLiteral("Voilà une série que personne ne voudra manquer...") + home + QStringLiteral(" et ") + away
            + QStringLiteral(" donneront tout ce qu'ils ont dans le réservoir pour atteindre la grande finale. Un duel "
                             "épique à prévoir !");
    }
    // The picture is the home club's logo, whichever text was chosen.
    playoffQueue({h, a, NewsTeamLogo(home), 1});
}

// Rounds 95 to 119 give one or two items, except 99 to 101, which like any number outside that
// range give an empty list. The order of a list is the order of queuing. Rounds 118 and 119 repeat
// the items of 96 and 97, but the leaders are looked up again from the figures of that moment.
std::vector<PlayoffItem> playoffSchedule(int week)
{
    using S = PlayoffStat;
    // East comes first, so the Western lead-in, "Du côté de l'Ouest", reads as a follow-up to it.
    auto both = [](S s, bool d) { return std::vector<PlayoffItem>{{false, 0, s, d, true}, {false, 0, s, d, false}}; };
    auto east = [](S s, bool d) { return std::vector<PlayoffItem>{{false, 0, s, d, true}}; };
    switch (week) {
    case 95: return both(S::Goals, false);
    case 96:
    case 118: return both(S::Assists, false);
    case 97:
    case 119: return both(S::Points, false);
    case 98: return {{true, 1349}, {true, 1352}};
    case 102: return both(S::Goals, true);
    case 103: return both(S::Assists, true);
    case 104: return both(S::Points, true);
    // A round may mix the two kinds of item. The Western counterpart of this penalty-minutes
    // leader comes in round 117, together with the Western shorthanded leader that round 108 does
    // not name.
    case 105: return {{true, 1377}, {false, 0, S::Pim, false, true}};
    case 106: return east(S::PlusMinus, false);
    case 107: return east(S::PowerPlay, false);
    case 108: return east(S::ShortHanded, false);
    case 109: return both(S::Pim, true);
    case 110: return both(S::PlusMinus, true);
    case 111: return both(S::PowerPlay, true);
    case 112: return both(S::ShortHanded, true);
    case 113: return both(S::Winning, false);
    case 114: return both(S::Winning, true);
    case 115: return both(S::Shots, false);
    case 116: return both(S::Shots, true);
    case 117: return {{false, 0, S::Pim, false, false}, {false, 0, S::ShortHanded, false, false}};
    default: return {};
    }
}

}  // namespace

// Queues one skater from a ranking by CurStar, at a rank that rises with the round. The first draw
// decides between defencemen and everyone else, the second between two wordings. Both draws are
// made before the early return, so a call uses two draws whether or not an article comes out.
void QueueTopThirtyArticle()
{
    const int d1 = NewsDraw(99.0f, 1.0f);
    const bool forwards = d1 > 50;
    OpenLeagueQuery(forwards ? QStringLiteral("Select * From tblJoueurs Where Position <>'D' Order By CurStar Desc")
                             : QStringLiteral("Select * From tblJoueurs Where Position ='D' Order By CurStar Desc"));
    // Round 95 gives offset 4, the fifth row of the list, and round 119 gives 28, the
    // twenty-ninth. The rank moves by one per round, so the article works its way down the list
    // instead of naming the leader again.
    const int offset = Run.CurrentRound - 91;
    // The count must exceed the offset: offset 4 needs at least five rows. A round below 91 gives
    // a negative offset and is turned away here too.
    const bool reached = offset >= 0 && Run.MainRecordset.RecordCount() > offset;
    const int d2 = NewsDraw(99.0f, 1.0f);
    // A list shorter than the rank to reach names nobody.
    if (!reached)
        return;
    // The cursor goes to the first row before it is moved, so that the offset counts from the top
    // of the list.
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Move(offset);
    const Recordset r = Run.MainRecordset;
    const QString nom = r[QStringLiteral("Nom")].toString();
    QString h, before, closing;
    // The position picks a pair of texts and d2 the one within the pair. In each of them, before
    // has to end just ahead of the goal count and closing has to start with the word for games,
    // because the same figures are inserted between them below.
    if (forwards && d2 > 50) {
        h = nom + QStringLiteral(" fait partie de mon Top 30 cette année !");
        before = QStringLiteral("Voici un joueur que je glisse sans hésiter sur ma liste des 30 meilleurs attaquants "
                                "ayant connu une très bonne saison cette année. Cette année, il a marqué ");
        closing = QStringLiteral(" matchs. Il pourrait obtenir un poste important sur n'importe quelle équipe.");
    } else if (forwards) {
        h = nom + QStringLiteral(" fait facilement mon Top 30 !");
        before = QStringLiteral("S'il y a un autre joueur qui mérite d'être sur ma prestigieuse liste des 30 meilleurs "
                                "attaquants cette saison, c'est bien lui. Cette année, il a marqué ");
        closing = QStringLiteral(" matchs. Je l'engagerais dans mon équipe n'importe quand !");
    } else if (d2 > 50) {
        h = nom + QStringLiteral(" fait partie de mon Top 30 chez les défenseurs cette année !");
        before = QStringLiteral("Ce défenseur a connu une très saison et il mérite amplement de figurer sur ma liste des 30 "
                                "meilleurs défenseurs cette saison. Cette année, il a marqué ");
        closing = QStringLiteral(" matchs. Plusieurs équipes bénéficieraient de compter sur un défenseur aussi constant.");
    } else {
        h = nom + QStringLiteral(" sur mon Top 30 de défenseurs cette année !");
        before = QStringLiteral("Voici un défenseur qui joue sans faire trop de flamèches, mais qui est très efficace. "
                                "Cette année, il a marqué ");
        closing = QStringLiteral(" matchs. Je le repêcherais sans hésiter pour le mettre sur mon unité défensive "
                                 "immédiatement...");
    }
    // With 20 goals, 35 assists and 55 points the middle reads "20 buts et 35 assistances pour 55
    // points en". The points come from their own column and are not added up here. Priority is 2,
    // against 1 for the leaders and previews.
    playoffQueue({h,
                  before + NewsText(r[QStringLiteral("CurButs")]) + QStringLiteral(" buts et ")
                      + NewsText(r[QStringLiteral("CurPasses")]) + QStringLiteral(" assistances pour ")
                      + NewsText(r[QStringLiteral("CurPoints")]) + QStringLiteral(" points en ")
                      + NewsText(r[QStringLiteral("CurMatch")]) + closing,
                  NewsPlayerPicture(nom), 2});
}

// Queues the items in list order and the ranking article last. An item that finds no data is
// dropped on its own and does not stop the ones after it, whereas an empty list ends the function
// before the ranking article.
void QueuePlayoffLeaguePage()
{
    const std::vector<PlayoffItem> items = playoffSchedule(Run.CurrentRound);
    if (items.empty())
        return;
    for (const PlayoffItem& item : items) {
        if (item.preview)
            playoffPreview(item.game);
        else
            playoffLeader(item);
    }
    QueueTopThirtyArticle();
}
