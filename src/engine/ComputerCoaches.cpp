/*
 * Fires and hires coaches for the clubs other than Run.UserTeam by rewriting rows of tblCoach,
 * where a free coach is one whose Equipe is 'FA'. Both passes first copy the club names into a
 * list, then reopen the shared recordsets of Run club by club, so a reference to one shows
 * whatever query was opened last. A change of coach moves the person between a club and the free
 * pool and queues a story with his picture. Firing looks at the main club's head coach; hiring
 * fills ranks 1 to 6, main club before farm club.
 */
#include "engine/ComputerCoaches.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "engine/EngineNews.h"
#include "platform/Random.h"
#include "team/CoachingStaff.h"

#include <array>

namespace {

QString coachPicture(const QString& nom) { return QStringLiteral("\\Images\\Coaches\\") + nom + QStringLiteral(".jpg"); }

// The names are copied out because the callers reopen Run.MainRecordset inside their loops.
// `order` is pasted into the SQL, as a column name cannot be a bound parameter, so it must name a
// column of tblTeam.
QStringList coachClubs(const QString& order)
{
    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY ") + order, {Run.UserTeam});
    QStringList clubs;
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext())
        clubs << Run.MainRecordset[QStringLiteral("Equipe")].toString();
    return clubs;
}

}  // namespace

void GetFarmCity(const QString& club)
{
    const QString city = FarmCityOf(club);
    if (!city.isEmpty())
        Run.FarmCityResult = city;
}

void FireCpuCoaches()
{
    // A fired coach, his replacement and the story: a club is never left between the two.
    LeagueTransaction tx;
    for (const QString& club : coachClubs(QStringLiteral("Nom"))) {
        // Ligue is part of the search because a farm club's head coach also has Fonction 'Coach',
        // with the farm city as his Ligue.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblCoach WHERE Equipe = ? AND Fonction = 'Coach' AND Ligue = 'DUV'"), {club});
        // This is a reference to the shared recordset, so each later OpenLeagueQuery changes what
        // it shows. Faith 20 with a roll of 51 goes on to the firing; Faith 21 or a roll of 50
        // keeps the coach.
        Recordset& coach = Run.MainRecordset;
        // A club without a head coach has nobody to fire.
        if (coach.RecordCount() == 0 || coach[QStringLiteral("Faith")].toInt() > 20 || PercentRoll() <= 50)
            continue;
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblCoach WHERE Equipe = 'FA' ORDER BY Total DESC"));
        // An empty pool of free coaches leaves the head coach in place.
        if (Run.MainRecordset.RecordCount() == 0)
            continue;
        // The pool check replaced the coach's row, so it is opened again before the edit.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblCoach WHERE Equipe = ? AND Fonction = 'Coach' AND Ligue = 'DUV'"), {club});
        // The name is copied now because the recordset moves on to the pool before the story needs
        // it.
        const QString fired = coach[QStringLiteral("Nom")].toString();
        coach.Edit();
        coach.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
        coach.Set(QStringLiteral("Fonction"), QStringLiteral("FA"));
        coach.Set(QStringLiteral("Ligue"), QStringLiteral("FA"));
        coach.Set(QStringLiteral("Rank"), 0);
        coach.Set(QStringLiteral("Faith"), 0);
        coach.Update();
        // The fired coach is in the pool by now and could top it by Total, so he is left out by
        // name.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblCoach WHERE Equipe = 'FA' AND Nom <> ? ORDER BY Total DESC"), {fired});
        Recordset& pool = Run.MainRecordset;
        if (pool.RecordCount() == 0)
            continue;
        const QString hired = pool[QStringLiteral("Nom")].toString();
        pool.Edit();
        pool.Set(QStringLiteral("Equipe"), club);
        pool.Set(QStringLiteral("Fonction"), QStringLiteral("Coach"));
        pool.Set(QStringLiteral("Ligue"), QStringLiteral("DUV"));
        pool.Set(QStringLiteral("Rank"), 1);
        pool.Set(QStringLiteral("Faith"), 100);
        pool.Update();
        QueueEngineNews(5, fired + QStringLiteral(" remplacé par ") + hired + QStringLiteral(" à ") + club + QStringLiteral("!"),
                        club + QStringLiteral(" ont décidé de remplacer leur entraîneur à la tête de leur formation et c'est ") + fired +
                            QStringLiteral(" qui a écopé. Il a été identifié comme le bouc émissaire des difficultés de l'équipe au cours des dernières années. Nous savons bien qu'il n'est pas le seul responsable, mais c'est toujours l'entraîneur qui écope dans ces cas. Il a été remplacé par ") +
                            hired + QStringLiteral(". Nous souhaitons bonne chance au nouveau-venu, il en aura besoin..."),
                        12, coachPicture(hired));
    }
}

