/*
 * Carries out a roster change when a player is hurt or comes back: it words the questions, lists
 * the choices, moves players between dressed and farm places, and queues the news of a return.
 * Skaters are placed by LineNormal, dressed below 23, goalies by BenchPos, dressed below 3.
 * Helpers leave their row on the shared slots Run.MainRecordset and Run.SecondRecordset, so a call
 * to FirstRow or FarmEnd replaces what its slot held. The moves run in a transaction, and the
 * exits for an unknown player come before Commit. QueueReturnNews is called inside it, once the
 * new places are written.
 */
#include "team/InjuryReturn.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

QString Num(int n) { return QString::number(n); }

// The first row of a query on the main slot, or nothing.
bool FirstRow(const QString& sql, const Params& params)
{
    OpenLeagueQuery(sql, params);
    // A failed query is thrown, so that false means only that no row matched.
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    Run.MainRecordset.MoveFirst();
    return true;
}

// A missing column counts as 0, which lets skater and goalie rows be read by the same code.
int IntField(const Recordset& rs, const QString& name) { return rs.HasField(name) ? rs[name].toInt() : 0; }

// The first farm place after the club's healthy players, never inside the dressed places.
int FarmEnd(const QString& sql, const Params& params, const QString& field, int firstFarmPlace)
{
    // The query must sort its places downwards, since only the first row is read. With 23 as first
    // farm place, a highest place of 30 gives 31, a highest of 20 gives 23, and no row gives 23.
    int end = firstFarmPlace;
    OpenLeagueQuery2(sql, params);
    if (Run.SecondRecordset.RecordCount() > 0) {
        Run.SecondRecordset.MoveFirst();
        end = std::max(end, Run.SecondRecordset[field].toInt() + 1);
    }
    return end;
}

QStringList ChoiceLines(const QString& sql, const QString& club, bool withPosition)
{
    // DialogLinePlayer undoes this format, so the two must change together; goalies get a fixed
    // "G".
    return LeagueQueryLines(sql, {club}, [withPosition](Recordset& rs) {
        return rs["Nom"].toString() + QStringLiteral(" (") + (withPosition ? rs["Position"].toString() : QStringLiteral("G"))
               + QStringLiteral(")");
    });
}

}  // namespace

QString PositionOrGoalie(const QString& name)
{
    if (FirstRow(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name}))
        return Run.MainRecordset["Position"].toString();
    // Any name not found among the skaters comes out as a goalie, an unknown one included.
    return QStringLiteral("G");
}

QString DialogLinePlayer(const QString& line)
{
    // Cutting at the last " (" keeps brackets inside a name: "A (B) (C)" gives "A (B)".
    const qsizetype at = line.lastIndexOf(QStringLiteral(" ("));
    return at < 0 ? line : line.left(at);
}

// One game is taken off the count: an injuryGames of 5 is announced as 4 matchs.
QString ReplacementQuestion(const QString& injured, const QString& position, int injuryGames,
                            const QString& injuryText)
{
    return injured + QStringLiteral(" (") + position + QStringLiteral(") devra s'absenter pour ") + Num(injuryGames - 1)
           + QStringLiteral(" matchs (") + injuryText
           + QStringLiteral("). Par quel joueur de votre club ferme désirez-vous le remplacer ?");
}

QStringList FarmReplacementLines(const QString& club)
{
    return ChoiceLines(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal > 22 And Injury = 0 "
                                      "Order By Nom"),
                       club, true);
}

// Closes the gap the farm player leaves, then gives him the injured player's lines. If he stood at
// 25, healthy players at 26 and 27 move to 25 and 26. The injured player's row is not looked up
// here, so his line values must come from the caller.
void ReplaceInjuredBy(const QString& farmPlayer, const QString& club, const LineValues& injuredLines)
{
    LeagueTransaction tx;
    if (!FirstRow(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {farmPlayer}))
        return;
    const int n = Run.MainRecordset["LineNormal"].toInt();
    // The second slot is used so the farm player's row stays current on the main one for the edit
    // below.
    OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal > ? And Injury = 0 "
                                    "Order By LineNormal"),
                     {club, n});
    Recordset& behind = Run.SecondRecordset;
    const int count = behind.RecordCount();
    if (count > 0)
        behind.MoveFirst();
    for (int i = 0; i < count; ++i, behind.MoveNext()) {
        behind.Edit();
        behind.Set(QStringLiteral("LineNormal"), behind["LineNormal"].toInt() - 1);
        behind.Update();
    }
    Recordset& f = Run.MainRecordset;
    f.Edit();
    f.Set(QStringLiteral("LineNormal"), injuredLines.Normal);
    f.Set(QStringLiteral("LinePP"), injuredLines.PP);
    f.Set(QStringLiteral("LineSH"), injuredLines.SH);
    f.Set(QStringLiteral("LineF"), injuredLines.F);
    f.Update();
    tx.Commit();
}

QString ReturnQuestion(const QString& returning, const QString& position)
{
    return returning + QStringLiteral(" (") + position
           + QStringLiteral(") est maintenant prêt à revenir au jeu. Que désirez-vous faire avec lui ?");
}

