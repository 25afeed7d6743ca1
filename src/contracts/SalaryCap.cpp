/*
 * Moves the league's salary floor and ceiling and brings down the salaries above the new limit.
 * ApplySalaryCapChange reads the settings and takes one of two routes: a change derived from the
 * last champion, or the commissioner's own figures. Both routes edit the same settings row and
 * fill a CapChange with the new values and the texts to show. The salary limit comes from that
 * result, so it is worked out after the route has run.
 */
#include "contracts/SalaryCap.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <cmath>

namespace {

QString rise()
{
    return QStringLiteral("En considérant les revenus excédant les attentes cette saison dans la DUV, les dirigeants de "
                          "la ligue ont décidé de procéder à un ajustement du plafond vers le haut.");
}
QString fall()
{
    return QStringLiteral("En considérant que les revenus n'ont pas atteint les estimations cette saison dans la DUV, le "
                          "plafond salarial a été révisé à la baisse...");
}
// Differs from fall() only by leaving out "salarial"; it goes with a champion found in no band of
// CapRuleForChampion.
QString secondFall()
{
    return QStringLiteral("En considérant que les revenus n'ont pas atteint les estimations cette saison dans la DUV, le "
                          "plafond a été révisé à la baisse...");
}

// QString::number writes a minus by itself, so only a rise needs its sign added: 3 gives "+3", -3
// gives "-3".
QString signedWhole(int d) { return d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d); }

// The desk's own change: from the last champion, kept within 25 and 70 millions.
void automaticChange(LeagueDb& db, Recordset& settings, CapChange& change)
{
    // Latest year first, so the row the recordset opens on is the last champion.
    Recordset champions =
        db.Query(QStringLiteral("SELECT * FROM tblTrophees WHERE Award = ? ORDER BY Year DESC"), {QStringLiteral("Stanley")});
    // A league's first season has no champion yet: the cap stays as it is.
    ChampionCapRule rule{0, 0, SteadyCapExplanation()};
    if (!champions.IsEOF())
        rule = CapRuleForChampion(champions[QStringLiteral("Name1")].toString());

    double minCap = settings[QStringLiteral("MinPlafond")].toDouble();
    double maxCap = settings[QStringLiteral("MaxPlafond")].toDouble();
    // Crossing either bound cancels the whole change instead of trimming it, and the explanation
    // becomes the steady one. With a ceiling of 67 millions, a rise of 5 would reach 72, so floor
    // and ceiling both stay; from 65 it reaches exactly 70, which is still allowed.
    if (maxCap + rule.dMax * 1000000.0 > 70000000.0 || minCap + rule.dMin * 1000000.0 < 25000000.0)
        rule = {0, 0, SteadyCapExplanation()};
    minCap += rule.dMin * 1000000.0;
    maxCap += rule.dMax * 1000000.0;
    settings.Edit();
    settings.Set(QStringLiteral("MinPlafond"), minCap);
    settings.Set(QStringLiteral("MaxPlafond"), maxCap);
    settings.Update();

    change.minPlafond = minCap;
    change.maxPlafond = maxCap;
    change.explanation = rule.explanation;
    // The end of a line, such as "33 millions)"; the matching opening parenthesis is in the texts
    // below.
    const QString minNow = QStringLiteral(" millions)").prepend(CapMillionsText(minCap));
    const QString maxNow = QStringLiteral(" millions)").prepend(CapMillionsText(maxCap));
    // The floor's change speaks for both: in each band the two changes have the same sign or are
    // both 0.
    if (rule.dMin > 0 || rule.dMin < 0) {
        change.colour = rule.dMin > 0 ? CapColour::Green : CapColour::Red;
        change.headline = rule.dMin > 0 ? QStringLiteral("Le plafond salarial revu à la Hausse")
                                        : QStringLiteral("Le plafond salarial revu à la Baisse");
        change.minimumLine = QStringLiteral("Plafond minimum : ") + signedWhole(rule.dMin) + QStringLiteral(" mil (") + minNow;
        change.maximumLine = QStringLiteral("Plafond maximum : ") + signedWhole(rule.dMax) + QStringLiteral(" mil (") + maxNow;
    } else {
        change.colour = CapColour::White;
        change.headline = QStringLiteral("Le plafond salarial demeure le même");
        change.minimumLine = QStringLiteral("Plafond minimum : inchangé (") + minNow;
        change.maximumLine = QStringLiteral("Plafond maximum : inchangé (") + maxNow;
    }
}

