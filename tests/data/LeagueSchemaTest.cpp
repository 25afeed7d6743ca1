/*
 * Builds the league schema in an in-memory SQLite database and compares it with a field list
 * written out separately here. ExpectedFields expands that compact list into table, field and
 * kind, and the first test holds it against both what SQLite reports and the TableDef that
 * FindLeagueTable returns. Later tests insert rows to check what the definitions lead to:
 * comparison without case, unique keys, club order, defaults and row numbers. Tests that need a
 * database create their own SchemaDb, so rows from one test cannot affect another. A change to the
 * schema therefore needs the same change in kExpected.
 */
#include "data/LeagueSchema.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An in-memory league file built from the schema texts.
class SchemaDb {
public:
    // Runs the schema statements in the order they are listed. One that SQLite rejects makes exec
    // throw, so the test fails at once with the statement in the message instead of going on with
    // half a schema.
    SchemaDb()
    {
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open an in-memory database");
        for (const QString& statement : LeagueSchemaStatements())
            exec(statement.toStdString());
    }
    // sqlite3_close refuses to close while a prepared statement is still open, so a test that
    // prepares one through handle() must finalize it before the object goes out of scope.
    ~SchemaDb() { sqlite3_close(db_); }
    // A copy would hold the same connection and close it a second time.
    SchemaDb(const SchemaDb&) = delete;
    SchemaDb& operator=(const SchemaDb&) = delete;

    // Lends the connection for direct SQLite calls; it stays owned by this object and must not be
    // closed by the caller.
    sqlite3* handle() const { return db_; }

    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The text is copied into a string before sqlite3_free releases it, because the
            // exception outlives SQLite's buffer. The failing SQL is added so that one bad
            // statement among the many of the schema can be found.
            const std::string message = (error ? error : "?") + std::string(" in: ") + sql;
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    // Runs a statement and returns false, instead of throwing, when it fails.
    bool tryExec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Every row of a query, each value as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        // The length -1 makes SQLite read up to the terminating zero. Only the first statement in
        // the text is compiled, so sql should hold a single query.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        std::vector<std::vector<std::string>> out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // A null pointer here means SQL NULL. The buffer is valid only until the next step
                // or conversion, which is why the value is copied into the row straight away.
                const auto* text = sqlite3_column_text(stmt, i);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            out.push_back(std::move(row));
        }
        // Must come before the connection is closed, otherwise the close in the destructor is
        // refused.
        sqlite3_finalize(stmt);
        return out;
    }

    std::string scalar(const std::string& sql)
    {
        const auto result = rows(sql);
        return result.empty() || result.front().empty() ? std::string("<none>") : result.front().front();
    }

private:
    sqlite3* db_ = nullptr;
};

// The clubs' columns as the table lists name them.
#define CLUB_COLUMNS                                                                                              \
    "Anaheim, Boston, Buffalo, Calgary, Carolina, Chicago, Colorado, Columbus, Dallas, Detroit, Edmonton, "       \
    "Florida, Los Angeles, Minnesota, Montreal, Nashville, New Jersey, NY Igloos, NY Rockies, Ottawa, "           \
    "Philadelphia, Phoenix, Pittsburgh, San Jose, StLouis, Tampa Bay, Toronto, Vancouver, Washington, Winnipeg"

// The league file's fields, written out from the table descriptions. Kinds:
// T text, I integer, N number, B boolean, D date, K auto-numbered key.
// A row may name several tables (separated by blanks) that share its fields;
// names are separated by commas or semicolons.
struct FieldGroup {
    // Split at blanks, so a table name in this list cannot contain one.
    const char* tables;
    // One kind holds for each field of the row in each of its tables; a table with fields of
    // several kinds needs several rows.
    char kind;
    // Blanks inside a name are kept, as in "Los Angeles", and only those at its ends are trimmed.
    // That is why blanks can separate tables but not fields.
    const char* names;
};

