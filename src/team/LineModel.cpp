#include "team/LineModel.h"

#include "data/LeagueQuery.h"

namespace {

// Value of each screen slot 1…12 in each mode (0: hidden).
constexpr int kSlotValues[5][ScreenSlotCount] = {
    {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18},  // forward lines
    {0, 4, 5, 0, 9, 10, 0, 14, 15, 0, 0, 0},     // defence pairs
    {1, 2, 3, 0, 4, 5, 6, 7, 8, 0, 9, 10},       // power play
    {0, 1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 8},        // penalty killing
    {1, 2, 3, 0, 4, 5, 0, 0, 0, 0, 0, 0},        // shoot-out
};

struct FourValues {
    qint16 normal = 0, pp = 0, sh = 0, f = 0;
};

// The first row of that name in the league (names are unique, the club is not asked).
Recordset playerByName(const QString& name)
{
    return LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ? ORDER BY rowid LIMIT 1"),
                                     {name});
}

FourValues readValues(const Recordset& rs)
{
    return {rs[QStringLiteral("LineNormal")].toShort(), rs[QStringLiteral("LinePP")].toShort(),
            rs[QStringLiteral("LineSH")].toShort(), rs[QStringLiteral("LineF")].toShort()};
}

}  // namespace

const QStringList& LineModeNames()
{
    static const QStringList names{QStringLiteral("Lignes d'attaque"), QStringLiteral("Lignes défensive"),
                                   QStringLiteral("Avantage numérique"), QStringLiteral("Désavantage numérique"),
                                   QStringLiteral("Fusillade")};
    return names;
}

QString LineModeName(LineMode mode)
{
    return LineModeNames().at(static_cast<int>(mode));
}

LineMode LineModeFromName(const QString& name)
{
    const int i = LineModeNames().indexOf(name);
    return i < 0 ? LineMode::Attack : static_cast<LineMode>(i);
}

QString LineModeField(LineMode mode)
{
    switch (mode) {
    case LineMode::PowerPlay: return QStringLiteral("LinePP");
    case LineMode::PenaltyKill: return QStringLiteral("LineSH");
    case LineMode::Shootout: return QStringLiteral("LineF");
    default: return QStringLiteral("LineNormal");
    }
}

int SlotValue(LineMode mode, int screenSlot)
{
    if (screenSlot < 1 || screenSlot > ScreenSlotCount)
        return 0;
    return kSlotValues[static_cast<int>(mode)][screenSlot - 1];
}

int ScreenSlotForValue(LineMode mode, int value)
{
    if (value == 0)
        return 0;
    for (int n = 1; n <= ScreenSlotCount; ++n)
        if (SlotValue(mode, n) == value)
            return n;
    return 0;
}

std::array<RowMarker, 4> RowMarkers(LineMode mode)
{
    auto n = [](int k) { return QStringLiteral("Number%1.gif").arg(k); };
    switch (mode) {
    case LineMode::Attack:
        return {{{n(1), QStringLiteral("Premier trio")}, {n(2), QStringLiteral("Deuxième trio")},
                 {n(3), QStringLiteral("Troisième trio")}, {n(4), QStringLiteral("Quatrième trio")}}};
    case LineMode::Defence:
        return {{{n(1), QStringLiteral("Première unité défensive")}, {n(2), QStringLiteral("Deuxième unité défensive")},
                 {n(3), QStringLiteral("Troisième unité défensive")}, {}}};
    case LineMode::PowerPlay:
    case LineMode::PenaltyKill:
        // A special unit spans two rows: forwards above, defence below.
        return {{{n(1), QStringLiteral("Première unité spéciale")}, {}, {n(2), QStringLiteral("Deuxième unité spéciale")}, {}}};
    case LineMode::Shootout:
        break;
    }
    return {};
}

