/*
 * Turns a new manager's profile choices into four attributes, a health figure and confidence
 * values, and keeps them in the league file. ComputeProfile works in memory only, and
 * StoreProfileInSettings writes its result to tblSettings. Quiz answers then move the attributes
 * there one point at a time, and CopyProfileToTeam reads tblSettings back into the club's tblTeam
 * row and the run state. The order matters: storing the profile again overwrites what the quiz
 * changed, and a quiz answer applied after the copy does not reach tblTeam.
 */
#include "shell/ManagerProfile.h"

#include "platform/Cp1252.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <algorithm>
#include <map>

namespace {

enum class Attr { None, Negociation, Influence, Popularity, Respect };

// One choice's effect: the attribute it raises and by how much, then the one it lowers. Both
// amounts are written positive; apply subtracts the second.
struct Row {
    Attr raised;
    int up;
    Attr lowered;
    int down;
};

// Gives a writable reference to the chosen attribute, so apply can test and change it through the
// same call.
int& slot(ManagerAttributes& a, Attr which)
{
    static int none = 0;
    switch (which) {
    case Attr::Negociation: return a.Negociation;
    case Attr::Influence: return a.Influence;
    case Attr::Popularity: return a.Popularity;
    case Attr::Respect: return a.Respect;
    case Attr::None: break;
    }
    // None has no attribute behind it: the shared dummy is zeroed on each such call, so nothing
    // written to it is carried over.
    none = 0;
    return none;
}

// The limits are tested before the step, not after, so a step of 2 can overshoot: 9 becomes 11,
// and 2 becomes 0. ComputeProfile bounds the values once all rows are applied.
void apply(ManagerAttributes& a, const Row& r)
{
    if (r.raised != Attr::None && slot(a, r.raised) < 10)
        slot(a, r.raised) += r.up;
    if (r.lowered != Attr::None && slot(a, r.lowered) > 1)
        slot(a, r.lowered) -= r.down;
}

// Jobs, marital statuses and children share this one map, so a text must be unique across the
// three lists and match its list entry exactly, accents included.
const std::map<QString, Row>& choiceRows()
{
    using A = Attr;
    static const std::map<QString, Row> rows = {
        {"Joueur de hockey", {A::Popularity, 1, A::Negociation, 1}},
        {"Agent de joueur", {A::Negociation, 2, A::Respect, 2}},
        {"Avocat", {A::Negociation, 1, A::Respect, 1}},
        {"Cuisinier", {A::Influence, 1, A::Respect, 1}},
        {"Programmeur", {A::Influence, 1, A::Respect, 1}},
        // A student's rise lands in none of the four attributes: only the fall counts.
        {"Étudiant", {A::None, 0, A::Respect, 2}},
        {"Policier", {A::Respect, 2, A::Popularity, 2}},
        {"Pompier", {A::Popularity, 2, A::Influence, 2}},
        {"Serveur", {A::Influence, 1, A::Respect, 2}},
        {"Fonctionnaire", {A::Negociation, 1, A::Popularity, 2}},
        {"Entraîneur", {A::Respect, 2, A::Negociation, 2}},
        {"Politicien", {A::Influence, 2, A::Popularity, 2}},
        {"Comédien", {A::Popularity, 2, A::Respect, 2}},
        {"Écrivain", {A::Popularity, 1, A::Respect, 1}},
        {"Journaliste", {A::Influence, 2, A::Respect, 2}},
        {"Sans emploi", {A::None, 0, A::Respect, 2}},
        {"Inconnu", {A::None, 0, A::Respect, 1}},
        {"Célibataire", {A::Influence, 1, A::Respect, 1}},
        {"En couple", {A::Popularity, 1, A::Influence, 2}},
        {"Marié", {A::Respect, 2, A::Negociation, 2}},
        {"Gai", {A::Popularity, 1, A::Respect, 2}},
        {"Aucun", {A::Popularity, 1, A::Respect, 1}},
        {"Un", {A::Respect, 1, A::Popularity, 1}},
        {"Deux", {A::Negociation, 1, A::Influence, 1}},
        {"+ de deux", {A::Negociation, 2, A::Influence, 2}},
    };
    return rows;
}

void applyChoice(ManagerAttributes& a, const QString& choice)
{
    // A text without a row, an empty one included, leaves the attributes as they are.
    auto it = choiceRows().find(choice);
    if (it != choiceRows().end())
        apply(a, it->second);
}

// Queries of their own connection: the slots of the run stay as the screens left them.
Recordset managerProfileQuery(const QString& sql, const Params& params = {})
{
    Recordset rs = LeagueConnection()->Query(sql, params);
    // An empty result is not moved; callers test HasCurrent before they read a field.
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

}  // namespace

// Each text here is also a key of choiceRows: one changed here alone would silently lose its
// effect on the attributes.
const QStringList& ProfileJobs()
{
    static const QStringList jobs = {"Joueur de hockey", "Agent de joueur", "Avocat",       "Cuisinier",
                                     "Programmeur",      "Étudiant",        "Policier",     "Pompier",
                                     "Serveur",          "Fonctionnaire",   "Entraîneur",   "Politicien",
                                     "Comédien",         "Écrivain",        "Journaliste",  "Sans emploi",
                                     "Inconnu"};
    return jobs;
}

const QStringList& ProfileMaritalStatuses()
{
    static const QStringList list = {"Célibataire", "En couple", "Marié", "Gai"};
    return list;
}

const QStringList& ProfileChildren()
{
    static const QStringList list = {"Aucun", "Un", "Deux", "+ de deux"};
    return list;
}

ProfileResult ComputeProfile(const ProfileChoices& choices)
{
    ProfileResult r;
    ManagerAttributes& a = r.attributes;
    // The bounds fall in the upper bracket: 39 gives 100 for sante, 40 gives 80 and 50 gives 60.
    if (choices.age < 40) {
        apply(a, {Attr::Popularity, 1, Attr::Respect, 1});
        r.sante = 100;
    } else if (choices.age < 50) {
        apply(a, {Attr::Respect, 1, Attr::Influence, 1});
        r.sante = 80;
    } else {
        apply(a, {Attr::Negociation, 1, Attr::Popularity, 1});
        r.sante = 60;
    }
    applyChoice(a, choices.job);
    applyChoice(a, choices.marital);
    applyChoice(a, choices.children);
    // Bounding waits until the end. At age 30, "Étudiant" takes Respect from 5 to 4, then 2; a
    // marital row worth 2 more leaves 0, raised here to 1.
    for (int* v : {&a.Negociation, &a.Influence, &a.Popularity, &a.Respect})
        *v = std::clamp(*v, 1, 10);
    return r;
}

Confidence ComputeConfidence(int respect, int popularity, int faithPrez)
{
    Confidence c;
    c.FaithPrez = faithPrez;
    // With both attributes within 1 to 10 this stays within 10 to 100; 5 and 5 give 50.
    c.FaithPopu = 2 * respect + 8 * popularity;
    // Popularity 8 or more adds 10, capped at 100; 7 or less takes 10 away, with a floor of 1.
    // From 100, that gives 100 or 90.
    c.FaithPlayer = popularity > 7 ? std::min(faithPrez + 10, 100) : std::max(faithPrez - 10, 1);
    return c;
}

QString BackquoteApostrophes(const QString& text)
{
    // Only the straight apostrophe is replaced; a typographic one stays.
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1Char('`'));
    return t;
}

