/*
 * Turns a club's rows in the league database into the marker-separated lines of an actions file,
 * and writes or reads that file in scrambled form. ActionsScreenLines and AutoActionsLines gather
 * the lines; each value becomes text through ActionsFieldText, and ActionsLine joins the texts
 * after ActionsFieldInLine has broken up any marker inside them. WriteActionsFileLines then
 * encodes, scrambles and saves the list, and ReadActionsFileLines undoes those steps. The builders
 * share no state beyond the league connection, so each call sees the tables as they are at that
 * moment. ResetStaleGoaliePlan is the one function here that changes the database, and it has to
 * run before the goalie plan is read.
 */
#include "desk/ActionsFile.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"

#include "data/LeagueQuery.h"
#include "platform/Cp1252.h"
#include "platform/EngineOrder.h"
#include "platform/SaveFile.h"
#include "desk/FileScramble.h"
#include "desk/IdentityFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The order of names in these lists is the order of fields in the file. A line carries no field
// names, so moving, adding or removing one shifts the meaning of what follows it. Each name is
// also the column read from the row and looked up in the schema.
const QStringList kTeamLine1 = {
    "Nom", "Prenom", "Surnom", "Negociation", "Respect", "Influence", "Popularite", "FaithPrez", "FaithPopu",
    "FaithPlayer", "DGAge", "FavTeam", "LastJob", "Marital", "Children", "Sante", "MainUserFirstName",
    "MainUserLastName", "MainUserNickName", "PlanMatch", "StratAN", "StratDebut", "StratMilieu", "StratFin",
    "PasSalaireRes", "PrixHotDog", "PrixBiere", "PrixPopcorn", "PrixBleu", "PrixBlanc", "PrixRouge", "PrixConc",
    "StratBehind2", "StratLead2"};
// Goes out under the same "(((" marker as the first team line, so only its place after that line
// tells the two apart.
const QStringList kTeamLine2 = {"StratBehind3", "StratLead3", "GoalieRate"};
const QStringList kSkaterFields = {"Nom",   "Salaire",   "AnneeCont", "LineNormal", "LinePP",     "LineSH",     "LineF",
                                   "Ballot", "TradeAvail", "Injury",    "InjuryType", "InjuryRush", "Emotion"};
const QStringList kGoalieFields = {"Nom",        "Salaire", "AnneeCont",  "BenchPos",   "Ballot",
                                   "TradeAvail", "Injury",  "InjuryType", "InjuryRush", "Emotion"};
const QStringList kCampFields = {"NoMatch", "Equipe", "Gardien1", "Gardien2", "Substitution"};
const QStringList kScoutFields = {"Actif", "Joueur", "Pays", "Duree"};
const QStringList kRulesFields = {"Capitaine", "Assist1",    "Assist2",  "Hopitaux",
                                  "Medias",    "Chambreurs", "Couvrefeu", "Vestimentaire"};
const QStringList kBidFields = {"Nom", "Equipe", "Position", "Salaire", "AnneeCont", "Overall", "Priority"};

// The result, on its first row when it has one.
Recordset query(const QString& sql, const Params& params = {})
{
    return LeagueConnection()->Query(sql, params);
}

// The fields of the current row (or empty fields without one), in their file form.
QStringList rowFields(const Recordset& rs, const QString& table, const QStringList& fields)
{
    // Without a row there is still one empty text per field, which keeps the number of markers in
    // the line constant.
    QStringList out;
    for (const QString& f : fields)
        out << (rs.HasCurrent() ? ActionsFieldText(table, f, rs.Field(f)) : QString());
    return out;
}

// Each row of the result, up to `limit`, as one line.
void appendRows(QStringList& lines, Recordset rs, const QString& marker, const QString& table,
                const QStringList& fields, int limit = -1)
{
    // A negative limit means no limit. A result without rows adds no line at all, unlike a line
    // built directly from rowFields, which is written with empty fields.
    int n = 0;
    for (; rs.HasCurrent() && (limit < 0 || n < limit); rs.MoveNext(), ++n)
        lines << ActionsLine(marker, rowFields(rs, table, fields));
}

QStringList ufaTurnLines()
{
    QStringList lines;
    appendRows(lines, query("SELECT * FROM tblSettings"), "XXX", "tblSettings", {"ElaborateUFATurn"});
    return lines;
}