// Rows for the same table are merged, and a field given twice for one table is reported as a
// failure. CLUB_COLUMNS is joined on by the compiler as adjacent string literals, so the text
// before it must end with a comma: "Team, " plus the 30 clubs gives 31 fields for tblMatchup.
// NoAuto is a key in tblJoueurs but a plain integer in tblJoueursStar, hence the two separate
// rows. Accented names such as Vétérans are later read as UTF-8, so this source must be saved in
// that encoding.
const FieldGroup kExpected[] = {
    // Skaters, and their all-star copies.
    {"tblJoueurs", 'K', "NoAuto"},
    {"tblJoueursStar", 'I', "NoAuto"},
    {"tblJoueurs tblJoueursStar", 'T', "Nom, Equipe, Position, Nationalite, Grandeur, Poids, EquipeRep, InjuryType"},
    {"tblJoueurs tblJoueursStar", 'I',
     "Age, Experience, AnneeRep, RondeRep, RangRep, RangOvRep, LineNormal, LinePP, LineSH, LineF, ProspectTime, "
     "Vitesse, TirPoig, LancerFrap, Revers, QualPass, ContRond, Robust, Bagarre, Endurance, Leadership, "
     "QualiteVie, Potentiel, RookEnergie, RookMaturite, RookPerformance, RookAdaptation, Overall, OverallTrade, "
     "CurTarrockRating, CurHits, CurFights, CurFightsWin, CurFightsLoss, CurFightsTie, CurFightsLength, "
     "AnneeCont, TiredNego, InjuryTime, Emotion"},
    {"tblJoueurs tblJoueursStar", 'I',
     "CurMatch, CurButs, CurPasses, CurPoints, CurPlusMinus, CurPIM, CurShots, CurBAN, CurBANA, CurBDN, "
     "CurBDNA, CurBG, CurBF, CurBE, CurStar; LastMatch, LastButs, LastPasses, LastPoints, LastPlusMinus, "
     "LastPIM, LastShots, LastBAN, LastBANA, LastBDN, LastBDNA, LastBG, LastBF, LastBE, LastStar; "
     "CarMatch, CarButs, CarPasses, CarPoints, CarPlusMinus, CarPIM, CarShots, CarBAN, CarBANA, CarBDN, "
     "CarBDNA, CarBG, CarBF, CarBE, CarStar; PlayOffsMatch, PlayOffsButs, PlayOffsPasses, PlayOffsPoints, "
     "PlayOffsPlusMinus, PlayOffsPIM, PlayOffsShots, PlayOffsBAN, PlayOffsBANA, PlayOffsBDN, "
     "PlayOffsBDNA, PlayOffsBG, PlayOffsBF, PlayOffsBE, PlayOffsStar; MinMatch, MinButs, MinPasses, "
     "MinPoints, MinPlusMinus, MinPIM, MinShots, MinBAN, MinBANA, MinBDN, MinBDNA, MinBG, MinBF, MinBE; "
     "MonthMatch, MonthButs, MonthPasses, MonthPoints, MonthPlusMinus, MonthPIM, MonthShots, MonthBAN, "
     "MonthBANA, MonthBDN, MonthBDNA, MonthBG, MonthBF, MonthBE, MonthStar; WeekMatch, WeekButs, "
     "WeekPasses, WeekPoints, WeekPlusMinus, WeekPIM, WeekShots, WeekBAN, WeekBANA, WeekBDN, WeekBDNA, "
     "WeekBG, WeekBF, WeekBE, WeekStar; UserButs, UserPasses, UserPoints, UserPlusMinus, UserPIM, "
     "UserShots, UserBAN, UserBANA, UserBDN, UserBDNA, UserBG, UserBF, UserBE, UserStar"},
    {"tblJoueurs tblJoueursStar", 'N', "Salaire, CurFightsAverage"},
    {"tblJoueurs tblJoueursStar", 'B',
     "BuildTeam, Rebuy, EndSeasonWantNego, FASign, FAWant, Injury, InjuryRush, Ballot, TradeAvail, "
     "AlreadyOffered, AlreadyRaise, AlreadyFire, AlreadyPosChange, AlreadyBlame, AlreadyCong"},

    // Goalies, and their all-star copies.
    {"tblGardiens tblGardiensStar", 'T', "Nom, Equipe, Position, Nationalite, Grandeur, Poids, EquipeRep, InjuryType"},
    {"tblGardiens tblGardiensStar", 'I',
     "Age, Experience, AnneeRep, RondeRep, RangRep, RangOvRep, BenchPos, ProspectTime, Reflexes, QualMit, "
     "QualBisc, QualJamb, Deplacement, Concent, Chance, ContRond, Endurance, Leader, QualVie, Potentiel, "
     "RookEnergie, RookMaturite, RookPerformance, RookAdaptation, Overall, OverallTrade, AnneeCont, TiredNego, "
     "InjuryTime, Emotion, CurShots, CurN"},
    {"tblGardiens tblGardiensStar", 'I',
     "CurMatch, CurMinutes, CurV, CurD, CurDF, CurDP, CurBC, CurBCF, CurBL, CurTirs, CurStar; LastMatch, "
     "LastMinutes, LastV, LastD, LastDF, LastDP, LastBC, LastBCF, LastBL, LastTirs, LastStar; CarMatch, "
     "CarMinutes, CarV, CarD, CarDF, CarDP, CarBC, CarBCF, CarBL, CarTirs, CarStar; PlayOffsMatch, "
     "PlayOffsMinutes, PlayOffsV, PlayOffsD, PlayOffsDF, PlayOffsDP, PlayOffsBC, PlayOffsBCF, PlayOffsBL, "
     "PlayOffsTirs, PlayOffsStar; MinMatch, MinMinutes, MinV, MinD, MinDF, MinDP, MinBC, MinBCF, MinBL, "
     "MinTirs; MonthMatch, MonthMinutes, MonthV, MonthD, MonthDF, MonthDP, MonthBC, MonthBCF, MonthBL, "
     "MonthTirs, MonthStar; WeekMatch, WeekMinutes, WeekV, WeekD, WeekDF, WeekDP, WeekBC, WeekBCF, "
     "WeekBL, WeekTirs, WeekStar; UserMatch, UserMinutes, UserV, UserD, UserDF, UserDP, UserBC, UserBCF, "
     "UserBL, UserTirs, UserStar"},
    {"tblGardiens tblGardiensStar", 'N',
     "Salaire, CurMBA, CurPCT, LastMBA, LastPCT, CarMBA, CarPCT, PlayOffsMBA, PlayOffsPCT, MinMBA, MinPCT, "
     "MonthMBA, MonthPCT, WeekMBA, WeekPCT, UserMBA, UserPCT"},
    {"tblGardiens tblGardiensStar", 'B',
     "BuildTeam, Rebuy, EndSeasonWantNego, FASign, FAWant, Injury, InjuryRush, Ballot, TradeAvail, "
     "AlreadyOffered, AlreadyRaise, AlreadyFire, AlreadyBlame, AlreadyCong"},

    {"tblSecretJoueurs", 'T', "Nom, Position, Nationalite, Grandeur, Poids"},
    {"tblSecretJoueurs", 'I',
     "Age, Experience, Vitesse, TirPoig, LancerFrap, Revers, QualPass, ContRond, Robust, Bagarre, Endurance, "
     "Leadership, QualiteVie, Potentiel, Emotion, AnneeCont"},
    {"tblSecretJoueurs", 'N', "Salaire"},

    // Teams, settings and schedule.
    {"tblTeam", 'T',
     "Equipe, Conference, Division, SequenceNum, Seq1, Seq2, Seq3, Seq4, Seq5, Seq6, Seq7, Seq8, Seq9, Seq10, "
     "PlanMatch, StratAN, StratDebut, StratMilieu, StratFin, StratBehind2, StratBehind3, StratLead2, StratLead3, "
     "MainUserFirstName, MainUserLastName, MainUserNickName, FavTeam, LastJob, Marital, Children, Sante, "
     "Nom, Prenom, Surnom"},
    {"tblTeam", 'I',
     "RankConf, DontWantTrade, Match, V, D, DF, DP, Points, BP, BC, VHome, DHome, DFHome, DPHome, NHome, "
     "VAway, DAway, DFAway, DPAway, NAway, SequenceStyle, BP1, BP2, BP3, BP4, BP5, BC1, BC2, BC3, BC4, BC5, "
     "DiffBPBC1, DiffBPBC2, DiffBPBC3, DiffBPBC4, DiffBPBC5, PPG, PPGA, PPGAtt, PPAAtt, ShotsFor, ShotsAgainst, "
     "OffenseRank, DefenseRank, GoaliesRank, RoughnessRank, SpiritRank, PotentialRank, ProspectsRank, AgeRank, "
     "OverallReg, GoalieRate, DGAge, Negociation, Respect, Influence, Popularite, FaithPrez, FaithPopu, "
     "FaithPlayer"},
    {"tblTeam", 'I',
     "WeekMatch, WeekV, WeekD, WeekDF, WeekDP, WeekPoints, WeekBP, WeekBC, WeekVHome, WeekDHome, "
     "WeekDFHome, WeekDPHome, WeekNHome, WeekVAway, WeekDAway, WeekDFAway, WeekDPAway, WeekNAway, "
     "WeekPPG, WeekPPGA, WeekPPGAtt, WeekLocker; MonthMatch, MonthV, MonthD, MonthDF, MonthDP, "
     "MonthPoints, MonthBP, MonthBC, MonthVHome, MonthDHome, MonthDFHome, MonthDPHome, MonthNHome, "
     "MonthVAway, MonthDAway, MonthDFAway, MonthDPAway, MonthNAway, MonthPPG, MonthPPGA, MonthPPGAtt"},
    {"tblTeam", 'N',
     "PPPCT, SHPCT, ShotsForGame, ShotsAgainstGame, WeekPPPCT, WeekSHPCT, MonthPPPCT, MonthSHPCT, "
     "Offense, Defense, Goalies, Roughness, Spirit, Potential, Prospects, Age, "
     "SalaryMass, SalaryMassOV, SalaryMassTrade, Balance, Actif, ActifInitial, Passif, PassifInitial, "
     "PasBail, PasEmploy, PasSalaire, PasSalaireRes, PasTax, PasBailSplit, PasEmploySplit, PasSalaireResSplit, "
     "PasTaxSplit, RevAcces, RevBiere, RevBillets, RevConc, RevHotDogs, Attendance, FanLoyalty, "
     "PrixHotDog, PrixBiere, PrixPopcorn, PrixBleu, PrixBlanc, PrixRouge, PrixConc"},
    {"tblTeam", 'B', "WonCup"},

    {"tblSettings", 'I',
     "CurrentYear, TempRound, Year, Difficulty, FacteurConfort, FacteurFatigue, PCTCPUTrades, PCTEvent, "
     "BallotCPU, ElaborateUFATurn, Age, Negociation, Respect, Influence, Popularity, FaithPrez, Games, W, Cup, "
     "PlayOffApp"},
    {"tblSettings", 'N',
     "MaxPlafond, MinPlafond, DGPicIdent, AverageHotDog, AverageBiere, AveragePopcorn, AverageBleu, "
     "AverageBlanc, AverageRouge, AverageConc"},
    {"tblSettings", 'B', "Sound, EraseBox, GMAward, CanContinue, CanHighScore, Main, Fantasy, Multiplayer"},
    {"tblSettings", 'T',
     "MainUserFirstName, MainUserLastName, MainUserNickName, FavTeam, LastJob, Marital, Children, Sante, Team"},

    {"tblSchedule", 'K', "NoAuto"},
    {"tblSchedule", 'D', "MatchDate"},
    {"tblSchedule", 'I', "Round, ScoreHome, ScoreAway"},
    {"tblSchedule", 'B', "Semaine, Done, Camp"},
    {"tblSchedule", 'T', "Home, Away, GoalieHome, GoalieAway"},

    {"tblScheduleGoalieCamp", 'K', "NoAuto"},
    {"tblScheduleGoalieCamp", 'T', "Equipe, VS, Gardien1, Gardien2, Substitution"},
    {"tblScheduleGoalieCamp", 'I', "NoMatch"},

    {"tblMatchup", 'T', "Team, " CLUB_COLUMNS},

    {"tblPlayOffStruct", 'K', "NoAuto"},
    {"tblPlayOffStruct", 'T', "Serie, Winner"},
    {"tblPlayOffStruct", 'I', "Count1, Count2"},
    {"tblPlayOffStruct", 'B', "UserContinue"},

    {"tblDistance", 'T', "Equipe"},
    {"tblDistance", 'N', CLUB_COLUMNS},

    // Turn, actions and news.
    {"tblMultiLeagueInfos", 'T', "NomLigue, LeagueIdent, TurnID, EXEVersion, Site"},
    {"tblMultiLeagueInfos", 'B',
     "AlreadyLocker, AlreadyCommentCoach, AlreadyCommentPlayer, AlreadyCoach, AlreadyBallot, OpenFreeAgents"},
    {"tblMultiExtraInfos", 'B', "ProcessAfter, GameDecideCap"},
    {"tblMultiExtraInfos", 'N', "NextMaxPlafond, NextMinPlafond"},
    {"tblMultiGM", 'T', "Equipe, Email, UserType"},
    {"tblMultiGM", 'I', "Years, Match, V, D, PlayOffs, Cup"},
    {"tblMultiPopUp", 'T', "Equipe, PopUpType, Value1, Value2"},
    {"tblMultiGMActions", 'T', "UniqueIdent, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8, Value9, Value10"},
    {"tblHeadlines", 'I', "Page, NoArticle, Priority"},
    {"tblHeadlines", 'T', "Headline, Article, Picture"},
    {"tblHeadlinesAction", 'I', "Page, Priority"},
    {"tblHeadlinesAction", 'T', "Headline, Article, Picture"},
    {"tblFreeAgentsOffers", 'T', "Nom, Equipe, Position"},
    {"tblFreeAgentsOffers", 'N', "Salaire"},
    {"tblFreeAgentsOffers", 'I', "AnneeCont, Overall, Priority"},
    {"tblFASignings", 'T', "Nom, Equipe, Position"},
    {"tblFASignings", 'I', "Age, Overall, AnneeCont"},
    {"tblFASignings", 'N', "Salaire"},
    {"tblGMNeeds", 'T', "Equipe"},
    {"tblGMNeeds", 'I', "Needs, CRank, LWRank, RWRank, DRank, GRank"},
    {"tblGMNeeds", 'N', "CTotal, LWTotal, RWTotal, DTotal, GTotal"},
    {"tblEvents", 'K', "NoAuto"},
    {"tblEvents", 'T', "Type, Event, Content, Headline, Effect, Position, Sound"},
    {"tblEvents", 'I', "MoodAffect"},
    {"tblEvents", 'B', "Choice"},
    {"tblLoggedEvents", 'K', "NoAuto"},
    {"tblLoggedEvents", 'T', "Team, EventType, Event"},

    // Staff, draft, awards and history.
    {"tblCoach", 'T', "Nom, Equipe, Fonction, Ligue"},
    {"tblCoach", 'I',
     "Rank, Offensif, Defensif, Rudesse, Jeunes, Vétérans, PP, SH, Leadership, Total, Faith, CurGames, "
     "CurWins, CurLosts, LastGames, LastWins, LastLosts, CarGames, CarWins, CarLosts, Cup, PlayOffApp, Years"},
    {"tblResponsabilites", 'T',
     "Equipe, Capitaine, Assist1, Assist2, Assist3, Assist4, Hopitaux, Hôpital1, Hôpital2, Hôpital3, Hôpital4, "
     "Medias, Chambreurs, Couvrefeu, Vestimentaire, Chambre1A, Chambre1B, Chambre2A, Chambre2B, Chambre3A, "
     "Chambre3B, Chambre4A, Chambre4B, Chambre5A, Chambre5B, Chambre6A, Chambre6B, Chambre7A, Chambre7B, "
     "Chambre8A, Chambre8B, Chambre9A, Chambre9B, Chambre10A, Chambre10B, Chambre11A, Chambre11B, Appel, Syndic"},
    {"tblResponsabilites", 'B', "ApplyAlgo"},
    {"tblResponsabilites", 'N',
     "OVAModVitesse, OVAModTirPoig, OVAModLancerFrap, OVAModRevers, OVAModQualPass, OVAModContRond, "
     "OVAModRobust, OVAModBagarre, OVAModEndurance, OVAModLeadership, OVAModQualiteVie, OVAModPotentiel; "
     "OVGModReflexes, OVGModQualMit, OVGModQualBisc, OVGModQualJamb, OVGModDeplacements, OVGModConcent, "
     "OVGModChance, OVGModContRond, OVGModLeader, OVGModQualVie, OVGModPotentiel; AModVitesse, "
     "AModTirPoig, AModLancerFrap, AModRevers, AModQualPass, AModContRond, AModRobust, AModBagarre, "
     "AModEndurance, AModLeadership, AModQualiteVie, AModPotentiel; GModReflexes, GModQualMit, "
     "GModQualBisc, GModQualJamb, GModDeplacements, GModConcent, GModChance, GModContRond, GModLeader, "
     "GModQualVie, GModPotentiel"},
    {"tblResponsabilites", 'N',
     "OVModAvants, OVModGardiens, ModAvants, ModGardiens, LostValueStart, LostValueMid, LostValueEnd"},
    {"tblScouts", 'K', "NoAuto"},
    {"tblScouts", 'T', "Equipe, Joueur, Pays"},
    {"tblScouts", 'B', "Actif"},
    {"tblScouts", 'I', "Duree"},
    {"tblDraftChoice", 'T', "Equipe, From"},
    {"tblDraftChoice", 'I', "ChoixRonde"},
    {"tblProspects", 'K', "NoAuto"},
    {"tblProspects", 'T',
     "Nom, Position, Nationalite, Grandeur, Poids, Talent, Equipe, EntrevParl, EntrevEcrit, Motiv, Mature, "
     "Stress, Perform, Global"},
    {"tblProspects", 'I', "Age, DraftYear, DraftRound, DraftPos, DraftOPos"},
    {"tblProspects", 'B', "Scout, " CLUB_COLUMNS},
    {"tblProspectOri tblProspectOri2008 tblProspectOri2009", 'K', "NoAuto"},
    {"tblProspectOri tblProspectOri2008 tblProspectOri2009", 'T', "Nom, Position, Nationalite, Grandeur, Poids, Talent"},
    {"tblProspectOri tblProspectOri2008 tblProspectOri2009", 'I', "Age"},
    {"tblChoixNomOri", 'T', "Nom"},
    {"tblChoixNomOri", 'B', "Europeen"},
    {"tblTrophees", 'T', "Award, Name1, StarType"},
    {"tblTrophees", 'I', "Year"},
    {"tblNominees", 'K', "NoAuto"},
    {"tblNominees", 'T', "Categorie, Nom, Equipe"},
    {"tblRetirement", 'K', "NoAuto"},
    {"tblRetirement", 'T', "Nom, Equipe, Raison"},
    {"tblRetirement", 'I', "Age"},
    {"tblTradeHistory", 'I', "NoIdent"},
    {"tblTradeHistory", 'T', "Nom, OldTeam, NewTeam, Choice"},
    {"tblTradeHistory", 'D', "TradeDate"},
    {"tblJoueurSemMois", 'K', "NoAuto"},
    {"tblJoueurSemMois", 'T', "Type, Description, Nom"},
    {"tblJoueurSemMois", 'I', "Semaine, Mois, Annee"},
    {"tblAbilities", 'T', "Competition, Equipe, Nom"},
    {"tblAbilities", 'N', "Result1"},
    {"tblQuestionsDebut", 'K', "NoAuto"},
    {"tblQuestionsDebut", 'T',
     "Question, Option1, Option2, Option3, Option4, Opt1Attrib1, Opt2Attrib1, Opt3Attrib1, Opt4Attrib1, "
     "Opt1Attrib2, Opt2Attrib2, Opt3Attrib2, Opt4Attrib2"},
    {"tblQuestionsDebut", 'B', "Fait"},
    {"tblVotes", 'T',
     "CandidatClancy, CandidatMasterton, NomineClancy1, NomineClancy2, NomineClancy3, NomineMasterton1, "
     "NomineMasterton2, NomineMasterton3, VoteEtoile1C, VoteEtoile1LW, VoteEtoile1RW, VoteEtoile1D1, "
     "VoteEtoile1D2, VoteEtoile1G, VoteEtoile2D1"},
    // The ballot's other steps.
    {"tblVotes", 'T',
     "VoteCalder, VoteAdams, VoteMasterton, VoteClancy, VoteSelke, VoteLadyBing, VoteNorris, VoteVezina, "
     "VoteEtoile2C, VoteEtoile2LW, VoteEtoile2RW, VoteEtoile2D2, VoteEtoile2G, VoteHart"},
    {"tblDGHistory", 'K', "NoAuto"},
    {"tblDGHistory", 'I', "Year, RankConf, PTS"},
    {"tblDGHistory", 'T', "Coach, BestScorer, BestDefense, BestGoalie, BestRookie, PlayOffHistory"},
    {"tblDGRecords", 'K', "NoAuto"},
    {"tblDGRecords", 'T', "Type, Player, NickName, Team, Details"},
    {"tblDGRecords", 'N', "Number"},
    {"tblDGRecords", 'I', "Year, Week"},
    {"tblHighscore", 'T', "Name, Team"},
    {"tblHighscore", 'I', "Years, Games, Wins, Cup, PlayOffApp, Rating"},
    {"tblGameLog", 'I', "NoGame, But1, But2, But3, But4, ButTotal"},
    {"tblGameLog", 'T', "Equipe, Joueur, GameLog"},
    {"tblGoalieStats", 'T', "Nom, Equipe"},
    {"tblGoalieStats", 'I', "CurMatch"},
    {"tblGoalieStats", 'N', "CurPCT"},
    {"tblQuizScore", 'T', "Nom"},
    {"tblQuizScore", 'I', "Score"},
    {"tblVoyage", 'K', "NoAuto"},
    {"tblVoyage", 'I', "Round"},
    {"tblVoyage", 'T', "FromCity, ToCity, Transport"},
    {"tblVoyage", 'N', "Distance"},
    {"tblVoyage", 'B', "Done"},
};

