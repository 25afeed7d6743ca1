/*
 * Writes a profile article about one skater: his level, his market value and, when one is found, a
 * comparable skater. Both entry points pick him by his place in a query result and pass his name
 * to profileOf, which reads him again and returns a finished slot or nothing.
 * QueuePlayoffPlayerProfile then queues the article, while EditPlayerProfileSlot leaves it in
 * Run.ArticleSlots for its caller to write. Numbers choose sentences through bands 1 to 10, where
 * band 1 is the highest value.
 */
#include "newspaper/PlayerProfile.h"

#include "cards/ScoutingSentences.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TradeValue.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"

#include <array>
#include <optional>

namespace {

using ProfileBounds = std::array<int, 9>;

// Returns the place of the first bound that value strictly exceeds, so the bounds must run from
// high to low. With the forward bounds below, 83 is band 1, 82 is band 2, and 30 exceeds none and
// is band 10.
int profileBand(int value, const ProfileBounds& bounds)
{
    for (size_t i = 0; i < bounds.size(); ++i)
        if (value > bounds[i])
            return int(i) + 1;
    return 10;
}

// The scouting report's sentence of `band` (1..10) in `table`, with the name put in.
QString bandSentence(const SentenceTable& table, int band, const QString& nom)
{
    return QString::fromUtf8(table.sentences[size_t(band - 1)]).replace(QStringLiteral("<Nom>"), nom);
}

}  // namespace

// Age 21 gives 0, 22 to 28 give 1, 29 to 34 give 2, and 35 onwards gives 3.
int ProfileAgeBand(int age) { return age < 22 ? 0 : age <= 28 ? 1 : age <= 34 ? 2 : 3; }

// The two scales differ by position: an overall of 74 is band 2 for a defenceman but band 3 for a
// forward.
int ProfileOverallBand(int overall, bool defenceman)
{
    static const ProfileBounds defence{82, 73, 65, 57, 48, 40, 35, 30, 25};
    static const ProfileBounds forward{82, 74, 68, 58, 52, 45, 40, 35, 30};
    return profileBand(overall, defenceman ? defence : forward);
}

// Age matters only for defencemen, who are judged on a lower scale until 22: a trade value of 65
// is band 4 at age 21 and band 6 at age 22.
int ProfileTradeBand(int trade, bool defenceman, int age)
{
    static const ProfileBounds youngDefence{90, 80, 65, 50, 45, 40, 35, 30, 25};
    static const ProfileBounds defence{90, 85, 78, 70, 65, 60, 55, 50, 45};
    static const ProfileBounds forward{90, 80, 75, 70, 65, 60, 55, 50, 45};
    if (!defenceman)
        return profileBand(trade, forward);
    return profileBand(trade, age < 22 ? youngDefence : defence);
}

// The profile says what the card's scouting report says of the same skater: one set of sentences.
QString ProfileMarketSentence(const QString& nom, bool defenceman, int age, int band)
{
    return bandSentence(SkaterTradeValueSentences(ScoutingAgeBand(age), defenceman), band, nom);
}

QString ProfileLevelSentence(const QString& nom, bool defenceman, int age, int overall)
{
    return bandSentence(SkaterCareerSentences(ScoutingAgeBand(age), defenceman),
                        ProfileOverallBand(overall, defenceman), nom);
}

namespace {

// Composes the profile of the skater named `nom`; nothing when he cannot be read again.
std::optional<ArticleSlot> profileOf(const QString& nom, bool withFreeAgentRemark)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    // Holds the skater's row, because the next query replaces Run.MainRecordset and his other
    // fields are still read after it.
    const Recordset me = Run.MainRecordset;
    const int age = me[QStringLiteral("Age")].toInt();
    const int trade = me[QStringLiteral("OverallTrade")].toInt();
    const bool defenceman = me[QStringLiteral("Position")].toString() == QStringLiteral("D");
    // Looks for the same kind of position, an age within one year (26 to 28 for a skater of 27)
    // and, in whole numbers, the same trade value. The operator goes in through %1 because a
    // placeholder can bind only a value.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where (Age < ? And Age > ?) And (OverallTrade <= ? And "
                                   "OverallTrade > ?) And Nom <> ? And Position %1 'D' Order By OverallTrade Desc")
                        .arg(defenceman ? QStringLiteral("=") : QStringLiteral("<>")),
                    {age + 2, age - 2, trade, trade - 1, nom});
    QString comparable = QStringLiteral("Aucun");
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        comparable = Run.MainRecordset[QStringLiteral("Nom")].toString();
    }
    QString article = ProfileLevelSentence(nom, defenceman, age, me[QStringLiteral("Overall")].toInt());
    // In the last contract year, either condition is enough: age 27, or 6 years of experience at
    // 24.
    if (withFreeAgentRemark && (age > 26 || me[QStringLiteral("Experience")].toInt() > 5)
        && me[QStringLiteral("AnneeCont")].toInt() == 1)
        article += QStringLiteral("Comme il sera autonome à la fin de l'année, sa valeur marchande est plus basse "
                                  "qu'ordinaire. ");
    article += ProfileMarketSentence(nom, defenceman, age, ProfileTradeBand(trade, defenceman, age));
    if (comparable != QStringLiteral("Aucun"))
        article += QStringLiteral(" Pour vous donner une idée, voici un joueur ayant une valeur marchande semblable : ")
                   + comparable + QStringLiteral(". ");
    return ArticleSlot{QStringLiteral("Profil de joueur : ") + nom + QStringLiteral(", ")
                           + me[QStringLiteral("Equipe")].toString(),
                       article, NewsPlayerPicture(nom), 4};
}

}  // namespace

// Walks down the user's roster by CurMatch, one skater a week: round 91 takes the first, 92 the
// second. The slot and ArticlePage are set before QueueActionArticle, which takes no arguments.
void QueuePlayoffPlayerProfile()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By CurMatch Desc"), {Run.UserTeam});
    const int offset = Run.CurrentRound - 91;
    // A roster shorter than the week's place has nobody to profile.
    if (offset < 0 || Run.MainRecordset.RecordCount() <= offset)
        return;
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Move(offset);
    Run.PlayerName = Run.MainRecordset[QStringLiteral("Nom")].toString();
    const std::optional<ArticleSlot> profile = profileOf(Run.PlayerName, false);
    if (!profile)
        return;
    Run.ArticleSlots[0] = *profile;
    Run.ArticlePage = 1;
    QueueActionArticle();
}

void EditPlayerProfileSlot(int slot)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe <> 'FA'"));
    const int n = Run.MainRecordset.RecordCount();
    if (n < 2)
        return;
    // With n = 700 and a draw of 0.5, 350 less 3 gives offset 347, the 348th row.
    int k = int(RoundHalfEven(double(Rnd() * float(n) - 3.0f)));
    if (k < 1)
        k = 1;
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Move(k);
    if (!Run.MainRecordset.HasCurrent())
        return;
    Run.PlayerName = Run.MainRecordset[QStringLiteral("Nom")].toString();
    // Runs once PlayerName is set and before profileOf reads the skater's row again for his trade
    // value.
    UpdateSkaterTradeValue();
    const std::optional<ArticleSlot> profile = profileOf(Run.PlayerName, true);
    if (profile && slot >= 1 && slot <= 3)
        Run.ArticleSlots[size_t(slot - 1)] = *profile;
}
