/*
 * Composes the local news of the user's club for one week and writes it as page 1 of the
 * newspaper. WritePage1LocalNews blanks the slots in Run.ArticleSlots, picks a composer from
 * Run.CurrentRound and then has the slots written out. Weeks 1 to 8 are composed by the helpers
 * here, weeks 9 to 90 by ComposePage1SeasonWeek. Player stories get their row from ClubSkaterRow,
 * and when it finds none the slot keeps its blank. The queries here share Run.MainRecordset, so
 * one result has to be used up before the next is opened.
 */
#include "newspaper/Page1Stories.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"

#include <functional>

namespace {

QString page1Text(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

// Slots are numbered from 1 while the array starts at 0, so slot 3 is element 2. k has to be at
// least 1, because 0 would wrap to a huge size_t index.
ArticleSlot& page1Slot(int k) { return Run.ArticleSlots[size_t(k - 1)]; }

// Assigns the slot as a whole, so nothing of a story put there earlier survives. The calls in this
// file pass no priority and therefore use the default 4.
void page1Story(int k, const QString& headline, const QString& article, const QString& picture, qint16 priority = 4)
{
    page1Slot(k) = {headline, article, picture, priority};
}

// The skill is named in the headline and not here, which lets one text serve every skill ranking.
QString skillLeaderArticle(const Recordset& r)
{
    return page1Text(r, "Nom")
           + QStringLiteral(" domine tous les joueurs de son équipe dans cette catégorie, selon les experts. Lorsqu'on "
                            "lui a posé la question, il a mentionné qu'il tentait d'améliorer cette facette de son jeu "
                            "année après année. Ça promet !");
}

// Draws on the Last columns, which the text presents as last year's goals, assists, points and
// games. It is handed over as a callback, so the row it receives has to carry those columns; the
// Select * in ClubSkaterRow sees to that.
QString lastSeasonArticle(const Recordset& r)
{
    return QStringLiteral("Les experts se demandent si ") + page1Text(r, "Nom")
           + QStringLiteral(" pourra répéter et s'établir comme le meilleur pointeur de ") + page1Text(r, "Equipe")
           + QStringLiteral(". Rapellons que l'an dernier, il a accumulé ") + page1Text(r, "LastButs")
           + QStringLiteral(" buts et ") + page1Text(r, "LastPasses") + QStringLiteral(" passes pour ")
           + page1Text(r, "LastPoints") + QStringLiteral(" points en ") + page1Text(r, "LastMatch")
           + QStringLiteral(" parties.");
}

// A story about the row at `index` of a club list; the slot stays blank when the list is shorter.
void page1PlayerStory(int k, const QString& tail, int index,
                      const std::function<QString(const Recordset&)>& headline,
                      const std::function<QString(const Recordset&)>& article)
{
    // The tail is joined directly behind "Equipe = ?", so it has to start with a blank, and it may
    // open with And to narrow the clubmates before its Order By. That order decides who the story
    // is about: index 0 is the first row of the ranking.
    const std::optional<Recordset> r = ClubSkaterRow(Run.UserTeam, tail, index);
    if (!r)
        return;
    // Both callbacks run here, before the function returns, so lambdas that capture a caller's
    // locals by reference remain valid. The picture is looked up by the stored name and not by the
    // form NewsText gives for print.
    page1Story(k, headline(*r), article(*r), NewsPlayerPicture((*r)[QStringLiteral("Nom")].toString()));
}

// The headline is joined as name, before, club, after. For player X of club Y, " a le meilleur
// lancer frappé de " and "." give "X a le meilleur lancer frappé de Y.", so before has to bring
// its own blanks at both ends. The index is fixed at 0, the leader of the ranking in the tail.
void page1SkillLeader(int k, const QString& tail, const QString& before, const QString& after)
{
    page1PlayerStory(
        k, tail, 0, [&](const Recordset& r) { return page1Text(r, "Nom") + before + Run.UserTeam + after; },
        skillLeaderArticle);
}

// The three stories are independent: the first two check their own row count and the third relies
// on page1PlayerStory, so a missing row costs only its own slot.
void page1Week1()
{
    OpenLeagueQuery(QStringLiteral("tblSettings"));
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        // The manager's name comes from Run; the settings row supplies only the picture. With 12
        // in DGPicIdent the picture name passed on is DG12, and the extension goes separately.
        page1Story(1, QStringLiteral("Nouvelle saison pour nos Z'amours !"),
                   QStringLiteral("Enfin ! Nous sommes finalement prêt à entreprendre une nouvelle saison de la DUV, qui, "
                                  "nous nous en doutons bien, sera remplie de surprises. Le DG de ")
                       + Run.UserTeam + QStringLiteral(", ") + Run.MainUserFirstName + QStringLiteral(" ")
                       + Run.MainUserLastName
                       + QStringLiteral(", nous a promis une saison excitante. Nous l'espérons, car sinon, il risque de "
                                        "ne pas faire long feu à la barre de notre équipe adorée !"),
                   LeaguePicture(QStringLiteral("CustomGM"),
                                 QStringLiteral("DG") + page1Text(Run.MainRecordset, "DGPicIdent"),
                                 QStringLiteral(".jpg")));
    }
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        struct Sales {
            const char *headline, *opening, *middle, *closing;
        };
        // Sorted from the worst ticket sales to the best and picked by position, so moving an
        // entry changes which loyalty gets which text. The pieces are plain char literals decoded
        // with fromUtf8 on use, so the literals have to be UTF-8 for the accents to come out
        // right.
        static const Sales sales[5] = {
            {"Les fans ne se présentent pas aux guichets !", "Vraiment, ",
             " risque d'éprouver de sérieux problèmes financiers si l'on se fie à la prévente de billets jusqu'à "
             "maintenant. La population semble avoir beaucoup d'autres intérêts plus importants que le hockey. M.",
             " devra trouver une façon de ramener les gens à l'aréna, car c'est la sécurité de son poste qui risque de "
             "tomber..."},
            {"Les ventes de billets se font très lentement !", "Vraiment, les partisans de ",
             " ne sont pas trop empressés d'acheter des billets de leur équipe favorite. Peut-être attendent-ils de voir "
             "quel genre de performance ils vont offrir avant d'acheter en masse. M.",
             " se dit préoccupé par la situation et invite les gens à se procurer les billets dès maintenant, avant qu'il "
             "n'y aille pénurie. Franchement, on n'est pas des valises..."},
            {"Les ventes de billets vont plutôt au ralenti !", "Les ventes de billets pour les  matchs de ",
             " ne vont pas très bien. Ils ont vendu plusieurs billets jusqu'à maintenant, mais bien en deça des objectifs "
             "que ce sont fixés les dirigeants de l'équipe. M.",
             " dit ne pas s'inquiéter outre mesure de ces chiffres, que l'été bat encore son plein et lorsque les "
             "températures chuteront, les ventes augmenteront. Vraiment ?"},
            {"Les ventes de billets vont plutôt bien !", "Les ventes de billets pour les matchs de ",
             " vont très bien. Il reste encore quelque très bons billets, mais en général, les gros billets pour les "
             "matchs populaires se sont déjà envolés. M.",
             " est très satisfait du travail de l'équipe de marketing et promet une grosse saison aux fans de l'équipe."},
            {"Les ventes de billets atteignent des sommets !",
             "Vraiment, y a-t-il un phénomène plus hot en ville que les matchs de ",
             " ?Croyez-le ou non, il ne reste pratiquement plus aucun billets pour les matchs locaux de nos favoris. M.",
             " est vraiment emballé par la frénésie qui habitent les partisans de l'équipe et se dit très excité par la "
             "saison qui se pointe le bout du nez !"},
        };
        const Value loyalty = Run.MainRecordset[QStringLiteral("FanLoyalty")];
        // A null loyalty becomes 0 here and is then handled like any other value outside 1 to 4.
        const int l = loyalty.isNull() ? 0 : loyalty.toInt();
        // Loyalty 1 to 4 takes entries 0 to 3, so 3 gives sales[2], the slow sales. Every other
        // value, such as 5, 0 or a negative one, takes sales[4], which also keeps the index inside
        // the five entries whatever the table holds.
        const Sales& s = sales[(l >= 1 && l <= 4) ? l - 1 : 4];
        page1Story(2, QString::fromUtf8(s.headline),
                   QString::fromUtf8(s.opening) + Run.UserTeam + QString::fromUtf8(s.middle) + Run.MainUserLastName
                       + QString::fromUtf8(s.closing),
                   NewsTeamLogo(Run.UserTeam));
    }
    // Descending age with index 0 picks the club's oldest skater. The Car columns are quoted as
    // totals since the start of his career, unlike the Last columns used in weeks 2 and 3.
    page1PlayerStory(
        3, QStringLiteral(" Order By Age Desc"), 0,
        [](const Recordset& r) {
            return page1Text(r, "Nom") + QStringLiteral(" décide de jouer une autre saison avec ") + Run.UserTeam
                   + QStringLiteral(".");
        },
        [](const Recordset& r) {
            return QStringLiteral("On sent que la retraite approche pour ") + page1Text(r, "Nom")
                   + QStringLiteral(". Mais il dit se sentir assez en forme pour continuer et obtenir un certain rôle à "
                                    "accomplir sur l'équipe. Depuis le début de sa carrière, il a enregistré ")
                   + page1Text(r, "CarButs") + QStringLiteral(" buts et ajouté ") + page1Text(r, "CarPasses")
                   + QStringLiteral(" assistances pour ") + page1Text(r, "CarPoints") + QStringLiteral(" points en ")
                   + page1Text(r, "CarMatch")
                   + QStringLiteral(" matchs. Son expérience pourrait ne pas être de refus dans le vestiaire...");
        });
}

