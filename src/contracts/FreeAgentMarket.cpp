/*
 * Builds the query and the lines of the free-agent market list, for skaters or for goalies. The
 * kind, the period and the clicked header give the SQL text, and MarketLine turns a row of that
 * query into one TAB-separated line. MarketPrefix ties the two together: sorting and display must
 * read the same "Cur", "Last" or "Car" columns, or the list would be ordered by figures it does
 * not show.
 */
#include "contracts/FreeAgentMarket.h"

#include "platform/Formats.h"
#include "platform/Recordset.h"
#include "data/StatsQuery.h"

QString MarketPrefix(MarketPeriod period)
{
    switch (period) {
    case MarketPeriod::Present: return QStringLiteral("Cur");
    case MarketPeriod::Last: return QStringLiteral("Last");
    // Career leaves the switch for the final return, so a value outside the enum would read the
    // "Car" columns too.
    case MarketPeriod::Career: break;
    }
    return QStringLiteral("Car");
}

MarketPeriod MarketOpeningPeriod(int currentRound) { return currentRound < 8 ? MarketPeriod::Last : MarketPeriod::Career; }

QStringList MarketCaptions(MarketKind kind)
{
    if (kind == MarketKind::Goalies)
        return {QStringLiteral("Ma"), QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("MBA"),
                QStringLiteral("PCT"), QStringLiteral("BL")};
    return {QStringLiteral("Ma"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("PTS"),
            QStringLiteral("PIM"), QStringLiteral("+-")};
}

QString MarketQuery(MarketKind kind, MarketPeriod period, MarketHeader header)
{
    const bool goalies = kind == MarketKind::Goalies;
    const QString base = goalies ? QStringLiteral("Select * From tblGardiens Where Equipe ='FA'")
                                 : QStringLiteral("Select * From tblJoueurs Where Equipe ='FA'");
    const QString p = MarketPrefix(period);
    QString order;
    switch (header) {
    case MarketHeader::Nom: order = QStringLiteral("Nom"); break;
    // MarketLine writes "G" as the position of every goalie, so this header sorts goalies by name.
    case MarketHeader::Pos: order = goalies ? QStringLiteral("Nom") : QStringLiteral("Position"); break;
    case MarketHeader::Match: order = p + QStringLiteral("Match Desc"); break;
    case MarketHeader::Second: order = p + (goalies ? QStringLiteral("V Desc") : QStringLiteral("Buts Desc")); break;
    case MarketHeader::Third: order = p + (goalies ? QStringLiteral("D Desc") : QStringLiteral("Passes Desc")); break;
    // The goalies' average is the one figure sorted upward, lowest first: for Career the text ends
    // in "Order By CarMBA".
    case MarketHeader::Fourth: order = p + (goalies ? QStringLiteral("MBA") : QStringLiteral("Points Desc")); break;
    case MarketHeader::Fifth: order = p + (goalies ? QStringLiteral("PCT Desc") : QStringLiteral("PIM Desc")); break;
    case MarketHeader::Sixth: order = p + (goalies ? QStringLiteral("BL Desc") : QStringLiteral("PlusMinus Desc")); break;
    }
    return base + QStringLiteral(" Order By ") + order;
}

QString MarketLine(const Recordset& row, MarketKind kind, MarketPeriod period)
{
    const QString p = MarketPrefix(period);
    // Puts the period's prefix before the column name: f("Buts") for Last reads "LastButs".
    auto f = [&](const char* field) { return PlainFigure(row[p + QLatin1String(field)]); };
    QStringList cols{row[QStringLiteral("Nom")].toString()};
    if (kind == MarketKind::Goalies) {
        // Both branches keep the order of MarketHeader and MarketCaptions; a figure moved here
        // would stand under another caption.
        cols << QStringLiteral("G") << f("Match") << f("V") << f("D")
             // The list writes its averages with a point, as the save percentage's own "." shows.
             << QString::number(row[p + QStringLiteral("MBA")].toDouble(), 'f', 2)
             << SavePercentText(row[p + QStringLiteral("PCT")].toDouble())
             << f("BL");
    } else {
        cols << row[QStringLiteral("Position")].toString() << f("Match") << f("Buts") << f("Passes") << f("Points")
             << f("PIM") << f("PlusMinus");
    }
    return cols.join(QLatin1Char('\t'));
}
