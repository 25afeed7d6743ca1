/*
 * Builds the text lines of a club's contract list and finds contracts comparable to one player's.
 * For the list, the club's row gives one openness figure, which NegotiationStatus combines with
 * each player's age, experience and mood. For the comparables, the player's own row sets the
 * limits of two searches in his table, and firstRow keeps the top row of each sorted result.
 * Everything here only reads the database.
 */
#include "contracts/ContractList.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"

namespace {

const QString kFreeAgent = QStringLiteral("FA");

// The leading space matters, as the clause is glued to the end of a query. It sorts the joined
// skaters and goalies as one list.
QString orderClause(ContractListOrder order)
{
    switch (order) {
    case ContractListOrder::Nom: return QStringLiteral(" ORDER BY Nom");
    case ContractListOrder::Salaire: return QStringLiteral(" ORDER BY Salaire DESC");
    case ContractListOrder::AnneeCont: return QStringLiteral(" ORDER BY AnneeCont");
    }
    return {};
}

// Moods outside -1 to 2 add nothing, so -2 and lower all count the same.
int moodBonus(int emotion)
{
    switch (emotion) {
    case 2: return 10;
    case 1: return 7;
    case 0: return 4;
    case -1: return 2;
    default: return 0;
    }
}

// The caller's ORDER BY decides which contract this is; the remaining rows are ignored.
std::optional<Comparable> firstRow(Recordset rows)
{
    if (rows.IsEOF())
        return std::nullopt;
    return Comparable{rows[QStringLiteral("Nom")].toString(), rows[QStringLiteral("Salaire")].toDouble(),
                      rows[QStringLiteral("AnneeCont")].toInt()};
}

}  // namespace

QString NegotiationStatus(int anneeCont, int age, int experience, int emotion, int opennessBase)
{
    if (anneeCont != 1)
        return QStringLiteral("---------");
    // For these players the manager's figures play no part; mood alone decides.
    if (age > 26 || experience > 5)
        return emotion > 1 ? QStringLiteral("Intéressé") : QStringLiteral("Passif");
    // The bounds are strict. A base of 15 with mood 1 gives 15 + 7 = 22, which is not above 22 and
    // reads "Ouvert"; mood 2 gives 25 and "Haut".
    const int score = opennessBase + moodBonus(emotion);
    if (score > 27)
        return QStringLiteral("Très Haut");
    if (score > 22)
        return QStringLiteral("Haut");
    if (score > 16)
        return QStringLiteral("Ouvert");
    if (score > 12)
        return QStringLiteral("Moyen");
    if (score > 8)
        return QStringLiteral("Bas");
    return QStringLiteral("Très bas");
}

QString ListSalaryText(double salaire, const QString& suffix)
{
    return FormatNumber(salaire, QStringLiteral("##,000,000")) + suffix;
}

QStringList ContractListLines(const QString& team, ContractListOrder order)
{
    auto db = LeagueConnection();
    Recordset club = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {team});
    // An unknown club is an error here, not an empty list, since its row is needed to rate the
    // players.
    if (club.IsEOF())
        throw DbError(QStringLiteral("L'équipe %1 est introuvable.").arg(team));
    const int opennessBase = club[QStringLiteral("Negociation")].toInt() + club[QStringLiteral("Influence")].toInt();

    // The halves must keep the same columns in the same order: a union takes its names from the
    // first SELECT, so the goalies' QualVie arrives as QualiteVie. Each half has its own
    // placeholder, hence the club passed twice.
    Recordset rows = db->Query(
        QStringLiteral("SELECT Nom, Equipe, Experience, Age, Salaire, AnneeCont, QualiteVie, Emotion FROM tblJoueurs "
                       "WHERE Equipe = ? UNION ALL SELECT Nom, Equipe, Experience, Age, Salaire, AnneeCont, QualVie, "
                       "Emotion FROM tblGardiens WHERE Equipe = ?")
            + orderClause(order),
        {team, team});
    QStringList lines;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const int anneeCont = rows[QStringLiteral("AnneeCont")].toInt();
        const QString status =
            NegotiationStatus(anneeCont, rows[QStringLiteral("Age")].toInt(), rows[QStringLiteral("Experience")].toInt(),
                              rows[QStringLiteral("Emotion")].toInt(), opennessBase);
        lines << rows[QStringLiteral("Nom")].toString() + QLatin1Char('\t')
                     + ListSalaryText(rows[QStringLiteral("Salaire")].toDouble(), QStringLiteral(" $")) + QLatin1Char('\t')
                     + QString::number(anneeCont) + QLatin1Char('\t') + status;
    }
    return lines;
}

QString ComparableYearsText(int anneeCont)
{
    return anneeCont == 1 ? QStringLiteral("1 an") : QString::number(anneeCont) + QStringLiteral(" ans");
}

std::array<std::optional<Comparable>, 3> FindComparables(const QString& nom)
{
    auto db = LeagueConnection();
    QString table = QStringLiteral("tblJoueurs");
    Recordset subject = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    // Skaters are tried first, and the table where the name is found is the one searched for all
    // three panels.
    if (subject.IsEOF()) {
        table = QStringLiteral("tblGardiens");
        subject = db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
        if (subject.IsEOF())
            return {};
    }
    const bool skater = table == QLatin1String("tblJoueurs");
    const double s = subject[QStringLiteral("Salaire")].toDouble();
    const int y = subject[QStringLiteral("AnneeCont")].toInt();
    const int a = subject[QStringLiteral("Age")].toInt();
    const int o = subject[QStringLiteral("Overall")].toInt();
    const int t = subject[QStringLiteral("OverallTrade")].toInt();

    std::array<std::optional<Comparable>, 3> panels;

    // The goalies' bracket does not leave out the free agents.
    QString bracket = QStringLiteral("SELECT * FROM %1 WHERE Salaire >= ? AND Salaire <= ? AND AnneeCont = ? "
                                     "AND Nom <> ?")
                          .arg(table);
    // Both ends count: a salary of 1 000 000 searches from 1 000 000 to 1 200 000. Parameters are
    // matched by position, so each added condition must push its value in the order of the text.
    Params bracketParams{s, s + 200000.0, y, nom};
    if (skater) {
        bracket += QStringLiteral(" AND Equipe <> ?");
        bracketParams.push_back(kFreeAgent);
    }
    bracket += QStringLiteral(" AND ProspectTime = 0 ORDER BY Salaire");
    panels[0] = firstRow(db->Query(bracket, bracketParams));

    QString profile = QStringLiteral("SELECT * FROM %1 WHERE (Age <= ? AND Age >= ?) AND (Overall <= ? AND Overall >= ?) "
                                     "AND (OverallTrade <= ? AND OverallTrade >= ?) AND Nom <> ?")
                          .arg(table);
    // A player aged 25 with an Overall of 70 is compared with ages 24 to 26 and Overall 67 to 73.
    Params profileParams{a + 1, a - 1, o + 3, o - 3, t + 3, t - 3, nom};
    if (skater) {
        profile += QStringLiteral(" AND Position = ?");
        profileParams.push_back(subject[QStringLiteral("Position")].toString());
    }
    profile += QStringLiteral(" AND Equipe <> ? AND ProspectTime = 0 ORDER BY Salaire");
    profileParams.push_back(kFreeAgent);
    panels[1] = firstRow(db->Query(profile, profileParams));
    // " DESC" works only because the query ends in ORDER BY Salaire; nothing may be appended after
    // that. When a single player matches, he fills both panels.
    panels[2] = firstRow(db->Query(profile + QStringLiteral(" DESC"), profileParams));
    return panels;
}