void page1ProspectStory(int index)
{
    // The lowest Experience comes first and Potentiel only ranks players who are equal in it:
    // Experience 0 with Potentiel 70 goes ahead of Experience 1 with Potentiel 90.
    page1PlayerStory(
        2, QStringLiteral(" Order By Experience, Potentiel Desc"), index,
        [](const Recordset& r) {
            return page1Text(r, "Nom") + QStringLiteral(", un des joueurs avec le plus de potentiel chez ") + Run.UserTeam
                   + QStringLiteral(".");
        },
        [](const Recordset& r) {
            return page1Text(r, "Nom")
                   + QStringLiteral(" est considéré par les éclaireurs comme le joueur ayant le plus de chances de "
                                    "devenir un joueur dominant dans la DUV. Ce sont de bonnes nouvelles alors que le "
                                    "camp des recrues bat son plein...");
        });
}

void page1Weeks2And3(int week)
{
    const bool two = week == 2;
    // Both weeks rank by last season's points. Week 3 starts its tail with And, which extends the
    // Where clause so that only players with position D compete.
    page1PlayerStory(
        1, two ? QStringLiteral(" Order By LastPoints Desc") : QStringLiteral(" And Position ='D' Order By LastPoints Desc"),
        0,
        [two](const Recordset& r) {
            return page1Text(r, "Nom")
                   + (two ? QStringLiteral(" sera-t-il le meilleur pointeur avec ")
                          : QStringLiteral(" sera-t-il le meilleur défenseur avec "))
                   + Run.UserTeam + QStringLiteral(" ?");
        },
        lastSeasonArticle);
    // Week 2 features the first prospect and week 3 the second, so the same player does not return
    // while the ranking stays unchanged. A club with a single skater gets no prospect story in
    // week 3.
    page1ProspectStory(two ? 0 : 1);
    if (two)
        page1SkillLeader(3, QStringLiteral(" Order By LancerFrap Desc"), QStringLiteral(" a le meilleur lancer frappé de "),
                         QStringLiteral("."));
    else
        page1SkillLeader(3, QStringLiteral(" Order By TirPoig Desc"), QStringLiteral(" a le meilleur tir du poignet de "),
                         QStringLiteral("."));
}

