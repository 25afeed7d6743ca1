/*
 * Moves composed stories from Run.ArticleSlots into the database, either over the three rows of a
 * newspaper page or as one item in the queue. Writers fill the slots first and then call one of
 * these functions, which read the slots without clearing them.
 */
#include "newspaper/NewsQueue.h"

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
        if (!keepRows.contains(k)) {
            const ArticleSlot& slot = Run.ArticleSlots[size_t(k - 1)];
            rs.Edit();
            rs.Set(QStringLiteral("Headline"), slot.Headline);
            rs.Set(QStringLiteral("Article"), slot.Article);
            // The slot holds a path relative to the application folder, and the full path is
            // stored. A blank slot therefore stores the folder followed by a space.
            rs.Set(QStringLiteral("Picture"), Run.AppFolder + slot.Picture);
            rs.Set(QStringLiteral("Priority"), slot.Priority);
            rs.Update();
        }
        // Runs for kept rows too, so that row k stays paired with slot k − 1.
        rs.MoveNext();
    }
}

void QueueActionArticle()
{
    OpenLeagueQuery(QStringLiteral("Select * from tblHeadlinesAction Where Headline = ?"), {QStringLiteral("None")});
    Recordset& rs = Run.MainRecordset;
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
    rs.Set(QStringLiteral("Picture"), Run.AppFolder + slot.Picture);
    rs.Update();
}

// Overwrites slot 1 and Run.ArticlePage, so anything composed there beforehand must already be
// written.
void QueueActionArticle(qint16 page, const ArticleSlot& item)
{
    Run.ArticleSlots[0] = item;
    Run.ArticlePage = page;
    QueueActionArticle();
}
