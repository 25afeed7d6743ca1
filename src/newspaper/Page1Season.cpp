/*
 * Writes the page 1 stories about the user's club during the season and the look back on its
 * leaders afterwards. ComposePage1SeasonWeek turns a week number into a fixed notice, a next-game
 * article and one club story, with week lists and tables deciding which story is told.
 * QueueSeasonTeamLeader reads the round from Run itself, builds a leader article for weeks 91 to
 * 119 from two linked tables and a template filler, and queues it. Both work through Run: the
 * club's name is read there and the texts go into its ArticleSlots, so callers get nothing back.
 */
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "newspaper/AnnualEvaluation.h"
#include "desk/NewsHelpers.h"
#include "newspaper/PlayerProfile.h"
#include "desk/NewsQueue.h"
#include "newspaper/Page1Stories.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace {

QString page1SeasonText(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

// Returns a reference, so assigning to the call overwrites the third slot (index 2) inside Run. A
// builder that returns early leaves the slot holding whatever it held before.
ArticleSlot& page1SeasonSlot3() { return Run.ArticleSlots[2]; }

// Takes the week's career column, asks ClubSkaterRow for a skater of the user's club under that
// ordering and writes slot 3 from the row. Weeks 9 and 15 to 18 are the only ones with an entry.
void page1CareerLeader(int week)
{
    // tail goes into the query, phrase stands between player and club in the headline, opener
    // follows the name in the article. They point at string literals, which live as long as the
    // program, so the table can hold bare pointers.
    struct Career {
        const char *tail, *phrase, *opener;
    };
    // Week 16, for example, orders by CarPasses and its headline is the name, " domine pour les
    // assistances en carrière chez ", the club and a full stop. Each opener ends in "Il a
    // maintenant " because the goal count is appended straight after it; a new entry must end the
    // same way.
    static const std::map<int, Career> table{
        {9, {" Order By CarPoints Desc", " domine pour les points en carrière chez ",
             " domine tous les joueurs de son équipe au chapitre des points inscrits en carrière. Nulle doute que sa "
             "vaste expérience pourrait leur être utile. Il a maintenant "}},
        {15, {" Order By CarButs Desc", " domine pour les buts en carrière chez ",
              " domine tous les joueurs de son équipe au chapitre des buts inscrits en carrière. S'il n'est plus aussi "
              "régulier, il pourrait à tout le moins aider les jeunes à se sortir de leur léthargie. Il a maintenant "}},
        {16, {" Order By CarPasses Desc", " domine pour les assistances en carrière chez ",
              " domine tous les joueurs de son équipe au chapitre des assistances obtenues en carrière. Il peut toujours "
              "distribué une passe importante au moment opportun. Il a maintenant "}},
        {17, {" Order By CarBG Desc", " domine pour les buts gagnants en carrière chez ",
              " domine tous les joueurs de son équipe au chapitre des buts gagnants inscrits en carrière. Il peut "
              "toujours s'avérer un joueur important lorsque le score est égal. Il a maintenant "}},
        {18, {" Order By CarBAN Desc", " domine pour les buts en avantage numérique en carrière chez ",
              " domine tous les joueurs de son équipe au chapitre des buts inscrits en avantage numérique en carrière. "
              "Il peut toujours avoir une certaine utilité sur les unités spéciales. Il a maintenant "}},
    };
    // at() throws std::out_of_range for a week with no entry, so a week added to the career
    // condition in page1SeasonSlot3ByWeek needs a row here too.
    const Career& c = table.at(week);
    // tail is plain ASCII and can go through fromLatin1. phrase and opener carry accents and need
    // fromUtf8, or each accented letter would come out as two characters.
    const auto r = ClubSkaterRow(Run.UserTeam, QString::fromLatin1(c.tail));
    if (!r)
        return;
    // The picture is looked up with the name as the row gives it; the printed name goes through
    // NewsText.
    const QString nom = (*r)[QStringLiteral("Nom")].toString();
    // Whatever column chose the player, the article quotes the same four career figures: goals,
    // assists, points and games.
    page1SeasonSlot3() = {
        page1SeasonText(*r, "Nom") + QString::fromUtf8(c.phrase) + Run.UserTeam + QStringLiteral("."),
        page1SeasonText(*r, "Nom") + QString::fromUtf8(c.opener) + page1SeasonText(*r, "CarButs")
            + QStringLiteral(" buts à sa fiche en plus de ") + page1SeasonText(*r, "CarPasses")
            + QStringLiteral(" assistances pour ") + page1SeasonText(*r, "CarPoints") + QStringLiteral(" points en ")
            + page1SeasonText(*r, "CarMatch") + QStringLiteral(" match depuis qu'il a commencé sa carrière."),
        NewsPlayerPicture(nom), 1};
}

// Built like page1CareerLeader, for weeks 10 to 14. The five ratings share one article text, and
// the rating itself is not printed, so that text must stay true for each of them.
void page1SkillLeaderOfSeason(int week)
{
    struct Skill {
        const char *tail, *phrase;
    };
    // The phrases end in "de " or "chez " with the space, because the club name follows directly.
    static const std::map<int, Skill> table{
        {10, {" Order By Bagarre Desc", " est le meilleur bagarreur de "}},
        {11, {" Order By Endurance Desc", " est le joueur le plus endurant de "}},
        {12, {" Order By Leadership Desc", " est le joueur avec le plus de leadership chez "}},
        {13, {" Order By Robust Desc", " est le joueur le plus robuste de "}},
        {14, {" Order By QualPass Desc", " est le meilleur passeur de "}},
    };
    const Skill& s = table.at(week);
    const auto r = ClubSkaterRow(Run.UserTeam, QString::fromLatin1(s.tail));
    if (!r)
        return;
    const QString nom = (*r)[QStringLiteral("Nom")].toString();
    page1SeasonSlot3() = {
        page1SeasonText(*r, "Nom") + QString::fromUtf8(s.phrase) + Run.UserTeam + QStringLiteral("."),
        page1SeasonText(*r, "Nom")
            + QStringLiteral(" domine tous les joueurs de son équipe dans cette catégorie, selon les experts. Lorsqu'on "
                             "lui a posé la question, il a mentionné qu'il tentait d'améliorer cette facette de son jeu "
                             "année après année. Ça promet !"),
        NewsPlayerPicture(nom), 1};
}

// The first four kinds rank the whole club on one statistic, the last four rank one position on
// points. page1TopThree switches on the kind twice, once for the query and once for the text, so a
// new kind has to be handled in both places.
enum class TopThreeKind { Goals, Assists, WinningGoals, Shots, Centres, Defence, LeftWings, RightWings };

// Ranks the club's players for the kind, reads the first three rows and writes slot 3 about the
// leader, naming the other two as those he is ahead of. The week affects nothing but the closing
// sentence of one defence story.
void page1TopThree(TopThreeKind kind, int week)
{
    QString tail, field;
    switch (kind) {
    case TopThreeKind::Goals: tail = QStringLiteral(" Order By CurButs Desc"); field = QStringLiteral("CurButs"); break;
    case TopThreeKind::Assists: tail = QStringLiteral(" Order By CurPasses Desc"); field = QStringLiteral("CurPasses"); break;
    case TopThreeKind::WinningGoals: tail = QStringLiteral(" Order By CurBG Desc"); field = QStringLiteral("CurBG"); break;
    case TopThreeKind::Shots: tail = QStringLiteral(" Order By CurShots Desc"); field = QStringLiteral("CurShots"); break;
    case TopThreeKind::Centres: tail = QStringLiteral(" And Position ='C' Order By CurPoints Desc"); break;
    case TopThreeKind::Defence: tail = QStringLiteral(" And Position ='D' Order By CurPoints Desc"); break;
    case TopThreeKind::LeftWings: tail = QStringLiteral(" And Position ='LW' Order By CurPoints Desc"); break;
    case TopThreeKind::RightWings: tail = QStringLiteral(" And Position ='RW' Order By CurPoints Desc"); break;
    }
    // An empty field marks the four position kinds, which are ranked and quoted on CurPoints. For
    // Centres the query ends in " And Position ='C' Order By CurPoints Desc" and v then holds
    // CurPoints.
    if (field.isEmpty())
        field = QStringLiteral("CurPoints");
    // The club name is bound to the ?, so an apostrophe in it cannot break the statement. tail is
    // pasted in as text, which works because it is one of the fixed literals above; its leading
    // space keeps it apart from the ?.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, {Run.UserTeam});
    // The result is picked up from Run.MainRecordset, so no other query should be opened between
    // these two lines.
    Recordset rs = Run.MainRecordset;
    // A club with fewer than three skaters in the list has no top three to tell.
    if (rs.RecordCount() < 3)
        return;
    // At least three rows exist from here on, so the loop reads without an end check. There is no
    // second sort key: the order of players with equal figures is up to the database.
    rs.MoveFirst();
    QString nom[3], v[3];
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        nom[i] = rs[QStringLiteral("Nom")].toString();
        // This is the column the query sorts by. If tail and field drifted apart, the article
        // would rank the players by one figure and quote another.
        v[i] = NewsText(rs[field]);
    }
    const QString u = Run.UserTeam;
    QString headline, article;
    switch (kind) {
    case TopThreeKind::Goals:
        headline = nom[0] + QStringLiteral(" est le meilleur de ") + u + QStringLiteral(" avec ") + v[0] + QStringLiteral(" buts!");
        article = QStringLiteral("Le DG semble apprécier grandement la présence de ") + nom[0]
                  + QStringLiteral(". Il domine tous ses coéquipiers avec une récolte de ") + v[0]
                  + QStringLiteral(" buts cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                  + QStringLiteral(" buts) et ") + nom[2] + QStringLiteral(" (") + v[2]
                  + QStringLiteral(" buts). Cela laisse entrevoir les plus grands espoir pour cette saison et celles à venir.");
        break;
    case TopThreeKind::Assists:
        headline = nom[0] + QStringLiteral(", meilleur passeur pour ") + u + QStringLiteral(" avec ") + v[0]
                   + QStringLiteral(" assistances!");
        article = QStringLiteral("L'équipe a un excellent fabricant de jeu en la personne de ") + nom[0]
                  + QStringLiteral(". Il domine tous ses coéquipiers avec une récolte de ") + v[0]
                  + QStringLiteral("  assistances cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                  + QStringLiteral(" assistances) et ") + nom[2] + QStringLiteral(" (") + v[2]
                  + QStringLiteral(" assistances). Cela laisse entrevoir les plus grands espoir pour cette saison et "
                                   "celles à venir.");
        break;
    case TopThreeKind::WinningGoals:
        headline = nom[0] + QStringLiteral(" domine ") + u + QStringLiteral(" avec ") + v[0] + QStringLiteral(" buts gagnants!");
        article = QStringLiteral("S'il y a un joueur qui marque lorsque c'est vraiment important, c'est bien ") + nom[0]
                  + QStringLiteral(". Il domine tous ses coéquipiers avec une récolte de ") + v[0]
                  + QStringLiteral("  buts gagnants cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                  + QStringLiteral(" buts gagnants) et ") + nom[2] + QStringLiteral(" (") + v[2]
                  + QStringLiteral(" buts gagnants). Il est capable de sortir le gros jeu en tout temps.");
        break;
    case TopThreeKind::Shots:
        headline = nom[0] + QStringLiteral(" domine ") + u + QStringLiteral(" avec ") + v[0] + QStringLiteral(" tirs au buts!");
        article = QStringLiteral("La clé pour marquer est de tirer souvent et ") + nom[0]
                  + QStringLiteral(" l'a bien compris. Il domine tous ses coéquipiers avec ") + v[0]
                  + QStringLiteral(" tirs au but cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                  + QStringLiteral(" tirs) et ") + nom[2] + QStringLiteral(" (") + v[2]
                  + QStringLiteral(" tirs). Espérons qu'il enfilera l'aiguille encore souvent.");
        break;
    default: {
        // RightWings is the last branch and is not tested for, so a kind added to the enum without
        // a case of its own would be reported as "ailiers droit".
        const QString group = kind == TopThreeKind::Centres     ? QStringLiteral("centres")
                              : kind == TopThreeKind::Defence   ? QStringLiteral("défenseurs")
                              : kind == TopThreeKind::LeftWings ? QStringLiteral("ailiers gauche")
                                                                : QStringLiteral("ailiers droit");
        headline = nom[0] + QStringLiteral(" est le meilleur pointeur chez les ") + group + QStringLiteral(" de ") + u
                   + QStringLiteral(".");
        // Week 90 is the last entry in the week table and belongs to Defence, so its story ends by
        // looking back on a good season, while earlier defence weeks such as 30 or 53 hope that he
        // keeps going.
        article = QStringLiteral("Le joueur qui domine tous les joueurs de sa position pour les points chez ") + u
                  + QStringLiteral(" est ") + nom[0] + QStringLiteral(". Jusqu'à maintenant, il compte ") + v[0]
                  + QStringLiteral(" points cette saison. Il devance ") + nom[1] + QStringLiteral(" (") + v[1]
                  + QStringLiteral(" points) et ") + nom[2] + QStringLiteral(" (") + v[2]
                  + (kind == TopThreeKind::Defence && week == 90
                         ? QStringLiteral(" points). On peut dire qu'il a connu une bonne saison !")
                         : QStringLiteral(" points). Espérons qu'il continuera sur sa lancée !"));
        break;
    }
    }
    // The picture is the leader's; the two players behind him appear in the text alone.
    page1SeasonSlot3() = {headline, article, NewsPlayerPicture(nom[0]), 1};
}

// Shares weeks 9 to 90 among four sources: team form, career leaders, skill leaders and top
// threes. Each week of that range belongs to exactly one of them, so a week moved to another
// source must be taken out of its old one. Outside the range nothing is written.
void page1SeasonSlot3ByWeek(int week)
{
    // This set is tested first: a week that stood both here and in tops would get the form
    // article, and its tops entry would not be reached.
    static const std::set<int> form{20, 21, 22, 23, 24, 27, 31, 33, 34, 36, 38, 40, 41, 42, 44, 46, 47, 48, 50, 51, 52, 54,
                                    57, 59, 60, 62, 63, 66, 67, 69, 70, 73, 75, 76, 77, 78, 80, 83, 84, 85, 87, 88, 89};
    // Week 45, for example, is not in form and lies past the career and skill ranges, so it is
    // found here and leads to page1TopThree with RightWings.
    static const std::map<int, TopThreeKind> tops{
        {19, TopThreeKind::Goals},        {49, TopThreeKind::Goals},        {61, TopThreeKind::Goals},
        {25, TopThreeKind::Assists},      {32, TopThreeKind::Assists},      {58, TopThreeKind::Assists},
        {29, TopThreeKind::WinningGoals}, {37, TopThreeKind::WinningGoals}, {74, TopThreeKind::WinningGoals},
        {55, TopThreeKind::Shots},        {71, TopThreeKind::Shots},        {81, TopThreeKind::Shots},
        {26, TopThreeKind::Centres},      {28, TopThreeKind::Centres},      {35, TopThreeKind::Centres},
        {56, TopThreeKind::Centres},      {68, TopThreeKind::Centres},      {79, TopThreeKind::Centres},
        {82, TopThreeKind::Centres},      {30, TopThreeKind::Defence},      {53, TopThreeKind::Defence},
        {64, TopThreeKind::Defence},      {86, TopThreeKind::Defence},      {90, TopThreeKind::Defence},
        {39, TopThreeKind::LeftWings},    {43, TopThreeKind::LeftWings},    {45, TopThreeKind::RightWings},
        {65, TopThreeKind::RightWings},   {72, TopThreeKind::RightWings},
    };
    // The lookup in tops comes last and uses find, so a week without a story passes through
    // quietly where at() would throw.
    if (form.count(week))
        EditTeamFormArticle();
    else if (week == 9 || (week >= 15 && week <= 18))
        page1CareerLeader(week);
    else if (week >= 10 && week <= 14)
        page1SkillLeaderOfSeason(week);
    else if (auto it = tops.find(week); it != tops.end())
        page1TopThree(it->second, week);
}

}  // namespace

// The three steps are decided separately, so one week can take several. Week 32 gets its contract
// notice, the next-game call and its Assists top three.
void ComposePage1SeasonWeek(int week)
{
    // Both notices are texts only: changing a week number here moves the announcement, not any
    // deadline.
    if (week == 32)
        Run.ArticleSlots[0] = {
            QStringLiteral("Date Limite pour resigner vos joueurs !"),
            QStringLiteral("Aujourd'hui est la date limite pour offrir un contrat à vos prospects ou pour offrir un "
                           "nouveau contrat à un de vos joueurs. Faites les bons choix, car vous n'aurez plus l'occasion "
                           "de négocier avant la fin de la présente saison. Bonne chance !"),
            QStringLiteral("\\Images\\Logos\\DUV.jpg"), 11};
    else if (week == 41)
        Run.ArticleSlots[0] = {
            QStringLiteral("Impossible de resigner vos joueurs !"),
            QStringLiteral("Voilà, la date limite pour la signature de vos joueurs est passée. J'espère que vous avez "
                           "fait les bons choix, car il vous est maintenant impossible de faire de nouvelles offres aux "
                           "joueurs de votre équipe. Bonne chance pour la continuité de la saison !"),
            QStringLiteral("\\Images\\Logos\\DUV.jpg"), 20};
    // Week 41 has its notice and gets no next-game article. Week 58 gets neither, so its first
    // slot is left as it was and the work goes straight on to slot 3.
    if (week != 41 && week != 58)
        EditNextGameArticle(QStringLiteral("Season"));
    page1SeasonSlot3ByWeek(week);
}

namespace {

// The article is joined in this order: lead, name, remark, goals, join, assists, " assistances  en
// ", games, closing. Of these fixed texts only closing goes through FillNewsTemplate, so a <field>
// marker placed in remark or join would be printed as it stands.
struct LeaderStat {
    const char *remark, *join, *closing;
};

// Ten wordings serve 28 weeks: one kind can be used for the whole club, for the defence and for
// the farm club, with the query, headline and lead coming from the week.
enum class LeaderKind { Goals, Assists, Points, Pim, PlusMinus, PowerPlay, ShortHanded, Winning, Shots, Useful };

const LeaderStat& leaderStat(LeaderKind kind)
{
    static const std::map<LeaderKind, LeaderStat> table{
        {LeaderKind::Goals,
         {". Il a connu une grosse année et a enfilé l'aiguille avec régularité. Cette saison, il a enregistré ",
          " buts et ajouté ", " parties. De belles statistiques pour un bon joueur."}},
        {LeaderKind::Assists,
         {". Il a alimenté ses coéquipiers à profusion tout au long de la saison. Il a terminé la saison avec ", " buts et ",
          " parties. Voilà un joueur qui sait faire preuve de générosité sur la patinoire."}},
        {LeaderKind::Points,
         {". Il a été un joueur constant tout au long de l'année. Il a terminé la saison avec ", " buts et ",
          " parties. Il devrait être en mesure de négocier sa production offensive dans le futur."}},
        {LeaderKind::Pim,
         {". Il a bien défendu ses coéquipiers et a passé beaucoup de temps au cachot. Cette saison, il a enregistré ",
          " buts et ajouté ",
          " parties, en plus d'accumuler <PIM> minutes de pénalité. Il passera l'été à soigner ses meurtrissures."}},
        {LeaderKind::PlusMinus,
         {". Il a excellé dans les deux sens de la patinoire et limité les chances de marquer de l'adversaire. Cette "
          "saison, il a enregistré ",
          " buts et ajouté ",
          " parties, tout en maintenant un différentiel de + et - de <CurPlusMinus>. Il n'est vraiment pas un joueur "
          "uni-dimensionnel."}},
        {LeaderKind::PowerPlay,
         {". Il a su tirer son épingle du jeu sur le jeu de puissance avec régularité. Cette saison, il a enregistré ",
          " buts et ajouté ",
          " parties. <BAN> de ses buts ont été inscrits avec l'avantage d'un homme. Il s'agit d'une statistique "
          "non-négligeable."}},
        {LeaderKind::ShortHanded,
         {". Il a su surprendre l'adversaire et briser les reins de l'équipe avantagée. Cette saison, il a enregistré ",
          " buts et ajouté ",
          " parties. <CurBDN> de ses buts ont été inscrits à court d'un homme. Il s'agit d'une statistique "
          "non-négligeable."}},
        {LeaderKind::Winning,
         {". Si il y a un joueur qui a su s'affirmer lorsque ça comptait vraiment, c'est bien lui. Cette saison, il a "
          "enregistré ",
          " buts et ajouté ",
          " parties. <CurBG> de ses buts ont donné la victoire à son équipe. Voilà un joueur sur qui il est bon de "
          "compter dans les moments importants..."}},
        {LeaderKind::Shots,
         {". Il a multiplié les attaques au filet, provoquant de nombreuses chances de marquer. Cette saison, il a "
          "enregistré ",
          " buts et ajouté ",
          " parties. Il a de plus tirer <CurShots> fois sur le filet adverse. La meilleure façon de marquer est de tirer "
          "au but, pas vrai ?"}},
        {LeaderKind::Useful,
         {". Il a excellé dans toutes les facettes du jeu, toute l'année durant. Cette saison, il a enregistré ",
          " buts et ajouté ",
          " parties, en plus d'accumuler <CurPIM> minutes de pénalités. On ne voit pas ou serait notre équipe sans lui..."}},
    };
    // Each LeaderKind has a row above. A kind added to the enum without one would make at() throw
    // in the first week that uses it.
    return table.at(kind);
}

// tail may begin with a further condition before the ordering, as " And Position ='D'" does.
// headline is a template for FillNewsTemplate. lead is printed as it is with the name right behind
// it, so it must end in a space.
struct LeaderWeek {
    const char *tail, *headline, *lead;
    LeaderKind kind;
};

const std::map<int, LeaderWeek>& leaderWeeks()
{
    using K = LeaderKind;
    // One row for each week from 91 to 118. Sort column, headline figure and kind have to agree:
    // week 94 sorts defenders by CurButs, prints <CurButs> and shares the Goals wording with week
    // 91. Farm weeks 109 to 117 use Min columns in both tail and headline.
    static const std::map<int, LeaderWeek> table{
        {91, {" Order By CurButs Desc", "<Nom> a dominé <UserTeam> avec <CurButs> buts.",
              "Le joueur qui a dominé au chapitre des buts marqués cette année dans notre club est ", K::Goals}},
        {92, {" Order By CurPasses Desc", "<Nom> a dominé <UserTeam> avec <CurPasses> assistances.",
              "Le joueur qui a dominé au chapitre des assistances cette année dans notre club est ", K::Assists}},
        {93, {" Order By CurPoints Desc", "<Nom> a dominé <UserTeam> avec <CurPoints> points.",
              "Le meilleur pointeur de notre club cette année a été ", K::Points}},
        {94, {" And Position ='D' Order By CurButs Desc", "<Nom> a dominé <UserTeam> avec <CurButs> buts en défense.",
              "Le joueur qui a dominé au chapitre des buts marqués cette année chez les défenseurs dans notre club est ",
              K::Goals}},
        {95, {" And Position ='D' Order By CurPasses Desc",
              "<Nom> a dominé <UserTeam> avec <CurPasses> assistances en défense.",
              "Le joueur qui a dominé au chapitre des assistances chez les défenseurs cette année dans notre club est ",
              K::Assists}},
        {96, {" And Position ='D' Order By CurPoints Desc", "<Nom> a dominé <UserTeam> avec <CurPoints> points en défense.",
              "Le meilleur pointeur de notre club cette année chez les défenseurs a été ", K::Points}},
        {97, {" Order By CurPIM Desc", "<Nom> a dominé <UserTeam> avec <CurPIM> minutes de pénalité.",
              "Le joueur qui a dominé au chapitre des minutes de pénalité cette année dans notre club est ", K::Pim}},
        {98, {" Order By CurPlusMinus Desc", "<Nom> a dominé <UserTeam> avec un différentiel de <CurPlusMinus>.",
              "Le joueur qui a dominé au chapitre des plus et moins cette année dans notre club est ", K::PlusMinus}},
        {99, {" Order By CurBAN Desc", "<Nom> a dominé <UserTeam> avec <CurBAN> buts en avantage numérique.",
              "Le joueur qui a dominé au chapitre des buts marqués en avantage numérique cette année dans notre club est ",
              K::PowerPlay}},
        {100, {" Order By CurBDN Desc", "<Nom> a dominé <UserTeam> avec <CurBDN> buts en désavantage numérique.",
               "Le joueur qui a dominé au chapitre des buts marqués en désavantage numérique cette année dans notre club "
               "est ",
               K::ShortHanded}},
        {101, {" And Position ='D' Order By CurPIM Desc", "<Nom>, de <UserTeam> a récolté <CurPIM> minutes de pénalité",
               "Le joueur qui a dominé au chapitre des minutes de pénalité chez les défenseurs cette année dans notre club "
               "est ",
               K::Pim}},
        {102, {" And Position ='D' Order By CurPlusMinus Desc", "<Nom>, de <UserTeam> a affiché un différentiel de <CurPlusMinus>.",
               "Le joueur qui a dominé au chapitre des plus et moins cette année chez les défenseurs dans notre club est ",
               K::PlusMinus}},
        {103, {" And Position ='D' Order By CurBAN Desc", "<Nom>, de <UserTeam> a marqué <CurBAN> buts en avantage numérique.",
               "Le joueur qui a dominé au chapitre des buts marqués en avantage numérique  chez les défenseurs cette année "
               "dans notre club est ",
               K::PowerPlay}},
        {104, {" And Position ='D' Order By CurBDN Desc",
               "<Nom>, de <UserTeam> a marqué <CurBDN> buts en désavantage numérique.",
               "Le joueur qui a dominé au chapitre des buts marqués en désavantage numérique chez les défenseurs cette "
               "année dans notre club est ",
               K::ShortHanded}},
        {105, {" Order By CurBG Desc", "<Nom> a dominé <UserTeam> avec <CurBG> buts gagnants.",
               "Le joueur qui a dominé au chapitre des buts gagnants cette année dans notre club est ", K::Winning}},
        {106, {" And Position ='D' Order By CurBG Desc", "<Nom>, de <UserTeam> a marqué <CurBG> buts gagnants.",
               "Le joueur qui a dominé au chapitre des buts gagnants chez les défenseurs cette année dans notre club est ",
               K::Winning}},
        {107, {" Order By CurShots Desc", "<Nom> a dominé <UserTeam> avec <CurShots> tirs au but.",
               "Le joueur qui a dominé au chapitre des tirs au but cette année dans notre club est ", K::Shots}},
        {108, {" And Position ='D' Order By CurShots Desc", "<Nom>, de <UserTeam> a réussi <CurShots> tirs au but.",
               "Le joueur qui a dominé au chapitre des tirs au but chez les défenseurs cette année dans notre club est ",
               K::Shots}},
        {109, {" Order By MinButs Desc", "<Nom> a dominé le club ferme de <UserTeam> avec <MinButs> buts.",
               "Le joueur qui a dominé au chapitre des buts marqués dans notre club mineur cette année est ", K::Goals}},
        {110, {" Order By MinPasses Desc", "<Nom> a dominé le club ferme de <UserTeam> avec <MinPasses> assistances.",
               "Le joueur qui a dominé au chapitre des assistances cette année dans notre club ferme est ", K::Assists}},
        {111, {" Order By MinPoints Desc", "<Nom> a dominé le club ferme de <UserTeam> avec <MinPoints> points.",
               "Le meilleur pointeur de notre club ferme cette année a été ", K::Points}},
        {112, {" And Position ='D' Order By MinButs Desc", "<Nom>, de <UserTeam> a marqué <MinButs> buts dans les mineures.",
               "Le joueur qui a dominé au chapitre des buts marqués cette année chez les défenseurs dans notre club ferme "
               "est ",
               K::Goals}},
        {113, {" And Position ='D' Order By MinPasses Desc",
               "<Nom>, de <UserTeam> a récolté <MinPasses> passes dans les mineures.",
               "Le joueur qui a dominé au chapitre des assistances chez les défenseurs cette année dans notre club ferme "
               "est ",
               K::Assists}},
        {114, {" And Position ='D' Order By MinPoints Desc",
               "<Nom>, de <UserTeam> a amassé <MinPoints> points dans les mineures.",
               "Le meilleur pointeur de notre club ferme cette année chez les défenseurs a été ", K::Points}},
        {115, {" Order By MinPIM Desc", "<Nom> a dominé le club ferme de <UserTeam> avec <MinPIM> minutes de pénalité.",
               "Le joueur qui a dominé au chapitre des minutes de pénalité cette année dans notre club ferme est ", K::Pim}},
        {116, {" Order By MinBAN Desc", "<Nom> a dominé le club ferme de <UserTeam> avec <MinBAN> buts en AN.",
               "Le joueur qui a dominé au chapitre des buts marqués en avantage numérique cette année dans notre club "
               "ferme est ",
               K::PowerPlay}},
        {117, {" And Position ='D' Order By MinPIM Desc", "<Nom>, de <UserTeam> a récolté <MinPIM> PIM dans les mineures.",
               "Le joueur qui a dominé au chapitre des minutes de pénalité chez les défenseurs cette année dans notre club "
               "ferme est ",
               K::Pim}},
        {118, {" Order By CurStar Desc", "<Nom> a été le joueur le plus utile chez <UserTeam> cette saison !",
               "Le joueur le plus utile pour notre club cette saison a définitivement été ", K::Useful}},
    };
    return table;
}

}  // namespace

// Replaces the markers in one pass from left to right: UserTeam gives the club in Run, a column of
// the row gives its value through NewsText, and an unknown name stays in the text as written.
// Inserted values are not scanned again, so a name holding angle brackets cannot set off another
// replacement.
QString FillNewsTemplate(const QString& text, const Recordset& row)
{
    // Only letters count between the brackets; a marker with a digit, space or underscore is not
    // matched and stays visible in the output.
    static const QRegularExpression field(QStringLiteral("<([A-Za-z]+)>"));
    QString out;
    qsizetype last = 0;
    auto it = field.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // last is the end of the previous marker, so this copies the plain text in between. In
        // "avec <CurButs> buts" the marker runs from 5 to 14: "avec " is copied, the value is
        // added, last becomes 14 and the return adds " buts".
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        // Tested ahead of the row, so UserTeam means the club in Run even if the row had a column
        // of that name.
        if (name == QStringLiteral("UserTeam"))
            out += Run.UserTeam;
        else if (row.HasField(name))
            out += NewsText(row[name]);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    // With no marker at all, last is still 0 and the whole text comes back unchanged.
    return out + text.mid(last);
}

// Does nothing outside rounds 91 to 119. Within them it fills the first slot from the week's
// leader and queues it for page 1, then goes on to the annual evaluation and the player profile.
void QueueSeasonTeamLeader()
{
    const int week = Run.CurrentRound;
    if (week < 91 || week > 119)
        return;
    // Round 119 has no row of its own and tells the goals story of week 91 again. The range check
    // above keeps at() from meeting a missing week.
    const LeaderWeek& w = leaderWeeks().at(week == 119 ? 91 : week);
    // In round 119 week itself is unchanged, so farm is false and the Cur columns are read, as in
    // week 91.
    const bool farm = week >= 109 && week <= 117;
    const auto r = ClubSkaterRow(Run.UserTeam, QString::fromLatin1(w.tail));
    // A reference into Run: filling it is how the article reaches QueueActionArticle, which takes
    // no arguments.
    ArticleSlot& slot = Run.ArticleSlots[0];
    // Weeks 100 and 104 rank by CurBDN in descending order, so a top figure of 0 means that nobody
    // scored, and a story about that replaces the one about a leader. A missing row is treated
    // alike; it is tested first so that *r is not read when empty.
    if ((week == 100 || week == 104) && (!r || (*r)[QStringLiteral("CurBDN")].toInt() == 0)) {
        // Week 100 speaks of the whole club, 104 of the defenders. Both show the club's logo, as
        // there is no player to picture.
        if (week == 100)
            slot = {QStringLiteral("Aucun buteur en DN dans notre club..."),
                    QStringLiteral("Fait assez étrange...Aucun joueur n'est parvenu à enfiler l'aiguille en désavantage "
                                   "numérique pour notre club cette saison...Pourtant, ce type de but contribue à briser "
                                   "les reins de l'adversaire..."),
                    NewsTeamLogo(Run.UserTeam), 2};
        else
            slot = {QStringLiteral("Aucun buteur en DN chez nos défenseurs..."),
                    QStringLiteral("Il est surprenant de constater qu'aucun de nos défenseurs ne soit parvenu à marquer à "
                                   "désavantage numérique. Peut-être devraient-ils se porter davantage en attaque dans ce "
                                   "genre de situation..."),
                    NewsTeamLogo(Run.UserTeam), 2};
    } else if (r) {
        const LeaderStat& s = leaderStat(w.kind);
        // Works on a copy, so the shared table keeps its wording when a week swaps in its own
        // ending. Each full replacement starts with " parties" because the games count is printed
        // just before it.
        QString closing = QString::fromUtf8(s.closing);
        if (week == 109)
            closing = QStringLiteral(" parties. Gageons qu'il y aura une place pour lui l'an prochain dans le grand club...");
        else if (week == 110)
            closing = QStringLiteral(" parties. Il y a toujours de la place dans le Grand Club pour les bons fabricants de jeux.");
        else if (week == 111)
            closing = QStringLiteral(" parties. Il devrait obtenir une chance dans le grand club dans les années à venir...");
        else if (week == 114)
            closing = QStringLiteral(" parties. On devrait le voir dans le grand club dans les années futures...");
        else if (week == 101)
            closing.replace(QStringLiteral("pénalité. Il"), QStringLiteral("pénalité.Il"));
        // Must come before FillNewsTemplate, which looks markers up as column names and prints
        // unknown ones as they are. Week 115 turns <PIM> into <MinPIM>, week 97 into <CurPIM>; a
        // closing without these markers passes unchanged.
        closing.replace(QStringLiteral("<PIM>"), farm ? QStringLiteral("<MinPIM>") : QStringLiteral("<CurPIM>"));
        closing.replace(QStringLiteral("<BAN>"), farm ? QStringLiteral("<MinBAN>") : QStringLiteral("<CurBAN>"));
        // Farm weeks take the Min columns here as well, so that the article and its headline quote
        // the same set of figures.
        const char* goals = farm ? "MinButs" : "CurButs";
        const char* assists = farm ? "MinPasses" : "CurPasses";
        const char* games = farm ? "MinMatch" : "CurMatch";
        const QString nom = (*r)[QStringLiteral("Nom")].toString();
        // The filler is given the same row that supplies the figures, so headline, article and
        // closing describe one player.
        slot = {FillNewsTemplate(QString::fromUtf8(w.headline), *r),
                QString::fromUtf8(w.lead) + NewsText((*r)[QStringLiteral("Nom")]) + QString::fromUtf8(s.remark)
                    + NewsText((*r)[QString::fromLatin1(goals)]) + QString::fromUtf8(s.join)
                    + NewsText((*r)[QString::fromLatin1(assists)]) + QStringLiteral(" assistances  en ")
                    + NewsText((*r)[QString::fromLatin1(games)]) + FillNewsTemplate(closing, *r),
                NewsPlayerPicture(nom), 2};
    }
    // No skater in the week's group: nothing to look back on, and no item of its own.
    if (r || week == 100 || week == 104) {
        // The page is set before the queue call. The condition matches the branches above that
        // write the slot; without it, a text left there earlier could be queued as this week's
        // article.
        Run.ArticlePage = 1;
        QueueActionArticle();
    }
    // These two stand outside the condition and are called in each of rounds 91 to 119, with or
    // without a leader article.
    QueueAnnualEvaluation();
    QueuePlayoffPlayerProfile();
}
