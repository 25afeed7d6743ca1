/*
 * Builds the short French texts and stored picture paths that several screens share, from plain
 * values or a field, and keeps names that cannot be file names out of the logo paths.
 */
#include "cards/AnalysisCommon.h"

#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "data/DeskUtilities.h"
#include "platform/Cp1252.h"
#include "platform/Formats.h"
#include "platform/Value.h"

#include <cmath>

QString LeagueRankText(int rank, const QString& suffix)
{
    QString ordinal;
    if (rank == 1)
        ordinal = QStringLiteral("1er");
    else if (rank == 2)
        ordinal = QStringLiteral("2e");
    else
        ordinal = QString::number(rank) + QStringLiteral("ème");
    return QStringLiteral("(") + ordinal + QStringLiteral(" dans la Ligue") + suffix + QStringLiteral(")");
}

QString NumberText(const Value& v)
{
    // Fifteen significant digits keep a stored 0.1 from showing its binary tail; other types are
    // read as whole numbers.
    if (v.type() == Value::Type::Real)
        return QString::number(v.toDouble(), 'g', 15);
    return QString::number(v.toLongLong());
}

bool SafePictureName(const QString& name) { return !name.isEmpty() && IsSafePictureName(name); }

QString ClubLogoPath(const QString& club)
{
    // The check comes first because club becomes part of a file name.
    if (!SafePictureName(club))
        return QStringLiteral("\\Images\\Logos\\duv.gif");
    return LeaguePicture(QStringLiteral("Logos"), club, QStringLiteral(".gif"));
}

QString LetterPortraitPath(const QString& nom) { return LetterPortrait(nom); }

