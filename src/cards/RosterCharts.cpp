/*
 * Divides a club's or the whole league's players into the wedges of one pie chart.
 * RosterChartSlices picks the column with fieldOf, queries skaters and goalies, and passes each
 * row through bucketOf, which hands the value to the bucket method of that chart. Pie counts the
 * resulting labels and numbers them in the order they first appear. An empty label means that the
 * player is left out of the pie. Goalies in the position chart and free agents in two league-wide
 * charts are added as ready totals instead of being bucketed row by row.
 */
#include "cards/RosterCharts.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

#include <QHash>
#include <QRegularExpression>

// The position in this list is the numeric value of the RosterChart entry, so both must change
// together.
const QStringList& RosterChartCaptions()
{
    static const QStringList captions{QStringLiteral("Nationalités"), QStringLiteral("Groupe d'âge"),
                                      QStringLiteral("Positions"),    QStringLiteral("Années au contrat"),
                                      QStringLiteral("Grandeur"),     QStringLiteral("Poids"),
                                      QStringLiteral("Expérience")};
    return captions;
}

QString RosterChartTitle(RosterChart chart)
{
    switch (chart) {
    case RosterChart::Nationalities: return QStringLiteral("Nationalité");
    case RosterChart::AgeGroups: return QStringLiteral("Groupe d'âge");
    case RosterChart::Positions: return QStringLiteral("Positions");
    case RosterChart::ContractYears: return QStringLiteral("Années au contrat");
    case RosterChart::Height: return QStringLiteral("Grandeur");
    case RosterChart::Weight: return QStringLiteral("Poids");
    case RosterChart::Experience: return QStringLiteral("Expérience dans la DUV");
    }
    // Reached only by a value outside the enumeration, such as one cast from a bad list index.
    return QString();
}

// Looks the stored name up exactly, case included. A name that is not in the table yields an empty
// text, and Pie::count then skips the player.
QString NationalityBucket(const QString& nationalite)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("Austria"), QStringLiteral(". Australie")},
        {QStringLiteral("Belarus"), QStringLiteral(". Belarussie")},
        {QStringLiteral("Canada"), QStringLiteral(". Canada")},
        {QStringLiteral("Czech Republic"), QStringLiteral(". République Tchèque")},
        {QStringLiteral("Finland"), QStringLiteral(". Finlande")},
        {QStringLiteral("Germany"), QStringLiteral(". Allemagne")},
        {QStringLiteral("Hungary"), QStringLiteral(". Hongrie")},
        {QStringLiteral("Kazakstan"), QStringLiteral(". Kazakstan")},
        {QStringLiteral("Latvia"), QStringLiteral(". Latvia")},
        {QStringLiteral("Norway"), QStringLiteral(". Norvège")},
        {QStringLiteral("Poland"), QStringLiteral(". Pologne")},
        {QStringLiteral("Russia"), QStringLiteral(". Russie")},
        {QStringLiteral("Slovakia"), QStringLiteral(". Slovakie")},
        {QStringLiteral("Sweden"), QStringLiteral(". Suède")},
        {QStringLiteral("Switzerland"), QStringLiteral(". Suisse")},
        {QStringLiteral("Ukraine"), QStringLiteral(". Ukraine")},
        {QStringLiteral("USA"), QStringLiteral(". États-Unis")},
    };
    return names.value(nationalite);
}

// Each test gives the first age beyond its group, so 23 falls in the first group and 24 in the
// second. There is no lower limit: the first group takes any younger age as well.
QString AgeBucket(int age)
{
    if (age < 24)
        return QStringLiteral(". 18-23 ans");
    if (age < 29)
        return QStringLiteral(". 24-28 ans");
    if (age < 35)
        return QStringLiteral(". 29-34 ans");
    return QStringLiteral(". 35 ans et plus");
}

QString PositionBucket(const QString& position)
{
    if (position == QStringLiteral("C"))
        return QStringLiteral(". Centres");
    if (position == QStringLiteral("LW"))
        return QStringLiteral(". Ailiers gauche");
    if (position == QStringLiteral("RW"))
        return QStringLiteral(". Ailiers droit");
    // The fallback takes whatever is not C, LW or RW, so a new position code would be counted here
    // until it gets its own test.
    return QStringLiteral(". Défenseurs");
}

