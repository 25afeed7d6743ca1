#pragma once
#include <QString>

// The draft class of a stand-alone game (tblProspects): graded prospects copied from a prepared
// list, topped up with random ones.

// The grade of one draw r (1 to 100) for a prospect of rank k in the pool (from 1).
QString ProspectGrade(int k, int r);
// One grade draw: a fresh percentage roll read through the bands of rank k.
QString ProspectGradeDraw(int k);

// The seven scouting grades of every prospect drawn anew by his rank, and Equipe set to "NA";
// Talent is kept.
void GradeProspects();

// Copies the prepared list into the pool, grades it and adds random prospects until the pool
// holds 321 rows (a pool already past 320 gets none). BuildDraftPool keeps the rows the pool
// held; the 2008 and 2009 builders empty it first. A failed query stops the builder with DbError.
void BuildDraftPool();
void BuildDraftPool2008();
void BuildDraftPool2009();

// Empties the pool and makes 320 random prospects.
void RegenerateDraftPool();
