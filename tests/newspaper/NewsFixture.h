/*
 * Builds the league that the newspaper tests run on and gives short ways to add, change and read
 * the rows of tblHeadlines. The constructor fills the global Run state first and then, if asked,
 * the grid of five pages with three rows, so a test overrides what it needs after construction. A
 * row is addressed by its page and row number, both counted from 1.
 */
#pragma once
#include "TestLeague.h"

#include <QBuffer>
#include <QImage>
#include <QString>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in QString's namespace for
// failures to print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A league with the user's club and the fifteen rows of the newspaper grid, each holding an old
// story, and the manager's names in the run state.
struct PaperLeague : TestLeague {
    explicit PaperLeague(const QString& userTeam = QStringLiteral("Boston"), int week = 20, bool grid = true)
    {
        ::Run.UserTeam = userTeam;
        ::Run.CurrentRound = static_cast<qint16>(week);
        ::Run.MainUserFirstName = QStringLiteral("Rémi");
        ::Run.MainUserLastName = QStringLiteral("Gagnon");
        ::Run.MainUserNickName = QStringLiteral("Le Renard");
        // Run is already set at this point; a test without the grid adds just the rows it wants.
        if (!grid)
            return;
        for (int page = 1; page <= 5; ++page)
            for (int row = 1; row <= 3; ++row)
                AddRow(page, row, QStringLiteral("Ancienne %1-%2").arg(page).arg(row),
                       QStringLiteral("C:\\Jeu\\Images\\Logos\\Old.gif"));
    }

    void AddRow(int page, int row, const Value& headline, const QString& picture,
                const QString& article = QStringLiteral("Texte"))
    {
        Insert(QStringLiteral("tblHeadlines"), {{QStringLiteral("Page"), page},
                                                {QStringLiteral("NoArticle"), row},
                                                {QStringLiteral("Headline"), headline},
                                                {QStringLiteral("Article"), article},
                                                {QStringLiteral("Picture"), picture},
                                                {QStringLiteral("Priority"), 3}});
    }
    // Changes the given fields and leaves the others, so a test can replace a picture and keep the
    // old headline.
    void SetRow(int page, int row, const Fields& f)
    {
        Update(QStringLiteral("tblHeadlines"), f, QStringLiteral("Page = ? AND NoArticle = ?"), {page, row});
    }
    Value Cell(int page, int row, const QString& field)
    {
        return Get(QStringLiteral("tblHeadlines"), field, QStringLiteral("Page = ? AND NoArticle = ?"), {page, row});
    }
    QString Text(int page, int row, const QString& field) { return Cell(page, row, field).toString(); }
    // A small real picture file under the folder.
    void Picture(const QString& relative, int w = 20, int h = 30)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Qt can read GIF but not write it, so a .gif name receives PNG data.
        img.save(&buffer, relative.endsWith(QStringLiteral(".gif")) ? "PNG" : "JPG");
        WriteFile(relative, bytes);
    }
};