// Only one to six years have a wedge. With 0 or 7 the text is empty and the player is not counted,
// so the wedges can add up to less than the roster.
QString ContractBucket(int anneeCont)
{
    if (anneeCont == 1)
        return QStringLiteral(". 1 an");
    if (anneeCont >= 2 && anneeCont <= 6)
        return QStringLiteral(". %1 ans").arg(anneeCont);
    return QString();
}

QString HeightBucket(const QString& grandeur)
{
    // Both numbers are required, and the inch mark may be a double quote, two apostrophes or
    // missing. The pattern is static so that it is built once and not for each player.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d+)'\\s*(\\d+)\\s*(\"|'')?\\s*$"));
    const QRegularExpressionMatch m = shape.match(grandeur);
    if (!m.hasMatch())
        return QString();
    // Comparing in inches avoids handling feet and inches apart: 6' 1" is 6 * 12 + 1 = 73 and
    // falls in the second group, 6' 4" is 76 and falls in the last.
    const int inches = m.captured(1).toInt() * 12 + m.captured(2).toInt();
    if (inches < 72)
        return QStringLiteral(". Moins de 6 pieds");
    if (inches <= 73)
        return QStringLiteral(". 6 pieds - 6 pieds 1");
    if (inches <= 75)
        return QStringLiteral(". 6 pieds 2 - 6 pieds 3");
    return QStringLiteral(". Plus de 6 pieds 3");
}

QString WeightBucket(const QString& poids)
{
    // Anchored at the start only, so the unit after the number does not matter: "205 lbs" gives
    // 205 and the group from 201 to 210.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = shape.match(poids);
    if (!m.hasMatch())
        return QString();
    const int w = m.captured(1).toInt();
    if (w <= 179)
        return QStringLiteral(". Moins de 180 livres");
    if (w <= 190)
        return QStringLiteral(". 180 à 190 livres");
    if (w <= 200)
        return QStringLiteral(". 191 à 200 livres");
    if (w <= 210)
        return QStringLiteral(". 201 à 210 livres");
    if (w <= 220)
        return QStringLiteral(". 211 à 220 livres");
    return QStringLiteral(". Plus de 220 livres");
}

// The tests cover 0 to 12 without a gap; from 13 on, a value reaches the last label.
QString ExperienceBucket(int experience)
{
    if (experience == 0)
        return QStringLiteral(". Recrues");
    if (experience == 1 || experience == 2)
        return QStringLiteral(". 1-2 ans");
    if (experience >= 3 && experience <= 5)
        return QStringLiteral(". 3-5 ans");
    if (experience >= 6 && experience <= 9)
        return QStringLiteral(". 6-9 ans");
    if (experience >= 10 && experience <= 12)
        return QStringLiteral(". 10-12 ans");
    return QStringLiteral(". Plus de 13 ans");
}

namespace {

// Reads the same column that fieldOf names for the chart. The query selects that column alone, so
// the two switches have to agree.
QString bucketOf(RosterChart chart, const Recordset& rs)
{
    switch (chart) {
    case RosterChart::Nationalities: return NationalityBucket(rs["Nationalite"].toString());
    case RosterChart::AgeGroups: return AgeBucket(rs["Age"].toInt());
    case RosterChart::Positions: return PositionBucket(rs["Position"].toString());
    case RosterChart::ContractYears: return ContractBucket(rs["AnneeCont"].toInt());
    case RosterChart::Height: return HeightBucket(rs["Grandeur"].toString());
    case RosterChart::Weight: return WeightBucket(rs["Poids"].toString());
    case RosterChart::Experience: return ExperienceBucket(rs["Experience"].toInt());
    }
    return QString();
}

// The result is inserted into the SQL text, where a column cannot be a bound parameter, so it
// comes from this fixed list.
QString fieldOf(RosterChart chart)
{
    switch (chart) {
    case RosterChart::Nationalities: return QStringLiteral("Nationalite");
    case RosterChart::AgeGroups: return QStringLiteral("Age");
    case RosterChart::Positions: return QStringLiteral("Position");
    case RosterChart::ContractYears: return QStringLiteral("AnneeCont");
    case RosterChart::Height: return QStringLiteral("Grandeur");
    case RosterChart::Weight: return QStringLiteral("Poids");
    case RosterChart::Experience: return QStringLiteral("Experience");
    }
    return QString();
}

// Collects wedges in order of first appearance. m_slices holds them in that order, and m_index
// maps a bucket to its position there. Counting Canada, Russia, Canada gives "1. Canada" with 2
// and "2. Russie" with 1.
class Pie {
public:
    void count(const QString& bucket)
    {
        if (bucket.isEmpty())
            return;
        auto it = m_index.constFind(bucket);
        if (it == m_index.constEnd()) {
            // The current size is the position the new wedge is about to get, so it must be
            // recorded before add appends.
            m_index.insert(bucket, int(m_slices.size()));
            add(bucket, 1);
        } else {
            ++m_slices[size_t(*it)].value;
        }
    }
    void add(const QString& bucket, int value)
    {
        // An extra wedge of nobody (a club without goalies, a league without free agents) is
        // left out, so that a club without players draws an empty pie.
        if (value <= 0)
            return;
        // The number comes from the wedges already kept, so a total that was left out causes no
        // gap. Nothing is entered in m_index here, so a bucket added directly cannot be raised by
        // count later.
        m_slices.push_back({QString::number(m_slices.size() + 1) + bucket, value});
    }
    // Moves the wedges out, so the Pie is not to be used for counting afterwards.
    std::vector<PieSlice> take() { return std::move(m_slices); }

private:
    QHash<QString, int> m_index;
    std::vector<PieSlice> m_slices;
};

}  // namespace