bool IsStorableProfileName(const QString& text)
{
    return FitsCp1252(text) && !text.contains(QStringLiteral("((("));
}

void StoreProfileInSettings(const QString& firstName, const QString& lastName, const QString& nickName,
                            const QString& favTeam, const ProfileChoices& choices, const ProfileResult& result)
{
    const ManagerAttributes& a = result.attributes;
    LeagueTransaction tx;
    // Without a WHERE clause this updates whatever rows tblSettings holds and inserts none. The
    // names are written as received.
    LeagueConnection()->Exec(
        "UPDATE tblSettings SET MainUserFirstName = ?, MainUserLastName = ?, MainUserNickName = ?, FavTeam = ?, "
        "Age = ?, LastJob = ?, Marital = ?, Children = ?, Negociation = ?, Influence = ?, Popularity = ?, "
        "Respect = ?, Sante = ?",
        {firstName, lastName, nickName, favTeam, choices.age, choices.job, choices.marital, choices.children,
         a.Negociation, a.Influence, a.Popularity, a.Respect, QString::number(result.sante)});
    tx.Commit();
}

void CopyProfileToTeam(const QString& userTeam)
{
    Recordset s = managerProfileQuery("SELECT * FROM tblSettings");
    // With no settings row, neither the run state nor tblTeam is touched.
    if (!s.HasCurrent())
        return;
    Run.MainUserFirstName = s.Field("MainUserFirstName").toString();
    Run.MainUserLastName = s.Field("MainUserLastName").toString();
    Run.MainUserNickName = s.Field("MainUserNickName").toString();
    const int respect = s.Field("Respect").toInt();
    const int popularity = s.Field("Popularity").toInt();
    // FaithPrez is left at its default, so each copy sets it back to 100.
    const Confidence c = ComputeConfidence(respect, popularity);
    LeagueTransaction tx;
    // Two columns change name on the way: Popularity goes to Popularite, and Age to DGAge.
    LeagueConnection()->Exec(
        "UPDATE tblTeam SET Negociation = ?, Influence = ?, Respect = ?, Popularite = ?, MainUserFirstName = ?, "
        "MainUserLastName = ?, MainUserNickName = ?, FavTeam = ?, LastJob = ?, Marital = ?, Children = ?, "
        "Sante = ?, DGAge = ?, FaithPrez = ?, FaithPopu = ?, FaithPlayer = ? WHERE Equipe = ?",
        {s.Field("Negociation"), s.Field("Influence"), respect, popularity, Run.MainUserFirstName,
         Run.MainUserLastName, Run.MainUserNickName, s.Field("FavTeam"), s.Field("LastJob"), s.Field("Marital"),
         s.Field("Children"), s.Field("Sante"), s.Field("Age"), c.FaithPrez, c.FaithPopu, c.FaithPlayer, userTeam});
    tx.Commit();
}

