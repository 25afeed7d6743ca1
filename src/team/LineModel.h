#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The line-up of a club lives in four fields of every skater's row: LineNormal (forward lines
// 1…18, dressed extras 19…22, farm order from 23), LinePP (power-play units 1…10), LineSH
// (penalty-killing units 1…8) and LineF (shoot-out order 1…5); 0 is "no place".

constexpr int LastLinePlace = 18;   // 1…18: the four forward lines and the three defence pairs
constexpr int FirstExtraLine = 19;  // 19…22: the dressed extras
constexpr int FirstFarmLine = 23;   // 23 and up: the farm team, 23 called up first

// Payroll, team strength and the farm screen all split the club this way.
constexpr bool IsDressedLine(int lineNormal) { return lineNormal < FirstFarmLine; }
constexpr bool IsFarmLine(int lineNormal) { return lineNormal >= FirstFarmLine; }

// The five ways the editor's grid shows the line-up, in the order of its mode list.
enum class LineMode { Attack, Defence, PowerPlay, PenaltyKill, Shootout };

constexpr int ScreenSlotCount = 12;

// The mode list's texts: "Lignes d'attaque", "Lignes défensive", "Avantage numérique",
// "Désavantage numérique", "Fusillade".
const QStringList& LineModeNames();
QString LineModeName(LineMode mode);
// The mode of a mode list text; an unknown text is the attack lines.
LineMode LineModeFromName(const QString& name);
// The field the mode shows and writes: LineNormal for both line modes, LinePP, LineSH, LineF.
QString LineModeField(LineMode mode);
// The value screen slot 1…12 stands for in the mode; 0 when the slot is hidden in it.
int SlotValue(LineMode mode, int screenSlot);
// The screen slot that shows a value in the mode; 0 when none does.
int ScreenSlotForValue(LineMode mode, int value);

// The animated number at the left of a grid row and its tooltip; no picture: hidden.
struct RowMarker {
    QString picture;  // file name under \Images\Animations\ ("Number1.gif")
    QString tooltip;
};
std::array<RowMarker, 4> RowMarkers(LineMode mode);

// The player named by a line of the editor's list: "C\tNom\t…" gives "Nom" (the name starts at
// the third character, the fourth when the third is a tab, and ends at the next tab).
QString ListLineName(const QString& line);

// The label of a slot the editor emptied.
inline const QString EmptySlotName = QStringLiteral("Vide");

// The names shown by the twelve screen slots; index 0 is screen slot 1.
using SlotLabels = std::array<QString, ScreenSlotCount>;

// What a drop does on the grid: the dragged player leaves any other slot he showed in (an
// exchange with the displaced player, or "Vide" when either is empty), takes the drop slot, and
// a drag from a slot gives that slot the displaced player (or "Vide"). dragSource is 0 for a
// drag from the list, else the screen slot it began on. Returns the displaced name.
QString ApplyDropToGrid(SlotLabels& labels, int dropSlot, const QString& draggedName, int dragSource);

// A player dragged from the list onto the slot of another: the league file's part of the
// exchange. A newcomer off the lines (LineNormal above 18: an extra, or a farm player in camp)
// takes every role of the displaced player, who becomes the extra (or takes the newcomer's
// number in a special mode); a newcomer already on the lines only takes the place shown.
void TransferFromList(LineMode mode, const QString& draggedName, const QString& displacedName);

// Writes the grid of a mode into the club's rows: each shown slot's value into the mode's field
// of the skater its label names; in the line modes, the skaters left without a place or among
// the extras are then numbered 19, 20 … in the league file's order (a fifth one gets 23).
void SaveGrid(LineMode mode, const SlotLabels& labels, const QString& team);
