/*
 * Plans the managed club's trips and applies their effects week by week. The itinerary is derived
 * from the games still to be played, one tblVoyage row for each change of city, with distances
 * looked up in tblDistance. The weekly step takes the current round's trip and adds to the comfort
 * and fatigue counters in tblSettings; when a counter crosses 500 or 1000, a skater's mood changes
 * and a news story is queued. City names have a stored form and a club form, so keys are converted
 * on the way in and out of tblVoyage.
 */
#include "career/Travel.h"

#include "career/LifeEvents.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/EngineOrder.h"
#include "platform/Random.h"

#include <algorithm>

QString TravelStoredCity(const QString& teamKey) { return TeamColumnName(teamKey); }

// Reverses TravelStoredCity for the one name handled here, so that a city read back from tblVoyage
// can be compared with the Home clubs of the schedule.
QString TravelTeamKey(const QString& stored)
{
    return EngineSameKey(stored, QStringLiteral("StLouis")) ? QStringLiteral("St.Louis") : stored;
}

double TravelDistance(const QString& from, const QString& to)
{
    auto db = LeagueConnection();
    const QString column = TravelStoredCity(to);
    // The column is named by the data: only a real column of the table is read, found as the
    // engine finds it (A to Z without case, every other letter as it is).
    const QStringList columns = db->Columns(QStringLiteral("tblDistance"));
    const auto real =
        std::find_if(columns.begin(), columns.end(), [&](const QString& c) { return EngineSameKey(c, column); });
    // An unknown destination counts as distance 0 and does not stop the itinerary from being
    // built.
    if (real == columns.end())
        return 0.0;
    // A column name cannot be bound as a parameter, so it goes into the SQL text as a quoted
    // identifier with any inner quote doubled.
    QString quoted = *real;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString sql = QStringLiteral("SELECT \"%1\" FROM tblDistance WHERE Equipe = ?").arg(quoted);
    // St. Louis's row is keyed "StLouis"; a league that keys it as the club is read all the same.
    Value km = db->Scalar(sql, {TravelStoredCity(from)});
    if (km.isNull())
        km = db->Scalar(sql, {from});
    return km.toDouble();
}

