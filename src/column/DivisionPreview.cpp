// The division previews of weeks 9 to 14 and the team analyses of the season.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include "data/LeagueQuery.h"
#include "data/TeamRatings.h"

namespace {

using S = QString;

// Slot 1 of a team analysis: the club's standing in its conference.
void divisionPreviewStanding(const QString& team)
{
    // When the club's row can't be opened, slot 1 is left as the frame blanked it; the other two
    // stories are still attempted.
    if (!ColumnOpenAt(S("Select * From tblTeam Where Equipe = ?"), {team}, 1))
        return;
    // The conference rank picks the first wording that fits: 1 to 3, 4 to 6, 7 to 10, then 11 and
    // beyond. Rank 7, for example, fails both `< 4` and `< 7` and gets the fight for a playoff
    // place. A rank that reads as 0 would land in the top wording, so the standings must be filled
    // in before this runs.
    const int rank = ColumnValue("RankConf").toInt();
    const QString equipe = ColumnField("Equipe");
    ColumnText text;
    if (rank < 4) {
        text = {equipe + " trône au sommet de leur division !",
                "Les choses se déroulent rondement à " + equipe
                    + ". Ils occupent le sommet de leur division à ce stade-ci de la saison. On dirait que tous les éléments sont bien tombés en place pour que cette équipe fasse un bon bout de chemin dans les séries d'après-saison. Ça augure bien !"};
    } else if (rank < 7) {
        text = {equipe + " parmi les meilleures équipes de leur conférence !",
                "On peut dire que " + equipe
                    + " sont en bonne position. Ils ne sont pas au sommet de leur division, mais ils occupent une position favorable dans la conférence. Rien n'est gagné, mais avec quelques mouvements de personnel bien calculés, ils pourraient remonter les échelons...ou dégringoler !"};
    } else if (rank < 11) {
        text = {equipe + " lutte pour une place dans les séries éliminatoires",
                "Les choses ne sont pas facile à " + equipe
                    + ". Ils sont loin d'avoir une place assurée dans les séries éliminatoires, même que rien ne semble moins sûr. Ils devront lutter sans relâche pour assurer leur place dans la grande danse du printemps. Peut-être quelques changements au niveau de l'alignement pourraient aider..."};
    } else {
        text = {equipe + " exclut de la lutte pour les séries !",
                "C'est vraiment à une saison difficile que nous assistons à " + equipe
                    + ". Les séries semblent hors de portée à ce point-ci de la saison. Seront-ils en mesure de se ressaisir. Ils le devront, car c'est le poste de l'entraîneur et du directeur-général qui risque d'être en jeu..."};
    }
    // The title, the text and the logo all use the name read from the row, so they agree with each
    // other even if the key passed in is written differently.
    SetColumnStory(1, text, ColumnTeamLogo(equipe));
}

// Slot 2: the club's most useful player, goalies merged by CurStar.
void divisionPreviewMostUseful(const QString& team)
{
    // Skaters and goalies are ranked together on CurStar, the one figure both tables share here.
    // Fewer than three entries end the story, because the closing sentence names the second and
    // the third.
    if (ColumnTopThree(S("Select * From tblJoueurs Where Equipe = ? Order By CurStar Desc"), {team},
                       S("Select * From tblGardiens Where Equipe = ? Order By CurStar Desc"), {team}, "CurStar")
        < 3)
        return;
    const QString name1 = ColumnEntryName(1);
    // The name alone is not enough here: the body quotes season figures through ColumnField, so
    // the first entry is read again before any of them is used. If that fails, no half-filled
    // article is stored.
    if (!ColumnReadEntryAgain(1))
        return;
    QString body;
    // The two tables hold different figures, so the branch must match the entry's kind: victories,
    // goals against and save percentage for a goalie, goals, assists and points for a skater.
    if (ColumnEntryIsGoalie(1)) {
        body = "Le gardien " + name1
            + " est vraiment le joueur-clé de cette formation.Depuis le début de la saison, il a enregistré " + ColumnField("CurV")
            + " victoires en " + ColumnField("CurMatch") + " parties, maintenant une moyenne de buts accordés de "
            + ColumnFormat2("CurMBA") + " et un pourcentage d'arrêt de " + ColumnPct("CurPCT")
            + ". Il tient son équipe dans le match à tous les soirs.";
    } else {
        body = "Il n'y a pas grand chose que " + name1 + " ne fait pas pour son équipe. Depuis le début de la saison, il a accumulé "
            + ColumnField("CurButs") + " buts et " + ColumnField("CurPasses") + " assistances pour " + ColumnField("CurPoints")
            + " points en " + ColumnField("CurMatch") + " parties. Sa présence est essentielle à son club.";
    }
    // Only the first entry has his figures and picture shown. The next two are just named, so they
    // need no second reading.
    SetColumnStory(2,
                   {name1 + ", le joueur le plus utile pour " + team + ".",
                    body + ColumnEntryName(2) + " et " + ColumnEntryName(3)
                        + " sont aussi des éléments qui apporte une dimension interessante à " + team
                        + " cette saison, en multipliant les bonnes performances."},
                   ColumnPlayerPicture(name1));
}

// Slot 3: the club's most promising young player.
void divisionPreviewYoungest(const QString& team)
{
    // Those under 30 career games; fewer than three of them, the whole roster.
    auto query = [&team](const QString& table) {
        // The table name is joined into the text because a placeholder can only stand for a value;
        // the club stays a bound parameter. Experience sorts before Potentiel, so Potentiel only
        // separates players with equal experience.
        const QString young = "Select * From " + table + " Where Equipe = ? And CarMatch <30 Order By Experience, Potentiel Desc";
        // This opening serves just to count the rows; the caller gets the query's text, not its
        // result. It also replaces whatever Run.MainRecordset held before.
        OpenLeagueQuery(young, {team});
        if (Run.MainRecordset.RecordCount() >= 3)
            return young;
        // The choice is made for each table on its own. A club with five skaters but two goalies
        // under 30 games is searched among those five skaters and among all its goalies.
        return "Select * From " + table + " Where Equipe = ? Order By Experience, Potentiel Desc";
    };
    const QString skaters = query(S("tblJoueurs"));
    const QString goalies = query(S("tblGardiens"));
    // The same `team` parameter fits either form of the query, since both hold a single
    // placeholder. Potentiel is the figure on which the two tables are merged, and again fewer
    // than three entries leave the slot blank.
    if (ColumnTopThree(skaters, {team}, goalies, {team}, "Potentiel") < 3)
        return;
    const QString name1 = ColumnEntryName(1);
    QString body;
    // This text quotes no figures, so unlike the most useful player's story it needs only the
    // entry's name and kind, and the first entry is not read again.
    if (ColumnEntryIsGoalie(1)) {
        body = " Le gardien " + name1
            + " risque de faire parler de lui dans la DUV, et pour longtemps. Il est considéré comme le plus beau joyau de l'organisation. S'il est développé convenablement, il parviendra à stopper une multitude de rondelles dans les grandes ligues, et pour plusieurs années. ";
    } else {
        body = " Voilà un joueur qui risque de faire couler beaucoup d'encre dans les années à venir. " + name1
            + " possède des qualités très interessantes et la plupart des experts s'entendent pour dire que ce joueur aura une longue carrière dans la DUV. ";
    }
    SetColumnStory(3,
                   {name1 + ", le prospect le plus prometteur chez " + team + ".",
                    body + ColumnEntryName(2) + " et " + ColumnEntryName(3)
                        + " sont aussi des prospects interessants sur qui nous allons continuer de jeter un oeil optimiste."},
                   ColumnPlayerPicture(name1));
}

}  // namespace

