/*
 * Describes the league's SQLite database as data and turns that description into SQL. BuildTables
 * fills a list of TableDef through the chained calls of TableBuilder, with helper functions for
 * column groups that several tables share. LeagueTables builds that list on its first call and
 * keeps it, and both FindLeagueTable and LeagueSchemaStatements read that same copy. The
 * statements come out as plain text, tables first and indexes after; nothing here opens a
 * database. The club keys feed the schema too, because some tables have one column per club, so a
 * change to TeamKeys changes those tables.
 */
#include "data/LeagueSchema.h"

#include <QHash>

namespace {

// Every column gets a default so that a row added with only some fields
// written reads like one of the original file: 0, False or an empty text.
// Dates stay NULL: no date means "not set", never 1970.
QString DefaultFor(FieldKind kind)
{
    // The result is SQL text that goes after DEFAULT, so an empty text is the two quote characters
    // '' and not an empty QString. The empty QString of a date makes LeagueSchemaStatements leave
    // the DEFAULT clause out, and SQLite then stores NULL.
    switch (kind) {
    case FieldKind::Text: return QStringLiteral("''");
    case FieldKind::Date: return {};
    default: return QStringLiteral("0");
    }
}

// NOCASE makes comparisons, sorting and indexes on a text column ignore case, but only for the
// letters A to Z: "BOSTON" equals "Boston", while "É" does not equal "é".
QString SqlType(FieldKind kind)
{
    // Boolean and Integer columns get the same declared type, so only the FieldKind kept in the
    // TableDef still tells a switch from a count.
    switch (kind) {
    case FieldKind::Text: return QStringLiteral("TEXT COLLATE NOCASE");
    case FieldKind::Integer: return QStringLiteral("INTEGER");
    case FieldKind::Number: return QStringLiteral("REAL");
    case FieldKind::Boolean: return QStringLiteral("INTEGER");
    case FieldKind::Date: return QStringLiteral("TEXT");
    }
    // Reached only for a value without a case above. A new FieldKind needs its own case, or its
    // columns would be declared without a type while DefaultFor still gave them 0.
    return {};
}

// Makes a name usable in SQL whatever it contains. The schema needs this: tblDraftChoice has a
// column named From, a reserved word, and the club columns contain spaces, as in "Los Angeles". A
// quote inside a name is doubled, so a"b becomes "a""b".
QString Quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// "Seq", 1, 10 -> Seq1 ... Seq10; a suffix goes after the number (Chambre1A).
QStringList Series(const QString& stem, int first, int last, const QStringList& suffixes = {QString()})
{
    // The suffix loop is the inner one: Series("Chambre", 1, 11, {"A", "B"}) gives Chambre1A,
    // Chambre1B, Chambre2A and so on up to Chambre11B, 22 names. The default list holds one empty
    // suffix rather than none, because an empty list would give no names at all. Both ends of the
    // range are included; first above last gives an empty list.
    QStringList names;
    for (int i = first; i <= last; ++i)
        for (const QString& suffix : suffixes)
            names << stem + QString::number(i) + suffix;
    return names;
}

// Opt1Attrib1 ... Opt4Attrib1: the number sits in the middle of the name.
QStringList SeriesMid(const QString& stem, int first, int last, const QString& tail)
{
    // Takes one tail per call, so two calls list Opt1 to Opt4 for the first tail before the second
    // tail starts. Series with two suffixes would alternate them instead.
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << stem + QString::number(i) + tail;
    return names;
}

// Keeps the order of the names, so "Week" with {"Match", "Points"} gives WeekMatch, WeekPoints.
// The result is a new list and the shared attribute lists stay as they are.
QStringList Prefixed(const QString& prefix, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << prefix + name;
    return out;
}

// The counterpart of Prefixed: "Offense" with "Rank" gives OffenseRank.
QStringList Suffixed(const QStringList& names, const QString& suffix)
{
    QStringList out;
    for (const QString& name : names)
        out << name + suffix;
    return out;
}

// Collects one TableDef. Each call appends, so the order of the calls is the order of the columns.
// The methods return the builder itself, which lets a whole table be written as one expression on
// a temporary that lives until build() has returned. Names are not checked for duplicates: a
// column added twice would appear twice in CREATE TABLE, and SQLite refuses that.
class TableBuilder {
public:
    explicit TableBuilder(const QString& name) { table_.name = name; }

    // The auto-numbered key: SQLite numbers a new row itself when the field
    // is left out, as the original file's counter field did.
    TableBuilder& autoKey(const QString& name)
    {
        // LeagueSchemaStatements compares every field with this name to decide which one becomes
        // the key. There is room for one per table: a second call would replace the name and turn
        // the first field into an ordinary integer without a default.
        table_.primaryKey = name;
        table_.fields.push_back({name, FieldKind::Integer, QString()});
        return *this;
    }
    // All the typed methods below end up here, so this is where a kind is tied to its default.
    // Only autoKey bypasses it, because a key must not have a default.
    TableBuilder& add(FieldKind kind, const QStringList& names)
    {
        for (const QString& name : names)
            table_.fields.push_back({name, kind, DefaultFor(kind)});
        return *this;
    }
    TableBuilder& text(const QStringList& names) { return add(FieldKind::Text, names); }
    TableBuilder& integer(const QStringList& names) { return add(FieldKind::Integer, names); }
    TableBuilder& number(const QStringList& names) { return add(FieldKind::Number, names); }
    TableBuilder& boolean(const QStringList& names) { return add(FieldKind::Boolean, names); }
    TableBuilder& date(const QStringList& names) { return add(FieldKind::Date, names); }
    // Each string in the list is a key of its own; the columns of a joint key share one string,
    // separated by commas. {"Page,NoArticle"} demands that the pair be unique, while {"Page",
    // "NoArticle"} would already forbid two articles on one page.
    TableBuilder& unique(const QStringList& keys) { table_.uniqueKeys << keys; return *this; }
    // Read the same way as unique: {"Home", "Away", "Round", "Done"} makes four indexes of one
    // column each, not one index of four columns.
    TableBuilder& index(const QStringList& keys) { table_.indexes << keys; return *this; }