// Whole values below 1e15 in size are printed as plain digits, and that bound also keeps the cast
// to qint64 in range. The rest use general notation: 2.5 gives "2,5", while 1e15 itself gives
// "1E+15".
QString numberText(double d)
{
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    QString s = QString::number(d, 'g', 15);
    s.replace('.', ',');
    s.replace("e+", "E+");
    s.replace("e-", "E-");
    return s;
}

}  // namespace

QString ActionsFieldText(FieldKind kind, const Value& value)
{
    // Tested before the kind, so a null boolean gives an empty text and not "Faux".
    if (value.isNull())
        return {};
    switch (kind) {
    case FieldKind::Boolean:
        return value.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case FieldKind::Integer:
        return QString::number(value.toLongLong());
    case FieldKind::Number:
        return numberText(value.toDouble());
    case FieldKind::Date: {
        // Only the first ten characters are parsed, which drops a time of day after the date. Text
        // that is no valid date is passed on unchanged rather than lost.
        const QDate d = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString("yyyy-MM-dd") : value.toString();
    }
    // Leaves the switch so that the stored type decides below: a text column holding the real
    // number 2.5 still gets its comma.
    case FieldKind::Text:
        break;
    }
    switch (value.type()) {
    case Value::Type::Int:
        return QString::number(value.toLongLong());
    case Value::Type::Real:
        return numberText(value.toDouble());
    default:
        return value.toString();
    }
}

QString ActionsFieldText(const QString& table, const QString& field, const Value& value)
{
    // The schema kind wins over the stored type, so a boolean column stored as the integer 1 gives
    // "Vrai" and not "1". Column names are matched without regard to case.
    if (const TableDef* t = FindLeagueTable(table)) {
        for (const FieldDef& f : t->fields)
            if (f.name.compare(field, Qt::CaseInsensitive) == 0)
                return ActionsFieldText(f.kind, value);
    }
    // Not in the schema: the stored value's own type decides.
    switch (value.type()) {
    case Value::Type::Int:
        return ActionsFieldText(FieldKind::Integer, value);
    case Value::Type::Real:
        return ActionsFieldText(FieldKind::Number, value);
    default:
        return ActionsFieldText(FieldKind::Text, value);
    }
}

QString ActionsFieldInLine(const QString& marker, const QString& field)
{
    // The text as the file will hold it: folding could otherwise make a marker after the check.
    QString out = FoldToCp1252(field);
    // Two characters become a line end once scrambled.
    for (QChar& c : out)
        if (c.unicode() == '\r' + kFileScrambleAmount || c.unicode() == '\n' + kFileScrambleAmount)
            c = QLatin1Char(' ');
    // Folded like the field, because the marker goes through the same encoding when the line is
    // written and the two must be compared in that form.
    const QString mark = FoldToCp1252(marker);
    // A blank cannot break a marker of one character; the desk's markers have three.
    if (mark.size() < 2)
        return out;
    QChar breaker;
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('_')})
        if (!mark.contains(c)) {
            breaker = c;
            break;
        }
    if (breaker.isNull())
        return out;  // no three-character marker of the desk holds all four
    // The marker that closes the field must be the first one found after the field's start,
    // including one that begins in the field and ends in the marker ("a*" before "***").
    qsizetype from = 0;
    // Each pass breaks one occurrence and resumes just after the inserted character. As the marker
    // does not contain that character, no occurrence can span it. With "***", the value "a****"
    // first becomes "a** **", then "a** ** ", and the next match is the closing marker itself.
    for (;;) {
        const qsizetype at = (out + mark).indexOf(mark, from);
        if (at < 0 || at >= out.size())
            return out;
        // When the occurrence runs into the closing marker, the position is held to the end of the
        // value, so the breaker lands between the two.
        const qsizetype cut = std::min(at + mark.size() - 1, out.size());
        out.insert(cut, breaker);
        from = cut + 1;
    }
}

// An empty field leaves two markers side by side: "***" with the fields "Roy", "" and "3" gives
// "***Roy******3***".
QString ActionsLine(const QString& marker, const QStringList& fields)
{
    QString line = marker;
    for (const QString& f : fields)
        line += ActionsFieldInLine(marker, f) + marker;
    return line;
}

QString ActionsFileName(const QString& league, const QString& team)
{
    // Blanks go before the check, so what is checked is exactly what enters the name: league
    // "Ligue" and club "Trois Rivieres" give "Ligue_TroisRivieres.act".
    QString key = team;
    key.remove(' ');
    if (!IsSafeFileNamePart(league) || !IsSafeFileNamePart(key))
        return {};
    return league + '_' + key + ".act";
}