// Needed before a rebuild for another club: BuildTravelItinerary carries on from the last row it
// finds, which would otherwise be the former club's trip.
void ClearTravelItinerary() { LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblVoyage")); }

void BuildTravelItinerary()
{
    auto db = LeagueConnection();
    LeagueTransaction transaction;
    QString city = Run.UserTeam;
    int startRound = 0;
    Recordset last = db->Query(QStringLiteral("SELECT ToCity, Round FROM tblVoyage ORDER BY NoAuto DESC LIMIT 1"));
    // With trips already stored, planning resumes from the last destination and only with later
    // rounds, so a second call does not add them again. An empty table starts at the club's own
    // city with round 0.
    if (!last.IsEOF()) {
        city = TravelTeamKey(last["ToCity"].toString());
        startRound = last["Round"].toInt();
    }
    Recordset games = db->Query(QStringLiteral("SELECT Home, Round FROM tblSchedule WHERE (Home = ? OR Away = ?) AND "
                                               "Done = 0 AND Round > ? ORDER BY NoAuto"),
                                {Run.UserTeam, Run.UserTeam, startRound});
    for (; !games.IsEOF(); games.MoveNext()) {
        const QString destination = games["Home"].toString();
        // Consecutive games in one city need no trip. A club playing twice at B and then at home
        // gets two rows: home to B, and B to home.
        if (EngineSameKey(destination, city))
            continue;
        db->Exec(QStringLiteral("INSERT INTO tblVoyage (Round, FromCity, ToCity, Distance, Transport) "
                                "VALUES (?, ?, ?, ?, 'None')"),
                 {games["Round"].toInt(), TravelStoredCity(city), TravelStoredCity(destination),
                  TravelDistance(city, destination)});
        // The club form is kept here, since the next comparison is with Home and TravelDistance
        // converts the name itself.
        city = destination;
    }
}

void ApplyWeekTravel()
{
    auto db = LeagueConnection();
    LeagueTransaction transaction;
    const int week = Run.CurrentRound;
    // Trips of past rounds are closed even when this week has none, so this must come before the
    // early return.
    db->Exec(QStringLiteral("UPDATE tblVoyage SET Done = 1 WHERE Round < ?"), {week});
    Recordset trip = db->Query(QStringLiteral("SELECT * FROM tblVoyage WHERE Round = ? ORDER BY NoAuto"), {week});
    if (trip.IsEOF())
        return;
    trip.Edit();
    trip.Set("Done", true);
    trip.Update();
    // From round 90 on the trip is still marked done, but it no longer touches the counters, moods
    // or news.
    if (week >= 90)
        return;

    QString transport = trip["Transport"].toString();
    // A trip without a chosen transport gets one of three at nearly equal odds. The draw serves
    // this call only; the row keeps "None".
    if (transport == QLatin1String("None")) {
        const int d = PercentRoll();
        transport = d < 34 ? QStringLiteral("Avion") : d < 67 ? QStringLiteral("Train") : QStringLiteral("Autobus");
    }
    // A plane adds 100 to comfort, a bus 100 to fatigue, and a train 25 to both.
    const int addComfort = transport == QLatin1String("Avion") ? 100 : transport == QLatin1String("Train") ? 25 : 0;
    const int addFatigue = transport == QLatin1String("Autobus") ? 100 : transport == QLatin1String("Train") ? 25 : 0;

    Recordset settings = db->Query(QStringLiteral("SELECT * FROM tblSettings"));
    if (settings.IsEOF())
        return;
    const int comfortBefore = settings["FacteurConfort"].toInt();
    const int fatigueBefore = settings["FacteurFatigue"].toInt();
    int comfort = comfortBefore + addComfort;
    int fatigue = fatigueBefore + addFatigue;

    // The 2nd to the 11th healthy skater; a shorter roster gives its last one.
    Recordset skaters = db->Query(
        QStringLiteral("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY LineNormal"),
        {Run.UserTeam});
    // Rounding 9 × Rnd() gives 0 to 9, so the offset runs from 1 to 10. The two ends come up about
    // half as often as the values between.
    const int offset = 1 + CIntRound(9.0f * Rnd());
    QString nom;
    qint64 rowid = 0;
    if (skaters.RecordCount() > 0) {
        skaters.Move(std::min(offset, skaters.RecordCount() - 1));
        nom = skaters["Nom"].toString();
        rowid = skaters["rid"].toLongLong();
    }

    int mood = 0;
    ArticleSlot story;
    // True only on the trip that reaches the line: 480 to 505 crosses 500, while 505 to 530 does
    // not, so the story is not repeated each week.
    auto crossed = [](int before, int after, int line) { return before < line && after >= line; };
    if (crossed(comfortBefore, comfort, 500)) {
        mood = 2;
        story.Headline = nom + " apprécie le confort des voyages...";
        story.Article = "Sous des couverts non-officiels, " + nom +
                        " nous a fait part qu'il appréciait grandement se reposer suite aux matchs éreintants. Il aime "
                        "bien le confort des moyens de transports que l'équipe fournit aux joueurs. Il considère cela "
                        "comme une grande marque de reconnaissance...";
    }
    if (crossed(comfortBefore, comfort, 1000)) {
        // Starting again from 0 lets both comfort stories come round again later.
        comfort = 0;
        mood = -2;
        story.Headline = nom + " voit sa motivation diminuer...";
        story.Article = "Assez étrange le mal dont souffre " + nom +
                        ". Après plusieurs analyses, les médecins ont conclu que la baisse de moral du joueur était dûe "
                        "à une trop grande oisivité. En d'autres mots, le trop grand confort pendant les voyages a "
                        "affecté sa véritable motivation. Étrange...";
    }
    // A train trip can push both counters over a line at once. The fatigue blocks run last, so
    // their mood and story replace those of comfort, though a comfort reset still stands.
    if (crossed(fatigueBefore, fatigue, 500)) {
        mood = 2;
        story.Headline = nom + " motivé par les voyages difficiles...";
        story.Article = nom + " y est allé de révélations assez controversées. Il a affirmé que l'équipe devrait toujours "
                              "voyager en autobus car le manque de confort amenait les joueurs à demeurer les deux pieds "
                              "sur terre. Il peut bien parler pour lui, mais pas convaincu que ses coéquipiers partagent "
                              "son avis...";
    }
    if (crossed(fatigueBefore, fatigue, 1000)) {
        fatigue = 0;
        mood = -2;
        story.Headline = nom + " frustré par les voyages inconfortables...";
        story.Article = nom + " n'a pas passé par quatre chemins. Il a affirmé que l'équipe manquait de classe et qu'il en "
                              "avait assez de longs voyages dans des conditions misérables. Gageons que les patrons du "
                              "club n'aimeront pas lire des commentaires aussi désobligeants...";
    }
    // The counters are written before the return below, because they must grow on weeks without a
    // story and be reset even when no healthy skater was found.
    db->Exec(QStringLiteral("UPDATE tblSettings SET FacteurConfort = ?, FacteurFatigue = ?"), {comfort, fatigue});
    if (story.Headline.isEmpty() || nom.isEmpty())
        return;
    // The mood is replaced, not added to, and the rowid reaches the very skater drawn even if
    // another has the same name.
    db->Exec(QStringLiteral("UPDATE tblJoueurs SET Emotion = ? WHERE rowid = ?"), {mood, rowid});
    story.Priority = 10;
    story.Picture = CareerPlayerPicture(nom);
    QueueActionArticle(1, story);
}

int TravelSpeed(const QString& transport)
{
    if (transport == QLatin1String("Avion"))
        return 800;
    if (transport == QLatin1String("Train"))
        return 140;
    // The bus speed also serves any other text, "None" included, so TravelTimeText has no zero
    // divisor.
    return 80;
}

QString TravelTimeText(double distance, const QString& transport)
{
    // Rounding to whole minutes before splitting keeps the minutes part below 60. A distance of
    // 500 by train gives 214 minutes, shown as "3 heures et 34 minutes".
    const int minutes = CIntRound(60.0 * distance / TravelSpeed(transport));
    return QString::number(minutes / 60) + QStringLiteral(" heures et ") + QString::number(minutes % 60) +
           QStringLiteral(" minutes");
}
