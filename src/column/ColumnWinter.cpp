// The frame's own weeks of the winter (43 to 53).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

namespace {

using S = QString;

// Orders the clubs by ascending Points, so story 1 goes to the club with the fewest, story 2 to
// the next one up and story 3 to the third. Each club is illustrated by its three players with the
// lowest CurPlusMinus.
void winterDisappointingTeams()
{
    // The parameter is an array of three queries, but with sameQueryMovedDown set to true only the
    // first element is read. The other two copies merely fill the array.
    const QString teams = S("Select * From tblTeam Order By Points");
    // The placeholder in the player query receives the club's Equipe value. The LineNormal
    // condition narrows the choice before sorting, so a club with fewer than three such players
    // gets no story. The empty unit leaves the bare figure between the parentheses, for example
    // "(-12)".
    ColumnTeamAndThree({teams, teams, teams}, true,
                       S("Select * From tblJoueurs Where Equipe = ? And LineNormal <23 Order By CurPlusMinus"), "CurPlusMinus",
                       S(""), {
        [](const QString& t, const QString& list) {
            // The club and the list come in as arguments because the main slot holds the player
            // query by the time this runs. Calling ColumnField("Equipe") here would read a
            // player's row instead of the club's.
            return ColumnText{t + " patauge dans les bas-fonds !",
                              "C'est quand même de constater qu'une équipe comme " + t
                                  + " qui a mis beaucoup d'énergie dans l'après-saison se retrouve dans la cave du classement. Avec des joueurs comme "
                                  + list
                                  + ", on comprend un peu pourquoi cette équipe semble incapable d'aligner deux victoires de suite depuis le début de la saison..."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " en arrache définitivement !",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on comprend pourquoi elle figure parmi les pires équipes de la Ligue. Avec des réguliers comme "
                                  + list
                                  + ", on s'imagine qu'on a déjà fait une croix sur les séries de fin de saison et qu'on prépare déjà l'avenir..."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + ", une équipe pitoyable.",
                              "On voit qu'on est loin d'avoir obtenu l'équilibre absolu chez " + t
                                  + ". Les victoires se font très rares et l'entraineur sent que son poste est loin d'être assuré. Ils comptent sur des joueurs tels que "
                                  + list + " qui n'accomplissent tout simplement pas le travail. Quelle équipe pathétique !"};
        },
    });
}

using WinterStarterStory = std::function<ColumnText(const QString& team, const QString& nom, const QString& line)>;

// Weeks 46 and 53: the k-th club of the ranking and its starting goalie's line.
void winterTeamAndStarter(const QString& teamSql, const std::array<WinterStarterStory, 3>& stories)
{
    // The ranking is opened again on each pass because the goalie query below takes over the main
    // slot. Pass k then goes straight to row k, and a club without a match leaves only its own
    // slot untouched.
    for (int k = 1; k <= 3; ++k) {
        if (!ColumnOpenAt(teamSql, {}, k))
            continue;
        // The club's key must be copied before the goalie query opens. It is used three times
        // after that: as the bound value, in the story and for the logo.
        const QString team = ColumnField("Equipe");
        // Takes the first goalie of the club whose BenchPos is 1. If there is none, the story is
        // dropped rather than told without a goalie, since its last sentence is built around his
        // figures.
        if (!ColumnOpenAt(S("Select * From tblGardiens Where Equipe = ? And BenchPos = 1"), {team}, 1))
            continue;
        // Built while the goalie's row is current. The full stop is added here, so the stories end
        // on this text and must not add another.
        const QString line = ColumnGoalieLine(S("Cur")) + ".";
        // The name is still read from the goalie's row, while the picture is the club's logo and
        // not his portrait.
        SetColumnStory(k, stories[size_t(k - 1)](team, ColumnField("Nom"), line), ColumnTeamLogo(team));
    }
}

// Ascending BC puts the club with the lowest figure first. winterWorstDefences uses the same
// helper with the order reversed, so a change to the helper affects both weeks.
void winterBestDefences()
{
    winterTeamAndStarter(S("Select * From tblTeam Order By BC"), {
        [](const QString& t, const QString& nom, const QString& line) {
            // The closing words must lead into the goalie line, which starts with the number of
            // wins: "... qui compte 20 victoires en ..." and so on.
            return ColumnText{t + " se font avares de buts accordés !",
                              "Lorsqu'on affronte " + t
                                  + ", on a intérêt à ne pas accorder de buts inutiles car ça risque d'être difficile de répliquer coup pour coup. Ils sont menés par leur gardien "
                                  + nom + " qui compte " + line};
        },
        [](const QString& t, const QString& nom, const QString& line) {
            return ColumnText{t + " ont une défense dominante !",
                              "Il n'y a pas beaucoup d'équipe supérieure en défense à " + t
                                  + ". Ils forcent l'adversaire à limiter les erreurs s'ils veulent espérer gagner. Leur premier gardien, "
                                  + nom + " compte " + line};
        },
        [](const QString& t, const QString& nom, const QString& line) {
            return ColumnText{t + " ou la force de la défensive !",
                              "Il est vraiment difficile de marquer contre " + t
                                  + ". Ils ont un excellent mélange de défenseurs solides et de gardiens dominants. D'ailleurs, leur cerbère numéro un, "
                                  + nom + " compte " + line};
        },
    });
}

// Ranks injured players by what their club is missing: CurPoints decides first, and InjuryTime
// only separates players with equal points. With 40 points and 3 matches left, a player comes
// before one with 30 points and 25 matches left.
void winterMissedInjured()
{
    // Both conditions must hold: a club other than 'FA' and an InjuryType other than 'NA'. The
    // stories print InjuryType as it is stored, between parentheses, so a row with 'NA' would give
    // a senseless sentence.
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' And InjuryType <> 'NA' Order By CurPoints Desc, InjuryTime Desc"),
                     {}, ColumnPictureOf::Player, {
        [] {
            // These stories take no arguments. They can read ColumnField directly because
            // ColumnRankedRows makes the player's row current just before calling each one and
            // opens no other query in between.
            return ColumnText{ColumnField("Nom") + " manque à " + ColumnField("Equipe"),
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe") + " est présentement à l'écart du jeu ("
                                  + ColumnField("InjuryType") + ") pour encore " + ColumnField("InjuryTime")
                                  + " matchs. Gageons que ses patrons ont hâte de le revoir dans l'alignement. Jusqu'à maintenant cette saison, il a accumulé "
                                  + ColumnField("CurPoints") + " points en " + ColumnField("CurMatch")
                                  + " parties. Souhaitons lui une bonne guérison..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " à l'écart du jeu.",
                              ColumnField("Nom") + ", jouant pour " + ColumnField("Equipe")
                                  + ", manque cruellement à son équipe. Il est absent du jeu (" + ColumnField("InjuryType") + ") pour encore "
                                  + ColumnField("InjuryTime") + " matchs et son équipe s'en ressent. Jusqu'ici cette saison, il a accumulé "
                                  + ColumnField("CurPoints") + " points en " + ColumnField("CurMatch")
                                  + " parties. Son retour est vraiment très souhaitable."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " absent pour longtemps encore ?",
                              "C'est sûrement la question que se demande les dirigeants en regardant " + ColumnField("Nom") + ", évoluant pour "
                                  + ColumnField("Equipe") + " tenter de reprendre la forme. Il est hors de l'action ("
                                  + ColumnField("InjuryType") + ") pour encore " + ColumnField("InjuryTime")
                                  + " matchs. Jusqu'à maintenant cette saison, il a accumulé " + ColumnField("CurPoints") + " points en "
                                  + ColumnField("CurMatch") + " parties. En souhaitant qu'il retrouve son applomb."};
        },
    });
}

