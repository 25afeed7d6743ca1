#pragma once
#include "data/RunState.h"

// The newspaper grid (tblHeadlines: five pages of three rows) and the news queue
// (tblHeadlinesAction). Every page writer composes into Run.ArticleSlots; every item of event news
// goes through QueueActionArticle, so the queue is written one way only.

// The slot that offers its row to the queue: one blank in each text, priority 0.
ArticleSlot BlankArticleSlot();
void BlankArticleSlots();

// Writes the three slots over the rows of page `page`, in NoArticle order. Rows that the page does
// not hold are skipped; `keepRows` (1-based row numbers) are passed over untouched.
void WritePageSlots(qint16 page, const QList<int>& keepRows = {});

// Queues slot 1 for page Run.ArticlePage: reuses the first free ('None') row, else adds one. The
// picture is put after the program's folder; an empty or blank one is queued as one blank.
void QueueActionArticle();
// Convenience for writers that compose one item outside the news step: fills slot 1 and
// Run.ArticlePage, then queues; the item's Picture is relative to the program's folder. The main
// query slot is given back as the caller had it.
void QueueActionArticle(qint16 page, const ArticleSlot& item);

// Pages 3 (after the camp weeks) and 5 keep the league file's texts; their pictures are pointed
// at this program's folder: page 3 at the player's photo named by the stored picture, page 5 at
// the logo file the stored picture names.
void RebasePage3Pictures();
void RebasePage5Pictures();
// The name a stored page-3 picture stands for: the text between the last backslash before its
// four-character ending and that ending; without a backslash, the whole text minus the ending.
QString Page3PictureName(const QString& stored);
