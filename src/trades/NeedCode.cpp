/*
 * Translates a club's need code into its caption and its two positions, and back. The captions are
 * a fixed list, while the positions are computed from the code's block and step, so the list and
 * the position table must keep the same order. FromPositions inverts the two position functions by
 * trying the codes one by one.
 */
#include "trades/NeedCode.h"

namespace {
// The order sets the blocks of five: moving an entry would change the meaning of saved codes and
// part them from the captions.
const char* const needCodePositions[] = {"C", "RW", "LW", "D", "G"};
}  // namespace

namespace NeedCode {

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// between calls.
const QStringList& Captions()
{
    static const QStringList captions{
        QStringLiteral("Aucun besoin"),
        QStringLiteral("Besoin d'un centre"),
        QStringLiteral("Besoin d'un centre vs ailier droit"),
        QStringLiteral("Besoin d'un centre vs ailier gauche"),
        QStringLiteral("Besoin d'un centre vs défenseur"),
        QStringLiteral("Besoin d'un centre vs gardien"),
        QStringLiteral("Besoin d'un ailier droit"),
        QStringLiteral("Besoin d'un ailier droit vs centre"),
        QStringLiteral("Besoin d'un ailier droit vs ailier gauche"),
        QStringLiteral("Besoin d'un ailier droit vs défenseur"),
        QStringLiteral("Besoin d'un ailier droit vs gardien"),
        QStringLiteral("Besoin d'un ailier gauche"),
        QStringLiteral("Besoin d'un ailier gauche vs centre"),
        QStringLiteral("Besoin d'un ailier gauche vs ailier droit"),
        QStringLiteral("Besoin d'un ailier gauche vs défenseur"),
        QStringLiteral("Besoin d'un ailier gauche vs gardien"),
        QStringLiteral("Besoin d'un défenseur"),
        QStringLiteral("Besoin d'un défenseur vs centre"),
        QStringLiteral("Besoin d'un défenseur vs ailier droit"),
        QStringLiteral("Besoin d'un défenseur vs ailier gauche"),
        QStringLiteral("Besoin d'un défenseur vs gardien"),
        QStringLiteral("Besoin d'un gardien"),
        QStringLiteral("Besoin d'un gardien vs centre"),
        QStringLiteral("Besoin d'un gardien vs ailier droit"),
        QStringLiteral("Besoin d'un gardien vs ailier gauche"),
        QStringLiteral("Besoin d'un gardien vs défenseur"),
    };
    return captions;
}

QString Caption(int code)
{
    // The corner's list knows codes 0 to 24 one by one and shows the last caption for the rest.
    return Captions().at(code >= 0 && code <= 24 ? code : 25);
}

// Integer division finds the block: code 8 gives (8 - 1) / 5 = 1, "RW". Codes outside 1 to 25 are
// stopped first, as they could index past the table.
QString NeededPosition(int code)
{
    if (code < 1 || code > 25)
        return {};
    return QString::fromLatin1(needCodePositions[(code - 1) / 5]);
}

// Counts through the positions, leaving out the needed one, until the step is reached. Code 8 has
// block 1 and step 2: C counts 1, RW is passed over, LW counts 2, so the answer is "LW". Step 0 is
// the need alone.
QString ReturnPosition(int code)
{
    if (code < 1 || code > 25)
        return {};
    const int block = (code - 1) / 5;
    const int step = (code - 1) % 5;
    if (step == 0)
        return {};
    int seen = 0;
    for (int p = 0; p < 5; ++p) {
        if (p == block)
            continue;
        if (++seen == step)
            return QString::fromLatin1(needCodePositions[p]);
    }
    return {};
}

// An empty inReturn matches the first code of a block, so "D" alone gives 16. The same position on
// both sides, or an empty need, matches no code and gives 0.
int FromPositions(const QString& needed, const QString& inReturn)
{
    for (int code = 1; code <= 25; ++code)
        if (NeededPosition(code) == needed && ReturnPosition(code) == inReturn)
            return code;
    return 0;
}

}  // namespace NeedCode