// Cuts the list at each character found in separators and trims the pieces. With ",;" the text
// "CurStar; LastMatch" gives "CurStar" at the semicolon, then " LastMatch" at the end, trimmed to
// "LastMatch".
std::vector<std::string> SplitNames(const std::string& list, const std::string& separators)
{
    std::vector<std::string> out;
    std::string current;
    // Ends the current piece: stores it trimmed and starts an empty one.
    auto flush = [&] {
        // For " LastMatch" first is 1 and last is 9, so substr takes 9 - 1 + 1 = 9 characters.
        const auto first = current.find_first_not_of(' ');
        const auto last = current.find_last_not_of(' ');
        // A piece that is empty or all blanks has no first character and is dropped, so doubled
        // separators or one at the end of the list add no empty name.
        if (first != std::string::npos)
            out.push_back(current.substr(first, last - first + 1));
        // Done for dropped pieces too, otherwise their blanks would run into the next name.
        current.clear();
    };
    for (char c : list) {
        if (separators.find(c) != std::string::npos)
            flush();
        else
            current += c;
    }
    // No separator follows the last name, so without this call it would be lost.
    flush();
    return out;
}

// table -> field -> kind
std::map<std::string, std::map<std::string, char>> ExpectedFields()
{
    // Each group adds its tables times its names: the row with "tblJoueurs tblJoueursStar" and
    // "Salaire, CurFightsAverage" makes four entries, all of kind N.
    std::map<std::string, std::map<std::string, char>> out;
    for (const FieldGroup& group : kExpected)
        for (const std::string& table : SplitNames(group.tables, " "))
            for (const std::string& field : SplitNames(group.names, ",;")) {
                // emplace leaves an entry that exists as it was and returns false in second. A
                // repeated field thus keeps its first kind and is reported, where plain assignment
                // would hide the slip by overwriting it. ADD_FAILURE does not stop the loop, so
                // one run lists all the repeats.
                const bool added = out[table].emplace(field, group.kind).second;
                if (!added)
                    ADD_FAILURE() << "expected list names " << table << "." << field << " twice";
            }
    return out;
}