    // One column per club, named after its key.
    TableBuilder& teamColumns(FieldKind kind)
    {
        // Adds 30 columns in the order of TeamKeys. The column for "St.Louis" is StLouis, so code
        // that builds a query from a club key has to go through TeamColumnName as well.
        QStringList names;
        for (const QString& key : TeamKeys())
            names << TeamColumnName(key);
        return add(kind, names);
    }

    // Ends the chain and leaves the builder spent. The explicit move matters because a returned
    // member would otherwise be copied, with all its fields.
    TableDef build() { return std::move(table_); }

private:
    TableDef table_;
};

// Statistic periods, in the order the player tables list them.
const QStringList& Periods()
{
    // These texts are the first part of real column names, so their spelling belongs to the
    // schema. AddPeriodStats also compares "Min" and "User" by exact text; renaming either here
    // alone would bring back the columns it skips.
    static const QStringList periods{"Cur", "Last", "Car", "PlayOffs", "Min", "Month", "Week", "User"};
    return periods;
}

// One figure that the player tables repeat for the periods; name is the end of the column name.
// Only the pointer is kept, so it has to point to text that outlives the call, such as a string
// literal.
struct PeriodStat {
    const char* name;
    FieldKind kind;
    bool inMin;   // the minor league keeps no star points
    bool inUser;  // the spare period of the skaters counts no games
};

// Periods form the outer loop, so the columns run CurMatch, CurButs and on to CurStar before
// LastMatch begins. For skaters 15 figures times 8 periods make 120, less MinStar and UserMatch:
// 118 columns. For goalies 13 times 8 make 104, less MinStar: 103.
void AddPeriodStats(TableBuilder& t, const std::vector<PeriodStat>& stats)
{
    for (const QString& period : Periods())
        for (const PeriodStat& s : stats) {
            if ((period == QLatin1String("Min") && !s.inMin) || (period == QLatin1String("User") && !s.inUser))
                continue;
            t.add(s.kind, {period + QLatin1String(s.name)});
        }
}

// Used as plain columns in the skater tables and tblSecretJoueurs, and with a prefix as weights in
// tblResponsabilites. A name changed here therefore changes in all of them at once.
const QStringList kSkaterAttributes{"Vitesse", "TirPoig", "LancerFrap", "Revers", "QualPass", "ContRond",
                                    "Robust", "Bagarre", "Endurance", "Leadership", "QualiteVie", "Potentiel"};
// Unlike the skater list, this one does not supply the weight columns. A goalie attribute added or
// renamed here has to be carried over by hand to kGoalieWeightSuffixes if it is to have a weight.
const QStringList kGoalieAttributes{"Reflexes", "QualMit", "QualBisc", "QualJamb", "Deplacement", "Concent",
                                    "Chance", "ContRond", "Endurance", "Leader", "QualVie", "Potentiel"};
// The weights of tblResponsabilites spell the movement "Deplacements" and have no endurance.
const QStringList kGoalieWeightSuffixes{"Reflexes", "QualMit", "QualBisc", "QualJamb", "Deplacements", "Concent",
                                        "Chance", "ContRond", "Leader", "QualVie", "Potentiel"};
// Shared by the skater and goalie tables, right behind their attributes.
const QStringList kRookieCamp{"RookEnergie", "RookMaturite", "RookPerformance", "RookAdaptation"};

// Adds the columns that skaters and goalies have in common at the front of their tables. Grandeur
// and Poids are text, so a plain ORDER BY compares them character by character and puts "95" after
// "100".
void PlayerIdentity(TableBuilder& t)
{
    t.text({"Nom", "Equipe", "Position"})
        .integer({"Age"})
        .text({"Nationalite", "Grandeur", "Poids"})
        .integer({"Experience"})
        .text({"EquipeRep"})
        .integer({"AnneeRep", "RondeRep", "RangRep", "RangOvRep"});
}

// Called after the statistics for both skaters and goalies, so the contract columns follow them in
// each table. Salaire is REAL and may hold a fraction; AnneeCont is a whole number.
void PlayerContract(TableBuilder& t)
{
    t.number({"Salaire"})
        .integer({"AnneeCont"})
        .boolean({"Rebuy"})
        .integer({"TiredNego"})
        .boolean({"EndSeasonWantNego", "FASign", "FAWant"});
}

// The chain is broken in two so that AlreadyPosChange can be slotted in for skaters only. The
// columns around it keep the same order in the skater and goalie tables.
void PlayerStatus(TableBuilder& t, bool skater)
{
    t.boolean({"Injury"})
        .integer({"InjuryTime"})
        .text({"InjuryType"})
        .boolean({"InjuryRush"})
        .integer({"Emotion"})
        .boolean({"Ballot", "TradeAvail", "AlreadyOffered", "AlreadyRaise", "AlreadyFire"});
    if (skater)
        t.boolean({"AlreadyPosChange"});
    t.boolean({"AlreadyBlame", "AlreadyCong"});
}

// Builds both tblJoueurs and its all-star copy, so the two have the same column names in the same
// order and a column added here reaches both. Without keyed, NoAuto is an ordinary integer that
// defaults to 0, so whoever copies a player has to write the source number.
TableDef SkaterTable(const QString& name, bool keyed)
{
    TableBuilder t(name);
    // Not in the table lists, but the line-up helper selects the club's best 23
    // by "tblJoueurs.NoAuto IN (Select Top 23 NoAuto ...)". The all-star copy
    // keeps the source row's number instead of numbering its own rows.
    if (keyed)
        t.autoKey("NoAuto");
    else
        t.integer({"NoAuto"});
    PlayerIdentity(t);
    t.integer({"LineNormal", "LinePP", "LineSH", "LineF"})
        .boolean({"BuildTeam"})
        .integer({"ProspectTime"})
        .integer(kSkaterAttributes)
        .integer(kRookieCamp)
        .integer({"Overall", "OverallTrade", "CurTarrockRating"});
    // The two flags after each kind are inMin and inUser. Match has false for the second and Star
    // false for the first, which is why there is no UserMatch and no MinStar column.
    AddPeriodStats(t, {
        {"Match", FieldKind::Integer, true, false},
        {"Buts", FieldKind::Integer, true, true},
        {"Passes", FieldKind::Integer, true, true},
        {"Points", FieldKind::Integer, true, true},
        {"PlusMinus", FieldKind::Integer, true, true},
        {"PIM", FieldKind::Integer, true, true},
        {"Shots", FieldKind::Integer, true, true},
        {"BAN", FieldKind::Integer, true, true},
        {"BANA", FieldKind::Integer, true, true},
        {"BDN", FieldKind::Integer, true, true},
        {"BDNA", FieldKind::Integer, true, true},
        {"BG", FieldKind::Integer, true, true},
        {"BF", FieldKind::Integer, true, true},
        {"BE", FieldKind::Integer, true, true},
        {"Star", FieldKind::Integer, false, true},
    });
    // The fighters' board shows the average in seconds; it need not be whole.
    t.integer({"CurHits", "CurFights", "CurFightsWin", "CurFightsLoss", "CurFightsTie"})
        .number({"CurFightsAverage"})
        .integer({"CurFightsLength"});
    PlayerContract(t);
    PlayerStatus(t, true);
    if (keyed)
        t.index({"Nom"}).index({"Equipe"});
    else
        t.index({"Nom", "Equipe"});
    return t.build();
}

// Builds tblGardiens and tblGardiensStar with the same columns. Neither has a NoAuto column, so a
// query written for skaters by that number cannot be reused for goalies.
TableDef GoalieTable(const QString& name, bool keyed)
{
    TableBuilder t(name);
    PlayerIdentity(t);
    t.integer({"BenchPos"})
        .boolean({"BuildTeam"})
        .integer({"ProspectTime"})
        .integer(kGoalieAttributes)
        .integer(kRookieCamp)
        .integer({"Overall", "OverallTrade"});
    // MBA and PCT are the only figures stored with a fraction. Match is kept for every period
    // here, so goalies do have a UserMatch column where skaters have none.
    AddPeriodStats(t, {
        {"Match", FieldKind::Integer, true, true},
        {"Minutes", FieldKind::Integer, true, true},
        {"V", FieldKind::Integer, true, true},
        {"D", FieldKind::Integer, true, true},
        {"DF", FieldKind::Integer, true, true},
        {"DP", FieldKind::Integer, true, true},
        {"BC", FieldKind::Integer, true, true},
        {"BCF", FieldKind::Integer, true, true},
        {"BL", FieldKind::Integer, true, true},
        {"MBA", FieldKind::Number, true, true},
        {"PCT", FieldKind::Number, true, true},
        {"Tirs", FieldKind::Integer, true, true},
        {"Star", FieldKind::Integer, false, true},
    });
    t.integer({"CurShots", "CurN"});
    PlayerContract(t);
    PlayerStatus(t, false);
    if (keyed)
        t.index({"Nom"}).index({"Equipe"});
    else
        t.index({"Nom", "Equipe"});
    return t.build();
}

// The standings figures that tblTeam keeps again for the week and the month.
void StandingsPeriod(TableBuilder& t, const QString& prefix)
{
    // Adds 21 whole numbers and 2 fractions per call, so the week and the month together add 46
    // columns. The season's own figures are written out separately in TeamTable; a new figure has
    // to be entered in both places. PPAAtt exists for the season only.
    t.integer(Prefixed(prefix, {"Match", "V", "D", "DF", "DP", "Points", "BP", "BC",
                                "VHome", "DHome", "DFHome", "DPHome", "NHome",
                                "VAway", "DAway", "DFAway", "DPAway", "NAway",
                                "PPG", "PPGA", "PPGAtt"}))
        .number(Prefixed(prefix, {"PPPCT", "SHPCT"}));
}

// Holds one row per club, enforced by the unique key on Equipe. Because Equipe defaults to an
// empty text and not to NULL, two rows added without a club name would collide as well.
TableDef TeamTable()
{
    TableBuilder t("tblTeam");
    t.text({"Equipe", "Conference", "Division"})
        .integer({"RankConf"})
        .boolean({"WonCup"})
        .integer({"DontWantTrade"})
        .integer({"Match", "V", "D", "DF", "DP", "Points", "BP", "BC",
                  "VHome", "DHome", "DFHome", "DPHome", "NHome", "VAway", "DAway", "DFAway", "DPAway", "NAway"})
        .text({"SequenceNum"})
        .integer({"SequenceStyle"})
        .text(Series("Seq", 1, 10))
        .integer(Series("BP", 1, 5) + Series("BC", 1, 5) + Series("DiffBPBC", 1, 5))
        .integer({"PPG", "PPGA", "PPGAtt", "PPAAtt"})
        .number({"PPPCT", "SHPCT"})
        .integer({"ShotsFor", "ShotsAgainst"})
        .number({"ShotsForGame", "ShotsAgainstGame"});
    // Produces WeekMatch, WeekPoints and so on. WeekLocker is added separately below because it is
    // no standings figure and has no counterpart for the month.
    StandingsPeriod(t, "Week");
    t.integer({"WeekLocker"});
    StandingsPeriod(t, "Month");
    // Used twice, so each rating gets a REAL value and a whole-number rank: Offense and
    // OffenseRank. The 8 names make 16 columns. Age is one of these ratings and is separate from
    // DGAge.
    const QStringList ratings{"Offense", "Defense", "Goalies", "Roughness", "Spirit", "Potential", "Prospects", "Age"};
    t.number(ratings)
        .integer(Suffixed(ratings, "Rank"))
        .integer({"OverallReg"})
        .text({"PlanMatch", "StratAN", "StratDebut", "StratMilieu", "StratFin",
               "StratBehind2", "StratBehind3", "StratLead2", "StratLead3"})
        .integer({"GoalieRate"})
        .text({"MainUserFirstName", "MainUserLastName", "MainUserNickName"})
        .integer({"DGAge"})
        .text({"FavTeam", "LastJob", "Marital", "Children", "Sante"})
        .integer({"Negociation", "Respect", "Influence", "Popularite", "FaithPrez", "FaithPopu", "FaithPlayer"})
        .text({"Nom", "Prenom", "Surnom"})
        .number({"SalaryMass", "SalaryMassOV", "SalaryMassTrade",
                 "Balance", "Actif", "ActifInitial", "Passif", "PassifInitial",
                 "PasBail", "PasEmploy", "PasSalaire", "PasSalaireRes", "PasTax",
                 "PasBailSplit", "PasEmploySplit", "PasSalaireResSplit", "PasTaxSplit",
                 "RevAcces", "RevBiere", "RevBillets", "RevConc", "RevHotDogs",
                 "Attendance", "FanLoyalty",
                 "PrixHotDog", "PrixBiere", "PrixPopcorn", "PrixBleu", "PrixBlanc", "PrixRouge", "PrixConc"})
        .unique({"Equipe"});
    return t.build();
}

// Has no key and no unique index, so the schema itself does not hold the table to a single row.
// Some names differ from those in tblTeam, such as Popularity here and Popularite there, so values
// cannot be copied between the two by column name alone.
TableDef SettingsTable()
{
    TableBuilder t("tblSettings");
    t.integer({"CurrentYear", "TempRound", "Year"})
        .number({"MaxPlafond", "MinPlafond"})
        .boolean({"Sound", "EraseBox"})
        // Percentages, a level and the travel counters are numbers; the rest are switches.
        .integer({"Difficulty", "FacteurConfort", "FacteurFatigue", "PCTCPUTrades", "PCTEvent", "BallotCPU"})
        .boolean({"GMAward"})
        .integer({"ElaborateUFATurn"})
        .boolean({"CanContinue", "CanHighScore", "Main", "Fantasy", "Multiplayer"})
        .text({"MainUserFirstName", "MainUserLastName", "MainUserNickName"})
        .integer({"Age"})
        .text({"FavTeam", "LastJob", "Marital", "Children", "Sante"})
        .integer({"Negociation", "Respect", "Influence", "Popularity", "FaithPrez"})
        .number({"DGPicIdent"})
        .text({"Team"})
        .integer({"Games", "W", "Cup", "PlayOffApp"})
        .number({"AverageHotDog", "AverageBiere", "AveragePopcorn", "AverageBleu", "AverageBlanc",
                 "AverageRouge", "AverageConc"});
    return t.build();
}

// Carries two full sets of weights, told apart by prefix: OVAModVitesse and AModVitesse for
// skaters, OVGModReflexes and GModReflexes for goalies. With 12 skater and 11 goalie names, that
// makes 46 columns.
TableDef ResponsabilitesTable()
{
    TableBuilder t("tblResponsabilites");
    // SQLite ignores case in column names only for A to Z, so queries must spell the ô of
    // "Hôpital" exactly as it stands here. Qt reads these literals as UTF-8, which the source file
    // has to be saved in.
    t.text({"Equipe", "Capitaine", "Assist1", "Assist2", "Assist3", "Assist4", "Hopitaux"})
        .text(Series("Hôpital", 1, 4))
        .text({"Medias", "Chambreurs", "Couvrefeu", "Vestimentaire"})
        .text(Series("Chambre", 1, 11, {"A", "B"}))
        .text({"Appel", "Syndic"})
        .boolean({"ApplyAlgo"})
        .number(Prefixed("OVAMod", kSkaterAttributes))
        .number(Prefixed("OVGMod", kGoalieWeightSuffixes))
        .number({"OVModAvants", "OVModGardiens"})
        .number(Prefixed("AMod", kSkaterAttributes))
        .number(Prefixed("GMod", kGoalieWeightSuffixes))
        .number({"ModAvants", "ModGardiens", "LostValueStart", "LostValueMid", "LostValueEnd"})
        .unique({"Equipe"});
    return t.build();
}

// One layout for the three prospect pools, which differ only in their table name. A column added
// here appears in all of them.
TableDef ProspectPoolTable(const QString& name)
{
    TableBuilder t(name);
    t.autoKey("NoAuto")
        .text({"Nom"})
        .integer({"Age"})
        .text({"Position", "Nationalite", "Grandeur", "Poids", "Talent"});
    return t.build();
}

// The order of this list is the order in which the tables are created. No table refers to another
// through a foreign key, so a new one can go wherever it reads best.
std::vector<TableDef> BuildTables()
{
    std::vector<TableDef> tables;

    // Players and goalies.
    tables.push_back(SkaterTable("tblJoueurs", true));
    tables.push_back(GoalieTable("tblGardiens", true));
    // The all-star copies pass false, so tblJoueursStar keeps the player number it is given
    // instead of drawing a new one.
    tables.push_back(SkaterTable("tblJoueursStar", false));
    tables.push_back(GoalieTable("tblGardiensStar", false));
    // Has the skater attributes but no club and no statistics. A row copied from here into
    // tblJoueurs leaves those columns at their defaults.
    tables.push_back(TableBuilder("tblSecretJoueurs")
                         .text({"Nom", "Position"})
                         .integer({"Age"})
                         .text({"Nationalite", "Grandeur", "Poids"})
                         .integer({"Experience"})
                         .integer(kSkaterAttributes)
                         .integer({"Emotion"})
                         .number({"Salaire"})
                         .integer({"AnneeCont"})
                         .index({"Nom"})
                         .build());

    // Teams, settings and schedule.
    tables.push_back(TeamTable());
    tables.push_back(SettingsTable());
    // MatchDate is the one column here without a default, so a match without a date has to be
    // found with IS NULL, not by comparing with an empty text. Both scores start at 0, so the
    // scores alone cannot tell a new row from a 0-0 result.
    tables.push_back(TableBuilder("tblSchedule")
                         .autoKey("NoAuto")
                         .date({"MatchDate"})
                         .integer({"Round"})
                         .boolean({"Semaine"})
                         .text({"Home", "Away"})
                         .integer({"ScoreHome", "ScoreAway"})
                         .boolean({"Done", "Camp"})
                         .text({"GoalieHome", "GoalieAway"})
                         .index({"Home", "Away", "Round", "Done"})
                         .build());
    // The key comes second here. Its position does not matter to SQLite, since the column is
    // recognised by its declaration and not by its place.
    tables.push_back(TableBuilder("tblScheduleGoalieCamp")
                         .text({"Equipe"})
                         .autoKey("NoAuto")
                         .integer({"NoMatch"})
                         .text({"VS", "Gardien1", "Gardien2", "Substitution"})
                         .index({"Equipe"})
                         .build());
    // Forms a grid with a row and a column per club. The two sides spell one club differently: the
    // row for St.Louis holds "St.Louis" in Team if it uses the club key, while its column is
    // StLouis.
    tables.push_back(TableBuilder("tblMatchup")
                         .text({"Team"})
                         .teamColumns(FieldKind::Text)
                         .unique({"Team"})
                         .build());
    tables.push_back(TableBuilder("tblPlayOffStruct")
                         .autoKey("NoAuto")
                         .text({"Serie", "Winner"})
                         .integer({"Count1", "Count2"})
                         .boolean({"UserContinue"})
                         .unique({"Serie"})
                         .build());
    // The same grid with fractions. Each pair of clubs has two cells, one in either club's row,
    // and nothing in the schema keeps them equal, so a changed distance has to be written twice.
    tables.push_back(TableBuilder("tblDistance")
                         .text({"Equipe"})
                         .teamColumns(FieldKind::Number)
                         .unique({"Equipe"})
                         .build());

    // Turn, actions and news.
    tables.push_back(TableBuilder("tblMultiLeagueInfos")
                         .text({"NomLigue", "LeagueIdent", "TurnID", "EXEVersion", "Site"})
                         .boolean({"AlreadyLocker", "AlreadyCommentCoach", "AlreadyCommentPlayer", "AlreadyCoach",
                                   "AlreadyBallot", "OpenFreeAgents"})
                         .build());
    tables.push_back(TableBuilder("tblMultiExtraInfos")
                         .boolean({"ProcessAfter"})
                         .number({"NextMaxPlafond", "NextMinPlafond"})
                         .boolean({"GameDecideCap"})
                         .build());
    tables.push_back(TableBuilder("tblMultiGM")
                         .text({"Equipe", "Email", "UserType"})
                         .integer({"Years", "Match", "V", "D", "PlayOffs", "Cup"})
                         .unique({"Equipe"})
                         .build());
    tables.push_back(TableBuilder("tblMultiPopUp")
                         .text({"Equipe", "PopUpType", "Value1", "Value2"})
                         .index({"Equipe"})
                         .build());
    // No counter field: the actions file sends the rows in the order they were added (rowid).
    tables.push_back(TableBuilder("tblMultiGMActions")
                         .text({"UniqueIdent"})
                         .text(Series("Value", 1, 10))
                         .index({"UniqueIdent"})
                         .build());
    tables.push_back(TableBuilder("tblHeadlines")
                         .integer({"Page", "NoArticle"})
                         .text({"Headline", "Article", "Picture"})
                         .integer({"Priority"})
                         .unique({"Page,NoArticle"})
                         .build());
    // Unlike tblHeadlines, this table has no article number and no unique key, so the same
    // headline may be stored more than once; the index only speeds up the search.
    tables.push_back(TableBuilder("tblHeadlinesAction")
                         .integer({"Page"})
                         .text({"Headline", "Article", "Picture"})
                         .integer({"Priority"})
                         .index({"Headline"})
                         .build());
    // The indexes are not unique, so a player can have offers from several clubs, and even more
    // than one from the same club.
    tables.push_back(TableBuilder("tblFreeAgentsOffers")
                         .text({"Nom", "Equipe", "Position"})
                         .number({"Salaire"})
                         .integer({"AnneeCont", "Overall", "Priority"})
                         .index({"Equipe", "Nom"})
                         .build());
    tables.push_back(TableBuilder("tblFASignings")
                         .text({"Nom", "Equipe", "Position"})
                         .integer({"Age", "Overall", "AnneeCont"})
                         .number({"Salaire"})
                         .index({"Equipe"})
                         .build());
    tables.push_back(TableBuilder("tblGMNeeds")
                         .text({"Equipe"})
                         .integer({"Needs"})
                         .number({"CTotal", "LWTotal", "RWTotal", "DTotal", "GTotal"})
                         .integer({"CRank", "LWRank", "RWRank", "DRank", "GRank"})
                         .unique({"Equipe"})
                         .build());
    tables.push_back(TableBuilder("tblEvents")
                         .autoKey("NoAuto")
                         .text({"Type", "Event", "Content", "Headline", "Effect", "Position", "Sound"})
                         .integer({"MoodAffect"})
                         .boolean({"Choice"})
                         .build());
    tables.push_back(TableBuilder("tblLoggedEvents")
                         .autoKey("NoAuto")
                         .text({"Team", "EventType", "Event"})
                         .index({"Team"})
                         .build());

    // Staff, draft, awards and history.
    tables.push_back(TableBuilder("tblCoach")
                         .text({"Nom", "Equipe", "Fonction", "Ligue"})
                         .integer({"Rank", "Offensif", "Defensif", "Rudesse", "Jeunes", "Vétérans", "PP", "SH",
                                   "Leadership", "Total", "Faith",
                                   "CurGames", "CurWins", "CurLosts", "LastGames", "LastWins", "LastLosts",
                                   "CarGames", "CarWins", "CarLosts", "Cup", "PlayOffApp", "Years"})
                         .index({"Equipe", "Nom"})
                         .build());
    tables.push_back(ResponsabilitesTable());
    tables.push_back(TableBuilder("tblScouts")
                         .autoKey("NoAuto")
                         .text({"Equipe"})
                         .boolean({"Actif"})
                         .text({"Joueur", "Pays"})
                         .integer({"Duree"})
                         .index({"Equipe"})
                         .build());
    // From is a reserved word in SQL. The schema quotes it, and queries on this table have to do
    // so too.
    tables.push_back(TableBuilder("tblDraftChoice")
                         .text({"Equipe", "From"})
                         .integer({"ChoixRonde"})
                         .index({"Equipe"})
                         .build());
    // Adds one switch per club, 30 in all, each starting at 0. Nom is unique without regard to
    // case, so a second prospect with the same name is refused, even if he belongs to another
    // club.
    tables.push_back(TableBuilder("tblProspects")
                         .autoKey("NoAuto")
                         .text({"Nom", "Position", "Nationalite", "Grandeur", "Poids"})
                         .integer({"Age"})
                         .text({"Talent"})
                         .boolean({"Scout"})
                         .text({"Equipe"})
                         .integer({"DraftYear", "DraftRound", "DraftPos", "DraftOPos"})
                         .text({"EntrevParl", "EntrevEcrit", "Motiv", "Mature", "Stress", "Perform", "Global"})
                         .teamColumns(FieldKind::Boolean)
                         .unique({"Nom"})
                         .index({"Equipe"})
                         .build());
    tables.push_back(ProspectPoolTable("tblProspectOri"));
    tables.push_back(ProspectPoolTable("tblProspectOri2008"));
    tables.push_back(ProspectPoolTable("tblProspectOri2009"));
    tables.push_back(TableBuilder("tblChoixNomOri").text({"Nom"}).boolean({"Europeen"}).build());
    tables.push_back(TableBuilder("tblTrophees")
                         .text({"Award"})
                         .integer({"Year"})
                         .text({"Name1", "StarType"})
                         .index({"Award"})
                         .build());
    tables.push_back(TableBuilder("tblNominees")
                         .autoKey("NoAuto")
                         .text({"Categorie", "Nom", "Equipe"})
                         .index({"Categorie"})
                         .build());
    tables.push_back(TableBuilder("tblRetirement")
                         .autoKey("NoAuto")
                         .text({"Nom", "Equipe", "Raison"})
                         .integer({"Age"})
                         .build());
    // NoIdent is indexed but not unique, so several rows can carry the same number and be read
    // back together. The table declares no counter, so the number has to be supplied when a row is
    // added.
    tables.push_back(TableBuilder("tblTradeHistory")
                         .integer({"NoIdent"})
                         .text({"Nom", "OldTeam", "NewTeam", "Choice"})
                         .date({"TradeDate"})
                         .index({"NoIdent"})
                         .build());
    tables.push_back(TableBuilder("tblJoueurSemMois")
                         .autoKey("NoAuto")
                         .text({"Type", "Description", "Nom"})
                         .integer({"Semaine", "Mois", "Annee"})
                         .index({"Type"})
                         .build());
    tables.push_back(TableBuilder("tblAbilities")
                         .text({"Competition", "Equipe", "Nom"})
                         .number({"Result1"})
                         .index({"Competition"})
                         .build());
    // The three series of four give Option1 to Option4, then Opt1Attrib1 to Opt4Attrib1, then
    // Opt1Attrib2 to Opt4Attrib2. An option and its attributes are matched by the number in the
    // name, not by their place in the table.
    tables.push_back(TableBuilder("tblQuestionsDebut")
                         .autoKey("NoAuto")
                         .text({"Question"})
                         .text(Series("Option", 1, 4))
                         .text(SeriesMid("Opt", 1, 4, "Attrib1"))
                         .text(SeriesMid("Opt", 1, 4, "Attrib2"))
                         .boolean({"Fait"})
                         .build());
    tables.push_back(TableBuilder("tblVotes")
                         .text({"CandidatClancy", "CandidatMasterton"})
                         .text(Series("NomineClancy", 1, 3))
                         .text(Series("NomineMasterton", 1, 3))
                         .text({"VoteEtoile1C", "VoteEtoile1LW", "VoteEtoile1RW", "VoteEtoile1D1", "VoteEtoile1D2",
                                "VoteEtoile1G", "VoteEtoile2D1"})
                         // The ballot screen writes one field per step; these are
                         // the steps that the short list above leaves out.
                         .text({"VoteCalder", "VoteAdams", "VoteMasterton", "VoteClancy", "VoteSelke",
                                "VoteLadyBing", "VoteNorris", "VoteVezina", "VoteEtoile2C", "VoteEtoile2LW",
                                "VoteEtoile2RW", "VoteEtoile2D2", "VoteEtoile2G", "VoteHart"})
                         .build());
    tables.push_back(TableBuilder("tblDGHistory")
                         .autoKey("NoAuto")
                         .integer({"Year", "RankConf", "PTS"})
                         .text({"Coach", "BestScorer", "BestDefense", "BestGoalie", "BestRookie", "PlayOffHistory"})
                         .build());
    // Number is REAL, so one column can hold both whole and fractional records; Type is free text
    // and may repeat.
    tables.push_back(TableBuilder("tblDGRecords")
                         .autoKey("NoAuto")
                         .text({"Type"})
                         .number({"Number"})
                         .text({"Player", "NickName", "Team"})
                         .integer({"Year", "Week"})
                         .text({"Details"})
                         .build());
    tables.push_back(TableBuilder("tblHighscore")
                         .text({"Name", "Team"})
                         .integer({"Years", "Games", "Wins", "Cup", "PlayOffApp", "Rating"})
                         .build());
    // Several rows can share a NoGame, as its index is not unique. But1 to But4 and ButTotal are
    // separate columns, and the database does not add up the total.
    tables.push_back(TableBuilder("tblGameLog")
                         .integer({"NoGame"})
                         .text({"Equipe", "Joueur"})
                         .integer(Series("But", 1, 4))
                         .integer({"ButTotal"})
                         .text({"GameLog"})
                         .index({"NoGame"})
                         .build());
    tables.push_back(TableBuilder("tblGoalieStats")
                         .text({"Nom", "Equipe"})
                         .integer({"CurMatch"})
                         .number({"CurPCT"})
                         .build());
    tables.push_back(TableBuilder("tblQuizScore").text({"Nom"}).integer({"Score"}).build());
    tables.push_back(TableBuilder("tblVoyage")
                         .autoKey("NoAuto")
                         .integer({"Round"})
                         .text({"FromCity", "ToCity"})
                         .number({"Distance"})
                         .text({"Transport"})
                         .boolean({"Done"})
                         .build());
    return tables;
}

// Turns one key string into a statement. For tblHeadlines, "Page,NoArticle" gives CREATE UNIQUE
// INDEX "ux_tblHeadlines_Page_NoArticle" ON "tblHeadlines" ("Page", "NoArticle").
QString IndexStatement(const TableDef& table, const QString& key, bool unique)
{
    // The parts are not trimmed, so a joint key must be written without spaces after the comma;
    // otherwise the space would become part of the quoted column name.
    const QStringList fields = key.split(QLatin1Char(','));
    QStringList quoted;
    for (const QString& f : fields)
        quoted << Quoted(f);
    // Index names share one namespace across the whole database, so the table name has to be
    // included: many tables have an index on Equipe. The ux_ and ix_ prefixes keep a unique and a
    // plain index on the same column apart.
    const QString indexName = (unique ? QLatin1String("ux_") : QLatin1String("ix_")) + table.name
                              + QLatin1Char('_') + fields.join(QLatin1Char('_'));
    // Passing all four texts in one arg() call fills the places in a single pass, so a percent
    // sign inside a name would not be taken for another placeholder.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), Quoted(indexName), Quoted(table.name),
             quoted.join(QLatin1String(", ")));
}

} // namespace

