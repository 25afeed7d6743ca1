/*
 * Decides what the newspaper screen displays: date line, music, pictures, page headers, a late
 * rewording of rumours and the featured player. Most choices start from the week number, which is
 * cut into the phases of the calendar, and then look at the user's club in the league tables.
 * Queries run on the shared slots in Run, so a row needed after another query has to be held in a
 * Recordset of its own. Functions that find no row return an empty result or fall back to a
 * general choice, so a page can still be drawn.
 */
#include "newspaper/NewsViews.h"

#include "newspaper/ColumnTopics.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "season/SeasonCommon.h"

#include <optional>

namespace {

// The first row of a query on the main slot, or nothing (no row, or a failed query).
std::optional<Recordset> newsViewsFirstRow(const QString& sql, const Params& params)
{
    OpenLeagueQuery(sql, params);
    // Callers get a Recordset object of their own, not a reference to the shared slot.
    // newsViewsBestOfPeriod depends on this: it still reads the skater's row after it has queried
    // the goalies through the same slot.
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    return rs;
}

QString newsViewsField(const Recordset& rs, const char* field) { return NewsText(rs[QString::fromLatin1(field)]); }

}  // namespace

// Turns the week into the date line, with games counted from 1 inside each phase. The tests run
// upwards, so each needs only its upper limit. Week 7 is camp day 5 (7 − 2), week 91 is the first
// game of round one (91 − 90), week 98 the first of round two (98 − 97) and week 118 game 7 of the
// final (118 − 111). Regular-season weeks show the week number itself, so that phase opens with
// "Tour #8".
QString JournalDateLine(int week)
{
    const QString n = QString::number(week);
    if (week <= 2)
        return QStringLiteral("Camp des recrues #") + n;
    if (week <= 7)
        return QStringLiteral("Camp d'entraînement #") + QString::number(week - 2);
    if (week <= 90)
        return QStringLiteral("Saison régulière Tour #") + n;
    if (week <= 97)
        return QStringLiteral("Éliminatoires, 1ère ronde, Match #") + QString::number(week - 90);
    if (week <= 104)
        return QStringLiteral("Éliminatoires, 2ème ronde, Match #") + QString::number(week - 97);
    if (week <= 111)
        return QStringLiteral("Éliminatoires, Demi-finales, Match #") + QString::number(week - 104);
    if (week <= 118)
        return QStringLiteral("Éliminatoires, Finale, Match #") + QString::number(week - 111);
    return QStringLiteral("Fin de la saison");
}

