/*
 * Writes two articles about the user's club into fixed slots of Run.ArticleSlots: a look ahead to
 * its next game in slot 1 and a report on its recent form in slot 2. Rows are gathered first and
 * the slot is filled at the end, so a lookup that comes back short leaves the slot as it was. The
 * next-game text keeps the schedule row in the main recordset and reads clubs and players through
 * the second one. The form text reads everything through the main one, where each query replaces
 * the rows of the one before.
 */
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "newspaper/Page1Stories.h"

#include <optional>

namespace {

QString teamArticlesText(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

// The first row of a club's list on the second slot, so the game row stays current on the main one.
std::optional<Recordset> teamArticlesFirst(const QString& sql, const QString& club)
{
    OpenLeagueQuery2(sql, {club});
    if (Run.SecondRecordset.RecordCount() == 0)
        return std::nullopt;
    Run.SecondRecordset.MoveFirst();
    // Callers hold the away club's result while they fetch the home club's, so the returned
    // Recordset has to keep its row after the second slot is refilled.
    return Run.SecondRecordset;
}

// The tail is glued to the Where clause, so it must begin with a space; it may add conditions or
// an Order By. Its sort order decides which skater counts as the first.
std::optional<Recordset> teamArticlesSkater(const QString& club, const QString& tail)
{
    return teamArticlesFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, club);
}

// The text stops right after the home player's points, inside an open parenthesis, so the caller
// must append " points)" and its own last sentence. The opening has to lead into the away club's
// name, and each middle from a club's name to a player's. The figures are the season columns, so
// texts on the month columns are put together by the caller.
QString teamArticlesScorers(const QString& away, const Recordset& a, const QString& home, const Recordset& h,
                            const QString& opening, const QString& middleA, const QString& middleH)
{
    return opening + away + middleA + teamArticlesText(a, "Nom") + QStringLiteral(" (") + teamArticlesText(a, "CurButs")
           + QStringLiteral(" buts, ") + teamArticlesText(a, "CurPasses") + QStringLiteral(" passes pour ")
           + teamArticlesText(a, "CurPoints") + QStringLiteral(" points). Du côté de ") + home + middleH
           + teamArticlesText(h, "Nom") + QStringLiteral(" (") + teamArticlesText(h, "CurButs") + QStringLiteral(" buts, ")
           + teamArticlesText(h, "CurPasses") + QStringLiteral(" passes pour ") + teamArticlesText(h, "CurPoints");
}

const QString kTeamArticlesEager =
    QStringLiteral("Nous avons très hâte de couvrir le prochain match de notre équipe favorite. Du côté de ");
// The leading comma joins directly onto a club name. This and the next string serve both the
// pre-season text and the season points text.
const QString kTeamArticlesBestScorerA = QStringLiteral(", leur meilleur pointeur à ce point est ");
const QString kTeamArticlesBestScorerH = QStringLiteral(", le meilleur pointeur est ");

}  // namespace

// From 3 on the suffix is "ème", with a space before it for the home club: rank 5 gives "5ème" for
// the visitors and "5 ème" for the home club. The flag has no effect on ranks 1 and 2.
QString NextGameRank(int rank, bool homeClub)
{
    if (rank == 1)
        return QStringLiteral("1er");
    if (rank == 2)
        return QStringLiteral("2e");
    return QString::number(rank) + (homeClub ? QStringLiteral(" ème") : QStringLiteral("ème"));
}

