/*
 * Turns the rows of tblProspects into tab-separated list lines and into percentage shares. Every
 * line goes through DraftClassLine, which asks HoldsScoutReport whether the club may see the
 * grades. The reported-first list uses the same test to split the class into two groups. The two
 * share functions only supply a column and its labels to one shared counter. Nothing is cached, so
 * each list or share call reads the table again.
 */
#include "contracts/DraftClass.h"

#include "contracts/Scouting.h"
#include "data/LeagueQuery.h"
#include "platform/Random.h"

#include <utility>

namespace {

// Column names in tblProspects, in the order the grades appear on a line; reordering them moves
// the displayed columns.
const char* const kDraftClassGrades[] = {"EntrevParl", "EntrevEcrit", "Motiv", "Mature",
                                         "Talent",     "Stress",      "Perform", "Global"};

// One row per label: its share of the class by the field's value.
QStringList draftClassShares(const QString& field, const std::vector<std::pair<const char*, const char*>>& labels)
{
    // Each label pairs the text shown with the value stored in the column.
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblProspects"));
    std::vector<int> counts(labels.size(), 0);
    int total = 0;
    // Every row adds to the total, even when its value matches no label, so the shares can add up
    // to less than 100.
    for (; rs.HasCurrent(); rs.MoveNext(), ++total) {
        const QString value = rs[field].toString();
        for (size_t i = 0; i < labels.size(); ++i)
            if (value == QLatin1String(labels[i].second))
                ++counts[i];
    }
    QStringList lines;
    for (size_t i = 0; i < labels.size(); ++i) {
        // The zero test avoids dividing by an empty class. With 3 matches among 8 prospects, 37.5
        // becomes 38; with 1 among 8, 12.5 becomes 12.
        const int share = total == 0 ? 0 : CIntRound(100.0 * counts[i] / total);
        // The labels begin with "% - ", so the number is joined to them without a separator. They
        // are read as UTF-8 because some carry accents.
        lines << QString::number(share) + QString::fromUtf8(labels[i].first);
    }
    return lines;
}

}  // namespace

QString DraftClassLine(const Recordset& prospect, qint64 rankBase, const QString& team)
{
    // The displayed rank is NoAuto less rankBase: with a base of 200, NoAuto 201 shows as "1. ".
    QStringList cols{QString::number(prospect[QStringLiteral("NoAuto")].toLongLong() - rankBase) + QStringLiteral(". ")
                         + prospect[QStringLiteral("Nom")].toString(),
                     prospect[QStringLiteral("Position")].toString()};
    const bool reported = HoldsScoutReport(prospect, team);
    // Without a report the eight columns are still filled, so every line has ten fields.
    for (const char* grade : kDraftClassGrades)
        cols << (reported ? prospect[QString::fromLatin1(grade)].toString() : QStringLiteral("???"));
    return cols.join(QLatin1Char('\t'));
}

QStringList DraftClassReportedFirst(const QString& team, qint64 rankBase)
{
    // The order by NoAuto matters here: both groups are filled in reading order and therefore stay
    // ranked after they are joined.
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblProspects ORDER BY NoAuto"));
    QStringList reported;
    QStringList others;
    for (; rs.HasCurrent(); rs.MoveNext())
        (HoldsScoutReport(rs, team) ? reported : others) << DraftClassLine(rs, rankBase, team);
    return reported + others;
}

QStringList DraftClassNationalityShares()
{
    return draftClassShares(QStringLiteral("Nationalite"),
                            {{"% - Allemagne", "Germany"},
                             {"% - Australie", "Austria"},
                             {"% - Belarussie", "Belarus"},
                             {"% - Canada", "Canada"},
                             {"% - États-Unis", "USA"},
                             {"% - Finlande", "Finland"},
                             {"% - Hongrie", "Hungary"},
                             {"% - Kazakstan", "Kazakstan"},
                             {"% - Latvia", "Latvia"},
                             {"% - Norvège", "Norway"},
                             {"% - Pologne", "Poland"},
                             {"% - République Tchèque", "Czech Republic"},
                             {"% - Russie", "Russia"},
                             {"% - Slovaquie", "Slovakia"},
                             {"% - Suède", "Sweden"},
                             {"% - Suisse", "Switzerland"},
                             {"% - Ukraine", "Ukraine"}});
}

QStringList DraftClassPositionShares()
{
    return draftClassShares(QStringLiteral("Position"), {{"% - Centres", "C"},
                                                         {"% - Ailiers gauche", "LW"},
                                                         {"% - Ailiers droit", "RW"},
                                                         {"% - Défenseurs", "D"},
                                                         {"% - Gardiens", "G"}});
}
