/*
 * Builds the trade screen's lists, keeps the places of an offer and writes the offer message. A
 * period prefix and a header number become an order clause, the clause becomes a query, and the
 * query's rows become tab-separated texts. The chosen names go into an OfferSide, whose filled
 * places stay in front, and WriteTradeOffer checks both sides before writing the file. The list
 * and offer queries go through Run.MainRecordset, so each one replaces the recordset held there
 * before.
 */
#include "trades/TradeDesk.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/SaveFile.h"
#include "platform/Formats.h"
#include "platform/Paths.h"
#include "trades/TradeHistory.h"

#include <QDir>

namespace {

// Both tables follow the order of the header captions, because TradeOrderClause uses the header's
// number as the index; the skaters' row also writes its figures in this order.
const char* const tradeDeskSkaterStems[] = {"Match", "Buts", "Passes", "Points", "PIM", "PlusMinus"};
const char* const tradeDeskGoalieStems[] = {"Match", "V", "D", "MBA", "PCT", "BL"};

// The field name is prefix plus stem: "Last" and "Buts" read LastButs.
QString tradeDeskCell(const Recordset& rs, const QString& prefix, const char* stem)
{
    return rs[prefix + QLatin1String(stem)].toString();
}

QString tradeDeskJoin(const OfferSide& side)
{
    QStringList filled;
    for (const QString& item : side)
        if (!item.isEmpty())
            filled << item;
    return filled.join(QStringLiteral(", "));
}

}  // namespace

// An index other than 1 or 2, such as -1 for no selection, falls back to the current period.
QString TradePeriodPrefix(int periodIndex)
{
    switch (periodIndex) {
    case 1: return QStringLiteral("Last");
    case 2: return QStringLiteral("Car");
    default: return QStringLiteral("Cur");
    }
}

QStringList TradeHeaderCaptions(TradeKind kind)
{
    if (kind == TradeKind::Skaters)
        return {QStringLiteral("Ma"), QStringLiteral("B"), QStringLiteral("A"),
                QStringLiteral("PTS"), QStringLiteral("PIM"), QStringLiteral("+-")};
    return {QStringLiteral("Ma"), QStringLiteral("V"), QStringLiteral("D"),
            QStringLiteral("MBA"), QStringLiteral("PCT"), QStringLiteral("BL")};
}

// A header outside 1 to 6 is clamped to the nearest end, so the index stays within the six stems.
// Header 4 with "Cur" gives "CurPoints Desc, Nom" for skaters and "CurMBA, Nom" for goalies. Nom
// settles ties, which keeps equal rows in a steady order.
QString TradeOrderClause(TradeKind kind, int header, const QString& periodPrefix)
{
    const int i = qBound(1, header, 6) - 1;
    if (kind == TradeKind::Skaters)
        return periodPrefix + QLatin1String(tradeDeskSkaterStems[i]) + QStringLiteral(" Desc, Nom");
    // The goals-against average alone sorts lowest first.
    return periodPrefix + QLatin1String(tradeDeskGoalieStems[i]) + (i == 3 ? QStringLiteral(", Nom")
                                                                             : QStringLiteral(" Desc, Nom"));
}

// A kind other than Skaters reads tblGardiens, picks included; the pick list itself comes from
// TradePickRows. Only the club is bound, as a sort clause cannot be a parameter.
TradeListQuery TradePlayerQuery(TradeKind kind, const QString& club, const QString& orderClause)
{
    const QString table = kind == TradeKind::Skaters ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
    // The order clause is built here from fixed field names only.
    return {QStringLiteral("Select * From %1 Where Equipe = ? And Injury = 0 Order By %2").arg(table, orderClause),
            {club}};
}

// The prefix must be one whose fields exist in the table, and it is given apart from the query:
// sorting by one period while showing another is possible if the caller passes different prefixes.
QStringList TradePlayerRows(TradeKind kind, const TradeListQuery& query, const QString& periodPrefix)
{
    QStringList rows;
    OpenLeagueQuery(query.sql, query.params);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return rows;
    const QString tab(QLatin1Char('\t'));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList f;
        if (kind == TradeKind::Skaters) {
            // Nom must stay the second field, since TradeRowName cuts it out by position. The two
            // empty fields put the first figure in the fifth column.
            f << rs["Position"].toString() << rs["Nom"].toString() << QString() << QString();
            for (const char* stem : tradeDeskSkaterStems)
                f << tradeDeskCell(rs, periodPrefix, stem);
        } else {
            // Goalies are written field by field instead of looping over the stems, because MBA
            // and PCT need their own number formats.
            f << QStringLiteral("G ") << rs["Nom"].toString() << QString() << QString()
              << tradeDeskCell(rs, periodPrefix, "Match") << tradeDeskCell(rs, periodPrefix, "V")
              << tradeDeskCell(rs, periodPrefix, "D")
              << FormatNumber(rs[periodPrefix + QStringLiteral("MBA")].toDouble(), QStringLiteral("0.00"))
              << SavePercentText(rs[periodPrefix + QStringLiteral("PCT")].toDouble())
              << tradeDeskCell(rs, periodPrefix, "BL");
        }
        rows << f.join(tab);
    }
    return rows;
}

