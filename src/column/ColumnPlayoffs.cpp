// The playoff weeks of the column: the series predictions, the playoff performers and the
// season-long topics written between them.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include <optional>

namespace {

using S = QString;

// --- Series predictions -------------------------------------------------------------------

struct PlayoffsSeries {
    // Which side is the favourite is settled by whoever fills the struct: the better conference
    // rank in the first round, the home side of the scheduled game later. It does not mean the
    // side with more points.
    QString favourite, challenger;
    // Only the difference, favourite minus challenger, is used. It can be negative when the
    // challenger has collected more points.
    int favouritePoints = 0, challengerPoints = 0;
};

// Week 91: the teams of two conference ranks.
std::optional<PlayoffsSeries> playoffsRankSeries(const QString& favouriteSql, const QString& challengerSql)
{
    PlayoffsSeries s;
    // A row is open for reading once this succeeds, and the next open replaces it. The favourite's
    // fields must therefore be copied out before the challenger's query runs.
    if (!ColumnOpenAt(favouriteSql, {}, 1))
        return std::nullopt;
    s.favourite = ColumnField("Equipe");
    s.favouritePoints = ColumnValue("Points").toInt();
    // If this second lookup fails, the half-filled series is dropped, so a prediction never
    // appears with one side missing.
    if (!ColumnOpenAt(challengerSql, {}, 1))
        return std::nullopt;
    s.challenger = ColumnField("Equipe");
    s.challengerPoints = ColumnValue("Points").toInt();
    return s;
}

// The two sides of a game of the schedule: home and away.
std::optional<std::pair<QString, QString>> playoffsGameSides(int noAuto)
{
    if (!ColumnOpenAt(S("Select * From tblSchedule Where NoAuto = ?"), {noAuto}, 1))
        return std::nullopt;
    // Both names are copied into the pair, which lets callers run other queries afterwards without
    // losing them.
    return std::make_pair(ColumnField("Home"), ColumnField("Away"));
}

// Weeks 98, 105, 112: the sides of a game and their points; a side that is not a club of
// tblTeam gives no series.
std::optional<PlayoffsSeries> playoffsGameSeries(int noAuto)
{
    // The names have to be fetched first, because the lookups in tblTeam below use them as
    // parameters.
    const auto sides = playoffsGameSides(noAuto);
    if (!sides)
        return std::nullopt;
    // The values follow the order of the struct's fields: home becomes the favourite, away the
    // challenger. The points start at 0 and are filled in from tblTeam.
    PlayoffsSeries s{sides->first, sides->second, 0, 0};
    if (!ColumnOpenAt(S("Select * From tblTeam Where Equipe = ?"), {s.favourite}, 1))
        return std::nullopt;
    // Read before the next lookup, which would otherwise put the challenger's row in place of the
    // favourite's.
    s.favouritePoints = ColumnValue("Points").toInt();
    if (!ColumnOpenAt(S("Select * From tblTeam Where Equipe = ?"), {s.challenger}, 1))
        return std::nullopt;
    s.challengerPoints = ColumnValue("Points").toInt();
    return s;
}

// The words of one prediction: the headlines of the favourite's three verdicts, the upset's
// headline (after the challenger; the favourite follows when `upsetNamesFavourite`), the
// opening of the upset body and the pieces that vary with the round and the slot.
struct PlayoffsWording {
    // The first three are joined straight after the favourite's name, so they begin with a space
    // and bring their own exclamation mark.
    QString easy, comfortable, narrow, upset;
    // When this is set, upset must end with a space and no punctuation, since the favourite's name
    // and an exclamation mark are added after it.
    bool upsetNamesFavourite = false;
    // The challenger's name follows directly, so this has to end with a full stop and a space.
    QString intro;
    // m30 stands between the challenger and the favourite in the Easy article and needs a space at
    // both ends. l30 closes that article and l15 closes the Comfortable one, each giving the
    // length of the series. The numbers match the point gaps above which those verdicts apply.
    QString m30, l30, l15;
};

// Turns one series into a finished story: the point gap gives the verdict, the verdict picks the
// headline and body, and the predicted winner gives the logo. For example, 100 points against 78
// is a gap of 22, so the verdict is Comfortable and the article ends with the favourite's name and
// l15.
void playoffsPredict(int slot, const PlayoffsSeries& s, const PlayoffsWording& w)
{
    const QString& f = s.favourite;
    const QString& c = s.challenger;
    // The favourite is the winner unless the Upset case says otherwise, so the other three cases
    // need not set it.
    QString headline, article, winner = f;
    switch (ColumnSeriesVerdict(s.favouritePoints - s.challengerPoints)) {
    case ColumnVerdict::Easy:
        headline = f + w.easy;
        article = "Je ne vois vraiment pas comment " + c + w.m30 + f
            + ". Ils n'ont tout simplement pas les armes pour concurencer avec cette belle machine de hockey. Malheureusement, je prédis une série de courte durée. Résultat : "
            + f + w.l30;
        break;
    case ColumnVerdict::Comfortable:
        headline = f + w.comfortable;
        article = "Ce n'est pas la volonté qui manque à " + c
            + ", mais malheureusement, je ne crois pas qu'elle possède l'arsenal nécessaire pour éliminer " + f
            + ". Ce sera une série excitante certes, mais qui n'ira pas, à mon avis, à la limite. Ma prédiction : " + f + w.l15;
        break;
    case ColumnVerdict::Narrow:
        // Only the headline varies here. The body has a fixed ending in seven games, so there is
        // no wording field for its length.
        headline = f + w.narrow;
        article = "Voilà une série qui s'annonce palpitante, mais je crois qu'au bout du compte, " + c
            + " risque de manquer d'essence. Je prédis que tous les matchs vont être âprement disputés, mais qu'en conclusion, " + f
            + " ressortira grand gagnant. Ils devraient l'emporter en 7 matchs !";
        break;
    case ColumnVerdict::Upset:
        // With the flag set, clubs A and B give "B surprendront A!". Without it nothing is added,
        // and upset must end the headline itself.
        headline = c + w.upset + (w.upsetNamesFavourite ? f + "!" : QString());
        article = w.intro + c + " a tout ce qu'il faut pour sortir " + f
            + " de leur plan de match et il sera très interessant de constater à quel point ce club est sous-estimé. Ma prédiction mes amis : "
            + c + " en 6 matchs !";
        // Without this the logo beside the story would be that of the club predicted to lose.
        winner = c;
        break;
    }
    SetColumnStory(slot, {headline, article}, ColumnTeamLogo(winner));
}

// The headlines of slots 1, 2 and 3 of the first two rounds, but the upsets'.
PlayoffsWording playoffsSlotWording(int slot)
{
    // The upset headline, its flag and the intro are left at their defaults. Each round sets upset
    // and intro before calling playoffsPredict; otherwise an Upset story would have a headline
    // made of the challenger's name alone.
    PlayoffsWording w;
    if (slot == 1) {
        w.easy = S(" vont l'emporter facilement !");
        w.comfortable = S(" devrait gagner sans trop de problèmes !");
        w.narrow = S(" vont l'emporter à l'arrachée !");
    } else if (slot == 2) {
        w.easy = S(" ne recevra aucune opposition !");
        w.comfortable = S(" passera au prochain tour facilement !");
        w.narrow = S(" remporteront une série difficile !");
    } else {
        // These headlines fit the lengths chosen below for slot 3: four games is a sweep, and
        // losing just one game makes a series of five.
        w.easy = S(" en quatre petits matchs !");
        w.comfortable = S(" en échapperont seulement une !");
        w.narrow = S(" sortira gagnant de cette série !");
    }
    // Slot 3 is given shorter series than the other two, four and five games instead of five and
    // six. Changing these means checking the slot 3 headlines, which state the same results in
    // words.
    w.l30 = slot == 3 ? S(" en 4 petits matchs !") : S(" en 5 petits matchs !");
    w.l15 = slot == 3 ? S(" en 5 matchs !") : S(" en 6 matchs !");
    // The phrase of the first two rounds. The semi-finals and the final replace it, because there
    // the prize at stake is named.
    w.m30 = S(" pourrait espérer avoir une chance contre ");
    return w;
}

// Week 91. Of the conference pairings, three are told: East 3 against 6, West 1 against 8 and West
// 4 against 5. The favourite comes from the rank alone, and the points then decide how sure the
// prediction is.
void playoffsFirstRound()
{
    // The first query of each pair becomes the favourite, so the better rank has to stand first.
    // The position in the array is the slot minus one.
    const std::array<std::pair<QString, QString>, 3> ranks{{
        {S("Select * From tblTeam Where Conference ='East' And RankConf = 3"), S("Select * From tblTeam Where Conference ='East' And RankConf = 6")},
        {S("Select * From tblTeam Where Conference ='West' And RankConf = 1"), S("Select * From tblTeam Where Conference ='West' And RankConf = 8")},
        {S("Select * From tblTeam Where Conference ='West' And RankConf = 4"), S("Select * From tblTeam Where Conference ='West' And RankConf = 5")},
    }};
    for (int slot = 1; slot <= 3; ++slot) {
        const auto series = playoffsRankSeries(ranks[size_t(slot - 1)].first, ranks[size_t(slot - 1)].second);
        // A missing club costs only its own slot; the other series are still predicted.
        if (!series)
            continue;
        PlayoffsWording w = playoffsSlotWording(slot);
        if (slot == 1) {
            w.upset = S(" vont sortir les champions de division !");
            // Set here and not in playoffsSlotWording because it needs the favourite's name, which
            // is known only once the series has been found. The headline of this slot leaves the
            // name out, so the flag stays false.
            w.intro = "Je prédis ici une fin de saison abrupte pour " + series->favourite + ". ";
        } else {
            // Both phrases end with a space, as the favourite's name follows them in these two
            // slots.
            w.upset = slot == 2 ? S(" surprendront ") : S(" vaincront ");
            w.upsetNamesFavourite = true;
            w.intro = S("Je prédis ici une surprise dans cette série. ");
        }
        playoffsPredict(slot, *series, w);
    }
}

// Week 98. The pairings now come from the schedule, so the games have to hold the real clubs by
// the time this runs; a game whose sides are not found in tblTeam is skipped.
void playoffsSecondRound()
{
    for (int slot = 1; slot <= 3; ++slot) {
        // Slots 1, 2 and 3 stand for games 1349, 1350 and 1351. The offset depends on how
        // tblSchedule is numbered and must be changed with it.
        const auto series = playoffsGameSeries(1348 + slot);
        if (!series)
            continue;
        PlayoffsWording w = playoffsSlotWording(slot);
        if (slot == 1) {
            w.upset = S(" seront de la demi-finale !");
            w.intro = S("Je prédis ici une série âprement disputée. ");
        } else if (slot == 2) {
            w.upset = S(" déclassera ");
            w.upsetNamesFavourite = true;
            w.intro = S("Il est difficile de prédire cette série. ");
        } else {
            w.upset = S(" vaincront ");
            w.upsetNamesFavourite = true;
            w.intro = S("Voilà une série pour laquelle j'ai eu de la difficulté à me prononcer. ");
        }
        playoffsPredict(slot, *series, w);
    }
}

// Stops at slot 2, which leaves slot 3 free for playoffsBestSemiFinalist in the same week.
void playoffsSemiFinalPredictions()
{
    for (int slot = 1; slot <= 2; ++slot) {
        // Gives games 1377 and 1378, the same two that playoffsBestSemiFinalist names for its
        // clubs. Both places have to agree, or the player praised could come from a club not in
        // these series.
        const auto series = playoffsGameSeries(1376 + slot);
        if (!series)
            continue;
        // Start from the shared wording, then overwrite. What is not replaced, such as the Easy
        // and Narrow headlines and the series lengths, stays as in the earlier rounds.
        PlayoffsWording w = playoffsSlotWording(slot);
        w.m30 = S(" pourrait atteindre la finale contre ");
        if (slot == 1) {
            w.comfortable = S(" devrait atteindre la finale sans trop de problèmes !");
            w.upset = S(" atteindra la finale !");
            w.intro = S("Cela de fait aucun doute dans mon esprit. ");
        } else {
            w.comfortable = S(" passera à la finale facilement !");
            w.upset = S(" vaincront ");
            w.upsetNamesFavourite = true;
            w.intro = S("Voilà un choix un peu surprenant. ");
        }
        playoffsPredict(slot, *series, w);
    }
}

// Writes slot 1 alone. Slots 2 and 3 of week 112 belong to playoffsFinalistsBest, which looks up
// the same game, 1391.
void playoffsFinalPrediction()
{
    const auto series = playoffsGameSeries(1391);
    if (!series)
        return;
    // Slot 1's wording is taken because the final is told there. Its upset headline does not name
    // the favourite, so the flag keeps its default.
    PlayoffsWording w = playoffsSlotWording(1);
    w.m30 = S(" pourrait remporter la Coupe contre ");
    w.comfortable = S(" devrait remporter la Coupe sans trop de problèmes !");
    w.upset = S(" gagneront la Coupe !");
    w.intro = S("Je prédis une finale palpitante. ");
    playoffsPredict(1, *series, w);
}

// --- Playoff performers -------------------------------------------------------------------

QString playoffsGoalieFigures()
{
    // The callers add ". " after this text, unlike the skater lines below, which bring their own
    // full stop.
    return ColumnGoalieLine(S("PlayOffs"));
}

// For sentences that have already named the player and his club. It ends with a full stop, so
// callers continue with a space.
QString playoffsSkaterFigures()
{
    return ColumnField("PlayOffsButs") + " buts et ajouté " + ColumnField("PlayOffsPasses") + " assistances en séries, en "
        + ColumnField("PlayOffsMatch") + " parties.";
}

// The longer version, with points and penalty minutes in place of games played. The two
// single-player stories of weeks 105 and 112 use it, where one performer is presented at more
// length.
QString playoffsSkaterSeason()
{
    return ColumnField("PlayOffsButs") + " buts et ajouté " + ColumnField("PlayOffsPasses") + " assistances pour un total de "
        + ColumnField("PlayOffsPoints") + " points, ainsi que " + ColumnField("PlayOffsPIM") + " minutes de pénalité.";
}

// Week 101. PlayOffsStar decides the order and the printed goals and assists do not, so the first
// defenceman told may have fewer points than the second.
void playoffsDefencemen()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Position ='D' Order By PlayOffsStar Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " connait des séries du tonnerre",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " connait des séries du tonnerre et est définitivement le défenseur le plus dominant depuis le début des séries. Il a enregistré "
                                  + ColumnField("PlayOffsButs") + " buts et ajouté " + ColumnField("PlayOffsPasses")
                                  + " assistances jusqu'à maintenant en " + ColumnField("PlayOffsMatch") + " parties."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est un défenseur dominant",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est tout simplement phénomémal à la ligne bleue depuis le début des séries. Il a enregistré "
                                  + ColumnField("PlayOffsButs") + " buts et ajouté " + ColumnField("PlayOffsPasses")
                                  + " assistances jusqu'à maintenant en " + ColumnField("PlayOffsMatch") + " parties. Il est d'une grande utilité."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est un pilier à la ligne bleue",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " joue avec applomb depuis le début des séries. Ses chiffres ne mentent pas : Il a récolté "
                                  + ColumnField("PlayOffsButs") + " buts et ajouté " + ColumnField("PlayOffsPasses")
                                  + " assistances jusqu'à maintenant en " + ColumnField("PlayOffsMatch")
                                  + " parties. Un joueur très important pour son équipe."};
        },
    });
}

