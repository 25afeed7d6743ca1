/*
 * Moves articles from Run's slots into the headline tables and rewrites stored picture paths under
 * the program's folder. Page slots overwrite existing rows in article order, whereas action
 * articles reuse a free row or add one. These functions work through Run.MainRecordset; only the
 * overload that takes an item gives the caller's recordset back.
 */
#include "desk/NewsQueue.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"

ArticleSlot BlankArticleSlot()
{
    ArticleSlot blank;
    blank.Headline = QStringLiteral(" ");
    blank.Article = QStringLiteral(" ");
    blank.Picture = QStringLiteral(" ");
    blank.Priority = 0;
    return blank;
}

void BlankArticleSlots()
{
    for (ArticleSlot& slot : Run.ArticleSlots)
        slot = BlankArticleSlot();
}

void WritePageSlots(qint16 page, const QList<int>& keepRows)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page = ? Order By NoArticle"), {page});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    // A grid short of rows is written as far as it goes rather than past its end.
    for (int k = 1; k <= 3 && !rs.IsEOF(); ++k) {
        // keepRows counts from 1, as k does, while the slots count from 0. A kept row is still
        // stepped over below, so row and slot stay paired.
        if (!keepRows.contains(k)) {
            const ArticleSlot& slot = Run.ArticleSlots[size_t(k - 1)];
            rs.Edit();
            rs.Set(QStringLiteral("Headline"), slot.Headline);
            rs.Set(QStringLiteral("Article"), slot.Article);
            rs.Set(QStringLiteral("Picture"), Run.AppFolder + slot.Picture);
            rs.Set(QStringLiteral("Priority"), slot.Priority);
            rs.Update();
        }
        rs.MoveNext();
    }
}

void QueueActionArticle()
{
    // The first free row in the table's own order is reused.
    OpenLeagueQuery(QStringLiteral("Select * from tblHeadlinesAction Where Headline = ? Order By rowid"),
                    {QStringLiteral("None")});
    Recordset& rs = Run.MainRecordset;
    // A row whose headline is "None" counts as free. Both branches leave the recordset on a row
    // being written, which the shared Set calls fill and Update stores.
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Edit();
    } else {
        rs.AddNew();
    }
    const ArticleSlot& slot = Run.ArticleSlots[0];
    rs.Set(QStringLiteral("Page"), Run.ArticlePage);
    rs.Set(QStringLiteral("Headline"), slot.Headline);
    rs.Set(QStringLiteral("Article"), slot.Article);
    rs.Set(QStringLiteral("Priority"), slot.Priority);
    // No picture stays one blank: the folder alone would name a picture that is not there.
    rs.Set(QStringLiteral("Picture"),
           slot.Picture.trimmed().isEmpty() ? QStringLiteral(" ") : Run.AppFolder + slot.Picture);
    rs.Update();
}

void QueueActionArticle(qint16 page, const ArticleSlot& item)
{
    // The other overload opens its query on the main slot, so the caller's recordset and text are
    // saved here and put back afterwards. ArticleSlots[0] and ArticlePage keep the new values.
    const Recordset callers = Run.MainRecordset;
    const QString callersText = Run.QueryText;
    Run.ArticleSlots[0] = item;
    Run.ArticlePage = page;
    QueueActionArticle();
    Run.MainRecordset = callers;
    Run.QueryText = callersText;
}

QString Page3PictureName(const QString& stored)
{
    const int end = int(stored.size()) - 4;
    if (end <= 0)
        return QString();
    // The search starts just before the four-character extension. For "Logos\Boston.gif", end is
    // 12 and slash is 5, so six characters from position 6 give "Boston".
    const int slash = end >= 1 ? int(stored.lastIndexOf(QLatin1Char('\\'), end - 1)) : -1;
    return stored.mid(slash + 1, end - slash - 1);
}

void RebasePage3Pictures()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page = 3 Order By NoArticle"));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // Only the bare name survives from the stored path; folder and extension are rebuilt, so a
        // path saved under another program folder is corrected.
        const QString name = Page3PictureName(rs[QStringLiteral("Picture")].toString());
        rs.Edit();
        rs.Set(QStringLiteral("Picture"), Run.AppFolder + LeaguePicture(QStringLiteral("Joueurs"), name, QStringLiteral(".jpg")));
        rs.Update();
    }
}

void RebasePage5Pictures()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblHeadlines Where Page =5 Order By NoArticle"));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QString stored = rs[QStringLiteral("Picture")].toString();
        rs.Edit();
        // Unlike page 3, the stored text is used whole and no extension is added, so it must be a
        // file name with its extension, not a path.
        rs.Set(QStringLiteral("Picture"), Run.AppFolder + LeaguePicture(QStringLiteral("Logos"), stored, QString()));
        rs.Update();
    }
}
