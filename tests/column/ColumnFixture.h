/*
 * Gives the column tests a league whose page 4 already holds three old stories, with readers for
 * what the column leaves there. A test sets the week, adds clubs and players, runs the column and
 * then compares rows 1 to 3. Since the old rows are recognisable, a test can tell a kept row from
 * a blanked or rewritten one.
 */
#pragma once
#include "TestLeague.h"

#include "column/ColumnistPage.h"

#include <QString>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in QString's own namespace,
// the global one.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A league with its page 4 holding last week's stories, the week set for the column.
struct ColumnLeague : TestLeague {
    explicit ColumnLeague(int week)
    {
        ::Run.CurrentRound = static_cast<qint16>(week);
        // Priority 3 differs from both the 0 of a blank slot and the 4 of a new story.
        for (int row = 1; row <= 3; ++row)
            Insert(QStringLiteral("tblHeadlines"), {{QStringLiteral("Page"), 4},
                                                    {QStringLiteral("NoArticle"), row},
                                                    {QStringLiteral("Headline"), QStringLiteral("Ancienne %1").arg(row)},
                                                    {QStringLiteral("Article"), QStringLiteral("Texte %1").arg(row)},
                                                    {QStringLiteral("Picture"), QStringLiteral("C:\\Jeu\\Old.gif")},
                                                    {QStringLiteral("Priority"), 3}});
    }
    // Changes the round alone; page 4 keeps what the last run wrote.
    void Week(int week) { ::Run.CurrentRound = static_cast<qint16>(week); }

    Value Cell(int row, const char* field)
    {
        return Get(QStringLiteral("tblHeadlines"), QString::fromLatin1(field), QStringLiteral("Page = 4 AND NoArticle = ?"), {row});
    }
    QString Headline(int row) { return Cell(row, "Headline").toString(); }
    QString Article(int row) { return Cell(row, "Article").toString(); }
    QString Picture(int row) { return Cell(row, "Picture").toString(); }
    int Priority(int row) { return Cell(row, "Priority").toInt(); }
    bool Blank(int row)
    {
        return Headline(row) == QStringLiteral(" ") && Article(row) == QStringLiteral(" ")
            && Picture(row) == folder() + QStringLiteral(" ") && Priority(row) == 0;
    }
    QString Photo(const QString& nom) const { return folder() + QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg"); }
    QString Logo(const QString& equipe) const { return folder() + QStringLiteral("\\Images\\Logos\\") + equipe + QStringLiteral(".gif"); }
};
