/*
 * Composes one page 2 story per call for the training camps and the start of the season.
 * ComposePage2PreseasonStory switches on the story's family and either writes a text itself or
 * passes the work to a helper for payrolls, last season's leaders or attendance and ticket prices.
 * Stories based on data take a row from a ranked query on Run.MainRecordset, build headline and
 * article from it and store them in Run.ArticleSlots through preseasonPut. When a query returns
 * too few rows, the slot keeps whatever it held before the call.
 */
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "newspaper/Page2Stories.h"
#include "platform/Formats.h"

#include <optional>

namespace {

// Gives a column in its printable form. Names used as a key for a picture, a logo or a query are
// read with toString instead, so that they match the stored value.
QString preseasonText(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

// The slot counts from 1, so slot 3 lands in element 2, and the whole slot is replaced. The three
// season openings pass priority 10; the other stories here use the default 4.
void preseasonPut(int slot, const QString& headline, const QString& article, const QString& picture, qint16 priority = 4)
{
    Run.ArticleSlots[size_t(slot - 1)] = {headline, article, picture, priority};
}

// The row at `index` of a query on the main slot, or nothing when the result is shorter.
std::optional<Recordset> preseasonRow(const QString& sql, int index = 0, const Params& params = {})
{
    // This replaces the result of any earlier query on the main slot. A caller that needs two
    // queries has to copy what it wants from the first before it opens the second.
    OpenLeagueQuery(sql, params);
    // Tested before any move, so an empty result is never positioned. With a single row, index 0
    // goes on and index 1 returns nothing.
    if (Run.MainRecordset.RecordCount() <= index)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    // Move is relative to the current row, so it depends on the MoveFirst above: index 1 ends on
    // the second row.
    Run.MainRecordset.Move(index);
    return Run.MainRecordset;
}

// Works with two queries: the first finds the club by its total payroll, the second its three
// best-paid skaters. Only the four payroll families belong here; any other would be treated as the
// lowest payroll, because both flags below would be false.
void preseasonPayroll(int slot, Page2Family family)
{
    struct Words {
        const char *headline, *opening, *middle, *closing;
    };
    // Two flags describe the four families. This one sets the sort direction and the half of the
    // word table; the next one sets the row of the ranking and the entry within that half.
    const bool highest = family == Page2Family::PayrollHighest || family == Page2Family::PayrollSecondHighest;
    const bool second = family == Page2Family::PayrollSecondHighest || family == Page2Family::PayrollSecondLowest;
    // The order is tied to the index computed below: highest, second highest, lowest, second
    // lowest. The edges of the pieces matter too. A headline follows directly after the club's
    // name, and a closing starts with the parenthesis that ends the third player's salary.
    static const Words words[4] = {
        {" aura d'importantes décisions à prendre...",
         "Lorsqu'on regarde cela de plus près, avec une masse totale aussi élevée, ",
         " aura à choisir avec doigté la composition de leur équipe...Avec des joueurs comme ",
         "), on comprend un peu mieux pourquoi leur budget atteint rapidement le plafond !"},
        {", une autre équipe au budget imposant !",
         "Voici une autre équipe qui aura à faire des choix déchirants. Avec une masse salariale près de la limite, ",
         " ne pourront aligner tous leurs gros salaires en même temps...Avec des joueurs comme ",
         "), la limite est rapidement atteinte !"},
        {" sont en bonne position sur le plan salarial...",
         "Voilà une équipe qui a beaucoup de jeu dans son budget. Avec une masse salariale si peu élevée, ",
         " est bien placée pour gérer son avenir...Leur plus hauts salariés sont ",
         "). Gageons qu'ils seront en mesure de bien dépenser l'argent qui leur reste..."},
        {", une autre équipe au budget équilibré !",
         "Cette équipe se sent très à l'aise dans la nouvelle convention. Avec une masse salariale très équilibrée, ",
         ", elle sait qu'elle pourra se payer des extras. Leurs plus hauts salariés sont ", "). Rien pour vraiment les ralentir..."},
    };
    // PayrollHighest gives 0 + 0, the first entry, and PayrollSecondLowest gives 2 + 1 = 3, the
    // last one.
    const Words& w = words[(highest ? 0 : 2) + (second ? 1 : 0)];
    // The second highest and second lowest use the same sort as the extremes and take row 1 in
    // place of row 0, so they need at least two clubs in the table.
    const auto team = preseasonRow(highest ? QStringLiteral("Select * From tblTeam Order By SalaryMassOV Desc")
                                           : QStringLiteral("Select * From tblTeam Order By SalaryMassOV"),
                                   second ? 1 : 0);
    if (!team)
        return;
    // Copied into a string because the next query replaces the result this row came from. The same
    // value then serves as printed name, query parameter and logo key.
    const QString t = (*team)[QStringLiteral("Equipe")].toString();
    // Only tblJoueurs is read. Goaltenders are kept in tblGardiens, so they count neither toward
    // the three players required below nor among the salaries listed.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By Salaire Desc"), {t});
    Recordset rs = Run.MainRecordset;
    // A club without three skaters under contract has no payroll story.
    if (rs.RecordCount() < 3)
        return;
    rs.MoveFirst();
    QString players[3];
    // Each piece ends after the salary with its parenthesis still open, and the joining text
    // closes it: A, B and C earning 5, 4 and 3 read "A (5), B (4) et C (3)", with the amounts as
    // FormatCurrency writes them. MoveNext also runs after the third player and may leave rs past
    // its last row, but nothing reads from it afterwards.
    for (int i = 0; i < 3; ++i, rs.MoveNext())
        players[i] = rs[QStringLiteral("Nom")].toString() + QStringLiteral(" (")
                     + FormatCurrency(rs[QStringLiteral("Salaire")].toDouble());
    preseasonPut(slot, t + QString::fromUtf8(w.headline),
                 QString::fromUtf8(w.opening) + t + QString::fromUtf8(w.middle) + players[0] + QStringLiteral("), ")
                     + players[1] + QStringLiteral(") et ") + players[2] + QString::fromUtf8(w.closing),
                 NewsTeamLogo(t));
}

// Uses two switches over the same family: the first picks the ranking, the second the words and
// the column quoted in them. They have to stay in step, or the article would quote a figure the
// player was not ranked by. LastShotsFacedLeader is the one family sent here without a case of its
// own, so the default branch of both switches is written for it.
void preseasonLastLeader(int slot, Page2Family family)
{
    // Shared openings, this one for skaters and the next for goaltenders. Each stops in
    // mid-sentence, and the family's text carries on with a leading blank and the figure.
    const QString vudiv = QStringLiteral("La saison dernière, il a dominé tous les joueurs de la Vudiv Odizeduzavarera ze Radede");
    const QString vudivG = QStringLiteral("La saison dernière, il a dominé tous les gardiens de la Vudiv Odizeduzavarera ze Radede");
    QString sql;
    switch (family) {
    // LastMatch ascending settles ties in favour of the player with fewer games: 60 assists in 70
    // games rank ahead of 60 in 80. The other rankings in this switch break ties the same way.
    case Page2Family::LastAssistsLeader: sql = QStringLiteral("Select * From tblJoueurs Order By LastPasses Desc, LastMatch"); break;
    case Page2Family::LastPenaltiesLeader: sql = QStringLiteral("Select * From tblJoueurs Order By LastPIM Desc, LastMatch"); break;
    case Page2Family::LastWinningGoalsLeader: sql = QStringLiteral("Select * From tblJoueurs Order By LastBG Desc, LastMatch"); break;
    case Page2Family::LastShotsLeader: sql = QStringLiteral("Select * From tblJoueurs Order By LastShots Desc, LastMatch"); break;
    // The goaltender families read another table, but the code after the query treats both alike,
    // so tblGardiens has to offer Nom and Equipe just as tblJoueurs does.
    case Page2Family::LastGoalieWinsLeader: sql = QStringLiteral("Select * From tblGardiens Order By LastV Desc, LastMatch"); break;
    // LastTirs is quoted as the shots a goaltender faced, while LastShots in the skater ranking is
    // quoted as the shots a player took; the two are not interchangeable.
    default: sql = QStringLiteral("Select * From tblGardiens Order By LastTirs Desc, LastMatch"); break;
    }
    // The index is left at 0, so only the leader is used. An empty table gives no row and the
    // story is dropped.
    const auto row = preseasonRow(sql);
    if (!row)
        return;
    const Recordset& r = *row;
    const QString nom = preseasonText(r, "Nom");
    const QString equipe = preseasonText(r, "Equipe");
    QString h, a;
    switch (family) {
    case Page2Family::LastAssistsLeader:
        h = QStringLiteral("Est-ce que ") + nom + QStringLiteral(" dominera encore la DUV pour les assistances ?");
        a = vudiv + QStringLiteral(" avec une récolte de  ") + preseasonText(r, "LastPasses") + QStringLiteral(" assistances.")
            + nom + QStringLiteral(" parviendra-t-il à répéter l'exploit avec ") + equipe
            + QStringLiteral(" cette année ? Cela reste à voir. En attendant, il se prépare en fonction de connaître un "
                             "excellent camp d'entraînement. Bonne saison !");
        break;
    case Page2Family::LastPenaltiesLeader:
        h = nom + QStringLiteral(", la brute est de retour !");
        // The team value "FA" marks a player without a club. He gets the text about the free-agent
        // market, which names no team; any other value is printed as the club whose camp he
        // attends.
        a = vudiv + QStringLiteral(" en amassant  ") + preseasonText(r, "LastPIM") + QStringLiteral(" minutes de pénalité.") + nom
            + (equipe != QStringLiteral("FA")
                   ? QStringLiteral(" sait que plusieurs jeunes loups tenteront de lui faire la peau dure, même pendant le "
                                    "camp d'entrainement de ")
                         + equipe
                         + QStringLiteral(". Mais il y a fort à parier que ses poings sauront lui garantir son poste avant "
                                          "même la 2e journée du camp. Bonne saison à celui que l'on appelle Monsieur...")
                   : QStringLiteral(" se retrouve maintenant sur le marché des agents libres et il ne serait pas surprenant "
                                    "de voir un club lui faire une offre très bientôt. Disons qu'il n'a pas son pareil pour "
                                    "ramener l'ordre sur la glace...et dans le vestiaire..."));
        break;
    case Page2Family::LastWinningGoalsLeader:
        h = nom + QStringLiteral(", l'homme des grandes occasions");
        a = vudiv + QStringLiteral(" en réussissant  ") + preseasonText(r, "LastBG") + QStringLiteral(" buts gagnants.") + nom
            + QStringLiteral(", évoluant pour ") + equipe
            + QStringLiteral(" compte bien amassé sa part de buts importants cette saison encore. Reste à voir si les "
                             "entraîneurs adverses appliqueront une stratégie différente et appliqueront sur lui une "
                             "couverture à deux hommes en fin de match. Cela reste à voir...");
        break;
    case Page2Family::LastShotsLeader:
        h = nom + QStringLiteral(" aime bombarder le filet adverse...");
        a = vudiv + QStringLiteral(" en lançant  ") + preseasonText(r, "LastShots") + QStringLiteral(" fois au filet.") + nom
            + QStringLiteral(", évoluant pour ") + equipe
            + QStringLiteral(" dit que sa stratégie est simple : plus on lance souvent au but, plus on a de chances de "
                             "marquer. Cette expression philosophique semble toute simple mais elle semble bien lui "
                             "réussir. Avis à ses compagnons de trios : ne vous attendez pas à recevoir la rondelle trop "
                             "souvent !");
        break;
    case Page2Family::LastGoalieWinsLeader:
        h = nom + QStringLiteral(" dominera-t-il pour les victoires ?");
        a = vudivG + QStringLiteral(" en récoltant  ") + preseasonText(r, "LastV") + QStringLiteral(" victoires dans les filets.")
            + nom + QStringLiteral(", évoluant pour ") + equipe
            + QStringLiteral(" sait bien que la pression sera grande cette année pour qu'il répète cet exploit, mais il "
                             "dit s'être bien préparé cet été et qu'il est prêt à mener son équipe vers les plus grands "
                             "honneurs ! On ne peut plus attendre que la saison commence...");
        break;
    // Reached for LastShotsFacedLeader, matching the default of the first switch, which ranked by
    // the LastTirs column quoted here.
    default:
        h = nom + QStringLiteral(" sera-t-il autant bombardé ?");
        a = vudivG + QStringLiteral(" en faisant face à  ") + preseasonText(r, "LastTirs") + QStringLiteral(" tirs.") + nom
            + QStringLiteral(", évoluant pour ") + equipe
            + QStringLiteral(" dit bien aimer voir autant d'action car cela lui permet de demeurer dans le match mais il ne "
                             "détesterait pas avoir quelques soirées plus tranquilles question d'améliorer ses "
                             "statistiques personnelles. En espérant que les dirigeants de l'équipe ont bien saisi le "
                             "message...");
        break;
    }
    // The picture is looked up by the stored name, while headline and article use the text from
    // NewsText. All branches of the switch meet here, so each has to set both h and a.
    preseasonPut(slot, h, a, NewsPlayerPicture(r[QStringLiteral("Nom")].toString()));
}

// Follows the same pattern as preseasonLastLeader: one switch for the ranking and one for the
// words, with the default branch of both serving TicketsCheapest. A family added to one switch
// needs its case in the other as well.
void preseasonTeamFigure(int slot, Page2Family family)
{
    QString sql;
    switch (family) {
    // Ascending order puts the smallest crowd first. The articles quote Attendance as the crowd of
    // the last match, so a season total in this column would make them untrue.
    case Page2Family::AttendanceLowest: sql = QStringLiteral("Select * From tblTeam Order By Attendance"); break;
    case Page2Family::AttendanceHighest: sql = QStringLiteral("Select * From tblTeam Order By Attendance Desc"); break;
    // Clubs are compared on the red section alone, which the text for the cheapest tickets calls
    // the most expensive one. Prices of other sections have no influence on either ticket story.
    case Page2Family::TicketsDearest: sql = QStringLiteral("Select * From tblTeam Order By PrixRouge Desc"); break;
    default: sql = QStringLiteral("Select * From tblTeam Order By PrixRouge"); break;
    }
    const auto row = preseasonRow(sql);
    if (!row)
        return;
    const Recordset& r = *row;
    const QString e = preseasonText(r, "Equipe");
    // Formatted once ahead of the switch because both ticket families print it; the attendance
    // families leave it unused.
    const QString price = FormatCurrency(r[QStringLiteral("PrixRouge")].toDouble());
    QString h, a;
    switch (family) {
    case Page2Family::AttendanceLowest:
        h = e + QStringLiteral(" éprouve de sérieuses difficultés aux guichets.");
        a = QStringLiteral("En ce début de saison, les assistances ne sont certes pas au niveau que les dirigeants "
                           "souhaitaient. L'assistance au dernier match a été de seulement ")
            + preseasonText(r, "Attendance")
            + QStringLiteral(" et cette faible présence dans les gradins laisse entrevoir de plus gros problèmes "
                             "financiers. Il faudra qu'ils parviennent à mieux vendre leur produit au plus vite !");
        break;
    case Page2Family::AttendanceHighest:
        h = e + QStringLiteral(" vendent plus de billets que quiconque !");
        a = QStringLiteral("Voilà une équipe qui risque d'avoir un bilan financier positif, peu importe ce qui se produit au "
                           "cours de la saison. Avec des ventes aussi élevées, on comprend bien pourquoi les propriétaires "
                           "se frottent les mains de satisfaction. L'assistance au dernier match local a été de ")
            + preseasonText(r, "Attendance") + QStringLiteral("!");
        break;
    case Page2Family::TicketsDearest:
        h = e + QStringLiteral(" ont les billets les plus chers !");
        a = QStringLiteral("Si vous planifiez aller voir une match au domicile de ce club, préparez-vous à sortir les "
                           "billets verts !. Pour acheter un billet dans la section rouge, vous devrez débourser ")
            + price + QStringLiteral(". On ne peut pas dire que le hockey est très abordable dans cette ville !");
        break;
    // Reached for TicketsCheapest, in line with the ascending PrixRouge order chosen by the
    // default above.
    default:
        h = e + QStringLiteral(" ont les billets les moins dispendieux !");
        a = QStringLiteral("S'il y a une ville ou il est quand même abordable d'assister à un match de hockey, c'est bien à ")
            + e
            + QStringLiteral(". Pour obtenir des billets dans la section la plus dispendieuse (section rouge), il ne vous en "
                             "coûtera que ")
            + price + QStringLiteral(". Voilà une organisation qui sait respecter ses clients !");
        break;
    }
    // The logo is looked up by the stored team name and not by e, which has been through NewsText.
    preseasonPut(slot, h, a, NewsTeamLogo(r[QStringLiteral("Equipe")].toString()));
}

}  // namespace

// Families not listed reach the default and return without touching the slot, so a story of
// another kind has no effect here. The slot number is passed on unchecked and has to be valid for
// Run.ArticleSlots, counted from 1.
void ComposePage2PreseasonStory(const Page2Story& story)
{
    const int slot = story.slot;
    switch (story.family) {
    case Page2Family::CampOpening:
        preseasonPut(slot, QStringLiteral("Ouverture des camps des recrues dès aujourd'hui"),
                     QStringLiteral("Ça y est ! Vous pouvez ranger vos bâtons de golf et vos vieux jeux vidéos. La nouvelle "
                                    "saison de la DUV va s'amorcer bientôt ! Ne manquez pas le début du camp des recrues dès "
                                    "cette semaine !"),
                     QStringLiteral("\\Images\\Logos\\duv.gif"));
        return;
    case Page2Family::LastScoringChampion: {
        // Points decide and goals break ties: 100 points with 50 goals rank ahead of 100 points
        // with 45. Games played have no say here, unlike in the rankings of preseasonLastLeader.
        const auto r = preseasonRow(QStringLiteral("Select * From tblJoueurs Order By LastPoints Desc, LastButs Desc"));
        if (!r)
            return;
        preseasonPut(slot, preseasonText(*r, "Nom") + QStringLiteral(" va tenter de répéter ses exploits"),
                     QStringLiteral("Il a eu beau remporté le championnat des marqueurs l'an passé, il ne semble pas "
                                    "satisfait et compte bien en ajouter un deuxième de suite. L'an passé, il a incrit ")
                         + preseasonText(*r, "LastButs") + QStringLiteral(" buts et ") + preseasonText(*r, "LastPasses")
                         + QStringLiteral(" assistances pour ") + preseasonText(*r, "LastPoints")
                         + QStringLiteral(" points en ") + preseasonText(*r, "LastMatch")
                         + QStringLiteral(" matchs. Cela risque difficile d'atteindre de si hauts plateaux cette saison "
                                          "encore !"),
                     NewsPlayerPicture((*r)[QStringLiteral("Nom")].toString()));
        return;
    }
    // The newest Year is sorted first, so row 0 is the latest award. Name1 is used both as the
    // winner's name in the headline and as the key for the team logo, so it has to hold a club
    // name as the logo lookup expects it.
    case Page2Family::CupHolder: {
        // A league without a Cup in its history has no holder to write about.
        const auto r = preseasonRow(QStringLiteral("Select * From tblTrophees Where Award ='Stanley' Order By Year Desc"));
        if (!r)
            return;
        const QString name = (*r)[QStringLiteral("Name1")].toString();
        preseasonPut(slot, name + QStringLiteral(" veut répéter cette année"),
                     QStringLiteral("Ils ont gagné la Coupe l'an passé et ils visent rien de moins qu'une autre conquête du "
                                    "précieux trophée. Le DG a mentionné que tous les éléments étaient en place pour "
                                    "répéter et qu'ils visaient rien de moins que de devenir la nouvelle dynastie de la DUV. "
                                    "De bien gros objectifs, quand on connait la parité qui prévaut dans le hockey "
                                    "d'aujourd'hui. Bonne chance quand même !"),
                     NewsTeamLogo(name));
        return;
    }
    // The four families share one helper, which tells them apart by its two flags. A further
    // payroll family would need a change there and in the word table, not just a label here.
    case Page2Family::PayrollHighest:
    case Page2Family::PayrollSecondHighest:
    case Page2Family::PayrollLowest:
    case Page2Family::PayrollSecondLowest: preseasonPayroll(slot, story.family); return;
    // The first four of these families are read from the skaters' table and the last two from the
    // goaltenders'; the helper makes that choice from the family alone.
    case Page2Family::LastAssistsLeader:
    case Page2Family::LastPenaltiesLeader:
    case Page2Family::LastWinningGoalsLeader:
    case Page2Family::LastShotsLeader:
    case Page2Family::LastGoalieWinsLeader:
    case Page2Family::LastShotsFacedLeader: preseasonLastLeader(slot, story.family); return;
    // The three openings are fixed texts without a query, so they fill their slot whatever the
    // league's tables contain.
    case Page2Family::SeasonOpening1:
        preseasonPut(slot, QStringLiteral("La nouvelle saison de la DUV s'amorce ce soir..."),
                     QStringLiteral("Eh oui mes amis ! C'est le temps de quitter vos copines et de devenir amants du hockey ! "
                                    "C'est ce soir que s'amorce la nouvelle saison dans la DUV. Nous aurons plusieurs matchs "
                                    "à surveiller en cette journée de lancement et la nouvelle saison s'annonce très "
                                    "excitante. Préparez vos pools, rentrez les chèvres et faites des provisions pour "
                                    "l'hiver. C'est un départ !"),
                     QStringLiteral("\\Images\\Logos\\DUV.gif"), 10);
        return;
    case Page2Family::SeasonOpening2:
        preseasonPut(slot, QStringLiteral("Séparons les hommes des enfants !"),
                     QStringLiteral("Les histoires de Rinkovar Quillmere sont comme les histoires de pêche : Tout le monde a "
                                    "sa recette secrète pour dominer le jeu. Et bien, c'est ce que nous verrons au cours de "
                                    "cette saison, alors que 30 DG's tous plus motivés les uns que les autres croiseront le "
                                    "fer dans une guerre de tranchée. Bonne chance à tous !"),
                     QStringLiteral("\\Images\\Logos\\DUV.gif"), 10);
        return;
    // The 16 places and 30 managers are part of the wording and are not counted from tblTeam; the
    // second opening also names 30. A league of another size would need both texts changed.
    case Page2Family::SeasonOpening3:
        preseasonPut(slot, QStringLiteral("16 places pour 30 DG's !"),
                     QStringLiteral("Voilà un triste destin qui attend près de la moitié des DG's de cette ligue : Assister à "
                                    "la grande valse du printemps de l'extérieur. Qui sera en mesure de conclure l'échange "
                                    "en fin de saison lui permettant de faire un bout de plus ?. Quel jeune sortia de nulle "
                                    "part pour littéralement charrier son club sur ses épaules. Une nouvelle histoire est "
                                    "sur le point d'être écrite..."),
                     QStringLiteral("\\Images\\Logos\\DUV.gif"), 10);
        return;
    // These four rank clubs, not players, and share a helper that closes with the team logo.
    case Page2Family::AttendanceLowest:
    case Page2Family::AttendanceHighest:
    case Page2Family::TicketsDearest:
    case Page2Family::TicketsCheapest: preseasonTeamFigure(slot, story.family); return;
    default: return;
    }
}