// Takes the user's first unplayed game by NoAuto. The PreSeason mode compares the month's scorers;
// any other mode draws a number that picks standings, goal scorers, players in form or season
// points. If either club yields no row for the chosen text, the function returns with slot 1
// unchanged instead of trying another text.
void EditNextGameArticle(const QString& mode)
{
    ArticleSlot& slot = Run.ArticleSlots[1];
    const QString user = Run.UserTeam;
    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where (Home = ? Or Away = ?) And Done = 0 Order By NoAuto"),
                    {user, user});
    // With no game left to play the end-of-season text is written, whatever the mode.
    if (Run.MainRecordset.RecordCount() == 0) {
        slot.Headline = QStringLiteral("Fin de la saison régulière pour ") + user + QStringLiteral(".");
        slot.Article = user
                       + QStringLiteral(" ont maintenant terminé leur saison régulière. L'heure est aux bilans. Est-ce "
                                        "que la formation a su jouer à la hauteur des attentes ? Gageons que les fans et "
                                        "les journalistes sauront répondre à cette question au cours des prochains "
                                        "jours !");
        slot.Picture = NewsTeamLogo(user);
        slot.Priority = 1;
        return;
    }
    Run.MainRecordset.MoveFirst();
    const QString home = Run.MainRecordset[QStringLiteral("Home")].toString();
    const QString away = Run.MainRecordset[QStringLiteral("Away")].toString();
    // The opponent is the club that is not the user's, so this flag settles both the headline and
    // the logo shown.
    const bool atHome = home == user;
    const QString headline = atHome ? QStringLiteral("Prochain match à domicile contre ") + away + QStringLiteral(".")
                                    : QStringLiteral("Prochain match à ") + home + QStringLiteral(".");
    const QString picture = NewsTeamLogo(atHome ? away : home);
    QString article;
    if (mode == QStringLiteral("PreSeason")) {
        // The ranking and the quoted figures both use the month columns, so the player named is
        // the one the numbers single out.
        const auto a = teamArticlesSkater(away, QStringLiteral(" Order By MonthPoints Desc"));
        const auto h = teamArticlesSkater(home, QStringLiteral(" Order By MonthPoints Desc"));
        if (!a || !h)
            return;
        article = QStringLiteral("Bien sûr, nous en sommes toujours aux matchs présaisons mais ce duel s'annonce "
                                 "interessant. Du côté de ")
                  + away + kTeamArticlesBestScorerA + teamArticlesText(*a, "Nom") + QStringLiteral(" (")
                  + teamArticlesText(*a, "MonthButs") + QStringLiteral(" buts, ") + teamArticlesText(*a, "MonthPasses")
                  + QStringLiteral(" passes pour ") + teamArticlesText(*a, "MonthPoints")
                  + QStringLiteral(" points). Du côté de ") + home + kTeamArticlesBestScorerH
                  + teamArticlesText(*h, "Nom") + QStringLiteral(" (") + teamArticlesText(*h, "MonthButs")
                  + QStringLiteral(" buts, ") + teamArticlesText(*h, "MonthPasses") + QStringLiteral(" passes pour ")
                  + teamArticlesText(*h, "MonthPoints") + QStringLiteral(" points). Un duel présaison interessant...");
    } else {
        // 1 gives the standings and 2 the goal scorers. 0 goes straight to the season points,
        // while 3 and above first try the players in form and fall back to the season points.
        const int d = NewsDraw(4.0f);
        if (d == 1) {
            const QString teamSql = QStringLiteral("Select * From tblTeam Where Equipe = ?");
            const auto a = teamArticlesFirst(teamSql, away);
            const auto h = teamArticlesFirst(teamSql, home);
            if (!a || !h)
                return;
            article = QStringLiteral("Alors voilà un duel qui promet son lot de surprises. Du côté de ") + away
                      + QStringLiteral(", ils occupent le ") + NextGameRank((*a)[QStringLiteral("RankConf")].toInt(), false)
                      + QStringLiteral(" rang de leur conférence. Pour ce qui est de ") + home
                      + QStringLiteral(", ils sont au ") + NextGameRank((*h)[QStringLiteral("RankConf")].toInt(), true)
                      + QStringLiteral(" échelon. Voyons voir comment nos favoris réagiront au cours de cette partie !");
        } else if (d == 2) {
            const auto a = teamArticlesSkater(away, QStringLiteral(" Order By CurButs Desc"));
            const auto h = teamArticlesSkater(home, QStringLiteral(" Order By CurButs Desc"));
            if (!a || !h)
                return;
            article = teamArticlesScorers(
                          away, *a, home, *h,
                          QStringLiteral("Est-ce que vous serez du prochain match, parce que nous, nous y serons (c'est "
                                         "notre boulot !). Du côté de "),
                          QStringLiteral(", leur meilleur buteur présentement est "), QStringLiteral(", le meilleur buteur est "))
                      + QStringLiteral(" points). Nous n'en pouvons plus d'attendre...");
        } else {
            bool hot = false;
            if (d >= 3) {
                // Only the away club is tested: a top MonthStar of 0 sends the article to the
                // season points text, while the home club's best is used as found, even at 0. An
                // empty away list also leaves hot false, and the branch below then returns for
                // lack of a row.
                const auto first = teamArticlesSkater(away, QStringLiteral(" Order By MonthStar Desc"));
                hot = first && (*first)[QStringLiteral("MonthStar")].toDouble() != 0.0;
            }
            if (hot) {
                const auto a = teamArticlesSkater(away, QStringLiteral(" Order By MonthStar Desc"));
                const auto h = teamArticlesSkater(home, QStringLiteral(" Order By MonthStar Desc"));
                if (!a || !h)
                    return;
                article = QStringLiteral("Voilà un match qui promet d'être excitant. Du côté de ") + away
                          + QStringLiteral(", le joueur le plus hot présentement est ") + teamArticlesText(*a, "Nom")
                          + QStringLiteral(" (") + teamArticlesText(*a, "MonthButs") + QStringLiteral(" buts, ")
                          + teamArticlesText(*a, "MonthPasses") + QStringLiteral(" passes pour ")
                          + teamArticlesText(*a, "MonthPoints") + QStringLiteral(" points à ses ")
                          + teamArticlesText(*a, "MonthMatch") + QStringLiteral(" derniers matchs). Du côté de ") + home
                          + QStringLiteral(", le joueur à surveiller sera ") + teamArticlesText(*h, "Nom")
                          + QStringLiteral(" (") + teamArticlesText(*h, "MonthButs") + QStringLiteral(" buts, ")
                          + teamArticlesText(*h, "MonthPasses") + QStringLiteral(" passes pour ")
                          + teamArticlesText(*h, "MonthPoints") + QStringLiteral(" points à ses ")
                          + teamArticlesText(*h, "MonthMatch") + QStringLiteral(" dernières parties). Un duel épique !");
            } else {
                const auto a = teamArticlesSkater(away, QStringLiteral(" Order By CurPoints Desc"));
                const auto h = teamArticlesSkater(home, QStringLiteral(" Order By CurPoints Desc"));
                if (!a || !h)
                    return;
                // A draw of 0 gets one ending, and a draw of 3 or more that found nobody in form
                // gets the other. Both close the parenthesis left open by teamArticlesScorers.
                article = teamArticlesScorers(away, *a, home, *h, kTeamArticlesEager, kTeamArticlesBestScorerA,
                                              kTeamArticlesBestScorerH)
                          + (d == 0 ? QStringLiteral(" points). Vite à l'aréna pour profiter des hotdogs !")
                                    : QStringLiteral(" points). Nous avons tous hâte de connaître le résultat final"));
            }
        }
    }
    // The slot is written in one go after the last early return, so a failed lookup cannot leave a
    // new headline above an old text.
    slot.Headline = headline;
    slot.Article = article;
    slot.Picture = picture;
    slot.Priority = 1;
}