// The limits 23 and 3 are the first farm places, the same as FarmEnd is given.
QStringList ReturnChoiceLines(const QString& club, bool skater)
{
    if (skater)
        return ChoiceLines(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal < 23 Order By Nom"),
                           club, true);
    return ChoiceLines(QStringLiteral("Select * From tblGardiens Where Equipe = ? And BenchPos < 3 Order By Nom"), club,
                       false);
}

bool ReturnNeedsWaivers(const QString& dressed, bool skater)
{
    const QString sql = skater ? QStringLiteral("Select * From tblJoueurs Where Nom = ?")
                               : QStringLiteral("Select * From tblGardiens Where Nom = ?");
    // Three years pass and four need waivers; an unknown player gives false without reading a row.
    return FirstRow(sql, {dressed}) && Run.MainRecordset["Experience"].toInt() > 3;
}

QString WaiversQuestion(const QString& dressed)
{
    return QStringLiteral("Étant donné que ") + dressed
           + QStringLiteral(" compte plus de 3 années d'expérience dans la DUV, vous devrez le soumettre au ballottage. "
                            "Voulez-vous continuer ?");
}

// The returning player takes the dressed one's place and the dressed one goes to the end of the
// farm. For a skater at 7 when the healthy farm players reach 31, the returning skater gets 7 and
// the other 32.
void ReturnInPlaceOf(const QString& returning, const QString& dressed, const QString& club, bool skater,
                     bool waivers)
{
    LeagueTransaction tx;
    const QString table = skater ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
    const QString byName = QStringLiteral("Select * From %1 Where Nom = ?").arg(table);
    if (!FirstRow(byName, {dressed}))
        return;
    // The row is held in x because the next FirstRow reuses the main slot.
    Recordset x = Run.MainRecordset;
    if (waivers) {
        x.Edit();
        x.Set(QStringLiteral("Ballot"), true);
        x.Update();
    }
    if (!FirstRow(byName, {returning}))
        return;
    Recordset& back = Run.MainRecordset;
    // These values must be copied before x is edited, or the returning player would receive the
    // farm place.
    back.Edit();
    if (skater) {
        for (const char* field : {"LineNormal", "LinePP", "LineSH", "LineF"})
            back.Set(QString::fromLatin1(field), x[QString::fromLatin1(field)]);
    } else {
        back.Set(QStringLiteral("BenchPos"), x["BenchPos"]);
    }
    back.Update();
    x.Edit();
    if (skater) {
        x.Set(QStringLiteral("LineNormal"),
              FarmEnd(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 0 And Nom <> ? "
                                     "Order By LineNormal Desc"),
                      {club, dressed}, QStringLiteral("LineNormal"), 23));
        x.Set(QStringLiteral("LinePP"), 0);
        x.Set(QStringLiteral("LineSH"), 0);
        x.Set(QStringLiteral("LineF"), 0);
    } else {
        x.Set(QStringLiteral("BenchPos"),
              FarmEnd(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0 And Nom <> ? "
                                     "Order By BenchPos Desc"),
                      {club, dressed}, QStringLiteral("BenchPos"), 3));
    }
    x.Update();
    QueueReturnNews(returning, dressed, skater);
    tx.Commit();
}

void SendReturningDown(const QString& returning, const QString& club, bool skater)
{
    LeagueTransaction tx;
    const QString table = skater ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
    // His own row is excluded from the search, so a farm place he already holds does not count: at
    // 30 behind a highest of 29, he stays at 30.
    int end = 0;
    if (skater)
        end = FarmEnd(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 0 And Nom <> ? "
                                     "Order By LineNormal Desc"),
                      {club, returning}, QStringLiteral("LineNormal"), 23);
    else
        end = FarmEnd(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0 And Nom <> ? "
                                     "Order By BenchPos Desc"),
                      {club, returning}, QStringLiteral("BenchPos"), 3);
    if (!FirstRow(QStringLiteral("Select * From %1 Where Nom = ?").arg(table), {returning}))
        return;
    Recordset& back = Run.MainRecordset;
    back.Edit();
    if (skater) {
        back.Set(QStringLiteral("LineNormal"), end);
        back.Set(QStringLiteral("LinePP"), 0);
        back.Set(QStringLiteral("LineSH"), 0);
        back.Set(QStringLiteral("LineF"), 0);
    } else {
        back.Set(QStringLiteral("BenchPos"), end);
    }
    back.Update();
    // The empty name tells the news texts that nobody was replaced and the player himself went
    // down.
    QueueReturnNews(returning, QString(), skater);
    tx.Commit();
}