// Home wins decide first and fewer home losses break a tie. A record of 20 wins and 5 losses comes
// before 20 and 8, but 22 wins and 10 losses comes before both. The ranking counts wins and not a
// percentage.
void winterBestHomeRecords()
{
    // The rows come from tblTeam, so the picture must be of kind Team: it is looked up by Equipe,
    // whereas the other two kinds read Nom.
    ColumnRankedRows(S("Select * From tblTeam Order By VHome Desc, DHome"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " imbattable à domicile !",
                              "Assez incroyable d'analyser les statistiques de ce club à domicile. Y a-t-il une équipe plus performante que "
                                  + ColumnField("Equipe") + " devant ses propres partisans ? L'équipe se pavane avec une fiche de "
                                  + ColumnField("VHome") + " victoires et " + ColumnField("DHome")
                                  + " défaites à domicile. Les étrangers ne sont pas les bienvenus dans cet amphithéatre, qu'on se le tienne pour dit !"};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " redoutable à la maison !",
                              "Voilà une autre équipe pratiquement implacable à la maison. " + ColumnField("Equipe") + " ont une fiche de "
                                  + ColumnField("VHome") + " victoires et " + ColumnField("DHome")
                                  + " défaites devant leur partisans. C'est ce genre de fiche qui assure presqu'automatiquement une place dans les séries. Jouer bien à domicile et vos  chances sont bonnes !"};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " efficace devant les leurs",
                              "Finalement, comment ne pas parler de " + ColumnField("Equipe") + ". Ils ont une fiche de " + ColumnField("VHome")
                                  + " victoires et " + ColumnField("DHome")
                                  + " défaites à domicile. Ils semblent très à l'aise devant les leurs et on dirait que les cris des partisans enflammés leur procure une vigueur inespérée."};
        },
    });
}

}  // namespace