QStringList TradePickRows(const QString& club)
{
    QStringList rows;
    OpenLeagueQuery(QStringLiteral("Select * From tblDraftChoice Where Equipe = ? Order By ChoixRonde"), {club});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return rows;
    // The listed club goes along with From, so that PickTextOfRow can name the origin of a pick
    // stored as "NA".
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rows << PickTextOfRow(rs["ChoixRonde"].toInt(), rs["From"].toString(), club);
    return rows;
}

// Eleven rows give 13 × 12 = 156 pixels; from twelve rows on the height stays at 160.
int TradeListHeight(int rows) { return rows < 12 ? 13 * (rows + 1) : 160; }

// A text without a tab has no second field and gives an empty name.
QString TradeRowName(const QString& row) { return row.section(QLatin1Char('\t'), 1, 1); }

// Duplicates are looked for before a free place, so an item already on a full side reports
// Duplicate, not Full. An empty item equals any free place and also comes back as Duplicate,
// leaving the side unchanged.
OfferAdd AddOfferItem(OfferSide& side, const QString& item)
{
    for (const QString& placed : side)
        if (placed == item)
            return OfferAdd::Duplicate;
    for (QString& place : side)
        if (place.isEmpty()) {
            place = item;
            return OfferAdd::Added;
        }
    return OfferAdd::Full;
}

void RemoveOfferItem(OfferSide& side, int index)
{
    if (index < 0 || index > 3 || side[static_cast<size_t>(index)].isEmpty())
        return;
    // Removing index 1 from A, B, C, D first gives A, C, D, D; clearing the last place then leaves
    // A, C, D and an empty one. Without the closing clear, the last item of a full side would
    // stand twice.
    for (size_t i = static_cast<size_t>(index); i + 1 < side.size(); ++i)
        side[i] = side[i + 1];
    side[3].clear();
}

// Empty places are left out of the two joined lines. The sender's name and club come from the run
// state, so the user must be loaded before the call.
QStringList TradeOfferLines(const QString& email, const OfferSide& offered, const OfferSide& requested)
{
    return {
        QStringLiteral("*Veuillez copier/coller ces informations dans votre courriel..."),
        QStringLiteral(" "),
        QStringLiteral("À :"),
        email,
        QStringLiteral(" "),
        QStringLiteral("Titre : Offre d'échange de la part de ") + Run.UserTeam + QStringLiteral("."),
        QStringLiteral(" "),
        QStringLiteral("Message : "),
        QStringLiteral("Nous aimerions vous proposer l'offre d'échange suivante :"),
        tradeDeskJoin(offered),
        QStringLiteral("VS"),
        tradeDeskJoin(requested),
        QString(),
        QStringLiteral("En espérant avoir de vos nouvelles !"),
        QString(),
        Run.MainUserFirstName + QStringLiteral(" ") + Run.MainUserLastName + QStringLiteral(", alias ") +
            Run.MainUserNickName + QStringLiteral(", DG de ") + Run.UserTeam + QStringLiteral("."),
    };
}

TradeOfferOutcome WriteTradeOffer(const QString& club, const OfferSide& offered, const OfferSide& requested)
{
    const QString errorTitle = QStringLiteral("Erreur offre d'échange");
    OpenLeagueQuery(QStringLiteral("Select * From tblMultiGM Where Equipe = ?"), {club});
    Recordset& rs = Run.MainRecordset;
    // A club without a row in tblMultiGM has neither a user type nor an e-mail address to read, so
    // this check comes before both.
    if (rs.RecordCount() == 0)
        return {{QStringLiteral("Aucun directeur général n'est inscrit pour ") + club +
                     QStringLiteral(" : l'offre n'a pas été créée."),
                 errorTitle},
                {}};
    rs.MoveFirst();
    if (rs["UserType"].toString() == QLatin1String("CPU"))
        return {{QStringLiteral("Les offres d'échanges à un CPU sont présentement interdites par le commissaire."),
                 errorTitle},
                {}};
    // Filled places stand first on a side, so an empty first place means an empty side.
    if (offered[0].isEmpty() || requested[0].isEmpty())
        return {{QStringLiteral("Offre d'échange incomplet..."), QStringLiteral("Erreur Offre d'échange")}, {}};

    // Read by people, not by the commissioner's programs: the system's own text encoding, so
    // that every name keeps its accents in any editor.
    const QString path = QDir(Run.AppFolder).filePath(QStringLiteral("GeneratedEmail.txt"));
    if (!WriteUtf8Lines(path, TradeOfferLines(rs["Email"].toString(), offered, requested)))
        return {{QStringLiteral("Le fichier GeneratedEmail.txt n'a pas pu être écrit : l'offre n'a pas été créée."),
                 errorTitle},
                {}};
    // An empty message together with a path is what tells the caller that the file was written.
    return {{}, path};
}
