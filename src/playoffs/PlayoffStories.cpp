/*
 * Turns the result of a playoff game into a French news item and, when the game decides the
 * series, records the consequences. The series score, already counted up by the caller, and the
 * side that won pick one row of a fixed table; the round then picks the headline and a phrase, and
 * names and goals fill the markers. The text goes into article slot 0. A side reaching four wins
 * also sets the series' Winner, coach confidence and the manager's history, and after the final
 * raises Run.CupFinalOver, which the caller reads to crown the champion.
 */
#include "playoffs/PlayoffStories.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>

namespace {

// One row of the story table: the series score after the game, the side that won it, the
// headline of each round and the first round's article, with the phrase each round puts in
// place of the first round's (empty when the article is the same in every round).
struct PlayoffStoryRow {
    // Wins of the series' first team, this game included, so count1 + count2 is also the number of
    // the game just played.
    int count1;
    int count2;
    // Needed beside the score because one score can come about in two ways. At 2-1, game 3 is
    // played at the second team's rink: true means the second team won after trailing 2-0, false
    // means the first team won there from 1-1.
    bool homeWon;
    // Indexed by round - 1, so the last entry belongs to the final and is where the cup is
    // mentioned.
    const char* headlines[4];
    // Markers: <W> and <L> are the winning and losing clubs, <WG> and <LG> their goals.
    const char* article;
    // Entry 0 must be spelled exactly as it appears in the article, since it is the text searched
    // for. An empty entry 0 turns the replacement off for the whole row.
    const char* phrases[4];
};

// The rows run by game number and cover each score a best-of-seven can reach with the first team
// at home in games 1, 2, 5 and 7. That is why 2-0 exists only as a home win and 3-0 only as an
// away win. A score and side must appear once only, as the search stops at the first match.
const PlayoffStoryRow kPlayoffStoryRows[] = {
    {1, 0, true,
     {"<W> prennent les devants 1-0 dans la série !",
      "<W> prennent les devants 1-0 dans la série !",
      "<W> prennent les devants 1-0 dans la série !",
      "<W> prennent les devants 1-0 dans la finale !"},
     "<W> ont amorcé les séries du bon pied en battant à domicile <L> par la marque de <WG> à <LG> !",
     {"les séries", "les semi-finales", "les demi-finales", "les finales"}},
    {0, 1, false,
     {"<W> surprennent <L> en les battant chez eux !",
      "<W> surprennent <L> en les battant chez eux !",
      "<W> surprennent <L> en les battant chez eux !",
      "<W> surprennent <L> en les battant chez eux !"},
     "<W> ont amorcé les séries en surprenant <L> à leur propre domicile, en les battant par la marque de <WG> à <LG> !",
     {"les séries", "les semi-finales", "les demi-finales", "les finales"}},
    {2, 0, true,
     {"<W> prennent les devants 2-0 dans la série !",
      "<W> prennent les devants 2-0 dans la série !",
      "<W> prennent les devants 2-0 dans la série !",
      "<W> prennent les devants 2-0 dans la série !"},
     "<W> ont pris une sérieuse option sur la 1ère série en balayant les deux premiers matchs à domicile sur <L>. Ils ont gagné le 2e match par la marque de <WG> à <LG> !",
     {"la 1ère série", "la 2ème série", "la 3ème série", "la Coupe"}},
    {1, 1, true,
     {"<W> égalisent la série 1 partout !",
      "<W> égalisent la série 1 partout !",
      "<W> égalisent la série 1 partout !",
      "<W> égalisent la série 1 partout !"},
     "Après avoir échappé le premier match à domicile, <W> se sont repris et ont gagné le 2e match contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 1, false,
     {"<W> s'en retournent à domicile après avoir égalisé la série.",
      "<W> s'en retournent à domicile après avoir égalisé la série.",
      "<W> s'en retournent à domicile après avoir égalisé la série.",
      "<W> s'en retournent à domicile après avoir égalisé la série."},
     "<W> avaient un objectif et c'était d'égaliser la série à l'étranger. C'est mission accomplie car ils ont vaincu <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {0, 2, false,
     {"<W> balaient <L> chez eux !",
      "<W> balaient <L> chez eux !",
      "<W> balaient <L> chez eux !",
      "<W> balaient <L> chez eux !"},
     "<W> ont gagné leur deux premiers matchs des séries à l'étranger contre <L>. Ils ont gagné le dernier match par la marque de <WG> à <LG> !",
     {"des séries", "des semi-finales", "des demi-finales", "de la finale"}},
    {3, 0, false,
     {"<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la Coupe !"},
     "<W> ont démontré qu'il n'étaient pas intimidés par les matchs à l'étranger, en prenant les devants dans la série 3-0. Ils ont infligé une défaite à <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 1, true,
     {"<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !"},
     "<W> ont remporté un match crucial, alors qu'ils ont remporté le 3e match de la série contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 1, false,
     {"<W> reprennent les devant 2-1 dans la série.",
      "<W> reprennent les devant 2-1 dans la série.",
      "<W> reprennent les devant 2-1 dans la série.",
      "<W> reprennent les devant 2-1 dans la série."},
     "<W> ont remis les pendules à l'heure, alors qu'ils ont vaincu <L> lors du 3e match de la série par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 2, true,
     {"<W> surprennent et prennent les devants 2-1",
      "<W> surprennent et prennent les devants 2-1",
      "<W> surprennent et prennent les devants 2-1",
      "<W> surprennent et prennent les devants 2-1"},
     "Voilà un match crucial que <W> comptaient bien remporter. Ils ont vaincus <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 2, false,
     {"<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !"},
     "<W> respire mieux aujourd'hui après avoir remporté le 3e match de la série contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {0, 3, true,
     {"<W> prennent les devants 3-0 dans la série !",
      "<W> prennent les devants 3-0 dans la série !",
      "<W> à une victoire de la finale !",
      "<W> à une victoire de la Coupe !"},
     "<W> ont poursuivi sur leur lancer, et de retour à domicile, ils ont infligé une défaite à <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {4, 0, false,
     {"<W> remportent la série 4-0 !",
      "<W> remportent la série 4-0 !",
      "<W> remportent la série 4-0 !",
      "<W> remportent la série 4-0 et la Coupe !"},
     "<W> n'ont fait qu'une bouchée de leur adversaire en éliminant <L> en 4 petits matchs. Il ont remporté le dernier match par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 1, true,
     {"<W> évitent le balayage !",
      "<W> évitent le balayage !",
      "<W> évitent le balayage !",
      "<W> évitent le balayage !"},
     "<W> ont évité de se faire éliminer rapidement en battant <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 1, false,
     {"<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la série !",
      "<W> prennent une sérieuse option sur la Coupe !"},
     "<W> ont fait très mal à leur adversaire en remportant le 4e match à l'étranger contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 2, true,
     {"<W> égalisent la série à 2 partout !",
      "<W> égalisent la série à 2 partout !",
      "<W> égalisent la série à 2 partout !",
      "<W> égalisent la série à 2 partout !"},
     "<W> refusent de s'avouer vaincus et ils ont remporté le 4e match de la série contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 2, false,
     {"<W> nivellent les chances dans la série.",
      "<W> nivellent les chances dans la série.",
      "<W> nivellent les chances dans la série.",
      "<W> nivellent les chances dans la série."},
     "<W> ont évité de se retrouver dans une situation précaire en livrant un gros match à l'étranger et remportant le match contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 3, true,
     {"<W> surprennent et prennent les devants 3-1",
      "<W> surprennent et prennent les devants 3-1",
      "<W> surprennent et prennent les devants 3-1",
      "<W> surprennent et prennent les devants 3-1"},
     "Voilà toute une surprise ! <W> a mis les favoris <L> au pied du mur, en les battant par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 3, false,
     {"<W> évitent le balayage !",
      "<W> évitent le balayage !",
      "<W> évitent le balayage !",
      "<W> évitent le balayage !"},
     "Aucune surprise ici. <W> ont refusé de baisser les bras et ont prolongé la série en l'emportant à l'étranger contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {0, 4, true,
     {"<W> balaient la série 4-0 !",
      "<W> balaient la série 4-0 !",
      "<W> balaient la série 4-0 !",
      "<W> remportent la Coupe en 4 matchs !"},
     "<W> ont prouvé qu'être négligés dans une série ne voulait rien dire, quand ils ont complété leur balayage sur <L> en remportant le dernier match par la marque de <WG> à <LG> !",
     {"négligés", "négligé", "négligé", "négligé"}},
    {4, 1, true,
     {"<W> remportent la série en 5 matchs !",
      "<W> remportent la série en 5 matchs !",
      "<W> remportent la série en 5 matchs !",
      "<W> remportent la Coupe en 5 matchs !"},
     "C'était supposé n'être qu'une formalité et la logique a été respecté. <W> ont remporté leur première série assez aisément en remportant leur dernier match sur <L> par la marque de <WG> à <LG> !",
     {"leur première série", "leur deuxième série", "la demi-finale", "la finale"}},
    {3, 2, true,
     {"<W> prennent les devants 3-2 dans la série !",
      "<W> prennent les devants 3-2 dans la série !",
      "<W> à une victoire de la grande finale !",
      "<W> à une victoire de la Coupe !"},
     "<W> ont remporté un match important à domicile alors qu'ils ont vaincu <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 2, false,
     {"<W> surprennent <L> à domicile !",
      "<W> surprennent <L> à domicile !",
      "<W> surprennent <L> à domicile !",
      "<W> surprennent <L> à domicile !"},
     "<W> ont fait très mal à leur adversaire en remportant leur match le plus important de la saison contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 3, true,
     {"<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !",
      "<W> reviennent dans la série !"},
     "<W> ont remporté leur match le plus important de la saison, alors qu'il ont battu les négligés, <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 3, false,
     {"<W> en avant 3-2 !!! ",
      "<W> en avant 3-2 !!! ",
      "<W> en avant 3-2 !!! ",
      "<W> en avant 3-2 !!! "},
     "<W> ont mis leur adversaire au pied du gouffre en emportant un match très important à l'étranger contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {1, 4, false,
     {"<W> sortent <L> en 5 petits matchs !",
      "<W> sortent <L> en 5 petits matchs !",
      "<W> sortent <L> en 5 petits matchs !",
      "<W> sont champions en 5 petits matchs !"},
     "Voilà toute une surprise ! <W> ont déjoué tous les experts en éliminant <L> en 5 petits matchs ! Ils ont gagné le 5e match par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {4, 2, false,
     {"<W> passe au 2e tour ",
      "<W> passe au 3e tour ",
      "<W> passe à la finale ",
      "<W> remporte la Coupe "},
     "<W> sont finalement parvenus à vaincre <L> en 6 matchs. Ce fut plus compliqué que prévu. Ils ont gagné le 6e match par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 3, true,
     {"<W> nivellent les chances à 3-3 !",
      "<W> nivellent les chances à 3-3 !",
      "<W> nivellent les chances à 3-3 !",
      "<W> nivellent les chances à 3-3 !"},
     "<W> refusent de s'avouer vaincus et ils l'ont prouvé en battant <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 3, false,
     {"<W> égalisent la série à 3 partout !",
      "<W> égalisent la série à 3 partout !",
      "<W> égalisent la série à 3 partout !",
      "<W> égalisent la série à 3 partout !"},
     "<W> ont forcé la présentation d'un 7e match en remportant un important match à l'étranger contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {2, 4, true,
     {"<W> enlèvent la série en 6 matchs !",
      "<W> enlèvent la série en 6 matchs !",
      "<W> enlèvent la série en 6 matchs !",
      "<W> enlèvent la Coupe en 6 matchs !"},
     "<W> ont évité la présentation d'un match ultime en causant une surprise et éliminant <L> en 6 matchs, en remportant le 6e affrontement par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {4, 3, true,
     {"<W> remportent le 7e match !!",
      "<W> remportent le 7e match !!",
      "<W> remportent le 7e match !!",
      "<W> remportent la Coupe en 7 matchs !!"},
     "<W> ont démontré pourquoi ils étaient les favoris en remportant le match ultime contre <L> par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
    {3, 4, false,
     {"<W> causent une grande surprise !",
      "<W> causent une grande surprise !",
      "<W> causent une grande surprise !",
      "<W> causent une grande surprise et remportent la Coupe !"},
     "<W> ont donné tout ce qu'ils avaient et ils ont sortis <L> en 7 matchs en remportant le match ultime par la marque de <WG> à <LG> !",
     {"", "", "", ""}},
};


// What depends on the round alone, whatever the score.
struct PlayoffStoryRound {
    // Copied to the article slot, rising from 10 in the first round to 20 in the final.
    qint16 priority;
    // Zero skips the coach lookup altogether, as in the first round.
    int loserCoachReward;     // added to the eliminated club's head coach's confidence
    const char* eliminated;   // the user's history when his club is out
};

// Indexed by round - 1, like the headlines and phrases. The history texts end with a space because
// the winner's name is appended directly.
const PlayoffStoryRound kPlayoffStoryRounds[4] = {
    {10, 0, "1ère Ronde, D VS "},
    {12, 10, "2e Ronde, D VS "},
    {15, 20, "Demi-Finale, D VS "},
    {20, 30, "Finale, D VS "},
};

// Returns a pointer into the static table, so it stays valid and must not be freed; null means
// that the score and side have no row.
const PlayoffStoryRow* playoffStoryFind(int count1, int count2, bool homeWon)
{
    for (const PlayoffStoryRow& row : kPlayoffStoryRows)
        if (row.count1 == count1 && row.count2 == count2 && row.homeWon == homeWon)
            return &row;
    return nullptr;
}

// Takes the text by value, so the replacements work on a copy and the table's wording stays
// reusable.
QString playoffStoryFill(QString text, const QString& w, const QString& l, int wg, int lg)
{
    text.replace(QStringLiteral("<WG>"), QString::number(wg));
    text.replace(QStringLiteral("<LG>"), QString::number(lg));
    // The closing bracket is part of the marker, so "<W>" cannot match inside "<WG>". Every
    // occurrence is replaced, which matters where the winner is named twice.
    text.replace(QStringLiteral("<W>"), w);
    text.replace(QStringLiteral("<L>"), l);
    return text;
}

// The head coach of a club (second slot), or no row.
bool playoffStoryOpenCoach(const QString& team)
{
    // The second slot is used so that the main one stays on the series row. Each call replaces the
    // coach opened before, so changes to that coach must be updated first.
    OpenLeagueQuery2(QStringLiteral("Select * From tblCoach Where Equipe = ? And Fonction = 'Coach' And Ligue = 'DUV'"),
                     {team});
    if (Run.SecondRecordset.RecordCount() == 0)
        return false;
    Run.SecondRecordset.MoveFirst();
    return true;
}

// The latest season of the manager's history takes the verdict; without a row there is nothing
// to complete.
void playoffStoryWriteHistory(const QString& verdict)
{
    // NoAuto breaks ties when several rows share the latest year: the highest number wins.
    OpenLeagueQuery2(QStringLiteral("Select * From tblDGHistory Order By Year Desc, NoAuto Desc"));
    Recordset& rs = Run.SecondRecordset;
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    rs.Edit();
    // Replaces whatever verdict the row held.
    rs.Set(QStringLiteral("PlayOffHistory"), verdict);
    rs.Update();
}

}  // namespace

// Expects Run.MainRecordset on the series' row with this game's win already added, and the teams
// and goals of the game in Run. Counting the win afterwards would pick the row of the previous
// score, or none at all.
void WritePlayoffGameStory(int round)
{
    // The round indexes arrays of four entries, so anything outside 1 to 4 must stop here, before
    // the slot or the flag is touched.
    if (round < 1 || round > 4)
        return;
    const PlayoffStoryRound& info = kPlayoffStoryRounds[round - 1];
    const bool final = round == 4;
    ArticleSlot& slot = Run.ArticleSlots[0];
    // Set before the table lookup, so the priority changes even when no row is found and the texts
    // stay as they were.
    slot.Priority = info.priority;
    // Lowered at each game of the final, so a flag left from earlier cannot make the caller crown
    // a champion while the series is still open.
    if (final)
        Run.CupFinalOver = false;

    Recordset& series = Run.MainRecordset;
    const int count1 = series["Count1"].toInt();
    const int count2 = series["Count2"].toInt();
    // Equal goals count as an away win, matching the test the caller uses to choose Count1 or
    // Count2. The two must agree, or the score and side would point to the wrong row or to none.
    const bool homeWon = Run.HomeGoals > Run.AwayGoals;
    const QString w = homeWon ? Run.HomeTeam : Run.AwayTeam;
    const QString l = homeWon ? Run.AwayTeam : Run.HomeTeam;
    const int wg = homeWon ? Run.HomeGoals : Run.AwayGoals;
    const int lg = homeWon ? Run.AwayGoals : Run.HomeGoals;

    // A score no series reaches (a decided series counted again) leaves the slot's texts as
    // they were.
    const PlayoffStoryRow* row = playoffStoryFind(count1, count2, homeWon);
    if (!row)
        return;
    // The table holds narrow strings with accented letters, hence the UTF-8 decoding before any
    // search or measuring.
    QString article = QString::fromUtf8(row->article);
    const QString firstPhrase = QString::fromUtf8(row->phrases[0]);
    // Done before the markers are filled, so the search sees only the table's own wording and
    // never a club name. Example: at 2-0 in round 3, "la 1ère série" becomes "la 3ème série".
    if (!firstPhrase.isEmpty()) {
        // Only the first occurrence is changed. The length comes from the decoded phrase: "la 1ère
        // série" is 13 characters but 15 bytes, so a byte count would cut two characters too many.
        // A phrase not found leaves the first-round wording.
        const qsizetype at = article.indexOf(firstPhrase);
        if (at >= 0)
            article.replace(at, firstPhrase.size(), QString::fromUtf8(row->phrases[round - 1]));
    }
    slot.Headline = playoffStoryFill(QString::fromUtf8(row->headlines[round - 1]), w, l, wg, lg);
    slot.Article = playoffStoryFill(article, w, l, wg, lg);
    // The winner's logo with its full path; the caller strips the program folder again before
    // queueing the item.
    slot.Picture = Run.AppFolder + QStringLiteral("\\Images\\Logos\\") + w + QStringLiteral(".gif");

    // Up to here only the slot and the flag have changed. With neither side at four wins the
    // series goes on, and nothing is written to the database.
    if (count1 != 4 && count2 != 4)
        return;

    // The series' winner, the coaches' confidence and the manager's history go together.
    LeagueTransaction transaction;
    // The main recordset is still on the series' row, since nothing above has opened another query
    // in that slot. Once Winner is no longer "NA", the caller counts no further game for this
    // series.
    series.Edit();
    series.Set(QStringLiteral("Winner"), w);
    series.Update();

    // The beaten coach gains confidence for how far his club went, capped at 100: in round 3, 70
    // becomes 90 and 85 becomes 100 instead of 105. A club without a matching coach row is
    // skipped.
    if (info.loserCoachReward > 0 && playoffStoryOpenCoach(l)) {
        Recordset& coach = Run.SecondRecordset;
        coach.Edit();
        coach.Set(QStringLiteral("Faith"), std::min(coach["Faith"].toInt() + info.loserCoachReward, 100));
        coach.Update();
    }
    // The champion's coach goes straight to 100, whatever he had. This reopens the second slot, so
    // the loser's update above has to be finished first.
    if (final && playoffStoryOpenCoach(w)) {
        Recordset& coach = Run.SecondRecordset;
        coach.Edit();
        coach.Set(QStringLiteral("Faith"), 100);
        coach.Update();
    }

    // The wins add up to the games played: 4-2 gives " en 6 matchs".
    const QString games = QStringLiteral(" en %1 matchs").arg(count1 + count2);
    // A user's club that loses gets its verdict in any round, for example "2e Ronde, D VS "
    // followed by the winner and " en 6 matchs". A winning one gets an entry only for the cup, as
    // its run continues otherwise.
    if (Run.UserTeam == l)
        playoffStoryWriteHistory(QString::fromUtf8(info.eliminated) + w + games);
    else if (final && Run.UserTeam == w)
        playoffStoryWriteHistory(QStringLiteral("Coupe !!!, V VS ") + l + games);

    transaction.Commit();
    // Raised last, after the commit, so the caller starts the crowning only when the winner and
    // the related records have been written.
    if (final)
        Run.CupFinalOver = true;
}

// These four fix the round and otherwise need the same state as WritePlayoffGameStory: the main
// recordset on the series' row, with the win already counted.
void WriteFirstRoundGameStory() { WritePlayoffGameStory(1); }
void WriteSecondRoundGameStory() { WritePlayoffGameStory(2); }
void WriteConferenceFinalGameStory() { WritePlayoffGameStory(3); }
void WriteCupFinalGameStory() { WritePlayoffGameStory(4); }
