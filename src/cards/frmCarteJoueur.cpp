/*
 * Sets up the skater variant of the shared card screen: the constructor builds the statistic
 * labels, places the values beside their captions and loads, the overrides supply identity texts
 * and attribute names, and a double click on the position line passes the shown name on to the
 * position change.
 */
#include "cards/frmCarteJoueur.h"

#include "cards/CardActions.h"
#include "data/RunState.h"

#include <QLabel>

frmCarteJoueur::frmCarteJoueur(QWidget* parent)
    : CardScreen(CardKind::Skater, QStringLiteral("frmCarteJoueur"), QStringLiteral("Carte de joueur"), parent)
{
    for (int n : {13, 15, 17, 19, 21, 23, 25, 27, 44, 46, 29, 31}) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setPalette(Label2->palette());
        StatLabels.push_back(label);
    }
    // Top to bottom, beside the captions of the picture.
    layOut({Label2, Label3, Label4, Label5, Label6, Label7, Label9, Label8, Label11});
    Form_Load();
}

void frmCarteJoueur::fillIdentity()
{
    fillNameAndBody();
    const Recordset& row = Run.MainRecordset;
    // Kept because two lines need it: the team label and the test whether this skater belongs to
    // the user's club, which CardPositionLine receives as a flag.
    const QString equipe = row[QStringLiteral("Equipe")].toString();
    Label6->setText(equipe);
    Label7->setText(row[QStringLiteral("Experience")].toString() + QStringLiteral(" ans"));
    Label9->setText(CardPositionLine(row[QStringLiteral("Position")].toString(), equipe == Run.UserTeam));
    Label11->setText(CardDraftLine(row[QStringLiteral("EquipeRep")].toString(), row[QStringLiteral("AnneeRep")].toInt(),
                                   row[QStringLiteral("RangOvRep")].toInt()));
}

QStringList frmCarteJoueur::attributeFields() const
{
    return {"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "QualPass",
            "Robust",     "Bagarre", "Endurance", "Leadership", "QualiteVie"};
}

// The position change asks for the name the card shows.
void frmCarteJoueur::Label9_DblClick() { RequestPositionChange(Label1->text()); }
