/*
 * Lowers the main skills of late-round draftees to a ceiling set by their round, and separately
 * checks that the user's club has enough healthy active skaters at each position. The two routines
 * share no state: the first rewrites league rows in one transaction, the second only counts rows
 * and reports through a message and Run.WaitFlag.
 */
#include "trades/DraftCaps.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"

int DraftedSkillCeiling(int round) { return round >= 3 && round <= 8 ? 18 - round : 0; }

// Skills only come down, so a second run changes nothing. In round 5 the ceiling is 13: a skill of
// 16 becomes 13 and one of 9 stays.
void CapDraftedSkillsByRound()
{
    static const char* const skaterSkills[] = {"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "QualPass"};
    static const char* const goalieSkills[] = {"Reflexes", "ContRond", "QualMit",  "QualBisc",
                                               "QualJamb", "Concent",  "Chance",   "Deplacement"};
    LeagueTransaction tx;
    auto cap = [](const QString& table, const char* const* skills, int count) {
        Recordset rs = LeagueConnection()->Query(QStringLiteral("Select * From %1 Where AnneeRep >= 2006").arg(table));
        // Leaves the lambda only, so an empty skater result does not keep the goalies from being
        // capped.
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const int ceiling = DraftedSkillCeiling(rs["RondeRep"].toInt());
            if (ceiling == 0)
                continue;
            rs.Edit();
            for (int i = 0; i < count; ++i) {
                const QString field = QLatin1String(skills[i]);
                if (rs[field].toInt() > ceiling)
                    rs.Set(field, ceiling);
            }
            rs.Update();
        }
    };
    // The counts must match the array lengths, since the lambda receives bare pointers and cannot
    // check them.
    cap(QStringLiteral("tblJoueurs"), skaterSkills, 6);
    cap(QStringLiteral("tblGardiens"), goalieSkills, 8);
    tx.Commit();
}

void CheckActiveLineupMinimums()
{
    struct Minimum {
        const char* position;
        int count;
        const char* message;
    };
    static const Minimum minimums[] = {
        {"C", 4, "Vous devez compter au moins 4 centres dans votre alignement actif."},
        {"LW", 4, "Vous devez compter au moins 4 ailiers gauches dans votre alignement actif."},
        {"RW", 4, "Vous devez compter au moins 4 ailiers droits dans votre alignement actif."},
        {"D", 6, "Vous devez compter au moins 6 défenseurs dans votre alignement actif."},
    };
    // Cleared first, so that a True left by an earlier check does not survive a line-up that
    // passes.
    Run.WaitFlag = false;
    for (const Minimum& m : minimums) {
        const int n = LeagueConnection()
                          ->Scalar(QStringLiteral("Select Count(*) From tblJoueurs Where Equipe = ? And Injury = 0 And "
                                                  "Ballot = 0 And LineNormal <> 0 And LineNormal < 24 And Position = ?"),
                                   {Run.UserTeam, QString::fromLatin1(m.position)})
                          .toInt();
        // Stops at the first shortage in table order: with 3 centres and 5 defencemen only the
        // message about centres appears.
        if (n < m.count) {
            MsgBox(QString::fromUtf8(m.message), MsgButtons::OK, QStringLiteral("Erreur Alignement"));
            Run.WaitFlag = true;
            return;
        }
    }
}