// Ranks the clubs of one division by OverallReg and gives the first three an article each, from
// the expected champion to the possible surprise. The lowest value comes first and gets the
// champion's wording, so OverallReg works here as a rank and not as a score.
void WriteDivisionPreview(const QString& division)
{
    // Both computations must come before the query, which sorts on OverallReg; otherwise the
    // preview would follow an older ranking.
    ComputeTeamRatings();
    ComputeOverallReg();
    // The position of a lambda in this list is the place it describes, so swapping two of them
    // would give the favourite's words to another club. Each reads the club's name through
    // ColumnField when it is called, not when the list is built.
    ColumnRankedRows(S("Select * From tblTeam Where Division = ? Order By OverallReg"), {division}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " devrait dominer leur division",
                              "L'équipe la plus forte dans cette division est sans aucun doute " + ColumnField("Equipe")
                                  + ". Ils devraient remporter le championnat de leur division, selon mon opinion toujours. Il faut dire cependant qu'une saison, c'est long et on ne sait pas toujours ce qui peut survenir...Mais ça demeure mon choix logique pour cette saison."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " pourrait lutter pour le 1er rang",
                              "Si une équipe peut livrer une chaude lutte au prétendant, c'est bien " + ColumnField("Equipe")
                                  + ". Ils présentent une équipe bien balancée qui sont peut-être à un joueur près de dominer leur division. Voyons voir comment ils réagiront cette saison...Je crois cependant qu'ils devront se contenter de la 2e position cette année."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " pourrait brouiller les cartes",
                              "Cette équipe ne possède pas l'arsenal des deux précédentes. Cependant, je crois que " + ColumnField("Equipe")
                                  + " pourrait surprendre. Au fil d'une longue saison, ils auront peut-être l'occasion de mettre en place un système qui leur fera gagner quelques positions. Le meilleur reste à venir avec cette équipe."};
        },
    });
}

// Fills the three slots from three separate stories about the same club. Each one gives up on its
// own when it lacks data, so the page can carry one or two articles and blank slots beside them.
void WriteTeamSituation(const QString& team)
{
    divisionPreviewStanding(team);
    divisionPreviewMostUseful(team);
    divisionPreviewYoungest(team);
}
