#include "team/LinePlayerList.h"

#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

QString ListStatPeriod(int round)
{
    if (round <= 2)
        return QStringLiteral("Last");
    if (round <= 7)
        return QStringLiteral("Month");
    if (round <= 91)
        return QStringLiteral("Cur");
    return QStringLiteral("PlayOffs");
}

const std::array<ListHeader, 9>& ListHeaders()
{
    static const std::array<ListHeader, 9> headers{{
        {QStringLiteral("Label13"), QStringLiteral("Pos"), {}, {}, QStringLiteral("Pos"), {}, {}},
        {QStringLiteral("Label18"), QStringLiteral("Ma"), QStringLiteral("Matchs joués"), QStringLiteral("Match"),
         QStringLiteral("LF"), QStringLiteral("Lancer Frappé"), QStringLiteral("LancerFrap")},
        {QStringLiteral("Label25"), QStringLiteral("B"), QStringLiteral("Buts marqués"), QStringLiteral("Buts"),
         QStringLiteral("TP"), QStringLiteral("Tir du Poignet"), QStringLiteral("TirPoig")},
        {QStringLiteral("Label28"), QStringLiteral("A"), QStringLiteral("Assistances récoltées"), QStringLiteral("Passes"),
         QStringLiteral("V"), QStringLiteral("Vitesse"), QStringLiteral("Vitesse")},
        {QStringLiteral("Label30"), QStringLiteral("PTS"), QStringLiteral("Points récoltés"), QStringLiteral("Points"),
         QStringLiteral("CR"), QStringLiteral("Contrôle de la rondelle"), QStringLiteral("ContRond")},
        {QStringLiteral("Label31"), QStringLiteral("PIM"), QStringLiteral("Minutes de pénalité amassées"),
         QStringLiteral("PIM"), QStringLiteral("QP"), QStringLiteral("Qualité de passeur"), QStringLiteral("QualPass")},
        {QStringLiteral("Label32"), QStringLiteral("+-"), QStringLiteral("Ratio de Plus et Moins"),
         QStringLiteral("PlusMinus"), QStringLiteral("Rb"), QStringLiteral("Robustesse"), QStringLiteral("Robust")},
        {QStringLiteral("Label33"), QStringLiteral("BAN"), QStringLiteral("Buts marqués en avantage numérique"),
         QStringLiteral("BAN"), QStringLiteral("Ba"), QStringLiteral("Bagarre"), QStringLiteral("Bagarre")},
        {QStringLiteral("Label34"), QStringLiteral("BG"), QStringLiteral("Buts gagnants"), QStringLiteral("BG"),
         QStringLiteral("Le"), QStringLiteral("Leadership"), QStringLiteral("Leadership")},
    }};
    return headers;
}

const QStringList& DesignHeaderCaptions()
{
    static const QStringList captions{QStringLiteral("Ga"),  QStringLiteral("Go"),  QStringLiteral("A"),
                                      QStringLiteral("PTS"), QStringLiteral("PIM"), QStringLiteral("+ -"),
                                      QStringLiteral("BAN"), QStringLiteral("BG")};
    return captions;
}

QString ListSortOrder(int header, bool attributes, int round)
{
    if (header <= 0 || header >= static_cast<int>(ListHeaders().size()))
        return QStringLiteral("Position, Nom");
    const ListHeader& h = ListHeaders()[static_cast<size_t>(header)];
    const QString key = attributes ? h.attrField : ListStatPeriod(round) + h.statField;
    return key + QStringLiteral(" DESC, Nom");
}

QString ListQuerySql(int round, const QString& order)
{
    const QString which = round <= 7 ? QStringLiteral("Injury = 0") : QStringLiteral("LineNormal < 23");
    return QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND %1 ORDER BY %2").arg(which, order);
}

const std::vector<int>& ListTabStops()
{
    static const std::vector<int> stops{24, 100, 120, 172, 192, 213, 233, 253, 275, 294, 314};
    return stops;
}