QString ListLineName(const QString& line)
{
    int start = 2;
    if (line.size() > 2 && line.at(2) == QLatin1Char('\t'))
        start = 3;
    if (start >= line.size())
        return QString();
    const int end = line.indexOf(QLatin1Char('\t'), start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

QString ApplyDropToGrid(SlotLabels& labels, int dropSlot, const QString& draggedName, int dragSource)
{
    const QString displaced = labels[dropSlot - 1];
    const bool anyEmpty = displaced == EmptySlotName || draggedName == EmptySlotName;
    // The dragged player leaves any other slot; every slot counts, hidden ones included.
    for (int m = 1; m <= ScreenSlotCount; ++m) {
        if (labels[m - 1] != draggedName)
            continue;
        if (m != dropSlot && !anyEmpty)
            labels[m - 1] = displaced;
        else if (anyEmpty)
            labels[m - 1] = EmptySlotName;
    }
    labels[dropSlot - 1] = draggedName;
    if (dragSource >= 1 && dragSource <= ScreenSlotCount) {
        // Between two slots: a move onto an empty slot, otherwise an exchange.
        labels[dragSource - 1] = displaced == EmptySlotName ? EmptySlotName : displaced;
    }
    return displaced;
}

void TransferFromList(LineMode mode, const QString& draggedName, const QString& displacedName)
{
    Recordset newcomer = playerByName(draggedName);
    Recordset displaced = playerByName(displacedName);
    if (newcomer.RecordCount() == 0 || displaced.RecordCount() == 0)
        return;
    const FourValues d = readValues(newcomer);
    const FourValues x = readValues(displaced);
    const bool offTheLines = d.normal > LastLinePlace;

    displaced.Edit();
    if (mode == LineMode::Attack || mode == LineMode::Defence) {
        displaced.Set(QStringLiteral("LineNormal"), 0);
        if (offTheLines) {
            displaced.Set(QStringLiteral("LinePP"), 0);
            displaced.Set(QStringLiteral("LineSH"), 0);
            displaced.Set(QStringLiteral("LineF"), 0);
        }
    } else {
        const QString field = LineModeField(mode);
        displaced.Set(field, 0);
        if (offTheLines) {
            displaced.Set(QStringLiteral("LineNormal"), d.normal);
            for (const QString& other : {QStringLiteral("LinePP"), QStringLiteral("LineSH"), QStringLiteral("LineF")})
                if (other != field)
                    displaced.Set(other, 0);
        }
    }
    displaced.Update();

    if (offTheLines) {
        newcomer = playerByName(draggedName);  // the same row when a player is dropped on himself
        newcomer.Edit();
        newcomer.Set(QStringLiteral("LineNormal"), x.normal);
        newcomer.Set(QStringLiteral("LinePP"), x.pp);
        newcomer.Set(QStringLiteral("LineSH"), x.sh);
        newcomer.Set(QStringLiteral("LineF"), x.f);
        newcomer.Update();
    }
}

void SaveGrid(LineMode mode, const SlotLabels& labels, const QString& team)
{
    auto db = LeagueConnection();
    const QString field = LineModeField(mode);
    Recordset club = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY rowid"), {team});
    for (int n = 1; n <= ScreenSlotCount; ++n) {
        const int value = SlotValue(mode, n);
        if (value == 0 || club.RecordCount() == 0)
            continue;
        club.FindFirst(QStringLiteral("Nom = ?"), {labels[n - 1]});
        if (club.NoMatch())
            continue;  // "Vide", or a name that is not one of the club's skaters
        club.Edit();
        club.Set(field, value);
        club.Update();
    }
    if (mode != LineMode::Attack && mode != LineMode::Defence)
        return;
    Recordset spare = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND "
                                               "((LineNormal > 18 AND LineNormal < 23) OR LineNormal = 0) ORDER BY rowid"),
                                {team});
    int k = 0;
    for (; !spare.IsEOF(); spare.MoveNext()) {
        ++k;
        spare.Edit();
        spare.Set(QStringLiteral("LineNormal"), LastLinePlace + k);
        spare.Update();
    }
}