void page1TrainingCamp(int week)
{
    // Week 7 is left out because its branch below fills all three slots itself, including slot 2,
    // where the preview of weeks 4 to 6 goes.
    if (week <= 6)
        EditNextGameArticle(QStringLiteral("PreSeason"));
    switch (week) {
    case 4:
        page1SkillLeader(3, QStringLiteral(" Order By Revers Desc"), QStringLiteral(" a le meilleur tir du revers de "),
                         QStringLiteral("."));
        break;
    case 5:
        page1SkillLeader(3, QStringLiteral(" Order By Vitesse Desc"), QStringLiteral(" est le joueur le plus rapide de "),
                         QStringLiteral("."));
        break;
    case 6:
        page1SkillLeader(3, QStringLiteral(" Order By ContRond Desc"),
                         QStringLiteral(" est celui qui contrôle le mieux la rondelle chez "), QStringLiteral("."));
        break;
    // The caller sends only weeks 4 to 7 here, so this branch is week 7.
    default:
        page1Story(1, QStringLiteral("Dernière journée du camp d'entraînement aujourd'hui !"),
                   Run.MainUserFirstName + QStringLiteral(" ") + Run.MainUserLastName
                       + QStringLiteral(" a maintenant eu l'occasion d'évaluer son club pendant quelques jours et il a "
                                        "une bonne idée du travail qu'il l'attend au cours des prochaines semaines. Il "
                                        "se dit confiant à l'approche de la nouvelle saison à venir."),
                   QStringLiteral("None"));
        // MonthPoints serves as the points of the camp, both for the ranking and for the figure
        // printed.
        page1PlayerStory(
            2, QStringLiteral(" Order By MonthPoints Desc"), 0,
            [](const Recordset& r) {
                return page1Text(r, "Nom") + QStringLiteral(" domine le camp de ") + Run.UserTeam + QStringLiteral(".");
            },
            [](const Recordset& r) {
                return page1Text(r, "Nom")
                       + QStringLiteral(" domine tous les joueurs de son équipe au chapitre des points pendant ce camp "
                                        "d'entraînement. Il a accumulé ")
                       + page1Text(r, "MonthPoints")
                       + QStringLiteral(" points. Nous connaissons beaucoup de joueurs qui ont connu de gros camps sans "
                                        "pour autant performer pendant la saison. Espérons que ce ne soit pas le cas.");
            });
        page1SkillLeader(3, QStringLiteral(" Order By QualPass Desc"), QStringLiteral(" est le meilleur passeur de "),
                         QStringLiteral("."));
        break;
    }
}

