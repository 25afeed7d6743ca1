#pragma once
// Where the two cards place their panels, captions and values, shared with the drawing of their
// background pictures so that each caption drawn there stands beside its value.
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

struct CardLayout {
    int width = 620;
    int height = 700;
    QRect banner{130, 6, 480, 28};
    // Identity, attributes, actions, statistics, report.
    std::vector<QRect> panels{{130, 40, 380, 200}, {5, 248, 610, 150}, {5, 404, 610, 48}, {5, 458, 610, 74}, {5, 538, 610, 157}};
};

inline const CardLayout& CardLayoutOf()
{
    static const CardLayout layout;
    return layout;
}

inline constexpr int CardBarBoxWidth = 113;  // 1695 twips
inline constexpr int CardBarHeight = 17;     // 255 twips

// Identity rows, top to bottom: the caption, then the value beside it.
inline QRect CardIdentityCaptionRect(int row) { return {136, 46 + 21 * row, 118, 20}; }
inline QRect CardIdentityValueRect(int row) { return {256, 46 + 21 * row, 250, 20}; }
// Attribute bars: the first six in the left column, the others in the right one.
inline QRect CardBarBoxRect(int i)
{
    const bool left = i < 6;
    return {left ? 120 : 430, 256 + (left ? i : i - 6) * 23, CardBarBoxWidth, CardBarHeight};
}
inline QRect CardBarCaptionRect(int i)
{
    const QRect box = CardBarBoxRect(i);
    return {box.x() - 112, box.y(), 108, CardBarHeight};
}
// The statistics row: twelve columns, captions above the values.
inline QRect CardStatCaptionRect(int i) { return {12 + i * 50, 490, 48, 17}; }
inline QRect CardStatValueRect(int i) { return {12 + i * 50, 508, 48, 20}; }

inline QStringList CardSkaterIdentityCaptions()
{
    return {QStringLiteral("Poids :"),       QStringLiteral("Grandeur :"),   QStringLiteral("Age :"),
            QStringLiteral("Nationalité :"), QStringLiteral("Équipe :"),     QStringLiteral("Expérience :"),
            QStringLiteral("Position :"),    QStringLiteral("Infos contrat :"), QStringLiteral("Infos repêchage :")};
}
inline QStringList CardGoalieIdentityCaptions()
{
    return {QStringLiteral("Poids :"),       QStringLiteral("Grandeur :"), QStringLiteral("Age :"),
            QStringLiteral("Nationalité :"), QStringLiteral("Équipe :"),   QStringLiteral("Expérience :"),
            QStringLiteral("Infos contrat :"), QStringLiteral("Infos repêchage :")};
}
inline QStringList CardSkaterBarCaptions()
{
    return {QStringLiteral("Lancer frappé"), QStringLiteral("Tir du poignet"), QStringLiteral("Revers"),
            QStringLiteral("Vitesse"),       QStringLiteral("Contrôle"),       QStringLiteral("Passeur"),
            QStringLiteral("Robustesse"),    QStringLiteral("Bagarre"),        QStringLiteral("Endurance"),
            QStringLiteral("Leadership"),    QStringLiteral("Qualité de vie")};
}
inline QStringList CardGoalieBarCaptions()
{
    return {QStringLiteral("Réflexes"),     QStringLiteral("Contrôle"),     QStringLiteral("Mitaine"),
            QStringLiteral("Biscuit"),      QStringLiteral("Jambières"),    QStringLiteral("Concentration"),
            QStringLiteral("Chance"),       QStringLiteral("Déplacements"), QStringLiteral("Endurance"),
            QStringLiteral("Leadership"),   QStringLiteral("Qualité de vie")};
}
inline QStringList CardSkaterStatCaptions()
{
    return {QStringLiteral("PJ"),  QStringLiteral("B"),   QStringLiteral("A"),   QStringLiteral("PTS"),
            QStringLiteral("+ -"), QStringLiteral("PIM"), QStringLiteral("BAN"), QStringLiteral("BDN"),
            QStringLiteral("AAN"), QStringLiteral("ADN"), QStringLiteral("BF"),  QStringLiteral("BG")};
}
inline QStringList CardGoalieStatCaptions()
{
    return {QStringLiteral("PJ"), QStringLiteral("MIN"), QStringLiteral("BC"), QStringLiteral("MBA"),
            QStringLiteral("V"),  QStringLiteral("D"),   QStringLiteral("DP"), QStringLiteral("DF"),
            QStringLiteral("BCF"), QStringLiteral("BL"), QStringLiteral("TIRS"), QStringLiteral("PCT")};
}