// What SQLite itself reports about one column, as opposed to FieldDef, which is what the program
// believes about it.
struct ColumnInfo {
    // The type as declared in the CREATE TABLE text.
    std::string type;
    // The default as an SQL expression, not as a value: an empty text default reads as two quote
    // characters, and a column without a default reads "<null>" because rows() writes NULL that
    // way.
    std::string defaultValue;
    bool primaryKey = false;
};

// Columns of one table by name. In a table_info row, index 1 is the name, 2 the type, 4 the
// default and 5 the place in the primary key, which is 0 for a column outside it. A table that
// does not exist gives no rows and so an empty map, not an error.
std::map<std::string, ColumnInfo> Columns(SchemaDb& db, const std::string& table)
{
    std::map<std::string, ColumnInfo> out;
    for (const auto& row : db.rows("PRAGMA table_info(\"" + table + "\")"))
        out[row[1]] = ColumnInfo{row[2], row[4], row[5] != "0"};
    return out;
}

std::string Collation(SchemaDb& db, const std::string& table, const std::string& column)
{
    // These two point into memory that SQLite owns, so the function returns a copy as a string.
    // The call fills the type and the flags as well, but only the collation is used.
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    // The null database name lets SQLite search the attached databases for the table. On failure
    // the text returned matches no collation name, so the caller's expectation fails with a
    // readable value.
    if (sqlite3_table_column_metadata(db.handle(), nullptr, table.c_str(), column.c_str(), &type, &collation,
                                      &notNull, &primaryKey, &autoIncrement) != SQLITE_OK)
        return "<no column>";
    return collation ? collation : "<null>";
}