void page1Week8()
{
    page1Story(1, QStringLiteral("Début d'une nouvelle saison de la DUV pour nos amours..."),
               QStringLiteral("Qui sait ce que la nouvelle saison nous réserve ? Aurons-nous droit à une course effrenée "
                              "vers la 8e place donnant accès aux séries, à la conquête du titre de notre division ou "
                              "encore à une grande victoire de la Coupe ? Ne nous emballons pas trop vite. Voyons voir ce "
                              "que les nouveaux éléments apporteront à notre club..."),
               QStringLiteral("\\Images\\Logos\\DUV.gif"));
    // Both stories below share this tail so that index 0 and index 1 walk the same ranking:
    // uninjured players with LineNormal above 22, best Overall first. Changing it for one story
    // alone could put the same player in both.
    const QString farm = QStringLiteral(" And LineNormal >22 And Injury = 0 Order By Overall Desc");
    page1PlayerStory(
        2, farm, 0, [](const Recordset& r) { return page1Text(r, "Nom") + QStringLiteral(" ne résiste pas aux coupures..."); },
        [](const Recordset& r) {
            return page1Text(r, "Nom")
                   + QStringLiteral(" a reçu un coup de masse en pleine figure lorsqu'il a apprit qu'il ne figurait dans "
                                    "les plans de la formation concernant l'alignement partant. Il dit prendre le tout "
                                    "très difficilement, mais qu'il allait se retrousser les manches pour prouver aux "
                                    "dirigeants qu'ils ont fait une erreur et qu'ils pourront compter sur lui en cas de "
                                    "blessure...");
        });
    // Without a second farm player nobody is upset and the slot stays free.
    std::optional<Recordset> second = ClubSkaterRow(Run.UserTeam, farm, 1);
    if (!second)
        return;
    // Composing the page changes league data here: the player's mood is stored along with the
    // story about it. Set assigns -2 and does not subtract, so repeating the step for the same
    // player gives the same value. Set has to stay between Edit, which opens the row for changes,
    // and Update, which stores them.
    second->Edit();
    second->Set(QStringLiteral("Emotion"), -2);
    second->Update();
    const QString nom = (*second)[QStringLiteral("Nom")].toString();
    page1Story(3, nom + QStringLiteral(" renvoyé au club ferme..."),
               QStringLiteral("Un autre joueur qui en avait gros sur le coeur est ") + nom
                   + QStringLiteral(". Il a mentionné qu'il ne comprenait pas l'attitude de l'organisation et qu'il "
                                    "désirait être échangé si il était pour pourrir dans les mineures cette année. Ce "
                                    "n'est définitivement pas l'attitude à adopter. Espérons qu'il se ressaisira..."),
               NewsPlayerPicture(nom));
}

}  // namespace