// Weeks 104 and 111 both come here. The texts are the same each time; only the ranking and the
// figures can have changed between the two.
void playoffsGoalies()
{
    ColumnRankedRows(S("Select * From tblGardiens Order By PlayOffsStar Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " domine ces séries !",
                              "Y a-t-il quelque chose que ce gardien ne peut pas faire ? Il transporte définitivement son club sur ses épaules au cours des séries. "
                                  + ColumnField("Nom") + " compte " + playoffsGoalieFigures()
                                  + ". Est-ce qu'il sera en mesure de conduire son équipe aux plus grands honneurs ?"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " transporte son club sur ses épaules.",
                              "Voici un autre gardien qui connait des séries du tonnerre. Il a connu quelques matchs pas piqués des vers depuis le début des présentes séries. "
                                  + ColumnField("Nom") + " compte " + playoffsGoalieFigures() + ". Il prouve sa valeur match après match !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " présente des statistiques interessantes.",
                              "Bien sûr, il a des statistiques impressionnantes, mais cela n'explique pas vraiment comment ce gardien est indispensable à son équipe pendant ces séries. "
                                  + ColumnField("Nom") + " compte " + playoffsGoalieFigures()
                                  + ". Il est une raison importante pourquoi son club s'est rendu en 2e ronde..."};
        },
    });
}