// Translates the letters of kExpected into the kinds used by FieldDef. K has no kind of its own
// and becomes Integer like I, since being a key is recorded in TableDef::primaryKey. An unknown
// letter would also end up as Integer.
FieldKind KindOf(char kind)
{
    switch (kind) {
    case 'T': return FieldKind::Text;
    case 'N': return FieldKind::Number;
    case 'B': return FieldKind::Boolean;
    case 'D': return FieldKind::Date;
    default: return FieldKind::Integer;
    }
}

// Compares in both directions: tables by exact set, then columns that are not expected, then
// expected fields that the table lacks or defines differently. Most checks are EXPECT, so that one
// run shows as many differences as possible.
TEST(LeagueSchema, EveryTableAndFieldHasItsTypeDefaultAndCollation)
{
    SchemaDb db;
    const auto expected = ExpectedFields();

    std::set<std::string> actualTables;
    for (const auto& row : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
        actualTables.insert(row[0]);
    std::set<std::string> expectedTables;
    for (const auto& [table, fields] : expected)
        expectedTables.insert(table);
    // The sets must match exactly. SQLite's own sqlite_sequence table, which appears once a column
    // is declared AUTOINCREMENT, would count as an extra table here.
    EXPECT_EQ(actualTables, expectedTables);

    for (const auto& [table, fields] : expected) {
        // Adds the table name to the failures below, including those whose own message does not
        // give it.
        SCOPED_TRACE(table);
        const auto columns = Columns(db, table);
        const TableDef* def = FindLeagueTable(QString::fromStdString(table));
        // ASSERT, because def is dereferenced further down and a null pointer would crash the test
        // program.
        ASSERT_NE(def, nullptr);

        // Catches columns added to the schema but not to the expected list; the loop after it goes
        // by the expected list and would not see them.
        for (const auto& [name, column] : columns)
            EXPECT_TRUE(fields.count(name)) << table << "." << name << " is not a field of the league file";

        for (const auto& [field, kind] : fields) {
            const std::string where = table + "." + field;
            const auto it = columns.find(field);
            if (it == columns.end()) {
                ADD_FAILURE() << where << " is missing";
                // The checks below read through the iterator, which points at no column here.
                continue;
            }
            const ColumnInfo& column = it->second;
            const std::string collation = Collation(db, table, field);
            switch (kind) {
            case 'T':
                EXPECT_EQ(column.type, "TEXT") << where;
                // This collation makes = and ORDER BY on the column ignore case without any effort
                // in the queries.
                EXPECT_EQ(collation, "NOCASE") << where;
                // The default is SQL text, so two quotes stand for the empty string.
                EXPECT_EQ(column.defaultValue, "''") << where;
                break;
            case 'D':
                EXPECT_EQ(column.type, "TEXT") << where;
                // Dates are stored as text but compared exactly, since case has no meaning in
                // them.
                EXPECT_EQ(collation, "BINARY") << where;
                // No default is declared, so a row added without a date holds NULL, unlike the
                // text fields, which start empty.
                EXPECT_EQ(column.defaultValue, "<null>") << where;
                break;
            case 'N':
                EXPECT_EQ(column.type, "REAL") << where;
                EXPECT_EQ(column.defaultValue, "0") << where;
                break;
            case 'I':
            case 'B':
                EXPECT_EQ(column.type, "INTEGER") << where;
                EXPECT_EQ(column.defaultValue, "0") << where;
                break;
            case 'K':
                EXPECT_EQ(column.type, "INTEGER") << where;
                EXPECT_TRUE(column.primaryKey) << where;
                // The definition used by the program must name the same key column as the
                // database.
                EXPECT_EQ(def->primaryKey.toStdString(), field) << where;
                break;
            }
            // A column of another kind must stay out of the primary key. Text keys such as
            // tblTeam.Equipe are covered too: they refuse duplicates, as the next test shows, yet
            // are not the primary key.
            if (kind != 'K') {
                EXPECT_FALSE(column.primaryKey) << where;
            }

            // Callers choose how to read a value by its kind: a boolean must not pass for an integer.
            const QString qField = QString::fromStdString(field);
            // Matches the field name exactly, case included, although SQL itself would accept
            // other letters.
            const auto fieldDef = std::find_if(def->fields.begin(), def->fields.end(),
                                               [&](const FieldDef& f) { return f.name == qField; });
            ASSERT_NE(fieldDef, def->fields.end()) << where;
            // Cast to int so that a failure prints two numbers that can be compared.
            EXPECT_EQ(int(fieldDef->kind), int(KindOf(kind))) << where;
        }
    }
}

// Stores a key, looks it up in other letters, then tries to insert it again in those letters. The
// lookup must succeed for all the columns, while the second insert must fail only where the key is
// unique.
TEST(LeagueSchema, KeysCompareWithoutCaseAndStayUniqueButPlayersNamesMayRepeat)
{
    struct Case {
        const char* table;
        const char* column;
        const char* stored;
        // The same key with the case of some letters changed. SQLite's NOCASE folds only the
        // letters A to Z, so the accented letters of "M.Côté" are left as they are and only the M
        // changes.
        const char* probe;
        // When true the second insert must be refused; when false it must be accepted.
        bool unique;
    };
    // Two players may share a name: the league must still open and play.
    const Case cases[] = {
        {"tblTeam", "Equipe", "Montreal", "montreal", true},
        {"tblJoueurs", "Nom", "P.Tremblay", "p.TREMBLAY", false},
        {"tblGardiens", "Nom", "J.Roy", "j.roy", false},
        {"tblProspects", "Nom", "M.Côté", "m.Côté", true},
        {"tblMultiGM", "Equipe", "NY Igloos", "ny igloos", true},
        {"tblResponsabilites", "Equipe", "St.Louis", "ST.LOUIS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        // A new database for each case keeps the count below free of rows from earlier cases.
        SchemaDb db;
        // Left open after the quote so that either value can complete it, as in INSERT INTO
        // "tblTeam" ("Equipe") VALUES ('Montreal'). The names are quoted as identifiers, the value
        // as text.
        const std::string insert = std::string("INSERT INTO \"") + c.table + "\" (\"" + c.column + "\") VALUES ('";
        db.exec(insert + c.stored + "')");
        // Counted before the second insert, because a name that may repeat would give 2
        // afterwards. The count is compared as text since scalar returns strings.
        EXPECT_EQ(db.scalar(std::string("SELECT count(*) FROM \"") + c.table + "\" WHERE \"" + c.column + "\" = '"
                            + c.probe + "'"),
                  "1");
        // The same key in other letters is the same key.
        EXPECT_EQ(db.tryExec(insert + c.probe + "')"), !c.unique);
    }
}

// TeamKeys is a fixed list in the program, while queries rely on ORDER BY Equipe. Code that pairs
// the two by position works only as long as both give the same order.
TEST(LeagueSchema, ClubsInEquipeOrderFollowTeamKeys)
{
    SchemaDb db;
    const QStringList& keys = TeamKeys();
    // Stops here if the list has another length, as the later checks assume the full set of clubs.
    ASSERT_EQ(keys.size(), 30);
    // Inserted backwards so that the order comes from the sort, not from the insertion.
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        db.exec("INSERT INTO tblTeam (Equipe) VALUES ('" + it->toStdString() + "')");

    std::vector<std::string> ordered;
    for (const auto& row : db.rows("SELECT Equipe FROM tblTeam ORDER BY Equipe"))
        ordered.push_back(row[0]);
    std::vector<std::string> expected;
    for (const QString& key : keys)
        expected.push_back(key.toStdString());
    // Comparing whole lists checks the order and also that no club is lost or doubled.
    EXPECT_EQ(ordered, expected);

    // Index of a club in the sorted result; a club that is absent gives the size of the list.
    auto position = [&](const char* key) { return std::find(ordered.begin(), ordered.end(), key) - ordered.begin(); };
    // Depends on ignoring case: "e" sorts before "y", so New Jersey comes first. A plain byte
    // comparison would put the NY clubs ahead, since capital Y has a lower code than small e.
    EXPECT_LT(position("New Jersey"), position("NY Igloos"));
    EXPECT_LT(position("NY Igloos"), position("NY Rockies"));
    EXPECT_LT(position("NY Rockies"), position("Ottawa"));
    EXPECT_LT(position("San Jose"), position("St.Louis"));
    EXPECT_LT(position("St.Louis"), position("Tampa Bay"));
}

TEST(LeagueSchema, ClubColumnNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"St.Louis", "StLouis"},
        {"NY Igloos", "NY Igloos"},
        {"Los Angeles", "Los Angeles"},
        {"Montreal", "Montreal"},
    };
    for (const auto& [key, column] : cases)
        EXPECT_EQ(TeamColumnName(key).toStdString(), column) << key;

    // Every club has its column, found under the name the helper gives.
    SchemaDb db;
    // The three tables whose expected fields include CLUB_COLUMNS.
    for (const char* table : {"tblProspects", "tblMatchup", "tblDistance"}) {
        // The map is searched by exact text, so a column that differs only in case counts as
        // lacking.
        const auto columns = Columns(db, table);
        for (const QString& key : TeamKeys())
            EXPECT_TRUE(columns.count(TeamColumnName(key).toStdString())) << table << " lacks " << key.toStdString();
    }
}