// The commissioner's values for the next season, taken as they are.
void manualChange(Recordset& extra, Recordset& settings, CapChange& change)
{
    const double nextMin = extra[QStringLiteral("NextMinPlafond")].toDouble();
    const double nextMax = extra[QStringLiteral("NextMaxPlafond")].toDouble();
    // The differences are taken before Set overwrites the old floor and ceiling in the settings
    // row.
    const double dMin = nextMin - settings[QStringLiteral("MinPlafond")].toDouble();
    const double dMax = nextMax - settings[QStringLiteral("MaxPlafond")].toDouble();
    settings.Edit();
    settings.Set(QStringLiteral("MinPlafond"), nextMin);
    settings.Set(QStringLiteral("MaxPlafond"), nextMax);
    settings.Update();

    change.minPlafond = nextMin;
    change.maxPlafond = nextMax;
    change.colour = CapColour::AsDesigned;
    change.headline = QStringLiteral("Le plafond salarial revu manuellement");
    // Unlike the automatic route, a rise has no plus sign here: a floor going from 30 to 32.5
    // millions reads "2,5 mil (32,5 millions)".
    change.minimumLine = QStringLiteral("Plafond minimum : ") + CapMillionsText(dMin) + QStringLiteral(" mil (")
                         + CapMillionsText(nextMin) + QStringLiteral(" millions)");
    change.maximumLine = QStringLiteral("Plafond maximum : ") + CapMillionsText(dMax) + QStringLiteral(" mil (")
                         + CapMillionsText(nextMax) + QStringLiteral(" millions)");
    change.explanation = QStringLiteral("Le commissaire a décidé lui-même de procéder à l'ajustement du cap salarial.");
}

}  // namespace

QString SteadyCapExplanation()
{
    return QStringLiteral("Les revenus de la DUV ont rencontré les estimations que les dirigeants s'étaient fait. En ce "
                          "sens, le plafond ne sera pas ajusté...");
}

// Searches the bands for the champion's exact name, case included. The ceiling's change stands
// before the floor's in both Band and ChampionCapRule, and the values are passed by position, so
// the two orders must stay alike: "Detroit" gives +4 for the ceiling and +3 for the floor.
ChampionCapRule CapRuleForChampion(const QString& w)
{
    // The explanation is held as a function, so a text is built only for the band that matches.
    struct Band {
        QStringList teams;
        int dMax, dMin;
        QString (*explanation)();
    };
    static const Band bands[] = {
        {{"NY Rockies", "NY Igloos"}, 5, 4, rise},
        {{"Detroit", "Montreal"}, 4, 3, rise},
        {{"Los Angeles", "Philadelphia", "Minnesota"}, 3, 3, rise},
        {{"Pittsburgh", "Toronto", "Boston"}, 2, 2, rise},
        {{"Ottawa", "Colorado", "Dallas", "St.Louis"}, 1, 1, rise},
        {{"New Jersey", "Edmonton", "Washington"}, 0, 0, SteadyCapExplanation},
        {{"Calgary", "Carolina", "Tampa Bay"}, -1, -1, fall},
        {{"Chicago", "Columbus"}, -2, -2, fall},
        {{"Vancouver", "Buffalo", "Anaheim"}, -3, -3, fall},
        {{"Winnipeg", "San Jose", "Phoenix"}, -4, -3, fall},
    };
    for (const Band& band : bands)
        if (band.teams.contains(w, Qt::CaseSensitive))
            return {band.dMax, band.dMin, band.explanation()};
    // A name in no band brings the largest fall: 5 millions off the ceiling and 4 off the floor. A
    // club added to the league or renamed lands here until a band lists it.
    return {-5, -4, secondFall()};
}

QString CapMillionsText(double x)
{
    // Rounds in tenths of a million: 52,450,000 gives 524.5, which goes to the even 524 and shows
    // as 52.4.
    const double tenths = RoundHalfEven(x / 100000.0);
    // Tenths divisible by 10 are whole millions and show no decimal: 330 gives "33", where 525
    // keeps one.
    return DeskLocale().toString(tenths / 10.0, 'f', std::fmod(tenths, 10.0) == 0.0 ? 0 : 1);
}

CapChange ApplySalaryCapChange()
{
    auto db = LeagueConnection();
    LeagueTransaction transaction;
    CapChange change;

    Recordset extra = db->Query(QStringLiteral("SELECT * FROM tblMultiExtraInfos"));
    Recordset settings = db->Query(QStringLiteral("SELECT * FROM tblSettings"));
    // Both routes need these rows, so a missing one stops the change before anything is edited.
    if (extra.IsEOF() || settings.IsEOF())
        throw DbError(QStringLiteral("Les réglages de la ligue sont introuvables."));
    if (extra[QStringLiteral("GameDecideCap")].toBool())
        automaticChange(*db, settings, change);
    else
        manualChange(extra, settings, change);

    // Uses the ceiling just set by either route: 52,500,000 gives a limit of 10,500,000.
    change.salaryLimit = RoundHalfEven(0.2 * change.maxPlafond);
    // A salary equal to the limit is left alone, and only the amount changes, not the length of
    // the contract.
    for (const char* table : {"tblJoueurs", "tblGardiens"})
        db->Exec(QStringLiteral("UPDATE %1 SET Salaire = ? WHERE Salaire > ?").arg(QLatin1String(table)),
                 {change.salaryLimit, change.salaryLimit});
    return change;
}