namespace {

// The key is compared with the first two characters of SequenceNum. The phrase follows the club's
// name in the headline; opener and closing frame the sentence about the players. Placeholders are
// filled in the opener alone and would be printed as they stand in the other two.
struct TeamFormWords {
    const char *key, *phrase, *opener, *closing;
};

// Keys are matched whole, so the order of the keyed entries is free, but the entry with the empty
// key must stay last because it is the fallback.
const TeamFormWords kTeamFormWords[] = {
    {"10", " sont littéralement en feu !",
     "Voilà une équipe qui connaît une séquence tout à fait exceptionnelle. Ce n'est pas compliqué, ils sont tout "
     "simplement imbattables par les temps qui courent ! ",
     "Espérons que cette séquence se poursuivra..."},
    {"9-", " sont pratiquement imbattable !",
     "Est-ce qu'une formation désire vraiment affronter <UserTeam> par les temps qui courent ? Ils sont pratiquement "
     "imbattables et personne ne veut se frotter à eux. ",
     "Ça va être difficile de faire mieux au cours des prochains matchs !"},
    {"8-", " connaissent une séquence de rêve !",
     "On peut dire que notre équipe traverse une excellente séquence. Ils ont échappé quelques matchs, mais "
     "généralement, ils remportent la majorité de leur match dernièrement. ",
     "C'est à souhaiter qu'ils conservent le même rythme de croisière."},
    {"7-", " sont sur une bonne séquence !",
     "On voit que la chimie est bonne au sein de <UserTeam>. Ils alignent bonnes performances sur bonnes performances "
     "dernièrement et c'est tout à leur honneur. ",
     "Ça se passe très bien et souhaitons aucun changement majeur."},
    {"6-", " se débrouille bien récemment !",
     "On peut dire qu'ils jouent selon les attentes investies en eux. M.<MainUserLastName> préfèrerait certainement un "
     "peu plus de constance, mais on sent que cette équipe est sur la bonne voie. ",
     "Le rythme est bon, il suffit de suivre la cadence..."},
    {"5-", " plutôt inconstants dernièrement !",
     "Cette équipe connait des hauts et des bas, mais à quelque part, on sent qu'ils s'en vont dans le bon sens. "
     "Cependant, ils devront élever leur jeu d'un cran pour espérer se rendre loin dans les séries d'après-saison. ",
     "Quelques victoires de plus ne pourraient pas nuire."},
    {"4-", " ne joue pas leur meilleur hockey dernièrement !",
     "On ne peut pas dire que cette équipe dispute du bon hockey récemment. Heureusement, ils ont réussi à éviter la "
     "catastrophe en allant chercher quelques victoires chanceuses, mais ils devront retrouver leur applomb. ",
     "Faudrait renverser la vapeur rapidement."},
    {"3-", " sont sur une mauvaise séquence !",
     "<UserTeam> doit trouver un moyen de se sortir de cette léthargie. Si ils continuent leur descente aux enfers, cela "
     "risque d'avoir des conséquences dramatiques. Espérons que notre DG saura agir en temps et lieu. ",
     "Sans mouvement de personnel, je n'ai pas beaucoup d'espoir..."},
    {"2-", " en arrache par les temps qui courent !",
     "C'est vraiment pathétique de couvrir les activités de cette équipe dernièrement. Il n'y a aucune cohésion dans "
     "leur jeu et on sent bien que quelque chose semble clocher dans le vestiaire. Qu'est-ce que le DG attend pour "
     "bouger ???",
     "Je n'ai pas un bon feeling avec les matchs à venir..."},
    {"1-", " sont en train de couler à pic !",
     "Je refuse de couvrir les activités d'un club aussi exécrable. On dirait qu'il inventent une façon de perdre à "
     "chaque match ! Cela me peine vraiment quand je me remémore les bonnes formations que j'ai déjà eu la chance de "
     "couvrir...",
     "Mes amis, ça regarde très, très mal !"},
    {"", " exécrable dans tous les aspects du jeu !",
     "Les mots me manquent...Cette équipe s'écroule lamentablement et les joueurs semblent s'en foutre éperduement. Ce "
     "genre de performance m'ammène à regretter mon choix de carrière. Vraiment pathétique comme club ! ",
     "À bien y penser, je viens de signer ma dernière chronique, je démisionne !"},
};

// A key that is not listed, such as "0-", and an empty one both give the last entry. The reference
// points into a static array, so it stays valid across later queries.
const TeamFormWords& teamFormWordsFor(const QString& f)
{
    for (const TeamFormWords& w : kTeamFormWords)
        if (QString::fromLatin1(w.key) == f && !f.isEmpty())
            return w;
    return kTeamFormWords[std::size(kTeamFormWords) - 1];
}

QString teamFormFill(const char* text)
{
    return QString::fromUtf8(text)
        .replace(QStringLiteral("<UserTeam>"), Run.UserTeam)
        .replace(QStringLiteral("<MainUserLastName>"), Run.MainUserLastName);
}

// Two characters keep the counts apart: "10-0-0" gives "10", while "1-8-1" gives "1-" and is not
// taken for a ten. A club without a row gives no value, which stops the article; an empty
// SequenceNum gives an empty string, which selects the last entry of the wording.
std::optional<QString> teamFormSequence()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    if (Run.MainRecordset.RecordCount() == 0)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    return Run.MainRecordset[QStringLiteral("SequenceNum")].toString().left(2);
}

