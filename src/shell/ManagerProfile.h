#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The new manager's persona: four attributes of 1 to 10 moved by the profile and the beginner
// quiz, and the three confidence values derived from them.

struct ManagerAttributes {
    int Negociation = 5;
    int Influence = 5;
    int Popularity = 5;
    int Respect = 5;
    bool operator==(const ManagerAttributes&) const = default;
};

struct ProfileChoices {
    int age = 30;            // 30 to 60
    QString job;             // one of ProfileJobs()
    QString marital;         // one of ProfileMaritalStatuses()
    QString children;        // one of ProfileChildren()
};

struct ProfileResult {
    ManagerAttributes attributes;
    int sante = 100;
};

// The list texts of the profile screen, in their order.
const QStringList& ProfileJobs();
const QStringList& ProfileMaritalStatuses();
const QStringList& ProfileChildren();

// The rows of the age, the job, the marital status and the children applied in this order
// from 5 each: a rise only while the attribute is below 10, a fall only while it is above 1;
// then each bounded to 1 … 10.
ProfileResult ComputeProfile(const ProfileChoices& choices);

// The confidence values written with the profile.
struct Confidence {
    int FaithPrez = 100;
    int FaithPopu = 0;
    int FaithPlayer = 0;
};
Confidence ComputeConfidence(int respect, int popularity, int faithPrez = 100);

// An apostrophe typed in a name becomes a backquote, as the desk has always stored names.
QString BackquoteApostrophes(const QString& text);

// Whether a typed name can be kept as typed: every character in the actions file's code page
// and no field mark of its line (which would shift the fields after it).
bool IsStorableProfileName(const QString& text);

// Writes the profile (names, choices, the four attributes, Sante) into the tblSettings row.
void StoreProfileInSettings(const QString& firstName, const QString& lastName, const QString& nickName,
                            const QString& favTeam, const ProfileChoices& choices, const ProfileResult& result);
// Copies the profile of tblSettings into the user's tblTeam row with the confidence values,
// and the names into the run state.
void CopyProfileToTeam(const QString& userTeam);

// Quiz: the position (0-based) drawn among n unasked questions for a uniform draw in [0, 1):
// the nearest whole number to draw × (n − 1), halves to even.
int QuizDrawPosition(float draw, int n);
// Draws an unasked question (Rnd), marks it asked and returns its NoAuto; nothing when the bank
// has no unasked question left.
std::optional<qint64> DrawQuizQuestion();
// The tblSettings field an attribute name of the bank stands for; empty for any other name.
QString QuizAttributeField(const QString& name);
// Applies option k (1 to 4) of the question: its first attribute +1 below 10, its second −1
// above 1, in tblSettings.
void ApplyQuizAnswer(qint64 questionNoAuto, int option);