QString ListLine(const Recordset& rs, bool attributes, int round)
{
    auto text = [&](const QString& field) { return rs[field].toString(); };
    QStringList cols{text(QStringLiteral("Position")), text(QStringLiteral("Nom")), text(QStringLiteral("Grandeur")),
                     text(QStringLiteral("Poids"))};
    const QString period = ListStatPeriod(round);
    for (size_t i = 1; i < ListHeaders().size(); ++i) {
        const ListHeader& h = ListHeaders()[i];
        cols << (attributes ? LetterGrade(rs[h.attrField].toInt()) : text(period + h.statField));
    }
    return cols.join(QLatin1Char('\t'));
}

QString AttributeTooltip(const Recordset& rs)
{
    const std::pair<const char*, const char*> parts[] = {
        {"Lancer frappé :", "LancerFrap"}, {", Poignet :", "TirPoig"},   {", Revers :", "Revers"},
        {", Vitesse :", "Vitesse"},        {", Contrôle :", "ContRond"}, {", Passes :", "QualPass"},
        {", Robustesse :", "Robust"},      {", Bagarre :", "Bagarre"},   {", Leader :", "Leadership"},
    };
    QString tip;
    for (const auto& [caption, field] : parts)
        tip += QString::fromUtf8(caption) + LetterGrade(rs[QString::fromLatin1(field)].toInt());
    return tip;
}

QString MoodEffect(int emotion)
{
    switch (emotion) {
    case 2: return QStringLiteral("\\Musique\\ReallyHot.mp3");
    case 1: return QStringLiteral("\\Musique\\Fire.mp3");
    case -1: return QStringLiteral("\\Musique\\Cold.mp3");
    case -2: return QStringLiteral("\\Musique\\PlayerCold.mp3");
    default: return QString();
    }
}

QString RankText(int rank)
{
    if (rank == 1)
        return QStringLiteral("1er");
    if (rank == 2)
        return QStringLiteral("2ème");
    return QString::number(rank) + QStringLiteral("e");
}

QString AverageAgeText(double ageTotal)
{
    return FormatNumber(ageTotal / 24.0, QStringLiteral("0.0")) + QStringLiteral(" ans");
}

const std::array<GamePlanChoice, 5>& GamePlanChoices()
{
    static const QStringList tempo{QStringLiteral("Très offensif"), QStringLiteral("Offensif"), QStringLiteral("Balancé"),
                                   QStringLiteral("Défensif"), QStringLiteral("Très défensif")};
    static const std::array<GamePlanChoice, 5> choices{{
        {QStringLiteral("Combo2"), QStringLiteral("PlanMatch"),
         {QStringLiteral("Stratégie de Zone"), QStringLiteral("Homme à homme"), QStringLiteral("Trappe"),
          QStringLiteral("Dégager et foncer"), QStringLiteral("Contre-attaque"),
          QStringLiteral("Échec-avant à deux joueurs")}},
        {QStringLiteral("Combo3"), QStringLiteral("StratAN"),
         {QStringLiteral("Tir de la pointe"), QStringLiteral("Surnombre"), QStringLiteral("Stratégie en V"),
          QStringLiteral("Derrière le filet"), QStringLiteral("Diamant"), QStringLiteral("Attaquer le filet"),
          QStringLiteral("Formation parapluie")}},
        {QStringLiteral("Combo4"), QStringLiteral("StratDebut"), tempo},
        {QStringLiteral("Combo5"), QStringLiteral("StratMilieu"), tempo},
        {QStringLiteral("Combo6"), QStringLiteral("StratFin"), tempo},
    }};
    return choices;
}

bool WriteGamePlan(const QString& team, const QString& field, const QString& value)
{
    bool known = false;
    for (const GamePlanChoice& c : GamePlanChoices())
        known = known || c.field == field;
    if (!known)
        throw DbError(QStringLiteral("Champ du plan de match inconnu : %1").arg(field));
    Recordset row = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ? ORDER BY rowid"), {team});
    if (row.IsEOF())
        return false;
    row.Edit();
    row.Set(field, value);
    row.Update();
    return true;
}
