#include "stats/frmFindPlayer.h"

frmFindPlayer::frmFindPlayer(QWidget* parent)
    : FindScreen(SearchTable::Skaters, QStringLiteral("frmFindPlayer"), QStringLiteral("Rechercher un joueur..."),
                 {
                     {"Text1", "Nom"}, {"Combo20", "Plus de"}, {"Combo3", "Moins de"}, {"Combo8", "Nationalité"},
                     {"Combo4", "Équipe"}, {"Combo5", "Position"}, {"Combo24", "Moins de (exp)"},
                     {"Combo26", "Plus de (exp)"}, {"Combo23", "Années au contrat"}, {"Combo6", "Moins de ($$$)"},
                     {"Combo7", "Plus de ($$$)"}, {"Combo1", "Lancer frappé"}, {"Combo2", "Tir du poignet"},
                     {"Combo10", "Revers"}, {"Combo11", "Vitesse"}, {"Combo12", "Controle rondelle"},
                     {"Combo13", "Qualité passeur"}, {"Combo14", "Robustesse"}, {"Combo15", "Bagarre"},
                     {"Combo16", "Endurance"}, {"Combo17", "Leadership"}, {"Combo18", "Potentiel"},
                     {"Combo19", "Qualité de vie"}, {"Combo9", "Émotion"},
                 },
                 parent)
{
}