// The 30 club keys, in the order of the club columns. A new key adds a column to tblMatchup,
// tblDistance and tblProspects and needs an entry in TeamShortCode. Keys must still differ once
// full stops are removed and case is ignored, or their columns would clash.
const QStringList& TeamKeys()
{
    static const QStringList keys{
        "Anaheim", "Boston", "Buffalo", "Calgary", "Carolina", "Chicago", "Colorado", "Columbus",
        "Dallas", "Detroit", "Edmonton", "Florida", "Los Angeles", "Minnesota", "Montreal", "Nashville",
        "New Jersey", "NY Igloos", "NY Rockies", "Ottawa", "Philadelphia", "Phoenix", "Pittsburgh", "San Jose",
        "St.Louis", "Tampa Bay", "Toronto", "Vancouver", "Washington", "Winnipeg"};
    return keys;
}

// Looks for the exact key, case included: "St.Louis" gives STL, but "StLouis" and "boston" give
// nullopt. Pass the key and not the column name, and test the result before using it.
std::optional<QString> TeamShortCode(const QString& teamKey)
{
    static const QHash<QString, QString> codes{
        {"Anaheim", "ANH"},      {"Boston", "BOS"},     {"Buffalo", "BUF"},    {"Calgary", "CGY"},
        {"Carolina", "CAR"},     {"Chicago", "CHI"},    {"Colorado", "COL"},   {"Columbus", "CLB"},
        {"Dallas", "DAL"},       {"Detroit", "DET"},    {"Edmonton", "EDM"},   {"Florida", "FLO"},
        {"Los Angeles", "LA"},   {"Minnesota", "MIN"},  {"Montreal", "MTL"},   {"Nashville", "NAS"},
        {"New Jersey", "NJ"},    {"NY Igloos", "NYI"},  {"NY Rockies", "NYR"}, {"Ottawa", "OTT"},
        {"Philadelphia", "PHI"}, {"Phoenix", "PHX"},    {"Pittsburgh", "PIT"}, {"San Jose", "SJ"},
        {"St.Louis", "STL"},     {"Tampa Bay", "TB"},   {"Toronto", "TOR"},    {"Vancouver", "VAN"},
        {"Washington", "WAS"},   {"Winnipeg", "WIN"},
    };
    const auto it = codes.constFind(teamKey);
    if (it == codes.constEnd())
        return std::nullopt;
    return *it;
}