// The first three rows of a club list on the main slot, or nothing when it holds fewer.
std::optional<std::array<Recordset, 3>> teamFormThree(const QString& tail)
{
    // Refills the main slot, so anything needed from an earlier query must have been read out by
    // now.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, {Run.UserTeam});
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() < 3)
        return std::nullopt;
    std::array<Recordset, 3> rows;
    rs.MoveFirst();
    // Each copy is taken before the cursor moves on, so the elements stand on rows one, two and
    // three. This relies on a copied Recordset keeping its own position.
    for (Recordset& row : rows) {
        row = rs;
        rs.MoveNext();
    }
    return rows;
}

}  // namespace

// The club's sequence sets the tone and decides whether the best or the weakest players are named.
// The lists are tried from the most recent period outwards: the week, then the month, then the
// season.
void EditTeamFormArticle()
{
    const std::optional<QString> f = teamFormSequence();
    if (!f)
        return;
    const TeamFormWords& words = teamFormWordsFor(*f);
    static const QStringList goodKeys{QStringLiteral("10"), QStringLiteral("9-"), QStringLiteral("8-"),
                                      QStringLiteral("7-"), QStringLiteral("6-"), QStringLiteral("5-")};
    // "5-" and up name the best players. "4-" and below, and any key not listed, name those in
    // difficulty.
    const bool good = goodKeys.contains(*f);
    const QString headline = Run.UserTeam + QString::fromUtf8(words.phrase);
    const QString opener = teamFormFill(words.opener);

    // A null field gives bare names; otherwise the value and unit follow in parentheses, as in "A
    // (52 points), B (47 points) et C (40 points)."
    auto names = [](const std::array<Recordset, 3>& r, const char* field, const QString& unit) {
        auto one = [&](const Recordset& row) {
            QString s = teamArticlesText(row, "Nom");
            if (field)
                s += QStringLiteral(" (") + teamArticlesText(row, field) + unit + QStringLiteral(")");
            return s;
        };
        return one(r[0]) + QStringLiteral(", ") + one(r[1]) + QStringLiteral(" et ") + one(r[2]) + QStringLiteral(".");
    };
    // Used for a poor run only: with the ascending sort it finds the lowest rated among players
    // who are not defencemen and have a LineNormal below 10. The season lists further down do not
    // apply it.
    const QString lineUp = QStringLiteral(" And LineNormal <10 And Position <>'D'");
    QString sentence;
    std::optional<std::array<Recordset, 3>> recent =
        teamFormThree(good ? QStringLiteral(" Order By WeekStar Desc") : lineUp + QStringLiteral(" Order By WeekStar"));
    // Only the first of the three rows is checked. If that player has one game this week, the week
    // list is dropped for the month list, which asks for three games in the same way.
    bool inForm = recent && (*recent)[0][QStringLiteral("WeekMatch")].toInt() >= 2;
    if (!inForm) {
        recent = teamFormThree(good ? QStringLiteral(" Order By MonthStar Desc") : lineUp + QStringLiteral(" Order By MonthStar"));
        inForm = recent && (*recent)[0][QStringLiteral("MonthMatch")].toInt() >= 3;
    }
    if (inForm) {
        sentence = (good ? QStringLiteral("Les joueurs les plus performants dernièrement sont ")
                         : QStringLiteral("Les joueurs suivants traversent une léthargie : "))
                   + names(*recent, nullptr, QString());
    } else {
        // 0 names the top point scorers whether the run is good or poor. Any other value names the
        // best goal scorers for a good run and the lowest plus/minus for a poor one.
        const int r = NewsDraw(1.0f);
        std::optional<std::array<Recordset, 3>> season;
        if (r == 0) {
            season = teamFormThree(QStringLiteral(" Order By CurPoints Desc"));
            if (season)
                sentence = QStringLiteral("Les meilleurs pointeurs du club sont ")
                           + names(*season, "CurPoints", QStringLiteral(" points"));
        } else if (good) {
            season = teamFormThree(QStringLiteral(" Order By CurButs Desc"));
            if (season)
                sentence = QStringLiteral("Les meilleurs buteurs du club sont ")
                           + names(*season, "CurButs", QStringLiteral(" buts"));
        } else {
            season = teamFormThree(QStringLiteral(" Order By CurPlusMinus"));
            if (season)
                sentence = QStringLiteral("Les joueurs affichant les pires différentiels sont ")
                           + names(*season, "CurPlusMinus", QString());
        }
        // A club without three skaters has no story of its form.
        if (!season)
            return;
    }
    // The closing comes from a fresh reading of the club's row, since the player lists have
    // replaced it in the main slot. If the row is no longer found, the empty key gives the closing
    // of the last entry.
    const std::optional<QString> again = teamFormSequence();
    const QString closing = QString::fromUtf8(teamFormWordsFor(again.value_or(QString())).closing);
    ArticleSlot& slot = Run.ArticleSlots[2];
    slot.Headline = headline;
    slot.Article = opener + sentence + closing;
    slot.Picture = NewsTeamLogo(Run.UserTeam);
    slot.Priority = 1;
}