// Checks the values a new row really holds, not just the declared defaults, and with them the
// storage type that SQLite gives each one.
TEST(LeagueSchema, NewPlayerRowReadsZeroAndEmpty)
{
    SchemaDb db;
    db.exec("INSERT INTO tblJoueurs DEFAULT VALUES");
    // Must be a copy: ExpectedFields returns a temporary map, and a reference to one of its
    // entries would dangle after this line.
    const auto kinds = ExpectedFields().at("tblJoueurs");

    sqlite3_stmt* stmt = nullptr;
    // Prepared directly because SchemaDb::rows turns values into text, which would hide whether a
    // zero is stored as an integer or a float.
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT * FROM tblJoueurs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const std::string name = sqlite3_column_name(stmt, i);
        // at throws for a column that is not in the expected list, so an unlisted field ends the
        // test instead of passing unnoticed.
        const char kind = kinds.at(name);
        // Read before the value is fetched, because fetching it in another form may convert it and
        // make the reported type unreliable.
        const int type = sqlite3_column_type(stmt, i);
        if (kind == 'T') {
            EXPECT_EQ(type, SQLITE_TEXT) << name;
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)), "") << name;
        } else if (kind == 'N') {
            // The declared default is the integer 0, but a REAL column stores it as 0.0, so the
            // type must be float.
            EXPECT_EQ(type, SQLITE_FLOAT) << name;
            EXPECT_EQ(sqlite3_column_double(stmt, i), 0.0) << name;
        } else if (kind == 'K') {
            // The table was empty, so automatic numbering starts at 1; the key is the one integer
            // here that does not begin at zero.
            EXPECT_EQ(sqlite3_column_int64(stmt, i), 1) << name;
        } else {
            EXPECT_EQ(type, SQLITE_INTEGER) << name;
            EXPECT_EQ(sqlite3_column_int64(stmt, i), 0) << name;
        }
    }
    // The statement has to go before db does, or its connection cannot be closed.
    sqlite3_finalize(stmt);
}

