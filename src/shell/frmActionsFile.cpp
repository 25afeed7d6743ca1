/*
 * Writes the manager's actions for the round to a file, then has the identity file marked.
 * GenerateActionsFile, started by the button, passes through payroll, identity file and
 * confirmation; WriteAutoActionsFile skips the payroll check and the question. Both end in
 * writeAndMark, where the write must succeed before the marking step. They share the global Run,
 * whose flags are read after ProcessIdentityFile("ActionsFile"), and both work inside
 * RunTurnGuarded under the same error title.
 */
#include "shell/frmActionsFile.h"

#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/Formats.h"
#include "desk/ActionsFile.h"
#include "desk/IdentityFile.h"
#include "desk/ShellServices.h"
#include "shell/TurnScreens.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kErrorTitle = QStringLiteral("Erreur Générer Fichier Actions");

// Puts the recordset on its first row when it has one. An empty result comes back without a move,
// so callers test HasCurrent() before they read a field.
Recordset first(const QString& sql, const Params& params = {})
{
    Recordset rs = LeagueConnection()->Query(sql, params);
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

// Writes the lines and reports a failure; the identity file is marked only after the file is
// committed, so a failed write leaves the turn free to be generated again.
bool writeAndMark(const QStringList& lines)
{
    MsgBox("Actions mises en mémoire tampon. Cliquez sur OK pour continuer...", MsgButtons::OK,
           "Informations prêtes à être enregistrées");
    const QString path = ActionsFilePath(Run.AppFolder, Run.NomLigue, Run.UserTeam);
    QString why;
    bool inPlace = false;
    if (!WriteActionsFileLines(path, lines, &why, &inPlace)) {
        // A file that holds the new lines all the same is said to, and the turn is left free.
        if (inPlace)
            MsgBox(QStringLiteral("Le fichier Actions %1%2. Vos actions ne sont pas marquées comme générées : vérifiez "
                                  "le disque, puis générez le fichier de nouveau.")
                       .arg(ShownPath(path), why),
                   MsgButtons::OK, kErrorTitle);
        else
            MsgBox(QStringLiteral("Le fichier Actions n'a pas pu être enregistré (%1). Vos actions ne sont pas marquées "
                                  "comme générées : vous pourrez recommencer.")
                       .arg(why),
                   MsgButtons::OK, kErrorTitle);
        return false;
    }
    ProcessIdentityFile("ActionsFileFinish");
    // Marking can itself end the run. The file is then already written, yet the result is false,
    // so GenerateActionsFile skips its success box.
    return !RunEnded();
}
}  // namespace

// Both comparisons are strict and apply from round 8. With limits of 40 and 60 million, 60 passes,
// 60.1 is refused as too high and 39.9 as too low; in round 7 all three pass.
std::optional<PayrollRefusal> CheckPayroll(qint16 round, double salaryMass, double minPlafond, double maxPlafond)
{
    if (round <= 7)
        return std::nullopt;
    if (salaryMass > maxPlafond)
        return PayrollRefusal{
            "Masse salariale trop haute !",
            "Votre masse salariale (" + FormatCurrency(salaryMass) + ") est trop élevée. La limite est de "
                + FormatCurrency(maxPlafond)
                + ". Descendez des joueurs dans les mineures, faites des échanges ou démissionnez ! Une fois la "
                  "situation résorbée, vous serez en mesure de générer votre fichier actions."};
    if (salaryMass < minPlafond)
        return PayrollRefusal{
            "Masse salariale trop basse !",
            "Votre masse salariale (" + FormatCurrency(salaryMass) + ") est trop basse. La limite est de "
                + FormatCurrency(minPlafond)
                + ". Signez des agents libres, donnez des augmentations ou démissionnez ! Une fois la situation "
                  "résorbée, vous serez en mesure de générer votre fichier actions."};
    return std::nullopt;
}

void GenerateActionsFile()
{
    RunTurnGuarded(kErrorTitle, [] {
        ComputePayroll();
        if (Run.CurrentRound > 7) {
            Recordset settings = first("SELECT * FROM tblSettings");
            Recordset team = first("SELECT * FROM tblTeam WHERE Equipe = ?", {Run.UserTeam});
            // A missing row counts as 0. Without settings both limits are 0, so a positive mass is
            // refused as too high; without a team row the mass is 0, refused as too low when the
            // minimum is above 0.
            const auto refusal =
                CheckPayroll(Run.CurrentRound, team.HasCurrent() ? team.Field("SalaryMass").toDouble() : 0.0,
                             settings.HasCurrent() ? settings.Field("MinPlafond").toDouble() : 0.0,
                             settings.HasCurrent() ? settings.Field("MaxPlafond").toDouble() : 0.0);
            if (refusal) {
                MsgBox(refusal->text, MsgButtons::OK, refusal->title);
                return;
            }
        }
        ProcessIdentityFile("ActionsFile");
        // The flag is tested after the identity file step and before the question, so a turn
        // already generated leaves here without asking.
        if (RunEnded() || Run.ActionsGeneratedFlag)
            return;
        if (MsgBox("Êtes-vous sûr de vouloir générer votre fichier Actions ? Si vous le générez, vous ne pourrez plus "
                   "générer d'actions avant le prochain tour !",
                   MsgButtons::YesNo, "Confirmation Génération Actions")
            != MsgAnswer::Yes)
            return;
        // Applies to rounds 8 to 90; 7 and 91 skip it. The reset comes before ActionsScreenLines,
        // so the lines are built once the goalie plan has been dealt with.
        if (Run.CurrentRound > 7 && Run.CurrentRound < 91) {
            const auto [g1, g2] = DressedGoalies(Run.UserTeam);
            ResetStaleGoaliePlan(Run.UserTeam, g1, g2);
        }
        if (!writeAndMark(ActionsScreenLines(Run.CurrentRound, Run.UserTeam)))
            return;
        MsgBox("Fichier Actions généré. N'oubliez pas de l'envoyer à votre commissaire !", MsgButtons::OK, "Succès");
    });
}

bool WriteAutoActionsFile()
{
    // Stays false unless the lambda reaches its last statement, so a run ended by the identity
    // step reports no file.
    bool written = false;
    RunTurnGuarded(kErrorTitle, [&written] {
        ProcessIdentityFile("ActionsFile");
        if (RunEnded())
            return;
        written = writeAndMark(AutoActionsLines(Run.UserTeam));
    });
    // The run is checked again once the guard returns: a file written in a run that has since
    // ended still gives false.
    return written && !RunEnded();
}

frmActionsFile::frmActionsFile(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmActionsFile");
    setWindowTitle("Générer votre fichier Actions !");
    Command1 = new QPushButton("Générer votre fichier Action", this);
    Command1->setObjectName("Command1");
    // The lone button keeps a margin all round so the window does not shrink to its edges.
    Command1->setMinimumSize(260, 40);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(24, 20, 24, 20);
    box->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &frmActionsFile::Command1_Click);
}

void frmActionsFile::Command1_Click() { GenerateActionsFile(); }