QString ActionsFilePath(const QString& appFolder, const QString& league, const QString& team)
{
    const QString name = ActionsFileName(league, team);
    if (name.isEmpty())
        return {};
    return QDir(appFolder).filePath(QStringLiteral("ActionsFile/") + name);
}

QStringList TeamActionLines(const QString& userTeam)
{
    // Both lines are read from the same current row; the result is never advanced.
    Recordset rs = query("SELECT * FROM tblTeam WHERE Equipe = ?", {userTeam});
    return {ActionsLine("(((", rowFields(rs, "tblTeam", kTeamLine1)),
            ActionsLine("(((", rowFields(rs, "tblTeam", kTeamLine2))};
}

// The marker comes from each row's own UniqueIdent, and Value1 to Value10 follow as its fields.
// The table is not filtered by club, so all its rows go into the file.
QStringList ActionRecordLines()
{
    QStringList lines;
    Recordset rs = query("SELECT * FROM tblMultiGMActions ORDER BY rowid");
    for (; rs.HasCurrent(); rs.MoveNext()) {
        QStringList values;
        for (int i = 1; i <= 10; ++i)
            values << ActionsFieldText("tblMultiGMActions", QStringLiteral("Value%1").arg(i),
                                       rs.Field(QStringLiteral("Value%1").arg(i)));
        lines << ActionsLine(rs.Field("UniqueIdent").toString(), values);
    }
    return lines;
}

// Slots without a row stay empty, which ResetStaleGoaliePlan takes as no goalie. It treats both
// names alike, so their order does not matter there.
std::pair<QString, QString> DressedGoalies(const QString& userTeam)
{
    Recordset rs = query("SELECT * FROM tblGardiens WHERE Equipe = ? AND BenchPos < 3", {userTeam});
    QString g[2];
    int i = 0;
    for (; rs.HasCurrent() && i < 2; rs.MoveNext(), ++i)
        g[i] = rs.Field("Nom").toString();
    return {g[0], g[1]};
}

int ResetStaleGoaliePlan(const QString& userTeam, const QString& goalie1, const QString& goalie2)
{
    // Only the goalies that exist are compared: with one dressed goalie, an empty name is no
    // goalie and a game planned with it is stale too.
    QString keep;
    // Values are bound by position: the club first, then the goalies in the order their conditions
    // are added to the text.
    Params params{userTeam};
    for (const QString& g : {goalie1, goalie2}) {
        if (g.isEmpty())
            continue;
        // The column name stays open as %1 because the same conditions serve both updates. With
        // only "Roy" dressed, the home one ends in "AND GoalieHome <> ? AND GoalieHome <> 'NA'".
        // With no goalie dressed no name is spared, and every planned one is reset.
        keep += QStringLiteral(" AND %1 <> ?");
        params.push_back(g);
    }
    auto db = LeagueConnection();
    LeagueTransaction tx;
    // Replacing works on a copy, since keep is needed again for the away games. Excluding 'NA'
    // keeps rows already reset out of the count. A null goalie matches neither comparison in SQL
    // and stays null.
    int changed = db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieHome = 'NA' WHERE Done = 0 AND Home = ?") +
                               QString(keep).replace(QStringLiteral("%1"), QStringLiteral("GoalieHome")) +
                               QStringLiteral(" AND GoalieHome <> 'NA'"),
                           params);
    changed += db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieAway = 'NA' WHERE Done = 0 AND Away = ?") +
                            QString(keep).replace(QStringLiteral("%1"), QStringLiteral("GoalieAway")) +
                            QStringLiteral(" AND GoalieAway <> 'NA'"),
                        params);
    // Home and away changes are committed together.
    tx.Commit();
    return changed;
}

QString GoaliePlanLine(const QString& userTeam)
{
    Recordset rs = query("SELECT * FROM tblSchedule WHERE (Home = ? OR Away = ?) AND Done = 0 ORDER BY NoAuto",
                         {userTeam, userTeam});
    QStringList goalies;
    int n = 0;
    for (; rs.HasCurrent() && n < 8; rs.MoveNext(), ++n) {
        // The club may be on either side of a game, and its own side decides which goalie column
        // is read.
        const bool home = EngineSameKey(rs.Field("Home").toString(), userTeam);
        goalies << ActionsFieldText(FieldKind::Text, rs.Field(home ? "GoalieHome" : "GoalieAway"));
    }
    return ActionsLine("JJJ", goalies);
}

