#pragma once
#include "platform/LeagueDb.h"
#include "platform/Recordset.h"

#include <QString>
#include <array>
#include <memory>

// One article of a newspaper page being written.
struct ArticleSlot {
    QString Headline;
    QString Article;
    QString Picture;
    qint16 Priority = 0;
};

// The program-wide values of one run. Nothing here is saved: what must outlast a run lives in
// the league file, the identity file or LocalSettings.mlt. Types follow the original's: 16-bit
// integers and single precision where values pass through them.
struct RunState {
    // Calendar, league and team
    qint16 CurrentRound = 0;
    qint16 SeasonYear = 0;
    QString NomLigue;
    QString UserTeam;
    QString TargetTeam;
    QString MainUserFirstName;
    QString MainUserLastName;
    QString MainUserNickName;
    QString GMPicturePath;

    // Identity-file flags
    bool FirstTurnFlag = false;
    bool ProcessTurnFlag = false;
    bool ActionsGeneratedFlag = false;
    bool IdentityMissingFlag = false;
    bool LeagueMismatchFlag = false;
    bool NewTurnFlag = false;
    QString IdentityTurnId;
    qint16 QuizQuestionNumber = 0;

    // Files, database and sound
    QString AppFolder;
    QString DatabasePath;
    QString ConnectSuffix;  // ";Pwd=" and the league key; never shown
    QString QueryText;
    QString LeaderListQuery;
    std::shared_ptr<LeagueDb> MainDatabase, SecondDatabase, ThirdDatabase, FourthDatabase;
    Recordset MainRecordset, SecondRecordset, ThirdRecordset, FourthRecordset;
    QString LastQueryError;  // why the last main-slot query left the slot empty
    bool FileFound = false;
    bool SoundOn = true;
    QString MusicPath;
    QString EffectPath;

    // Screens and waiting
    bool WaitFlag = false;
    bool BusyFlag = false;
    bool ScreenOpen = false;
    bool SeasonOver = false;
    bool NewGameFlag = false;
    bool LineCardOpen = false;
    bool ScoutReportPopUp = false;
    qint16 CurrentEventNo = 0;
    QString SelectedConference;
    QString SelectedDivision;

    // Cards and dialogs
    QString PlayerName;
    QString SavedPlayerName;
    QString PositionChangePlayer;
    QString CallerTag;
    QString SavedCallerTag;

    // Contracts and trades
    float SalaryCeiling = 0.0f;
    float AskedSalary = 0.0f;
    qint16 ContractYears = 0;
    QString ContractMode;
    QString TradeMode;
    std::array<QString, 8> OfferPlayerNames;
    bool OfferAccepted = false;
    QString TradeSide;
    float TradeTotalMain = 0.0f;
    float TradeTotalOther = 0.0f;

    // News composition; index k-1 holds article k
    std::array<ArticleSlot, 3> ArticleSlots;
    qint16 ArticlePage = 0;
    qint16 Page3Row = 0;
    QString NewsHeadline;
    QString NewsArticle;
    QString QueuePriority;
    std::array<QString, 3> TopThreeNames;
    std::array<float, 3> TopThreeScores{};
    std::array<QString, 3> TopThreeKinds;

    // Hand-over values of the batch operations; index i-1 holds entry i
    std::array<QString, 30> LotteryTeams;
    std::array<qint16, 30> LotteryTickets{};
    std::array<QString, 30> LotteryOrder;
    std::array<bool, 30> LotteryDrawn{};
    QString FarmCityResult;
    QString InjuredPlayerName;
    QString InjuryText;
    qint16 InjuryGames = 0;
    qint16 InjuredLineNormal = 0;
    qint16 InjuredLinePP = 0;
    qint16 InjuredLineSH = 0;
    qint16 InjuredLineF = 0;
    QString SeriesTeam1;
    QString SeriesTeam2;
    qint16 SeriesWins1 = 0;
    qint16 SeriesWins2 = 0;

    // The game being reported (set by whatever plays it) and the final's end, read by the
    // playoff steps and the arena screen.
    QString HomeTeam;
    QString AwayTeam;
    qint16 HomeGoals = 0;
    qint16 AwayGoals = 0;
    bool CupFinalOver = false;
};

extern RunState Run;

// Back to the start values of a launch (tests start each case from here).
void ResetRunState();

// The words a card or a dialog reads in CallerTag to know who opened it.
namespace CallerTags {
inline const QString Ability = QStringLiteral("Ability");
inline const QString After = QStringLiteral("After");
inline const QString AllStar = QStringLiteral("AllStar");
inline const QString Blesse = QStringLiteral("Blesse");
inline const QString CoinChaud = QStringLiteral("CoinChaud");
inline const QString CoinDG = QStringLiteral("CoinDG");
inline const QString Contrat = QStringLiteral("Contrat");
inline const QString Determine = QStringLiteral("Determine");
inline const QString DraftReview = QStringLiteral("DraftReview");
inline const QString FA = QStringLiteral("FA");
inline const QString Fax = QStringLiteral("Fax");
inline const QString FindPlayer = QStringLiteral("FindPlayer");
inline const QString Gardiens = QStringLiteral("Gardiens");
inline const QString Joueurs = QStringLiteral("Joueurs");
inline const QString Journal = QStringLiteral("Journal");
inline const QString Leader = QStringLiteral("Leader");
inline const QString Mineurs = QStringLiteral("Mineurs");
inline const QString Monter = QStringLiteral("Monter");
inline const QString NewFA = QStringLiteral("NewFA");
inline const QString Prospect = QStringLiteral("Prospect");
inline const QString ReturnInjury = QStringLiteral("ReturnInjury");
inline const QString ReturnInjury2 = QStringLiteral("ReturnInjury2");
inline const QString Rookie = QStringLiteral("Rookie");
inline const QString Schedule = QStringLiteral("Schedule");
inline const QString ScheduleCamp = QStringLiteral("ScheduleCamp");
inline const QString Suspension = QStringLiteral("Suspension");
inline const QString Term = QStringLiteral("Term");
inline const QString Trade = QStringLiteral("Trade");
inline const QString TradeDeadline = QStringLiteral("TradeDeadline");
inline const QString TradeHistory = QStringLiteral("TradeHistory");
inline const QString TradeOffer = QStringLiteral("TradeOffer");
inline const QString Trios = QStringLiteral("Trios");
inline const QString Votes = QStringLiteral("Votes");
}  // namespace CallerTags

// The week start-up settles on: the league file's week, or 119 once no game is left to play,
// except in week 7 (the final roster still has to be set).
qint16 EffectiveCurrentRound(qint16 tempRound, bool anyGameLeft);
// Sound is on without LocalSettings.mlt; with it, only the exact first line "Sound = True" means on.
bool ReadSoundSetting(const QString& appFolder);