// Leaves its result open in Run.MainRecordset. The club goes in as a bound parameter, so an
// apostrophe in its name needs no escaping. The tail is joined in as written and cannot hold a
// placeholder of its own, since only one value is passed.
std::optional<Recordset> ClubSkaterRow(const QString& club, const QString& tail, int index)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, {club});
    // Covers the empty and the short result alike: with one row, index 0 goes on and index 1
    // returns nothing. A negative index would get past this test, so callers have to pass 0 or
    // more.
    if (Run.MainRecordset.RecordCount() <= index)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    // Move counts from the current row, hence the MoveFirst before it: index 1 steps from the
    // first row to the second.
    Run.MainRecordset.Move(index);
    return Run.MainRecordset;
}

// Agrees with ClubSkaterRow: a count of 2 is reached exactly when index 1 would yield a row. It
// replaces the main recordset as well, so a row still being read from there has to be finished
// first.
bool ClubSkatersAtLeast(const QString& club, const QString& tail, int count)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, {club});
    return Run.MainRecordset.RecordCount() >= count;
}

void WritePage1LocalNews()
{
    // The first page of the news step seeds the newspaper's draws once for the whole step.
    SeedNewsDraws();
    // Composers return early when a row is missing and leave their slot alone. Without this step
    // such a slot would keep its earlier story, which would then be written to this page.
    BlankArticleSlots();
    const int week = Run.CurrentRound;
    // Weeks below 1 and above 90 match no branch, so their slots stay blank and are written that
    // way. Week 58 still runs the season composer, although its first two rows are left out of the
    // write below.
    if (week == 1)
        page1Week1();
    else if (week == 2 || week == 3)
        page1Weeks2And3(week);
    else if (week >= 4 && week <= 7)
        page1TrainingCamp(week);
    else if (week == 8)
        page1Week8();
    else if (week >= 9 && week <= 90)
        ComposePage1SeasonWeek(week);
    // In week 58 the news step has had the all-star selections written into rows 1 and 2.
    if (week == 58)
        WritePageSlots(1, {1, 2});
    else
        WritePageSlots(1);
    // These weeks had no composer above, so their item is queued here, after the blank slots have
    // been written.
    if (week > 90)
        QueueSeasonTeamLeader();
}
