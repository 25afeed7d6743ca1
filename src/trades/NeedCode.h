#pragma once
#include <QString>
#include <QStringList>

// A club's need, as Needs of tblGMNeeds holds it: 0 no need; 1 to 25 five blocks of five by the
// position needed (C, RW, LW, D, G), the first of a block the need alone, the next four naming the
// position given in return, in the same order without the needed one.
namespace NeedCode {
constexpr int Count = 26;

// The caption the GM's corner shows for a code; a code outside 0 to 24 reads as code 25.
QString Caption(int code);
// The 26 captions in code order (index = code).
const QStringList& Captions();
// The position a code asks for ("C", "RW", "LW", "D", "G"), empty for code 0 or outside 1 to 25.
QString NeededPosition(int code);
// The position given in return, empty when the code does not name one.
QString ReturnPosition(int code);
// The code for a need and what is given in return (empty: the need alone); 0 when it names none.
int FromPositions(const QString& needed, const QString& inReturn = {});
}  // namespace NeedCode