// Picks the music by falling priority: a cup win, then a president with little faith, then a
// late-season race for the playoffs, and otherwise a draw among the ordinary pieces. The order
// matters, since a champion with a faith of 20 still hears the champion's piece. A club row that
// cannot be found goes straight to the draw. The result starts with a backslash and does not
// include the application folder.
QString ChooseJournalMusic()
{
    const std::optional<Recordset> team =
        newsViewsFirstRow(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    if (team) {
        if ((*team)[QStringLiteral("WonCup")].toBool())
            return QStringLiteral("\\Musique\\ChampMonde.mp3");
        if ((*team)[QStringLiteral("FaithPrez")].toInt() < 31)
            return QStringLiteral("\\Musique\\BadEvent.mp3");
        const int week = Run.CurrentRound;
        // Late in the season a club outside the first eight of its conference hears how far it is
        // from the eighth; the eighth itself is in, and hears the ordinary pieces.
        if ((*team)[QStringLiteral("Match")].toInt() > 50 && week > 70 && week <= 90
            && (*team)[QStringLiteral("RankConf")].toInt() > 8) {
            const int points = (*team)[QStringLiteral("Points")].toInt();
            const std::optional<Recordset> eighth =
                newsViewsFirstRow(QStringLiteral("Select * From tblTeam Where Conference = ? And RankConf = 8"),
                                  {(*team)[QStringLiteral("Conference")].toString()});
            // Without an eighth club the gap is unknown: the hopeful piece plays.
            const int gap = eighth ? (*eighth)[QStringLiteral("Points")].toInt() - points : 0;
            // A gap of exactly 5 still counts as hopeful: with the eighth club at 80 points, a
            // club at 75 hears the faith piece and one at 74 the impossible one.
            return gap > 5 ? QStringLiteral("\\Musique\\JournalImpossible.mp3")
                           : QStringLiteral("\\Musique\\JournalFaith.mp3");
        }
    }
    // Any result other than 0 or 1 selects the third piece, so the function always returns a path.
    const int r = NewsDraw(3.0f);
    if (r == 0)
        return QStringLiteral("\\Musique\\Journal1.mp3");
    if (r == 1)
        return QStringLiteral("\\Musique\\Journal2.mp3");
    return QStringLiteral("\\Musique\\Journal3.mp3");
}

// Extracts the bare file name, without folder or extension; for player pictures this is the name
// used to look the player up. In "C:\Joueurs\abc.jpg" the last dot is at 14 and the last backslash
// before it at 10, so three characters from position 11 give "abc". Without a dot the name runs to
// the end, and without a backslash it starts at the beginning.
QString JournalPictureName(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot < 0 ? path.size() : dot;
    // The search starts just before the dot. When the end is 0 it is skipped, because a start
    // position of −1 would tell lastIndexOf to search from the last character of the string.
    const qsizetype slash = end > 0 ? path.lastIndexOf(QLatin1Char('\\'), end - 1) : -1;
    return path.mid(slash + 1, end - slash - 1);
}

QString JournalLeaguePicture() { return Run.AppFolder + QStringLiteral("\\Images\\Logos\\duv.gif"); }

// Chooses what to show for a stored picture path, in falling order: the file itself, the league
// logo for anything that is not a player, and a generic portrait for a player without a photo. The
// shown path and the tag differ only in the last case.
ArticlePicture JournalPictureRule(const QString& stored)
{
    ArticlePicture picture;
    // The answer comes back through Run.FileFound, so it has to be read before anything else
    // performs a file check.
    FileExists(stored);
    if (Run.FileFound) {
        picture.shown = stored;
        picture.tag = stored;
        // Among existing files, those in a Logos folder alone are marked natural. The fallback
        // branches below leave the flag at its initial value, even when they show the league logo.
        picture.natural = stored.contains(QStringLiteral("\\Logos\\"));
        return picture;
    }
    if (!stored.contains(QStringLiteral("\\Joueurs\\"))) {
        picture.shown = picture.tag = JournalLeaguePicture();
        return picture;
    }
    const QString name = JournalPictureName(stored);
    // Names beginning with "Choix" get the logo although they lie in the players' folder, and so
    // does an empty name, for which no portrait could be chosen.
    if (name.left(5) == QStringLiteral("Choix") || name.isEmpty()) {
        picture.shown = picture.tag = JournalLeaguePicture();
        return picture;
    }
    // The tag keeps the stored path even though another picture is shown, so the player's name can
    // still be taken from it with JournalPictureName.
    picture.tag = stored;
    picture.shown = Run.AppFolder + GenericPortrait(name);
    return picture;
}

// Gives the page label, the section title and the three bylines, in the order of the PageHeader
// members. The week matters for page 4 alone, whose title changes with the columnist's topic. Any
// page number outside 1 to 4 gets the header of page 5.
PageHeader JournalPageHeader(int page, int week)
{
    switch (page) {
    case 1:
        return {QStringLiteral("Page 1"), QStringLiteral("Nouvelles locales"), QStringLiteral("- Par Tomaz Croviel Jr"),
                QStringLiteral("- Par Orsen Pavelot"), QStringLiteral("- Par Mirek Fontarel")};
    case 2:
        return {QStringLiteral("Page 2"), QStringLiteral("Ailleurs dans la Ligue"), QStringLiteral("- Par Mirek Galvert"),
                QStringLiteral("- Par Adrel Stovan"), QStringLiteral("- Par Mirek Fontarel")};
    case 3:
        return {QStringLiteral("Page 3"), QStringLiteral("Accomplissements"), QStringLiteral("- Par Thibalt Merovin"),
                QStringLiteral("- Par Tomaz Croviel Jr"), QStringLiteral("- Par Orsen Pavelot")};
    case 4:
        return {QStringLiteral("Page 4"), ColumnSectionTitle(week), QStringLiteral("- Par Ambrin Vollet"),
                QStringLiteral("- Par Ambrin Vollet"), QStringLiteral("- Par Ambrin Vollet")};
    default:
        return {QStringLiteral("Page 5"), QStringLiteral("Rumeurs"), QStringLiteral("- Par Orsen Pavelot"),
                QStringLiteral("- Par Thibalt Merovin"), QStringLiteral("- Par Mirek Fontarel")};
    }
}

// Rewords a leaked-trade rumour when the player has since left the club. It returns true after
// replacing both texts; on false the headline and the article are exactly as they were passed in.
// The player is identified by the picture's file name, so the stored path is needed here, not the
// path of a generic portrait.
bool RewriteRumourStory(const QString& storedPicture, QString& headline, QString& article)
{
    static const QString opening = QStringLiteral("On dirait bien qu'il y a eu des fuites");
    // The opening is 38 characters long, so asking for 39 requires at least one character after
    // it. Other stories leave here before any query is made.
    if (article.size() < 39 || !article.startsWith(opening))
        return false;
    const QString name = JournalPictureName(storedPicture);
    QString equipe;
    bool found = false;
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        // A table name cannot be bound as a query parameter, so it is inserted into the text from
        // the fixed list above, while the player's name is bound. Skaters are searched first, and
        // a name found there is not looked up among the goalies.
        OpenLeagueQuery2(QStringLiteral("Select * From %1 Where Nom = ?").arg(QLatin1String(table)), {name});
        if (Run.SecondRecordset.RecordCount() > 0) {
            Run.SecondRecordset.MoveFirst();
            equipe = Run.SecondRecordset[QStringLiteral("Equipe")].toString();
            found = true;
            break;
        }
    }
    // A player still with the club makes the original rumour fit as written, and an unknown name
    // gives no new club to mention; both keep the old text.
    if (!found || equipe == Run.UserTeam)
        return false;
    // "FA" gets its own wording because there is no new club to name: the story says he was
    // released after a failed trade. Any other value is printed as the club where he ended up.
    if (equipe == QStringLiteral("FA")) {
        headline = Run.MainUserNickName + QStringLiteral(" aurait tenté d'échanger ") + name + QStringLiteral(".");
        article = QStringLiteral("Avant de libérer ") + name + QStringLiteral(", on dirait bien que le DG de ")
                  + Run.UserTeam
                  + QStringLiteral(" a tenté de le refiler sans succès...C'est du moins une rumeur qui est parvenu à mes "
                                   "oreilles récemment. Malheureusement, nous n'avons rien obtenu en retour de ce "
                                   "joueur...");
    } else {
        headline = equipe + QStringLiteral(" n'était pas la 1ère destination de ") + name + QStringLiteral("...");
        article = QStringLiteral("Selon mes sources, le DG de ") + Run.UserTeam + QStringLiteral(" aurait tenté de refiler ")
                  + name + QStringLiteral(" à une autre formation avant qu'il n'aboutisse finalement chez ") + equipe
                  + QStringLiteral(". Mais les négociations ont été si ardues que le tout s'est terminé dans le brouhaha "
                                   "le plus complet. Mais ce ne sont que des rumeurs...");
    }
    return true;
}

