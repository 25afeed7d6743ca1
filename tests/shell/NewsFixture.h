/*
 * Fills a league's newspaper with recognisable old stories, so that a test can tell which rows a
 * step rewrote, blanked or left alone. The constructor writes the grid and the run state; a test
 * then alters rows or queues stories, runs its step, and reads the grid back by cell or by whole
 * page. Both sides go through the same league database.
 */
#pragma once
#include "TestLeague.h"
#include "TestPrinters.h"

#include <QString>

// A league with the user's club, its newspaper grid (every row holding an old story) and the
// manager's names in the run state.
struct NewsLeague : TestLeague {
    NewsLeague(const QString& userTeam = QStringLiteral("Boston"), int week = 20)
    {
        ::Run.UserTeam = userTeam;
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.MainUserFirstName = QStringLiteral("Rémi");
        ::Run.MainUserLastName = QStringLiteral("Gagnon");
        ::Run.GMPicturePath = folder() + QStringLiteral("\\Images\\CustomGM\\DG7.jpg");
        // Five pages of three rows make fifteen, each with its own headline and article, so a
        // story that moved to another row is noticed as well.
        for (int page = 1; page <= 5; ++page)
            for (int row = 1; row <= 3; ++row)
                Insert(QStringLiteral("tblHeadlines"), {{QStringLiteral("Page"), page},
                                                        {QStringLiteral("NoArticle"), row},
                                                        {QStringLiteral("Headline"), Old(page, row)},
                                                        {QStringLiteral("Article"), QStringLiteral("Texte %1-%2").arg(page).arg(row)},
                                                        {QStringLiteral("Picture"), QStringLiteral("C:\\Jeu\\Images\\Logos\\Old.gif")},
                                                        {QStringLiteral("Priority"), 3}});
    }

    static QString Old(int page, int row) { return QStringLiteral("Ancienne %1-%2").arg(page).arg(row); }

    // A null picture, the default, leaves the column untouched, while an empty but non-null string
    // is written to it. Only a row already in the grid can be changed.
    void SetRow(int page, int row, const Value& headline, const QString& picture = QString())
    {
        Fields f{{QStringLiteral("Headline"), headline}};
        if (!picture.isNull())
            f.push_back({QStringLiteral("Picture"), picture});
        Update(QStringLiteral("tblHeadlines"), f, QStringLiteral("Page = ? AND NoArticle = ?"), {page, row});
    }
    // Blank means a single space, not an empty string; the article, picture and priority keep
    // their old values.
    void Blank(int page, int row) { SetRow(page, row, QStringLiteral(" ")); }

    Value Cell(int page, int row, const QString& field)
    {
        return Get(QStringLiteral("tblHeadlines"), field, QStringLiteral("Page = ? AND NoArticle = ?"), {page, row});
    }
    QString Headline(int page, int row) { return Cell(page, row, QStringLiteral("Headline")).toString(); }
    QString Picture(int page, int row) { return Cell(page, row, QStringLiteral("Picture")).toString(); }
    int Priority(int page, int row) { return Cell(page, row, QStringLiteral("Priority")).toInt(); }

    // The whole grid as one text, to show that a step left pages alone.
    QString Page(int page)
    {
        // Joins twelve cells in a fixed order, so comparing the text from before and after a step
        // covers the whole page.
        QString all;
        for (int row = 1; row <= 3; ++row)
            for (const char* f : {"Headline", "Article", "Picture", "Priority"})
                all += Cell(page, row, QString::fromLatin1(f)).toString() + QLatin1Char('|');
        return all;
    }

    // The queued story has a page but no row number, and its article text is derived from the
    // headline.
    void Queue(int page, const QString& headline, const QString& picture, int priority)
    {
        Insert(QStringLiteral("tblHeadlinesAction"), {{QStringLiteral("Page"), page},
                                                      {QStringLiteral("Headline"), headline},
                                                      {QStringLiteral("Article"), QStringLiteral("Texte de ") + headline},
                                                      {QStringLiteral("Picture"), picture},
                                                      {QStringLiteral("Priority"), priority}});
    }

    // Only builds the path, with backslashes; no file is created.
    QString Logo(const QString& file) const { return folder() + QStringLiteral("\\Images\\Logos\\") + file; }
    QString Photo(const QString& file) const { return folder() + QStringLiteral("\\Images\\Joueurs\\") + file; }
};
