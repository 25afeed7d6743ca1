#include "stats/frmFindGoalie.h"

frmFindGoalie::frmFindGoalie(QWidget* parent)
    : FindScreen(SearchTable::Goalies, QStringLiteral("frmFindGoalie"), QStringLiteral("Rechercher un gardien..."),
                 {
                     {"Text1", "Nom"}, {"Combo20", "Plus de"}, {"Combo3", "Moins de"}, {"Combo8", "Nationalité"},
                     {"Combo4", "Équipe"}, {"Combo24", "Moins de (exp)"}, {"Combo26", "Plus de (exp)"},
                     {"Combo23", "Années au contrat"}, {"Combo6", "Moins de ($$$)"}, {"Combo7", "Plus de ($$$)"},
                     {"Combo1", "Reflexes"}, {"Combo2", "Controle rondelle"}, {"Combo10", "Qual mitaine"},
                     {"Combo11", "Qual biscuit"}, {"Combo12", "Qual jambieres"}, {"Combo13", "Concentration"},
                     {"Combo14", "Chance"}, {"Combo15", "Deplacements"}, {"Combo16", "Endurance"},
                     {"Combo17", "Leadership"}, {"Combo18", "Potentiel"}, {"Combo19", "Qualité de vie"},
                     {"Combo9", "Émotion"},
                 },
                 parent)
{
}
