/*
 * Gives the season's-end screens their shared field reading, number texts, list order and portrait
 * paths. CoachPortrait also leaves in Run.FileFound whether the coach has a picture of his own.
 */
#include "season/SeasonCommon.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Cp1252.h"
#include "platform/Formats.h"

#include <QCollator>
#include <algorithm>

Value FieldOrNull(const Recordset& rs, const QString& field)
{
    return rs.HasCurrent() ? rs[field] : Value();
}

QString Plain(const Value& v) { return v.toString(); }

QString AverageText(const Value& mba) { return FormatNumber(mba.toDouble(), QStringLiteral("0.00")); }


namespace {
const QCollator& DeskCollator()
{
    // Built on the first comparison and then kept, since a sort comes here for each pair it
    // compares.
    static const QCollator collator = [] {
        QCollator c(DeskLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

bool LineBefore(const QString& a, const QString& b)
{
    // "Roy" and "roy" compare as 0 here, so the plain comparison decides and puts "Roy" first.
    const int c = DeskCollator().compare(a, b);
    // Lines equal but for case still get a fixed order.
    return c != 0 ? c < 0 : a < b;
}
}  // namespace

void SortAlphabetically(QStringList& lines) { std::stable_sort(lines.begin(), lines.end(), LineBefore); }

QString GenericPortrait(const QString& name) { return LetterPortrait(name); }

QString CoachPortrait(const QString& name)
{
    const bool usable = !name.isEmpty() && IsSafePictureName(name);
    if (usable) {
        const QString own = LeaguePicture(QStringLiteral("Coaches"), name, QStringLiteral(".jpg"));
        FileExists(own);
        if (Run.FileFound)
            return own;
    } else {
        // No file is looked up for such a name, so the flag is cleared by hand rather than left
        // from an earlier lookup.
        Run.FileFound = false;
    }
    return GenericPortrait(name);
}
