#pragma once
#include "platform/Recordset.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>

// What the season's-end screens share.

// A field of the current row, or a null value when the cursor has no current row (a league
// file that lacks an expected row reads as blanks instead of failing the whole screen).
Value FieldOrNull(const Recordset& rs, const QString& field);

// A number as the texts of the desk write it: its plain form, no grouping, no padding.
QString Plain(const Value& v);

// A goals-against average, "0.00" with the regional decimal separator.
QString AverageText(const Value& mba);

// Sorts list lines as the sorted lists and drop-down lists of the desk keep them: alphabetical
// under the pinned French (Canada) rules, letter case a lesser difference than the letters.
void SortAlphabetically(QStringList& lines);

// The generic picture of a name's initial, as a stored path ("\Images\CustomJoueurs\JoueurN.jpg").
QString GenericPortrait(const QString& name);
// A coach's portrait: "\Images\Coaches\<name>.jpg" when it exists, else the generic one.
QString CoachPortrait(const QString& name);