QString TeamColumnName(const QString& teamKey)
{
    // The original engine allowed no full stop in a column name, so "St.Louis" lost it.
    QString name = teamKey;
    // Only the full stop goes. Spaces stay, so "Los Angeles" is still a column name that has to be
    // quoted in SQL.
    name.remove(QLatin1Char('.'));
    return name;
}

// The list is built once, on the first call, and C++ makes that step thread-safe. It stays in
// place until the program ends, so pointers into it remain valid. Do not call this while another
// file's globals are being initialised: BuildTables reads the attribute lists above, which may not
// exist yet.
const std::vector<TableDef>& LeagueTables()
{
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

// Ignores case, as SQLite does for table names, so "TBLTEAM" finds tblTeam. The pointer leads into
// the list kept by LeagueTables: the caller must not delete it, and gets nullptr for an unknown
// name.
const TableDef* FindLeagueTable(const QString& name)
{
    for (const TableDef& table : LeagueTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

// Returns the statements in the order they have to be run, one per entry and without a closing
// semicolon. None says IF NOT EXISTS, so they need a database that does not have these tables yet;
// run a second time, the first one would already fail.
QStringList LeagueSchemaStatements()
{
    QStringList statements;
    for (const TableDef& table : LeagueTables()) {
        QStringList columns;
        for (const FieldDef& field : table.fields) {
            // For example, Nom becomes "Nom" TEXT COLLATE NOCASE DEFAULT '' and MatchDate becomes
            // just "MatchDate" TEXT.
            QString column = Quoted(field.name) + QLatin1Char(' ');
            // SQLite numbers rows through the column only if the type reads exactly INTEGER, so
            // the key is written out here rather than put together from SqlType. In a table
            // without autoKey no field matches, and SQLite keeps its hidden rowid.
            if (field.name == table.primaryKey) {
                column += QLatin1String("INTEGER PRIMARY KEY");
            } else {
                column += SqlType(field.kind);
                if (!field.defaultSql.isEmpty())
                    column += QLatin1String(" DEFAULT ") + field.defaultSql;
            }
            columns << column;
        }
        statements << QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
                          .arg(Quoted(table.name), columns.join(QLatin1String(",\n  ")));
    }
    // A second pass, because an index can only be created once its table exists. A unique index
    // made on the empty tables checks every row from the first insert on.
    for (const TableDef& table : LeagueTables()) {
        for (const QString& key : table.uniqueKeys)
            statements << IndexStatement(table, key, true);
        for (const QString& key : table.indexes)
            statements << IndexStatement(table, key, false);
    }
    return statements;
}