// Week 110. The second and third headlines state the rank in words, so these stories must stay in
// the order of the query.
void playoffsScorers()
{
    // Goals break a tie on points: with 20 points each, a player with 12 goals comes before one
    // with 9.
    ColumnRankedRows(S("Select * From tblJoueurs Order By PlayOffsPoints Desc, PlayOffsButs Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " domine dans la colonne des pointeurs",
                              "Ce joueur a connu des séries incroyables. Ce n'est pas rien qu'il occupe le sommet des pointeurs de la DUV en série. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffsSkaterFigures()
                                  + " Toute une performance pour ce très bon joueur !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " en 2e position",
                              "Voici un autre joueur qui a norcit la feuille de pointage plus souvent qu'à son tour. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffsSkaterFigures()
                                  + " C'est le genre de performance qui rapporte beaucoup de gros sous lors de la renégociation de contrat..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " occupe le 3e rang",
                              "Ce joueur se maintient toujours parmis les meilleurs pointeurs en séries. Jouant pour " + ColumnField("Equipe")
                                  + ", il a enregistré " + playoffsSkaterFigures()
                                  + " Il a choisi le bon moment pour connaître sa période la plus productive de la saison !"};
        },
    });
}

// The ranking of the players of some clubs by PlayOffsStar, goalies merged; false when a side
// of a game is missing or a ranking is short.
bool playoffsRankClubs(const QStringList& teams)
{
    // An empty list also means that playoffsClubsOf found a game missing. Without this test the
    // query would contain empty parentheses, which is not valid SQL.
    if (teams.isEmpty())
        return false;
    QString filter;
    Params params;
    for (const QString& t : teams) {
        // One placeholder per club, joined by Or. Two clubs give "Equipe = ? Or Equipe = ?" with
        // two parameters, so the names are bound as values and an apostrophe in one cannot break
        // the query.
        filter += filter.isEmpty() ? S("Equipe = ?") : S(" Or Equipe = ?");
        params.push_back(t);
    }
    // The same filter and parameters serve both tables, which keeps skaters and goalies limited to
    // the same clubs. The ranking is not returned; the ColumnEntry functions take only an entry
    // number, so its entries must be used before another ranking is made.
    return ColumnTopThree(S("Select * From tblJoueurs Where (") + filter + ") Order By PlayOffsStar Desc", params,
                          S("Select * From tblGardiens Where (") + filter + ") Order By PlayOffsStar Desc", params, "PlayOffsStar")
        == 3;
}

