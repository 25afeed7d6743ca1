#pragma once
#include <QHash>
#include <QString>

// The 102 texts of the career epilogue, keyed by occupation stem and number ("Joueur1" … "Secret6").
const QHash<QString, QString>& CareerEpilogueTexts();