// The players in a bad mood, written again in the playoff weeks.
void ColumnUnhappyPlayers()
{
    // Lowest Emotion comes first, and among equal values the player with the highest Overall, so
    // the better known names get the stories. No threshold applies: the three lowest are described
    // as unhappy even when their values are high. The function stands outside the unnamed
    // namespace so that other source files can call it, which is why that namespace is closed
    // above and opened again below.
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Emotion, Overall Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " n'est pas l'ombre de lui-même...",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " semble véritablement perturbé ces derniers temps. On ne sait trop s'il s'agit de problèmes de contrat ou un conflit avec l'entraîneur, mais son moral semble véritablement affecté. Si son équipe espère faire un grand bout de chemin, elle a intérêt à le rendre heureux..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " n'est pas dans son assiette...",
                              ColumnField("Nom") + ", appartenant à " + ColumnField("Equipe")
                                  + " ne démontre pas le genre d'attitude auquel il nous a habitué. Il ne semble pas bien dans sa peau pour des raisons que nous ignorons et cela se répercute sur l'ensemble de son jeu. En espérant qu'il trouve une façon de remédier à ses problèmes au plus vite !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " perturbé et inconstant",
                              "On ne sait trop quoi penser de " + ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + ". Certains jours, il semble totalement motivé, d'autres, il ne démontre aucun entrain au jeu. Que se passe-t-il avec ce joueur talentueux ? Il devra apprendre à se présenter pendant 60 minutes..."};
        },
    });
}

namespace {

// Descending BC puts the club that conceded most first. Everything else, including the need for a
// goalie with BenchPos 1, follows winterTeamAndStarter.
void winterWorstDefences()
{
    winterTeamAndStarter(S("Select * From tblTeam Order By BC Desc"), {
        [](const QString& t, const QString& nom, const QString& line) {
            // The parameters arrive in the order that WinterStarterStory fixes: club, goalie's
            // name, goalie's line. All three are strings, so swapping two of them would still
            // compile and only show in the printed text.
            return ColumnText{t + " ont la pire défense de la DUV !",
                              "Lorsqu'on affronte " + t
                                  + ", on sait que l'on aura une occasion de gonfler nos statistiques personnelles car leur défense est tout simplement lamentable. Leur premier gardien est "
                                  + nom + " qui compte " + line};
        },
        [](const QString& t, const QString& nom, const QString& line) {
            return ColumnText{t + " présente une défensive poreuse !",
                              "Il n'y a pas beaucoup d'équipe inférieure en défense à " + t
                                  + ". Ils forcent leurs attaquants à se surpasser s'ils veulent espérer gagner. Leur premier gardien, "
                                  + nom + " compte " + line};
        },
        [](const QString& t, const QString& nom, const QString& line) {
            return ColumnText{t + " ont une grande carence à la ligne bleue !",
                              "Il est vraiment facile de marquer contre " + t
                                  + ". Ils ont une défensive maladroite et un gardien qui laisse trop souvent passer des ballons de plage. D'ailleurs, leur cerbère numéro un, "
                                  + nom + " compte " + line};
        },
    });
}

}  // namespace

void WriteColumnWinter(int week)
{
    switch (week) {
    case 43: winterDisappointingTeams(); break;
    case 46: winterBestDefences(); break;
    case 48: winterMissedInjured(); break;
    case 50: winterBestHomeRecords(); break;
    case 52: ColumnUnhappyPlayers(); break;
    case 53: winterWorstDefences(); break;
    default: break;
    }
}