// The clubs of some games of the schedule, home and away of each; empty when a game is missing.
QStringList playoffsClubsOf(std::initializer_list<int> games)
{
    QStringList teams;
    for (int no : games) {
        const auto sides = playoffsGameSides(no);
        if (!sides)
            return {};
        // Home then away for each game, so two games give four names.
        teams << sides->first << sides->second;
    }
    return teams;
}

// ColumnEntryStories tells entry k in slot k; week 105 and 112 tell entry 1 in another slot.
void playoffsEntryOneInSlot(int slot, const std::function<ColumnText()>& story)
{
    // The array counts from 0 and the entries from 1, so index 0 is entry 1. The entry's row has
    // to be opened again because the story reads its fields through ColumnField, and ranking two
    // tables may have left another row open.
    if (Run.TopThreeKinds[0].isEmpty() || !ColumnReadEntryAgain(1))
        return;
    SetColumnStory(slot, story(), ColumnPlayerPicture(ColumnEntryName(1)));
}

// Week 105, slot 3: the best player of the four semi-finalists.
void playoffsBestSemiFinalist()
{
    // Two games give four clubs. If either game is missing, the club list is empty, the ranking
    // reports false and slot 3 is left alone.
    if (!playoffsRankClubs(playoffsClubsOf({1377, 1378})))
        return;
    playoffsEntryOneInSlot(3, [] {
            // Shared by both versions of the article. It stops in mid-sentence after "cette année,
            // ", where the goalie or the skater text takes over.
            const QString opening = ColumnField("Nom") + ", de " + ColumnField("Equipe")
                + ", semble bien parti pour mettre la main sur le trophée de joueur le plus utile en séries. Il a su élever son jeu d'un cran en cette période de l'année. En série cette année, ";
            // The entry may come from either table, and the two have different statistics, so the
            // kind must be tested before any figures are read. The goalie arm adds a full stop
            // after its figures; the skater arm does not, as playoffsSkaterSeason ends with one.
            return ColumnText{ColumnEntryName(1) + ", meilleur joueur depuis le début des séries !",
                              ColumnEntryIsGoalie(1)
                                  ? opening + "ce gardien a enregistré " + playoffsGoalieFigures() + ". Voyons voir s'il maintiendra la cadence..."
                                  : opening + "ce joueur a enregistré " + playoffsSkaterSeason() + " Voyons voir s'il maintiendra la cadence..."};
    });
}