namespace {

// Both beginnings end with a space and an open Where clause, so that callers can append "Order By
// ..." or a further "And ..." directly. Each expects one bound value, the club.
const QString kNewsViewsSkaters = QStringLiteral("Select * From tblJoueurs Where Equipe = ? ");
const QString kNewsViewsGoalies = QStringLiteral("Select * From tblGardiens Where Equipe = ? ");

// Fills the result from a skater or a goalie row alike, since both tables provide "Nom". This is
// the place where found is set to true.
FeaturedPlayer newsViewsFeature(const Recordset& row, const QString& line)
{
    FeaturedPlayer f;
    f.found = true;
    f.nom = row[QStringLiteral("Nom")].toString();
    f.photo = PortraitFallback(f.nom);
    f.line = line;
    return f;
}

// The period is a column prefix: "Week" reads WeekMatch, WeekV, WeekMBA and WeekPCT, and "Month"
// the matching month columns. A single game takes a singular ending without the number.
QString newsViewsGoalieLine(const Recordset& k, const QString& period)
{
    const QString games = NewsText(k[period + QStringLiteral("Match")]);
    const QString head = QStringLiteral("A récolté ") + NewsText(k[period + QStringLiteral("V")])
                         + QStringLiteral(" victoires, tout en maintenant une MBA de ")
                         + MbaText(k[period + QStringLiteral("MBA")]) + QStringLiteral(" et un PCT d'arrêt de ")
                         + SavePercentText(k[period + QStringLiteral("PCT")].toDouble());
    if (k[period + QStringLiteral("Match")].toInt() == 1)
        return head + QStringLiteral(" à son dernier match.");
    return head + QStringLiteral(" à ses ") + games + QStringLiteral(" derniers matchs.");
}

// Works with the same prefixes as the goalie line, here for goals and assists, and also switches
// to the singular for one game.
QString newsViewsSkaterLine(const Recordset& s, const QString& period)
{
    const QString head = QStringLiteral("A récolté ") + NewsText(s[period + QStringLiteral("Buts")])
                         + QStringLiteral(" buts et ") + NewsText(s[period + QStringLiteral("Passes")]);
    if (s[period + QStringLiteral("Match")].toInt() == 1)
        return head + QStringLiteral(" assistances à son dernier match.");
    return head + QStringLiteral(" assistances à ses ") + NewsText(s[period + QStringLiteral("Match")])
           + QStringLiteral(" derniers matchs.");
}

// The club's best of the period; a goalie rated strictly higher than the best skater is featured.
FeaturedPlayer newsViewsBestOfPeriod(const Recordset& skater, const QString& period)
{
    const QString star = period + QStringLiteral("Star");
    const std::optional<Recordset> goalie =
        newsViewsFirstRow(kNewsViewsGoalies + QStringLiteral("Order By %1 Desc").arg(star), {Run.UserTeam});
    // An equal rating leaves the skater in place, and so does a club without a goalie row, since
    // the first half of the test then ends the comparison.
    if (goalie && skater[star].toDouble() < (*goalie)[star].toDouble())
        return newsViewsFeature(*goalie, newsViewsGoalieLine(*goalie, period));
    return newsViewsFeature(skater, newsViewsSkaterLine(skater, period));
}

// Alternates by week so that the same leader is not described in the same way twice running: even
// weeks take the points leader, with goals breaking a tie, and odd weeks take the goals leader.
FeaturedPlayer newsViewsSeasonLeader(int week)
{
    if (week % 2 == 0) {
        const auto r = newsViewsFirstRow(kNewsViewsSkaters + QStringLiteral("Order By CurPoints Desc, CurButs Desc"),
                                         {Run.UserTeam});
        if (!r)
            return {};
        return newsViewsFeature(*r, QStringLiteral("Meilleur pointeur parmis les joueurs de l'équipe cette saison avec ")
                                        + newsViewsField(*r, "CurButs") + QStringLiteral(" buts et ")
                                        + newsViewsField(*r, "CurPasses") + QStringLiteral(" assistances."));
    }
    const auto r = newsViewsFirstRow(kNewsViewsSkaters + QStringLiteral("Order By CurButs Desc"), {Run.UserTeam});
    if (!r)
        return {};
    return newsViewsFeature(*r, QStringLiteral("Meilleur buteur parmis les joueurs de l'équipe cette saison avec ")
                                    + newsViewsField(*r, "CurButs") + QStringLiteral(" buts."));
}

// Narrows down from recent form to the whole season. The club's top-rated skater of the week is
// used if he played; if he has no game, the month's top skater is tried, and after that the season
// leader. With exactly one game he is featured without a comparison to the goalies; with two or
// more, newsViewsBestOfPeriod may prefer a goalie.
FeaturedPlayer newsViewsRegularSeason(int week)
{
    const auto s = newsViewsFirstRow(kNewsViewsSkaters + QStringLiteral("Order By WeekStar Desc"), {Run.UserTeam});
    if (!s)
        return {};
    const int weekGames = (*s)[QStringLiteral("WeekMatch")].toInt();
    if (weekGames == 1)
        return newsViewsFeature(*s, newsViewsSkaterLine(*s, QStringLiteral("Week")));
    if (weekGames > 1)
        return newsViewsBestOfPeriod(*s, QStringLiteral("Week"));
    const auto m = newsViewsFirstRow(kNewsViewsSkaters + QStringLiteral("Order By MonthStar Desc"), {Run.UserTeam});
    if (!m)
        return {};
    const int monthGames = (*m)[QStringLiteral("MonthMatch")].toInt();
    if (monthGames == 1)
        return newsViewsFeature(*m, newsViewsSkaterLine(*m, QStringLiteral("Month")));
    if (monthGames > 1)
        return newsViewsBestOfPeriod(*m, QStringLiteral("Month"));
    return newsViewsSeasonLeader(week);
}

// One prepared choice: the query, whether it takes the club as a bound value, and the function
// that words the sentence from the row found. Keeping them together lets one block at the end run
// the query for each of these weeks.
struct NewsViewsFixedWeek {
    QString sql;
    bool clubParam;
    std::function<QString(const Recordset&)> line;
};

}  // namespace

