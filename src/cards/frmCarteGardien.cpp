/*
 * Sets up the goalie variant of the shared card screen: the constructor builds the statistic
 * labels, removes the position line and starts the load, while the two overrides supply the
 * identity texts and the attribute names.
 */
#include "cards/frmCarteGardien.h"

#include "data/RunState.h"

#include <QLabel>

frmCarteGardien::frmCarteGardien(QWidget* parent)
    : CardScreen(CardKind::Goalie, QStringLiteral("frmCarteGardien"), QStringLiteral("Carte de gardien"), parent)
{
    // This sequence, not the label number, sets each index in StatLabels: Label29 sits at index 8
    // here, while the skater card has Label44 there.
    for (int n : {13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 44, 46}) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setPalette(Label2->palette());
        StatLabels.push_back(label);
    }
    // No position on a goalie's card.
    Label11->hide();
    // Top to bottom, beside the captions of the picture.
    layOut({Label2, Label3, Label4, Label5, Label6, Label9, Label8, Label7});
    // Run from this constructor because virtual calls reach this class's overrides only once the
    // base is built.
    Form_Load();
}

void frmCarteGardien::fillIdentity()
{
    fillNameAndBody();
    const Recordset& row = Run.MainRecordset;
    Label6->setText(row[QStringLiteral("Equipe")].toString());
    Label9->setText(row[QStringLiteral("Experience")].toString() + QStringLiteral(" ans"));
    Label7->setText(CardDraftLine(row[QStringLiteral("EquipeRep")].toString(), row[QStringLiteral("AnneeRep")].toInt(),
                                  row[QStringLiteral("RangOvRep")].toInt()));
}

QStringList frmCarteGardien::attributeFields() const
{
    return {"Reflexes", "ContRond", "QualMit", "QualBisc", "QualJamb", "Concent",
            "Chance",   "Deplacement", "Endurance", "Leader", "QualVie"};
}