const std::array<ColumnEntryStory, 3>& playoffsMvpStories()
{
    // Built on the first call and reused afterwards. That works because the stories capture
    // nothing and look up the entry's name, kind and fields each time they run.
    static const std::array<ColumnEntryStory, 3> stories{
        [] {
            // The number in ColumnEntryName and ColumnEntryIsGoalie has to match the story's place
            // in the array, here 1 for the first. A mismatch would put one player's name over
            // another player's figures.
            return ColumnText{ColumnEntryName(1) + " est mon choix jusqu'à maintenant !",
                              ColumnEntryIsGoalie(1)
                                  ? "Ce gardien a littéralement transporté son club sur ses épaules depuis le début des séries. Depuis le début de l'après-saison, il a enregistré "
                                      + playoffsGoalieFigures() + ". Il recevra définitivement mon vote si son club remporte les grands honneurs !"
                                  : "Ce joueur a connu des séries incroyables. Lorsqu'on regarde ses statistiques de plus près, on ne peut s'empêcher d'être abasourdi. Jouant pour "
                                      + ColumnField("Equipe") + ", il a enregistré " + playoffsSkaterFigures()
                                      + " C'est surtout les moments opportuns ou il a enregistré ses points qui en font un candidat de choix."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " connait des séries du tonnerre.",
                              ColumnEntryIsGoalie(2)
                                  ? "Ce gardien effectue arrêts clés sur arrêts clés et il a volé plus d'un match. Depuis le début de l'après-saison, il a enregistré "
                                      + playoffsGoalieFigures() + ". Il a vraiment su élever son jeu d'un cran au cours de ces séries..."
                                  : "Voici un autre joueur qui prend les bouchées double au cours de ces séries. Il est devenu maître dans l'art de marquer des buts importants. Jouant pour "
                                      + ColumnField("Equipe") + ", il a enregistré " + playoffsSkaterFigures()
                                      + " Il a beaucoup à voir avec les succès de son équipe."};
        },
        [] {
            // The skater text calls him the third choice, so this story is bound to entry 3. The
            // goalie text names no rank.
            return ColumnText{ColumnEntryName(3) + " a élevé son jeu d'un cran.",
                              ColumnEntryIsGoalie(3)
                                  ? "Ce gardien a su effectuer les bons arrêts au bon moment et il a été spectaculaire à l'occasion. Depuis le début de l'après-saison, il a enregistré "
                                      + playoffsGoalieFigures() + ". Ses patrons doivent être très content de ses performances, il va sans dire..."
                                  : "Voici finalement mon 3e choix. Il a démontré beaucoup de courage en jouant avec la douleur et son rendement a été impressionnant. Jouant pour "
                                      + ColumnField("Equipe") + ", il a enregistré " + playoffsSkaterFigures()
                                      + " Voilà un joueur qui sait performer lors des moments importants."};
        },
    };
    return stories;
}