QString ReturnHeadline(int h, const QString& returning, const QString& dressed)
{
    const bool down = dressed.isEmpty();
    switch (h) {
    case 0:
        return down ? returning + QStringLiteral(" de retour mais cédé aux mineures !")
                    : returning + QStringLiteral(" de retour dans l'alignement ! ") + dressed + QStringLiteral(" écope !");
    case 1:
        return down ? returning + QStringLiteral(" prêt à revenir au jeu mais ira dans les mineures")
                    : returning + QStringLiteral(" prêt à revenir au jeu ! ") + dressed + QStringLiteral(" rétrogradé !");
    // The draw also yields 3, so this case serves both 2 and 3.
    default:
        return down ? returning + QStringLiteral(" revient dans le feu de l'action...dans les mineures...")
                    : returning + QStringLiteral(" revient dans le feu de l'action ! ") + dressed
                          + QStringLiteral(" dans les mineures !");
    }
}

// Builds the text from the club, a middle part and an ending. From round 91 the playoff figures
// count and formB has no effect; before that formB picks the opening and, without games played,
// the text. An empty dressed selects the endings about the farm club.
QString ReturnArticle(const QString& returning, const ReturnStats& s, const QString& dressed, qint16 round, bool formB)
{
    const bool down = dressed.isEmpty();
    // endingG finishes a sentence that stops at a number of games, so it begins with " parties.";
    // endingN follows a finished sentence.
    const QString endingG =
        down ? QStringLiteral(" parties. Il a cependant été immédiatement rétrogradé dans le club ferme.")
             : QStringLiteral(" parties. C'est ") + dressed
                   + QStringLiteral(" qui a écopé suite à ce retour en étant cédé aux mineures...");
    const QString endingN = down ? QStringLiteral(" Il a cependant été immédiatement rétrogradé dans le club ferme.")
                                 : QStringLiteral(" C'est ") + dressed
                                       + QStringLiteral(" qui a écopé suite à ce retour en étant cédé aux mineures...");
    const QString ready = QStringLiteral(" est finalement prêt à regagner l'alignement, suite à son absence.");
    const QString announced =
        QStringLiteral(" a annoncé qu'il était prêt à effectuer un retour au jeu après une absence provoquée.");
    QString body;
    if (round > 90) {
        if (s.PlayOffsMatch != 0)
            body = ready + QStringLiteral(" Depuis le début des séries, il a enregistré ") + Num(s.PlayOffsButs)
                   + QStringLiteral(" buts et ajouté ") + Num(s.PlayOffsPasses)
                   + QStringLiteral(" assistances jusqu'à maintenant, en ") + Num(s.PlayOffsMatch) + endingG;
        else
            body = ready + QStringLiteral(" Il n'a disputé aucun match au cours des présentes séries éliminatoires.")
                   + endingN;
    } else if (s.CurMatch != 0) {
        body = (formB ? announced : ready) + QStringLiteral(" Depuis le début de la saison, il a enregistré ")
               + Num(s.CurButs) + QStringLiteral(" buts et ajouté ") + Num(s.CurPasses)
               + QStringLiteral(" assistances jusqu'à maintenant cette année, en ") + Num(s.CurMatch) + endingG;
    } else if (!formB) {
        body = ready
               + QStringLiteral(" Il n'a toujours pas joué de matchs cette saison dans la DUV mais son retour au jeu "
                                "donne définitivement plus de profondeur à sa formation.")
               + endingN;
    } else {
        body = announced + QStringLiteral(" Il n'a toujours pas disputé de match cette saison dans la DUV.") + endingN;
    }
    return returning + QStringLiteral(", de ") + s.Equipe + body;
}

void QueueReturnNews(const QString& returning, const QString& dressed, bool skater)
{
    // Rounding half to even makes the ends rarer: 0.1 gives 0, 0.4 gives 1, 0.6 gives 2 and 0.9
    // gives 3. About a sixth of the draws give 0, a third 1 and half the shared last headline.
    const int h = int(RoundHalfEven(double(Rnd() * 3.0f)));
    const QString headline = ReturnHeadline(h, returning, dressed);
    ReturnStats stats;
    const QString table = skater ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
    OpenLeagueQuery2(QStringLiteral("Select * From %1 Where Nom = ?").arg(table), {returning});
    if (Run.SecondRecordset.RecordCount() > 0) {
        Recordset& rs = Run.SecondRecordset;
        rs.MoveFirst();
        stats.Equipe = rs["Equipe"].toString();
        stats.CurMatch = IntField(rs, QStringLiteral("CurMatch"));
        stats.CurButs = IntField(rs, QStringLiteral("CurButs"));
        stats.CurPasses = IntField(rs, QStringLiteral("CurPasses"));
        stats.PlayOffsMatch = IntField(rs, QStringLiteral("PlayOffsMatch"));
        stats.PlayOffsButs = IntField(rs, QStringLiteral("PlayOffsButs"));
        stats.PlayOffsPasses = IntField(rs, QStringLiteral("PlayOffsPasses"));
    }
    bool formB = false;
    // Only the season has two forms; the second number is drawn just then, so a playoff return
    // uses one Rnd fewer. Up to 0.5 gives the first form, above it formB.
    if (Run.CurrentRound <= 90)
        formB = RoundHalfEven(double(Rnd())) != 0.0;
    const QString article = ReturnArticle(returning, stats, dressed, Run.CurrentRound, formB);

    QueueActionArticle(1, {headline, article, NewsPlayerPicture(returning), 7});
}