std::vector<PieSlice> RosterChartSlices(RosterChart chart, const QString& club)
{
    const auto db = LeagueConnection();
    const bool allClubs = club.isEmpty();
    const QString field = fieldOf(chart);
    QString skaterWhere, goalieWhere;
    Params params;
    if (!allClubs) {
        skaterWhere = goalieWhere = QStringLiteral(" Where Equipe = ?");
        params = {club};
    } else if (chart == RosterChart::ContractYears || chart == RosterChart::Experience) {
        // Free agents are kept out of the rows here because they come back below as one wedge of
        // their own.
        skaterWhere = goalieWhere = QStringLiteral(" Where Equipe <> 'FA'");
    }
    // This chart has a Where clause in both cases, for one club or for all, which is what allows
    // the extra conditions to start with And.
    if (chart == RosterChart::Experience) {
        // The dressed roster only: lines and extras, starting and backup goalies.
        skaterWhere += QStringLiteral(" And LineNormal < 23");
        goalieWhere += QStringLiteral(" And BenchPos < 3");
    }
    // The tables' own order, skaters first: wedges are numbered as their first player comes.
    Recordset skaters = db->Query(QStringLiteral("Select %1 From tblJoueurs%2 Order By rowid").arg(field, skaterWhere), params);
    // For positions only the number of goalies matters and bucketOf never sees these rows, so Nom
    // stands in for the chart's column.
    Recordset goalies = db->Query(
        QStringLiteral("Select %1 From tblGardiens%2 Order By rowid").arg(chart == RosterChart::Positions ? QStringLiteral("Nom") : field, goalieWhere),
        params);

    Pie pie;
    for (int i = 0; i < skaters.RecordCount(); ++i, skaters.MoveNext())
        pie.count(bucketOf(chart, skaters));
    if (chart == RosterChart::Positions) {
        pie.add(QStringLiteral(". Gardiens"), goalies.RecordCount());
    } else {
        for (int i = 0; i < goalies.RecordCount(); ++i, goalies.MoveNext())
            pie.count(bucketOf(chart, goalies));
    }
    // Added last, so the free agents carry the highest wedge number. The count takes every free
    // agent in both tables, without the lineup limits that the experience chart puts on club
    // players.
    if (allClubs && (chart == RosterChart::ContractYears || chart == RosterChart::Experience)) {
        const int freeAgents = db->Scalar(QStringLiteral("Select Count(*) From tblJoueurs Where Equipe = 'FA'")).toInt()
                               + db->Scalar(QStringLiteral("Select Count(*) From tblGardiens Where Equipe = 'FA'")).toInt();
        pie.add(QStringLiteral(". Agents Libres"), freeAgents);
    }
    return pie.take();
}

QString SlicePercentText(int value, int total)
{
    // Starting with 100.0 keeps the division in floating point: 3 of 12 gives 25. A total of 0
    // gives 0 instead of a division by zero.
    const double share = total > 0 ? 100.0 * value / total : 0.0;
    return FormatNumber(share, QStringLiteral("0")) + QStringLiteral("%");
}
