/*
 * Turns the choices of the search lists into a parameterised query on the skater or goalie table,
 * and decides what follows when the user goes after one of the players found. A fixed set of
 * criteria per table feeds both SearchEntries, which fills the lists, and BuildSearchQuery, which
 * mostly decodes a choice from its place in them, so the two must change together. Queries go
 * through OpenMain into the shared Run.MainRecordset, where each replaces the rows of the one
 * before. GoGetPlayer therefore reads the player again after consulting other tables, and leaves
 * the details of a trade or contract in Run.
 */
#include "stats/PlayerSearch.h"

#include "data/DeskUtilities.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Formats.h"
#include "platform/Random.h"

namespace {

using Kind = SearchCriterion::Kind;

// Kinds with entries of their own that share the Years rule: the number is the entry's text
// less its last four characters ("18 ans" → 18, "1 an " → 1).
enum class YearsList { Age, Experience, Contract };

// The years field has meaning for Kind::Years alone; criteria of other kinds just carry the
// default.
struct CriterionSpec {
    SearchCriterion criterion;
    YearsList years = YearsList::Age;
};

// The order here is the order of SearchCriteria and of the conditions in the SQL. The limits on
// age, experience and salary are strict, so choosing "18 ans" in Combo20 finds players of 19 and
// over.
std::vector<CriterionSpec> CommonHead(bool withPosition)
{
    std::vector<CriterionSpec> c{
        {{QStringLiteral("Combo20"), QStringLiteral("Age"), QStringLiteral(">"), Kind::Years}, YearsList::Age},
        {{QStringLiteral("Combo3"), QStringLiteral("Age"), QStringLiteral("<"), Kind::Years}, YearsList::Age},
        {{QStringLiteral("Combo8"), QStringLiteral("Nationalite"), QStringLiteral("="), Kind::Nationality}},
        {{QStringLiteral("Combo4"), QStringLiteral("Equipe"), QStringLiteral("="), Kind::Club}},
    };
    // The operator is left empty because it depends on the entry chosen; BuildSearchQuery takes it
    // from kPositions. Goalies get no such criterion.
    if (withPosition)
        c.push_back({{QStringLiteral("Combo5"), QStringLiteral("Position"), QString(), Kind::Position}});
    const std::vector<CriterionSpec> rest{
        {{QStringLiteral("Combo24"), QStringLiteral("Experience"), QStringLiteral("<"), Kind::Years}, YearsList::Experience},
        {{QStringLiteral("Combo26"), QStringLiteral("Experience"), QStringLiteral(">"), Kind::Years}, YearsList::Experience},
        {{QStringLiteral("Combo23"), QStringLiteral("AnneeCont"), QStringLiteral("="), Kind::Years}, YearsList::Contract},
        {{QStringLiteral("Combo6"), QStringLiteral("Salaire"), QStringLiteral("<"), Kind::Money}},
        {{QStringLiteral("Combo7"), QStringLiteral("Salaire"), QStringLiteral(">"), Kind::Money}},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

// Controls and fields are paired by index, so the three lists must keep the same twelve places.
// Combo10, at index 2, filters Revers for skaters and QualMit for goalies.
std::vector<CriterionSpec> Build(SearchTable table)
{
    static const QStringList controls{"Combo1",  "Combo2",  "Combo10", "Combo11", "Combo12", "Combo13",
                                      "Combo14", "Combo15", "Combo16", "Combo17", "Combo18", "Combo19"};
    static const QStringList skaterFields{"LancerFrap", "TirPoig",   "Revers",     "Vitesse",  "ContRond", "QualPass",
                                          "Robust",     "Bagarre",   "Endurance",  "Leadership", "Potentiel", "QualiteVie"};
    static const QStringList goalieFields{"Reflexes", "ContRond",    "QualMit",   "QualBisc", "QualJamb", "Concent",
                                          "Chance",   "Deplacement", "Endurance", "Leader",   "Potentiel", "QualVie"};
    const bool skaters = table == SearchTable::Skaters;
    std::vector<CriterionSpec> c = CommonHead(skaters);
    const QStringList& fields = skaters ? skaterFields : goalieFields;
    for (int i = 0; i < controls.size(); ++i)
        c.push_back({{controls[i], fields[i], QStringLiteral(">="), Kind::Grade}});
    c.push_back({{QStringLiteral("Combo9"), QStringLiteral("Emotion"), QStringLiteral(">="), Kind::Emotion}});
    return c;
}

// Both sets are built once and live for the whole run, which lets SpecOf return a reference into
// them.
const std::vector<CriterionSpec>& Specs(SearchTable table)
{
    static const std::vector<CriterionSpec> skaters = Build(SearchTable::Skaters);
    static const std::vector<CriterionSpec> goalies = Build(SearchTable::Goalies);
    return table == SearchTable::Skaters ? skaters : goalies;
}

// Finds the YearsList that the public SearchCriterion does not carry. The control's name is not
// enough, since the same control can stand for different columns in the two tables. Criteria
// common to both match in the skaters' set first, with the same rule either way.
const CriterionSpec& SpecOf(const SearchCriterion& criterion)
{
    for (SearchTable t : {SearchTable::Skaters, SearchTable::Goalies})
        for (const CriterionSpec& s : Specs(t))
            if (s.criterion.control == criterion.control && s.criterion.column == criterion.column)
                return s;
    throw DbError(QStringLiteral("Critère inconnu : %1").arg(criterion.control));
}

// The shown text fills the list and the stored one is bound in the query. BuildSearchQuery finds
// the row by its place, so the list must be filled in this order.
struct Nationality {
    const char* shown;
    const char* stored;
};
// "Australie" is what the whole desk shows for the nationality stored as "Austria".
const Nationality kNationalities[] = {
    {"Australie", "Austria"}, {"Belarussie", "Belarus"}, {"Canada", "Canada"},
    {"République Tchèque", "Czech Republic"}, {"Finlande", "Finland"}, {"Allemagne", "Germany"},
    {"Hongrie", "Hungary"}, {"Kazakstan", "Kazakstan"}, {"Latvia", "Latvia"}, {"Norvège", "Norway"},
    {"Pologne", "Poland"}, {"Russie", "Russia"}, {"Slovaquie", "Slovakia"}, {"Suède", "Sweden"},
    {"Suisse", "Switzerland"}, {"Ukraine", "Ukraine"}, {"États-Unis", "USA"},
};

struct PositionClause {
    const char* shown;
    const char* op;
    const char* value;
};
// "Avants" is the one entry that excludes: it means any position other than "D", while the others
// ask for equality.
const PositionClause kPositions[] = {
    {"Avants", "<>", "D"}, {"Centres", "=", "C"}, {"Ailiers Gauche", "=", "LW"},
    {"Ailiers Droit", "=", "RW"}, {"Défenseurs", "=", "D"},
};

// The order carries the value: BuildSearchQuery uses 3 minus the 1-based place, so the entries
// stand for 2, 1, 0, -1 and -2.
const char* const kEmotions[] = {"Très inspiré", "Inspiré", "Content", "Triste", "Frustré"};

QStringList YearEntries(int first, int last)
{
    QStringList e;
    // The blank after "an" makes both endings four characters long, which is what BuildSearchQuery
    // cuts off. Without it, "1 an" would be cut to an empty text and read as 0.
    for (int n = first; n <= last; ++n)
        e << (n < 2 ? QStringLiteral("%1 an ").arg(n) : QStringLiteral("%1 ans").arg(n));
    return e;
}

// 1500000 → "1,500,000 $": the list shows its amounts with commas whatever the settings.
QString MoneyEntry(qint64 amount)
{
    QString digits = QString::number(amount);
    // Goes from right to left so that a comma already inserted does not move the next place:
    // 1500000 gets one at 4, then one at 1. The test at > 0 keeps 500000 from starting with a
    // comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits + QStringLiteral(" $");
}

// Writes a text so that LIKE matches it as typed: its own % and _ are not wildcards.
QString LikeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        // The backslash is escaped as well because it is the escape character itself. "5%_a"
        // becomes "5\%\_a", which works only where the LIKE names the backslash in its ESCAPE
        // clause.
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

// The name is one of two constants, so it can be joined into the SQL text, where a bound parameter
// cannot stand for a table.
QString TableName(SearchTable table)
{
    return table == SearchTable::Skaters ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
}

// Keeps the SQL text in Run.QueryText, without its parameters, and turns a query error into a
// DbError. Rows a caller still needs from the previous query must be read out before this call.
void OpenMain(const QString& sql, const Params& params = {})
{
    Run.QueryText = sql;
    OpenLeagueQuery(sql, params);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
}

DeskMessage GoGetError(const QString& text) { return {text, QStringLiteral("Erreur Aller Chercher")}; }

}  // namespace

// Copies the criteria out of the specs in the same order, leaving out the years rule. The copies
// are made once per table and the returned reference stays valid.
const std::vector<SearchCriterion>& SearchCriteria(SearchTable table)
{
    static const auto extract = [](SearchTable t) {
        std::vector<SearchCriterion> out;
        for (const CriterionSpec& s : Specs(t))
            out.push_back(s.criterion);
        return out;
    };
    static const std::vector<SearchCriterion> skaters = extract(SearchTable::Skaters);
    static const std::vector<SearchCriterion> goalies = extract(SearchTable::Goalies);
    return table == SearchTable::Skaters ? skaters : goalies;
}

// For the fixed kinds, an entry's place is what BuildSearchQuery decodes, so changing an order or
// a range here changes what a choice means there.
QStringList SearchEntries(const SearchCriterion& criterion)
{
    QStringList e;
    switch (criterion.kind) {
    case Kind::Years:
        switch (SpecOf(criterion).years) {
        case YearsList::Age: return YearEntries(18, 44);
        case YearsList::Experience: return YearEntries(1, 25);
        case YearsList::Contract: return YearEntries(0, 7);
        }
        break;
    case Kind::Nationality:
        for (const Nationality& n : kNationalities)
            e << QString::fromUtf8(n.shown);
        break;
    case Kind::Club:
        // The clubs are the one kind read from the database: asking for them replaces
        // Run.QueryText and the shared recordset, and leaves the latter at its end.
        OpenMain(QStringLiteral("Select * From tblTeam Order By Equipe"));
        for (Recordset& rs = Run.MainRecordset; !rs.IsEOF(); rs.MoveNext())
            e << rs[QStringLiteral("Equipe")].toString();
        break;
    case Kind::Position:
        for (const PositionClause& p : kPositions)
            e << QString::fromUtf8(p.shown);
        break;
    case Kind::Money:
        // Runs from 500,000 to 10,000,000 in steps of half a million; the third entry is
        // "1,500,000 $".
        for (int i = 1; i <= 20; ++i)
            e << MoneyEntry(500000LL * i);
        break;
    case Kind::Grade:
        // Goes from grade 20 down to 1, the reverse of the count, hence 21 - at when the choice is
        // decoded.
        for (int i = 1; i <= 20; ++i)
            e << LetterGrade(21 - i);
        break;
    case Kind::Emotion:
        for (const char* s : kEmotions)
            e << QString::fromUtf8(s);
        break;
    }
    return e;
}

// Each condition and its parameter are added together, so the question marks and the values keep
// the same order. With no criterion the whole table is selected. As an example, "18 ans" in
// Combo20 and a club in Combo4 give "Where Age > ? And Equipe = ?" with 18 and the club.
SearchQuery BuildSearchQuery(SearchTable table, const SearchChoices& choices)
{
    QStringList clauses;
    Params params;
    if (!choices.name.isEmpty()) {
        // Typed names match without case and without accents: "émile" finds "Émile.Bouchard".
        clauses << QStringLiteral("%1(Nom) LIKE ? ESCAPE '\\'").arg(kNameFoldFunction);
        // The typed name is folded, then escaped, and the outer % signs are added last; escaped
        // along with the rest, they would no longer match the text around the name.
        params.push_back(QLatin1Char('%') + LikeLiteral(FoldedName(choices.name)) + QLatin1Char('%'));
    }
    for (const CriterionSpec& entry : Specs(table)) {
        const SearchCriterion& c = entry.criterion;
        const QString chosen = choices.lists.value(c.control);
        // A control missing from the choices gives an empty string and is passed over like one set
        // to kNoCriterion.
        if (chosen.isEmpty() || chosen == kNoCriterion)
            continue;
        // The value comes from the entry's place in the fixed list; an entry the list does not
        // hold takes no part. The club is the entry itself, a club key read from tblTeam.
        const int at = c.kind == Kind::Club ? 0 : static_cast<int>(SearchEntries(c).indexOf(chosen)) + 1;
        if (at == 0 && c.kind != Kind::Club)
            continue;
        QString op = c.op;
        Value value;
        // Places are turned back into the values the lists were filled from: the third amount
        // gives 1,500,000, the first grade 20 and the last emotion -2.
        switch (c.kind) {
        case Kind::Years: value = chosen.left(chosen.size() - 4).trimmed().toInt(); break;
        case Kind::Nationality: value = QString::fromUtf8(kNationalities[at - 1].stored); break;
        case Kind::Club: value = chosen; break;
        case Kind::Position:
            op = QString::fromLatin1(kPositions[at - 1].op);
            value = QString::fromLatin1(kPositions[at - 1].value);
            break;
        case Kind::Money: value = 500000LL * at; break;
        case Kind::Grade: value = 21 - at; break;
        case Kind::Emotion: value = 3 - at; break;
        }
        // Column and operator come from the fixed tables above; the chosen value is bound as a
        // parameter.
        clauses << QStringLiteral("%1 %2 ?").arg(c.column, op);
        params.push_back(value);
    }
    QString sql = QStringLiteral("Select * From ") + TableName(table);
    if (!clauses.isEmpty())
        sql += QStringLiteral(" Where ") + clauses.join(QStringLiteral(" And "));
    // Without an order the rows come as the file holds them; say so, so it never depends on a plan.
    sql += QStringLiteral(" Order By rowid");
    return {sql, params};
}

// Returns rows with the text to show, "name (club)", and the bare name beside it, so that a later
// lookup by Nom need not take the shown text apart.
std::vector<SearchRow> RunSearch(SearchTable table, const SearchChoices& choices)
{
    const SearchQuery q = BuildSearchQuery(table, choices);
    // Comes before the query runs because a search by name calls kNameFoldFunction inside the SQL.
    RegisterNameFolding(*LeagueConnection());
    OpenMain(q.sql, q.params);
    std::vector<SearchRow> rows;
    for (Recordset& rs = Run.MainRecordset; !rs.IsEOF(); rs.MoveNext()) {
        const QString nom = rs[QStringLiteral("Nom")].toString();
        rows.push_back({nom + QStringLiteral(" (") + rs[QStringLiteral("Equipe")].toString() + QLatin1Char(')'), nom});
    }
    // Reading the rows leaves the shared recordset at its end; it goes back to the first row when
    // there is one.
    if (Run.MainRecordset.RecordCount() > 0)
        Run.MainRecordset.MoveFirst();
    return rows;
}

// On success the player's row is left current in Run.MainRecordset. Run.PlayerName is set before
// the lookup, so it changes even when false is returned.
bool ReadSearchedPlayer(SearchTable table, const QString& nom)
{
    Run.PlayerName = nom;
    OpenMain(QStringLiteral("Select * From %1 Where Nom = ?").arg(TableName(table)), {nom});
    return Run.MainRecordset.RecordCount() > 0;
}

// The checks run in a fixed order and the first that fails ends the call. A player of another club
// leaves as a trade; a free agent goes on to further checks and a random draw. Some fields of Run,
// such as PlayerName and TargetTeam, are set along the way and keep their new value after a later
// refusal.
GoGetResult GoGetPlayer(SearchTable table, const QString& nom)
{
    if (nom.isEmpty())
        return {};
    // Round 70 still passes; refusals start at 71, for free agents as well, since the club has not
    // been read yet.
    if (Run.CurrentRound > 70)
        return {GoGetOutcome::Refused,
                GoGetError(QStringLiteral("Malheureusement, la date limite pour les échanges est passée. Vous devez "
                                          "attendre à l'an prochain !"))};
    const QString playerSql = QStringLiteral("Select * From %1 Where Nom = ?").arg(TableName(table));
    // Brings the player's row back into the shared recordset after settings or team queries have
    // replaced it, and also returns the recordset by value.
    const auto readPlayer = [&] {
        OpenMain(playerSql, {nom});
        // The row was there a moment ago; a row gone since is a league file changed under the desk.
        if (Run.MainRecordset.RecordCount() == 0)
            throw DbError(QStringLiteral("Joueur introuvable : %1").arg(nom));
        return Run.MainRecordset;
    };

    Run.PlayerName = nom;
    // Does not use readPlayer, which throws when no row is found: at this first lookup an unknown
    // name simply gives the default result.
    OpenMain(playerSql, {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        return {};
    // Copied out now because the queries further down replace the row.
    const QString equipe = Run.MainRecordset[QStringLiteral("Equipe")].toString();
    if (equipe == Run.UserTeam)
        return {GoGetOutcome::Refused,
                GoGetError(table == SearchTable::Skaters ? QStringLiteral("Ce joueur vous appartient déjà")
                                                         : QStringLiteral("Ce gardien vous appartient déjà"))};
    if (equipe.left(4) == QLatin1String("Pros"))
        return {GoGetOutcome::Refused,
                GoGetError(QStringLiteral("Les prospects ne peuvent pas être inclus dans un échange"))};
    Run.TargetTeam = equipe;
    // "FA" marks the free agents; any other club left at this point means a trade.
    if (equipe != QLatin1String("FA")) {
        Run.TradeMode = QStringLiteral("FindPlayer");
        return {GoGetOutcome::Trade, {}};
    }

    OpenMain(QStringLiteral("Select * From tblSettings"));
    // The refusal needs both conditions: in round 1 of year 0 the free agent can still be
    // approached.
    if (Run.MainRecordset[QStringLiteral("Year")].toInt() > 0 && Run.CurrentRound == 1)
        return {GoGetOutcome::Refused,
                GoGetError(QStringLiteral("Vous ne pouvez pas passer par cette forme pour aller chercher un agent "
                                          "libre lors du tour 1"))};
    OpenMain(QStringLiteral("Select * From tblMultiLeagueInfos"));
    if (Run.MainRecordset[QStringLiteral("OpenFreeAgents")].toBool())
        return {GoGetOutcome::Refused,
                {QStringLiteral("Vous avez déjà soumis votre offre à un agent libre ce tour-ci"),
                 QStringLiteral("Erreur offre agent libre")}};
    // Opened a second time because the query on tblMultiLeagueInfos has replaced the settings row.
    OpenMain(QStringLiteral("Select * From tblSettings"));
    // A fifth of MaxPlafond: 50,000,000 would give 10,000,000.
    Run.SalaryCeiling = static_cast<float>(0.2 * Run.MainRecordset[QStringLiteral("MaxPlafond")].toDouble());

    // The flag is set at the end of this method when the draw fails, so the same player is not
    // drawn for again while it stays set.
    if (readPlayer()[QStringLiteral("FAWant")].toBool())
        return {GoGetOutcome::Refused,
                {QStringLiteral("Je vous l'ai déjà dit ! Je ne veux rien savoir d'évoluer avec votre équipe !!!"),
                 QStringLiteral("Est-ce clair ???")}};

    OpenMain(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    const int score = Run.MainRecordset[QStringLiteral("Negociation")].toInt()
                      + Run.MainRecordset[QStringLiteral("Influence")].toInt();
    // 1 to 21, the end values half as likely: the product is rounded in single precision.
    const float product = Rnd() * 20.0f;
    const int draw = 1 + CIntRound(product);
    // A higher score accepts more draws: with 10, the draws 1 to 10 pass, a little under half the
    // cases. A score of 21 or more passes every time and one of 0 or less never does.
    if (draw <= score) {
        Run.ContractMode = QStringLiteral("FindPlayer");
        const Recordset player = readPlayer();
        Run.ContractYears = ContractYearsByAge(player[QStringLiteral("Age")].toInt(),
                                               player[QStringLiteral("Experience")].toInt());
        ComputeSalaryDemand(player[QStringLiteral("Nom")].toString());
        // Reads the row once more so that the player is current in the shared recordset when the
        // contract outcome is returned.
        readPlayer();
        Run.CallerTag = CallerTags::FindPlayer;
        return {GoGetOutcome::Contract, {}};
    }

    // The shared recordset still holds the user's team from the score query; without this read,
    // the edit below would be aimed at that row instead of the player's.
    readPlayer();
    Run.MainRecordset.Edit();
    Run.MainRecordset.Set(QStringLiteral("FAWant"), true);
    Run.MainRecordset.Update();
    return {GoGetOutcome::Refused,
            {QStringLiteral("Désolé, vous ne m'inspirez pas confiance, tout simplement. Bien essayé..."),
             QStringLiteral("Refus de négocier")}};
}