void playoffsMvpCandidates(std::initializer_list<int> games)
{
    // Weeks 106 and 115 both pass through here. One game supplies two clubs and two games four;
    // the ranking and the texts stay the same.
    if (!playoffsRankClubs(playoffsClubsOf(games)))
        return;
    ColumnEntryStories(true, playoffsMvpStories());
}

// Week 112, slots 2 and 3: the best player of each finalist.
void playoffsFinalistsBest()
{
    // The game is looked up again here, so these two stories do not depend on
    // playoffsFinalPrediction having succeeded.
    const auto sides = playoffsGameSides(1391);
    if (!sides)
        return;
    // Home and away are kept as plain copies, since the rankings below run further queries and the
    // stories need the names as well.
    const QString f = sides->first, c = sides->second;
    // Ranked with one club alone, so that club must supply three entries although only the first
    // is told. The home side's story is finished before the away side is ranked, because both
    // rankings are read through the same entry numbers.
    if (playoffsRankClubs({f})) {
        // The club's name is captured by value, so the story holds its own copy for the headline.
        playoffsEntryOneInSlot(2, [f] {
            const QString opening = ColumnField("Nom") + ", de " + ColumnField("Equipe")
                + ", est la raison principale pourquoi son club se retrouve en finale aujourd'hui. Il a su élever son jeu d'un cran en cette période de l'année. En série cette année, ";
            return ColumnText{ColumnEntryName(1) + ", meilleur joueur de " + f + " depuis le début des séries",
                              ColumnEntryIsGoalie(1)
                                  ? opening + "ce gardien a enregistré " + playoffsGoalieFigures()
                                      + ". Est-ce qu'il conduira son club aux grands honneurs ?"
                                  : opening + "ce joueur a enregistré " + playoffsSkaterSeason()
                                      + " Est-ce qu'il conduira son club aux grands honneurs ?"};
        });
    }
    // Tried whether or not the first finalist gave a story; one side falling short does not cost
    // the other its slot.
    if (playoffsRankClubs({c})) {
        playoffsEntryOneInSlot(3, [c] {
            const QString opening = ColumnField("Nom") + ", de " + ColumnField("Equipe")
                + " a littéralement pris les choses en main au cours de ces séries et voilà qu'il se retrouve en grande finale. Il connait une séquence du tonnerre, à un moment très approprié. En série cette année, ";
            return ColumnText{ColumnEntryName(1) + " a porté " + c + " sur ses épaules.",
                              ColumnEntryIsGoalie(1)
                                  ? opening + "ce gardien a enregistré " + playoffsGoalieFigures()
                                      + ". Est-ce qu'il conduira son club aux grands honneurs ?"
                                  : opening + "ce joueur a enregistré " + playoffsSkaterSeason()
                                      + " Reste maintenant un dernier défi de taille..."};
        });
    }
}

}  // namespace