// The order of the appends is the layout of the file. The team, "%%%", "GGG" and, from round 8,
// "JJJ" lines are written even without a source row, while the other sections vanish when their
// query is empty.
QStringList ActionsScreenLines(qint16 round, const QString& userTeam)
{
    QStringList lines = TeamActionLines(userTeam);

    Recordset needs = query("SELECT * FROM tblGMNeeds WHERE Equipe = ?", {userTeam});
    lines << ActionsLine("%%%", {QString::number(round), needs.HasCurrent()
                                                             ? ActionsFieldText("tblGMNeeds", "Needs", needs.Field("Needs"))
                                                             : QString()});
    // In round 1 the "XXX" lines appear twice, here and again at the very end.
    if (round == 1)
        lines << ufaTurnLines();

    appendRows(lines, query("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY rowid", {userTeam}), "***",
               "tblJoueurs", kSkaterFields);
    appendRows(lines, query("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY rowid", {userTeam}), "!!!",
               "tblGardiens", kGoalieFields);
    appendRows(lines, query("SELECT * FROM tblCoach WHERE Equipe = ? AND Rank = 1", {userTeam}), "SSS", "tblCoach",
               {"Faith"}, 1);

    // Rounds up to 7 list at most four "AAA" camp rows; from round 8 a single "JJJ" line takes
    // their place. That line copies the stored plan as it stands, so stale goalies must have been
    // reset beforehand.
    if (round > 7)
        lines << GoaliePlanLine(userTeam);
    else
        appendRows(lines, query("SELECT * FROM tblScheduleGoalieCamp WHERE Equipe = ? ORDER BY NoAuto", {userTeam}),
                   "AAA", "tblScheduleGoalieCamp", kCampFields, 4);

    appendRows(lines, query("SELECT * FROM tblScouts WHERE Equipe = ? ORDER BY NoAuto", {userTeam}), ")))",
               "tblScouts", kScoutFields, 3);

    Recordset rules = query("SELECT * FROM tblResponsabilites WHERE Equipe = ?", {userTeam});
    lines << ActionsLine("GGG", rowFields(rules, "tblResponsabilites", kRulesFields));

    appendRows(lines, query("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? ORDER BY Priority", {userTeam}),
               "UUU", "tblFreeAgentsOffers", kBidFields);
    lines << ActionRecordLines();
    if (round == 1)
        lines << ufaTurnLines();
    return lines;
}

QStringList AutoActionsLines(const QString& userTeam) { return ActionRecordLines() + TeamActionLines(userTeam); }

bool WriteActionsFileLines(const QString& path, const QStringList& lines, QString* error, bool* inPlace)
{
    // Cleared first, so that every early failure leaves it false. Both output pointers may be
    // null.
    if (inPlace)
        *inPlace = false;
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("nom de fichier refusé"));
    // Exactly 5000 lines still pass. The whole content is checked and built in memory before the
    // disk is touched.
    if (lines.size() > kActionsFileMaxLines)
        return fail(QStringLiteral("plus de %1 lignes").arg(kActionsFileMaxLines));

    QByteArray bytes;
    // A character the code page lacks is written in its closest form: a name never blocks the file.
    for (const QString& line : lines) {
        // Scrambling works on the encoded bytes, so encoding comes first. The line end is added
        // afterwards in plain form, which lets the reader split before it unscrambles.
        bytes += FileScramble(EncodeCp1252Folded(line));
        bytes += "\r\n";
    }

    const QFileInfo info(path);
    if (MakeFolders(info.absolutePath()) != 0)
        return fail(QStringLiteral("dossier impossible à créer"));
    const SaveFileResult written = SaveFileAtomicallyOrError(path, bytes);
    // The result is false although the file already holds the new lines, so a caller must look at
    // *inPlace before treating the old content as still there.
    if (written.inPlace) {
        if (inPlace)
            *inPlace = true;
        return fail(SaveFileNotSyncedText(written));
    }
    if (!written.written())
        return fail(SaveFileErrorText(written));
    return true;
}

std::optional<QStringList> ReadActionsFileLines(const QString& path)
{
    // As every file of the program folder is read: a regular file only, never waiting.
    const RegularFileBytes read = ReadRegularFile(path, 16 * 1024 * 1024);
    if (!read.read())
        return std::nullopt;
    const QByteArray& all = read.bytes;
    QStringList lines;
    // Splitting on the raw bytes relies on ActionsFieldInLine having blanked the characters that
    // would scramble into a line end. Two written lines split into three pieces, the last one
    // empty.
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << DecodeCp1252(FileUnscramble(line));
    }
    // The file ends with CR LF: the last split is empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