void HireCpuCoaches()
{
    struct Slot {
        const char* fonction;
        bool farm;
        qint16 priority;
        const char* headline;  // after the coach's name, then the club and "."
        const char* article;   // after the club
    };
    // Indexed by rank - 1: rank 1 is the main club's head coach, ranks 2 and 3 his assistants,
    // ranks 4 to 6 the same three jobs on the farm. Rank 4 gives entry 3, a farm Coach with a
    // story of priority 4.
    static const std::array<Slot, 6> staffSlots{{
        {"Coach", false, 7, " nommé entraîneur de ",
         " ont un nouvel entraîneur ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel entraîneur à la tête de leur club. Voyons voir si cela aura un impact positif..."},
        {"Assist1", false, 5, " nommé assistant de ",
         " ont un nouvel assistant ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel assistant dans le grand club. Voyons voir si cela aura un impact positif..."},
        {"Assist2", false, 5, " nommé assistant de ",
         " ont un nouvel assistant ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel assistant dans le grand club. Voyons voir si cela aura un impact positif..."},
        {"Coach", true, 4, " dirigera le club ferme de ",
         " ont un nouvel entraîneur ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel entraîneur dans le club ferme. Voyons voir si cela aura un impact positif..."},
        {"Assist1", true, 4, " assistant dans le club ferme de ",
         " ont un nouvel assistant ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel assistant dans le club ferme. Voyons voir si cela aura un impact positif..."},
        {"Assist2", true, 4, " assistant dans le club ferme de ",
         " ont un nouvel assistant ! Ils ont décidé de passer de la parole aux actes et ont nommé un nouvel assistant dans le club ferme. Voyons voir si cela aura un impact positif..."},
    }};
    LeagueTransaction tx;
    for (const QString& club : coachClubs(QStringLiteral("Equipe"))) {
        GetFarmCity(club);
        for (int rank = 1; rank <= 6; ++rank) {
            OpenLeagueQuery(QStringLiteral("SELECT Nom FROM tblCoach WHERE Equipe = ? AND Rank = ?"), {club, rank});
            if (Run.MainRecordset.RecordCount() > 0)
                continue;
            // Opened again for each slot, so a coach just hired has left the pool and the next
            // slot gets the next best. Lower ranks, and clubs earlier in the alphabet, therefore
            // choose first.
            OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblCoach WHERE Equipe = 'FA' ORDER BY PP DESC"));
            Recordset& pool = Run.SecondRecordset;
            // No free coach: the slot waits for the next run.
            if (pool.RecordCount() == 0)
                continue;
            const Slot& slot = staffSlots[size_t(rank - 1)];
            const QString nom = pool[QStringLiteral("Nom")].toString();
            pool.Edit();
            pool.Set(QStringLiteral("Equipe"), club);
            pool.Set(QStringLiteral("Fonction"), QString::fromLatin1(slot.fonction));
            pool.Set(QStringLiteral("Ligue"), slot.farm ? Run.FarmCityResult : QStringLiteral("DUV"));
            pool.Set(QStringLiteral("Rank"), rank);
            pool.Update();
            // The headline and article hold accented letters and are read as UTF-8; the job names
            // above are plain ASCII, so Latin-1 is enough for them.
            QueueEngineNews(5, nom + QString::fromUtf8(slot.headline) + club + QStringLiteral("."), club + QString::fromUtf8(slot.article),
                            slot.priority, coachPicture(nom));
        }
    }
}