// Grades the favourite's lead in points: 31 or more is Easy, 16 to 30 Comfortable, 11 to 15
// Narrow, and 10 or less Upset. The last includes a tie and a negative gap, where the challenger
// has more points.
ColumnVerdict ColumnSeriesVerdict(int gap)
{
    // The tests run from the largest gap down, so each may assume the ones above have failed. In
    // another order a gap of 40 would already pass the test for 15. The bounds are strict: exactly
    // 30 is Comfortable.
    if (gap > 30)
        return ColumnVerdict::Easy;
    if (gap > 15)
        return ColumnVerdict::Comfortable;
    if (gap > 10)
        return ColumnVerdict::Narrow;
    return ColumnVerdict::Upset;
}

// Entry point of the playoff weeks. It keeps the predictions and the playoff performers for itself
// and hands other weeks to WriteColumnPlayoffTopic, so callers need not know which function holds
// a topic.
void WriteColumnPlayoffWeek(int week)
{
    switch (week) {
    case 91: playoffsFirstRound(); break;
    case 98: playoffsSecondRound(); break;
    case 101: playoffsDefencemen(); break;
    case 104:
    case 111: playoffsGoalies(); break;
    case 105:
        // Two writers share this week: the predictions fill slots 1 and 2 and the best player
        // takes slot 3. Each handles its own missing data, so one can succeed without the other.
        playoffsSemiFinalPredictions();
        playoffsBestSemiFinalist();
        break;
    // Games 1379 and 1380 follow directly on the two semi-final games used in week 105, just as
    // 1392 in week 115 follows game 1391.
    case 106: playoffsMvpCandidates({1379, 1380}); break;
    case 110: playoffsScorers(); break;
    case 112:
        // Slot 1 is written here and slots 2 and 3 by the next call, so neither overwrites the
        // other.
        playoffsFinalPrediction();
        playoffsFinalistsBest();
        break;
    case 115: playoffsMvpCandidates({1392}); break;
    // Must stay the default: the season-long topics of weeks such as 99 or 116 are reached through
    // this line alone.
    default: WriteColumnPlayoffTopic(week); break;
    }
}