int QuizDrawPosition(float draw, int n)
{
    if (n <= 1)
        return 0;
    // Rounding gives the two end positions half the share of the others. With n = 5, a draw of
    // 0.125 gives 0.5 and position 0, while 0.375 gives 1.5 and position 2.
    const float x = draw * static_cast<float>(n - 1);
    return std::clamp(CIntRound(x), 0, n - 1);
}

std::optional<qint64> DrawQuizQuestion()
{
    // The fixed order makes the same draw over the same unasked questions pick the same one.
    Recordset rs = LeagueConnection()->Query("SELECT NoAuto FROM tblQuestionsDebut WHERE Fait = 0 ORDER BY rowid");
    const int n = rs.RecordCount();
    if (n == 0)
        return std::nullopt;
    rs.MoveFirst();
    rs.Move(QuizDrawPosition(Rnd(), n));
    const qint64 no = rs.Field("NoAuto").toLongLong();
    // Marked when drawn, not when answered, so a question left unanswered does not come back.
    LeagueConnection()->Exec("UPDATE tblQuestionsDebut SET Fait = 1 WHERE NoAuto = ?", {no});
    return no;
}

// The match is case-sensitive, and the bank's "Popularite" becomes the column Popularity.
QString QuizAttributeField(const QString& name)
{
    if (name == QLatin1String("Negociation"))
        return QStringLiteral("Negociation");
    if (name == QLatin1String("Popularite"))
        return QStringLiteral("Popularity");
    if (name == QLatin1String("Influence"))
        return QStringLiteral("Influence");
    if (name == QLatin1String("Respect"))
        return QStringLiteral("Respect");
    return {};
}

void ApplyQuizAnswer(qint64 questionNoAuto, int option)
{
    // The option number becomes part of a column name below, so one outside 1 to 4 stops here.
    if (option < 1 || option > 4)
        return;
    Recordset q = managerProfileQuery("SELECT * FROM tblQuestionsDebut WHERE NoAuto = ?", {questionNoAuto});
    if (!q.HasCurrent())
        return;
    // The field name comes from a fixed list, never from the data itself.
    const QString up = QuizAttributeField(q.Field(QStringLiteral("Opt%1Attrib1").arg(option)).toString());
    const QString down = QuizAttributeField(q.Field(QStringLiteral("Opt%1Attrib2").arg(option)).toString());
    auto db = LeagueConnection();
    LeagueTransaction tx;
    if (!up.isEmpty())
        db->Exec(QStringLiteral("UPDATE tblSettings SET %1 = %1 + 1 WHERE %1 < 10").arg(up));
    // Steps of 1 under these conditions keep a value within 1 to 10 without a clamp. The fall sees
    // the rise already made: if both name the same attribute, 5 ends at 5, but 10 ends at 9.
    if (!down.isEmpty())
        db->Exec(QStringLiteral("UPDATE tblSettings SET %1 = %1 - 1 WHERE %1 > 1").arg(down));
    tx.Commit();
}
