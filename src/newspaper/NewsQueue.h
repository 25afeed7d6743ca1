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

// Queues slot 1 for page Run.ArticlePage: reuses the first free ('None') row, else adds one.
void QueueActionArticle();
// Convenience for writers that compose one item: fills slot 1 and Run.ArticlePage, then queues.
void QueueActionArticle(qint16 page, const ArticleSlot& item);
