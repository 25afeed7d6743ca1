/*
 * Draws up to five clubs with a seeded generator, gives each an invented manager and stores them
 * in the league's tables. DemoHumanManagers touches no database: the same clubs, seed and user's
 * team give the same list. AddDemoManagers feeds it the clubs read from tblTeam and writes the
 * result in one transaction. Draws are consumed in a fixed order (club, first name, last name,
 * nickname), so adding or moving one, or resizing a name table, changes what a seed gives.
 */
#include "demo/DemoManagers.h"

#include "platform/LeagueDb.h"

#include <algorithm>
#include <random>

namespace {

constexpr int kDemoHumanClubs = 5;

const char* const kDemoManagerFirstNames[] = {
    "Sylvie", "Marc-André", "Geneviève", "Luc", "Isabelle", "François", "Nathalie", "Stéphane",
    "Josée", "Benoît", "Mélanie", "Patrice", "Chantal", "Réjean", "Karine", "Éric",
};
const char* const kDemoManagerLastNames[] = {
    "Gagnon", "Bélanger", "Côté", "Lavoie", "Pelletier", "Desrosiers", "Fortin", "Bouchard",
    "Thibodeau", "Lemieux", "Gauthier", "Ouellet", "Poirier", "Leclerc", "Vézina", "Charbonneau",
};
const char* const kDemoManagerNickNames[] = {
    "Le Renard", "La Tornade", "Le Sage", "Le Négociateur", "La Comète", "Le Stratège", "Le Roc", "L'Éclair",
};

template <size_t N>
QString demoManagerPick(std::mt19937& gen, const char* const (&names)[N])
{
    // A plain remainder of mt19937, whose sequence the standard fixes, gives the same name on
    // every platform; the standard distributions do not promise that.
    return QString::fromUtf8(names[gen() % N]);
}

// An address's local part: the name without accents, in lower case, letters and hyphens only.
QString demoManagerMailPart(const QString& name)
{
    QString out;
    // Decomposition splits é into e and a combining accent, which the filter then drops:
    // Marc-André becomes marc-andre.
    for (const QChar c : name.normalized(QString::NormalizationForm_D).toLower())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('-'))
            out += c;
    return out;
}

}  // namespace

QList<DemoManager> DemoHumanManagers(const QStringList& clubs, quint32 seed, const QString& userTeam)
{
    QStringList pool = clubs;
    pool.removeAll(userTeam);
    // Sorted so that the draw does not depend on the order the caller lists the clubs in.
    std::sort(pool.begin(), pool.end());
    // A generator of its own, so that nothing the season draws moves the managers.
    std::mt19937 gen(seed ^ 0x4D475553u);
    QList<DemoManager> managers;
    QStringList fullNames;
    while (managers.size() < kDemoHumanClubs && !pool.isEmpty()) {
        DemoManager m;
        // takeAt removes the club, so none is drawn twice; the loop's condition keeps the divisor
        // above zero.
        m.equipe = pool.takeAt(qsizetype(gen() % quint32(pool.size())));
        // 16 by 16 names make 256 pairs for at most five managers, so a free one remains; more
        // than 256 managers would loop forever.
        do {
            m.firstName = demoManagerPick(gen, kDemoManagerFirstNames);
            m.lastName = demoManagerPick(gen, kDemoManagerLastNames);
        } while (fullNames.contains(m.firstName + QLatin1Char(' ') + m.lastName));
        fullNames << m.firstName + QLatin1Char(' ') + m.lastName;
        m.nickName = demoManagerPick(gen, kDemoManagerNickNames);
        m.email = demoManagerMailPart(m.firstName) + QLatin1Char('.') + demoManagerMailPart(m.lastName)
                  + QStringLiteral("@ligue.example");
        managers << m;
    }
    std::sort(managers.begin(), managers.end(),
              [](const DemoManager& a, const DemoManager& b) { return a.equipe < b.equipe; });
    return managers;
}

void AddDemoManagers(LeagueDb& db, quint32 seed, const QString& userTeam)
{
    QStringList clubs;
    for (Recordset rs = db.Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe")); !rs.IsEOF(); rs.MoveNext())
        clubs << rs["Equipe"].toString();
    Transaction tx(db);
    for (const DemoManager& m : DemoHumanManagers(clubs, seed, userTeam)) {
        const int changed = db.Exec(QStringLiteral("UPDATE tblMultiGM SET UserType = ?, Email = ? WHERE Equipe = ?"),
                                    {QStringLiteral("Humain"), m.email, m.equipe});
        // No row matched: the club has no tblMultiGM row yet.
        if (changed == 0)
            db.Exec(QStringLiteral("INSERT INTO tblMultiGM (Equipe, Email, UserType) VALUES (?, ?, ?)"),
                    {m.equipe, m.email, QStringLiteral("Humain")});
        db.Exec(QStringLiteral("UPDATE tblTeam SET MainUserFirstName = ?, MainUserLastName = ?, MainUserNickName = ?, "
                               "Prenom = ?, Nom = ?, Surnom = ? WHERE Equipe = ?"),
                {m.firstName, m.lastName, m.nickName, m.firstName, m.lastName, m.nickName, m.equipe});
    }
    tx.Commit();
}