// Weeks 9 to 90 go to the regular-season choice. The others set up a query and a sentence:
// league-wide leaders from week 93 on, and the user's own club in weeks 1 to 8, 91 and 92.
FeaturedPlayer ChooseFeaturedPlayer(int week)
{
    if (week >= 9 && week <= 90)
        return newsViewsRegularSeason(week);

    NewsViewsFixedWeek fixed;
    const auto f = [](const Recordset& r, const char* field) { return newsViewsField(r, field); };
    if (week >= 93) {
        // The index is the week modulo 7, so the categories rotate: week 93 gives 2 (assists),
        // week 97 gives 6 (power-play goals) and week 98 gives 0 (points). Where the second key is
        // PlayOffsMatch, it sorts upwards, so among equal totals the player with fewer games comes
        // first.
        static const char* const orders[7] = {
            "Order By PlayOffsPoints Desc, PlayOffsButs Desc", "Order By PlayOffsButs Desc, PlayOffsMatch",
            "Order By PlayOffsPasses Desc, PlayOffsMatch",     "Order By PlayOffsBG Desc, PlayOffsMatch",
            "Where Position ='D' Order By PlayOffsPoints Desc, PlayOffsButs Desc",
            "Where Position ='D' Order By PlayOffsButs Desc, PlayOffsMatch",
            "Order By PlayOffsBAN Desc, PlayOffsMatch"};
        const int m = week % 7;
        fixed.sql = QStringLiteral("Select * From tblJoueurs ") + QLatin1String(orders[m]);
        fixed.clubParam = false;
        // The index and the helper are captured by value because the sentence is worded after this
        // block has ended. The cases must stay in step with the order of the array above, or the
        // text would praise a different statistic from the one sorted on.
        fixed.line = [m, f](const Recordset& r) {
            switch (m) {
            case 0: return QStringLiteral("Meilleur pointeur de la DUV depuis le début des séries avec ") + f(r, "PlayOffsPoints") + QStringLiteral(" points.");
            case 1: return QStringLiteral("Meilleur buteur de la DUV depuis le début des séries avec ") + f(r, "PlayOffsButs") + QStringLiteral(" buts.");
            case 2: return QStringLiteral("Domine pour les assistances dans la DUV depuis le début des séries avec ") + f(r, "PlayOffsPasses") + QStringLiteral(" passes.");
            case 3: return QStringLiteral("Domine pour les buts gagnants dans la DUV depuis le début des séries avec ") + f(r, "PlayOffsBG") + QStringLiteral(" buts gagnants.");
            case 4: return QStringLiteral("Meilleur pointeur chez les défenseurs de la DUV depuis le début des séries avec ") + f(r, "PlayOffsPoints") + QStringLiteral(" points.");
            case 5: return QStringLiteral("Meilleur buteur chez les défenseurs de la DUV depuis le début des séries avec ") + f(r, "PlayOffsButs") + QStringLiteral(" buts.");
            default: return QStringLiteral("Domine pour les buts en avantage numérique dans la DUV depuis le début des séries avec ") + f(r, "PlayOffsBAN") + QStringLiteral(" buts.");
            }
        };
    } else {
        fixed.clubParam = true;
        switch (week) {
        case 1:
            fixed.sql = kNewsViewsSkaters + QStringLiteral("Order By LastPoints Desc, LastButs Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("Meilleur pointeur parmis les joueurs de l'équipe l'an passé avec ") + f(r, "LastButs")
                       + QStringLiteral(" buts et ") + f(r, "LastPasses") + QStringLiteral(" assistances.");
            };
            break;
        case 2:
            // Takes the club's own rookies and those listed under "Prospect " followed by the
            // club's name, which is why the club has to be bound twice.
            fixed.sql = QStringLiteral("Select * From tblJoueurs Where (Equipe = ? Or Equipe = 'Prospect ' || ?) And "
                                       "Experience = 0 Order By RookPerformance Desc, RookMaturite Desc");
            fixed.line = [](const Recordset&) { return QStringLiteral("Connaît un très bon début au camp des recrues."); };
            break;
        case 3:
            fixed.sql = kNewsViewsSkaters + QStringLiteral("Order By LastButs Desc, LastPoints Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("Meilleur buteur parmis les joueurs de l'équipe l'an passé avec ") + f(r, "LastButs")
                       + QStringLiteral(" buts marqués.");
            };
            break;
        case 4:
            // Sorts by wins and then by games upwards: of two goalies with 20 wins, the one who
            // needed fewer games is featured.
            fixed.sql = kNewsViewsGoalies + QStringLiteral("Order By LastV Desc, LastMatch");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("A obtenu plus de victoires l'an passé parmis tous les gardiens de l'équipe (")
                       + f(r, "LastV") + QStringLiteral(").");
            };
            break;
        case 5:
        case 6:
        case 7:
            fixed.sql = kNewsViewsSkaters + QStringLiteral("Order By MonthStar Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("Connaît un excellent camp d'entraînement avec ") + f(r, "MonthButs")
                       + QStringLiteral(" buts et ") + f(r, "MonthPasses") + QStringLiteral(" assistances en ")
                       + f(r, "MonthMatch") + QStringLiteral(" matchs.");
            };
            break;
        case 8:
            // Continues the Where clause of the shared beginning, limiting the choice to
            // defencemen before sorting.
            fixed.sql = kNewsViewsSkaters + QStringLiteral("And Position ='D' Order By LastPoints Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("Meilleur pointeur parmis les défenseurs de l'équipe l'an passé avec ")
                       + f(r, "LastButs") + QStringLiteral(" buts et ") + f(r, "LastPasses") + QStringLiteral(" assistances.");
            };
            break;
        case 91:
            fixed.sql = kNewsViewsSkaters + QStringLiteral("Order By CurPoints Desc, CurButs Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("A terminé au 1er rang des pointeurs des joueurs de l'équipe cette saison avec ")
                       + f(r, "CurButs") + QStringLiteral(" buts et ") + f(r, "CurPasses") + QStringLiteral(" assistances.");
            };
            break;
        case 92:
            fixed.sql = kNewsViewsSkaters + QStringLiteral("Order By CurButs Desc");
            fixed.line = [f](const Recordset& r) {
                return QStringLiteral("Meilleur buteur parmis les joueurs de l'équipe cette saison avec ") + f(r, "CurButs")
                       + QStringLiteral(" buts.");
            };
            break;
        // Reached only for weeks below 1, since the other weeks that get this far have a case of
        // their own.
        default: return {};
        }
    }
    // The number of values must equal the number of placeholders: none for the league-wide playoff
    // queries, two in week 2 and one in the other club weeks.
    Params params;
    if (fixed.clubParam) {
        params.push_back(Run.UserTeam);
        if (week == 2)
            params.push_back(Run.UserTeam);
    }
    const std::optional<Recordset> row = newsViewsFirstRow(fixed.sql, params);
    if (!row) {
        FeaturedPlayer none;
        // The week 2 sentence reads no column, so it can be worded from an empty Recordset and
        // shown without a player. The other sentences need a row, so those weeks return an empty
        // result.
        if (week == 2)
            none.line = fixed.line(Recordset());
        return none;
    }
    return newsViewsFeature(*row, fixed.line(*row));
}