// A row inserted without NoAuto takes the largest number in the table plus one. The first two
// games get 1 and 2, the third brings its own 1293, and the fourth gets 1293 + 1 = 1294. The gap
// from 3 to 1292 is not filled.
TEST(LeagueSchema, NoAutoNumbersNewRows)
{
    SchemaDb db;
    db.exec("INSERT INTO tblSchedule (Home, Away) VALUES ('Boston', 'Toronto')");
    db.exec("INSERT INTO tblSchedule (Home, Away) VALUES ('Toronto', 'Boston')");
    // The playoff games carry their own numbers; the next new game follows them.
    db.exec("INSERT INTO tblSchedule (NoAuto, Home, Away) VALUES (1293, '1EastQuarter', '8EastQuarter')");
    db.exec("INSERT INTO tblSchedule (Home, Away) VALUES ('Ottawa', 'Buffalo')");
    // Sorted by number, so that the result does not depend on the order in which SQLite happens to
    // return the rows.
    const auto rows = db.rows("SELECT NoAuto, Home FROM tblSchedule ORDER BY NoAuto");
    const std::vector<std::vector<std::string>> expected{
        {"1", "Boston"}, {"2", "Toronto"}, {"1293", "1EastQuarter"}, {"1294", "Ottawa"}};
    EXPECT_EQ(rows, expected);

    // A number is never given twice.
    EXPECT_FALSE(db.tryExec("INSERT INTO tblSchedule (NoAuto) VALUES (2)"));
}

// Covers the three outcomes of the lookup: a match in other letters, a name that is nearly right,
// and an empty name. Both failures return null, so callers have to test the pointer before using
// it.
TEST(LeagueSchema, FindsTablesWhateverTheCase)
{
    const TableDef* table = FindLeagueTable("TBLJOUEURS");
    ASSERT_NE(table, nullptr);
    // The definition carries the spelling of the schema, not the one that was asked for.
    EXPECT_EQ(table->name, "tblJoueurs");
    // One letter short of a real table: the whole name must match, not just its beginning.
    EXPECT_EQ(FindLeagueTable("tblJoueur"), nullptr);
    EXPECT_EQ(FindLeagueTable(""), nullptr);
}

} // namespace
