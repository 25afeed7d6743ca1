/*
 * Drives the trophy ceremony from a step number: the step gives an action and a key, the key gives
 * the host's French line, and a draw step leads to the spinning draw and then the winner's text.
 * The star teams, the predecessor and the winner's row are read from the league through the one
 * shared Run.MainRecordset, so each query's rows must be used before the next query opens.
 * Composing a winner's text also stores its paragraph in Run.NewsArticle. The draw steps are
 * matched by number in several places, so renumbering the script means changing the step table,
 * the draw speed and the winner texts together.
 */
#include "season/Ceremony.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "season/SeasonCommon.h"

#include <QHash>
#include <array>

namespace {

// The five steps of a voted trophy, from its caption step.
CeremonyStep VotedStep(int offset, const char* key)
{
    // The order is the playing order, since the offset from the trophy's first step is the index.
    // Calder starts at 2, so its caption is step 2, its nominees 3, the two reveals 4 and 5, and
    // its draw 6.
    static const CeremonyAction actions[] = {CeremonyAction::Caption, CeremonyAction::Nominees,
                                             CeremonyAction::Reveal2, CeremonyAction::Reveal3, CeremonyAction::Draw};
    // The offset is not checked here; the caller's range test keeps it within 0 to 4.
    return {actions[offset], QString::fromLatin1(key)};
}

}  // namespace

// Tries the voted trophies first, then the two consecutive runs of direct awards and star teams,
// then the single steps. The ranges do not overlap, so the order of these tests does not affect
// the result.
CeremonyStep CeremonyStepAt(int step)
{
    struct Block { int first; const char* key; };
    // Each entry claims five steps from its first number. The gaps between entries (1, 17 to 23,
    // 54 to 57, 63 and 64) belong to the cases further down, and a moved trophy must not run into
    // them.
    static const Block voted[] = {{2, "Calder"},    {7, "Adams"},   {12, "Selke"},  {24, "Clancy"}, {29, "Masterton"},
                                  {34, "LadyBing"}, {39, "Norris"}, {44, "Vezina"}, {49, "Pearson"}, {58, "Hart"}};
    for (const Block& b : voted)
        if (step >= b.first && step < b.first + 5)
            return VotedStep(step - b.first, b.key);
    static const char* direct[] = {"ArtRoss", "Rocket", "Crozier", "BudLight", "Smithe", "Jennings"};
    // Six steps for six names: step 18 is index 0, ArtRoss, and step 23 is index 5, Jennings. The
    // bounds here are what keep the index inside the array.
    if (step >= 18 && step <= 23)
        return {CeremonyAction::Direct, QString::fromLatin1(direct[step - 18])};
    static const char* stars[] = {"FirstStar", "SecondStar", "RookieStar"};
    if (step >= 55 && step <= 57)
        return {CeremonyAction::Star, QString::fromLatin1(stars[step - 55])};
    switch (step) {
    case 1: return {CeremonyAction::Intro, QStringLiteral("Intro")};
    case 17: return {CeremonyAction::Caption, QStringLiteral("Known")};
    case 54: return {CeremonyAction::Caption, QStringLiteral("PreTeam")};
    case 63: return {CeremonyAction::Caption, QStringLiteral("Finish")};
    case 64: return {CeremonyAction::Close, QString()};
    // A default step has action None and an empty key, so a number outside the script is harmless
    // to look up.
    default: return {};
    }
}

QString IntroLine(int year)
{
    // The table is built on the first call and kept. Its keys are the years in which a season
    // begins, 2002 to 2031.
    static const QHash<int, const char*> news{
        {2002, "La grippe aviaire se soigne avec du sirop contre la toux"},
        {2003, "Washington déménage son club de baseball à Montréal"},
        {2004, "Ils viennent à peine de découvrir qu'internet causait le cancer"},
        {2005, "Une vedette de cinéma s'est fait greffer un troisième sourcil pour mieux exprimer la surprise"},
        {2006, "Le réchauffement planétaire vous oblige à vous enfermer dans le four pour vous rafraîchir"},
        {2007, "Deux épais en cavale 3 apparaît sur nos écrans"},
        {2008, "Les scientifiques ont conclu que respirer était mauvais pour la santé"},
        {2009, "Les stéroides sont devenus une condition essentielle pour jouer dans les ligues majeures"},
        {2010, "Une ancienne vedette de 71 ans sort de sa retraite pour jouer à l'aile gauche avec sa marchette"},
        {2011, "Un vieux chanteur rock s'est fait expulser de sa résidence pour aînés parce qu'il jouait trop fort"},
        {2012, "Le plus bel acteur du cinéma est finalement devenu laid"},
        {2013, "Le fugitif le plus recherché du pays s'est encore évadé, cette fois de sa propre fête de bienvenue"},
        {2014, "Le nouveau Pape porte un mohawk"},
        {2015, "Une vedette du basketball a mis K.-O. une autre vedette d'un seul lancer franc"},
        {2016, "Une chaîne de restauration rapide annonce qu'elle vend maintenant de la vraie viande"},
        {2017, "La température moyenne au Canada est maintenant de 45 Celsius"},
        {2018, "Une légende du hockey de 65 ans prépare son retour au jeu dans la DUV"},
        {2019, "Les souliers a propulsions sont maintenant acceptés dans les sports professionnels"},
        {2020, "Le fils d'une vedette a marqué 120 points en un seul match"},
        {2021, "Les chats dominent la surface de la terre"},
        {2022, "Un prophète barbu est revenu sur terre, mais il a oublié ses clés au paradis"},
        {2023, "New York a perdu une 7e série mondiale en ligne"},
        {2024, "Jupiter est maintenant la décharge de déchets officiel de la terre"},
        {2025, "Un chanteur qu'on croyait mort depuis longtemps s'est finalement éteint, seul sur son île"},
        {2026, "Les ordinateurs servent maintenant de micro-ondes"},
        {2027, "L'immortalité est maintenant le cadeau In à offrir pendant le temps des fêtes"},
        {2028, "Les soucoupes volantes ne respectent pas les limites de vitesse"},
        {2029, "Le bingo a été jugé alienant pour la population"},
        {2030, "Il n'y a plus assez de gens habillés à la télé"},
        {2031, "C'est la fin du monde"},
    };
    // A year without an entry gets a general welcome that names no season, so the ceremony still
    // opens once the table runs out.
    const auto it = news.constFind(year);
    if (it == news.constEnd())
        return QString::fromUtf8("Bienvenue à la cérémonie des trophées de la DUV. Je suis toujours en vie après 30 "
                                 "ans à la barre de cette cérémonie, et puis après ! Pour continuer, cliquez sur le "
                                 "bouton.");
    // The season is written as two years: 2005 gives "2005-2006". The accented pieces go through
    // fromUtf8 because they are stored as UTF-8 bytes, and the joke from the table needs the same
    // decoding.
    return QString::fromUtf8("Bienvenue à la cérémonie des trophées ") + QString::number(year) + QStringLiteral("-")
           + QString::number(year + 1) + QStringLiteral(" de la DUV. ") + QString::fromUtf8(*it)
           + QString::fromUtf8(", et puis après ? Pour continuer, cliquez sur le bouton.");
}

namespace {

// A star team's line: the nth (1-based) skater of each place in LastStar order, then a goalie.
QString StarLine(const QString& title, const QString& skaters, const QString& goalies,
                 const std::array<int, 5>& nth, int goalieRow)
{
    // C, LW, RW, D, D: the nth row of each position in the query's order.
    static const char* positions[] = {"C", "LW", "RW", "D", "D"};
    // Slots 0 to 4 follow the positions array and slot 5 is the goalie; the sentence at the end
    // relies on this order.
    std::array<QString, 6> entries;
    entries.fill(QStringLiteral("Aucun"));  // a place the league cannot fill
    OpenLeagueQuery(skaters);
    Recordset& rs = Run.MainRecordset;
    // Counts the rows met so far for each position. As the query sorts by LastStar from high to
    // low, the count is the player's rank within his position.
    QHash<QString, int> seen;
    // The cursor is moved only when there are rows; with none, the five skater places keep
    // "Aucun".
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QString pos = rs["Position"].toString();
            const int count = ++seen[pos];
            // There is no early exit because two slots share "D" and differ only in rank. For the
            // second team, ranks 3 and 4, the third defenceman met fills slot 3 and the fourth
            // fills slot 4, while the first two match nothing.
            for (int i = 0; i < 5; ++i)
                if (pos == QLatin1String(positions[i]) && count == nth[i])
                    entries[i] = rs["Nom"].toString() + QStringLiteral("(") + rs["Equipe"].toString()
                                 + QStringLiteral(")");
        }
    // This loads the same recordset the skater loop was reading, so the skaters must already be
    // copied into entries.
    OpenLeagueQuery(goalies);
    // goalieRow counts from 1 and Move is relative to the first row, so the second team moves one
    // row on. With too few goalies the slot keeps "Aucun".
    if (Run.MainRecordset.RecordCount() >= goalieRow) {
        Run.MainRecordset.MoveFirst();
        Run.MainRecordset.Move(goalieRow - 1);
        entries[5] = Run.MainRecordset["Nom"].toString() + QStringLiteral("(")
                     + Run.MainRecordset["Equipe"].toString() + QStringLiteral(")");
    }
    // The title already ends in "Centre : ", which is why the first entry follows it without a
    // label.
    return title + entries[0] + QStringLiteral(", Ailier gauche : ") + entries[1]
           + QStringLiteral(", Ailier droit : ") + entries[2] + QString::fromUtf8(", Défenseurs : ") + entries[3]
           + QStringLiteral(", ") + entries[4] + QStringLiteral(", Gardien : ") + entries[5] + QStringLiteral(".");
}

// The sort is what turns "nth row of a position" into "nth best", so any query handed to StarLine
// needs the same descending LastStar order.
const QString kAllSkaters = QStringLiteral("Select * From tblJoueurs Order By LastStar Desc");
const QString kAllGoalies = QStringLiteral("Select * From tblGardiens Order By LastStar Desc");

}  // namespace

QString FirstStarLine()
{
    // The best of each forward position, the two best defencemen and the best goalie.
    return StarLine(QString::fromUtf8("Première équipe d'étoiles : Centre : "), kAllSkaters, kAllGoalies,
                    {1, 1, 1, 1, 2}, 1);
}

QString SecondStarLine()
{
    // Defencemen 1 and 2 are on the first team, so this one takes 3 and 4; every other place takes
    // the second in rank.
    return StarLine(QString::fromUtf8("Deuxième équipe d'étoiles : Centre : "), kAllSkaters, kAllGoalies,
                    {2, 2, 2, 3, 4}, 2);
}

QString RookieStarLine()
{
    // The filter on Experience comes before the ranking, so the ranks of the first team are reused
    // but counted among these rows alone. A rookie can therefore appear both here and on one of
    // the other teams.
    return StarLine(QString::fromUtf8("Étoiles (recrues) : Centre : "),
                    QStringLiteral("Select * From tblJoueurs Where Experience = 1 Order By LastStar Desc"),
                    QStringLiteral("Select * From tblGardiens Where Experience = 1 Order By LastStar Desc"),
                    {1, 1, 1, 1, 2}, 1);
}

// Lines that depend on the year, a name or the league are built at each call, and the rest come
// from the fixed table. Asking for a star key runs two league queries and so replaces the rows in
// Run.MainRecordset.
QString CeremonyCaption(const QString& key, const QString& current)
{
    // The keys must match the caption steps of CeremonyStepAt letter for letter; a misspelt key
    // falls through to the line already on show.
    static const QHash<QString, const char*> fixed{
        {QStringLiteral("Calder"),
         "Commençons la soirée avec un prix intéressant. Mesdames et messieurs, voici les nominés pour le titre de "
         "recrue de l'année. Cliquez pour continuer."},
        {QStringLiteral("Selke"),
         "Quelle année cette équipe a-t-elle connu ! Bon, maintenant notre prochain invité pour présenter le trophée "
         "remis au meilleur avant-défensif...Moi-même ! Voyons voir les nominés. Cliquez pour continuer."},
        {QStringLiteral("Known"),
         "Annonçons maintenant les gagnants des différents trophées qui ont été connus suivant la fin de la saison "
         "de la DUV."},
        {QStringLiteral("Clancy"),
         "Maintenant, nous allons distribuer les trophées d'ordre humanitaire. Voici les nominés pour le trophée "
         "remis au joueur ayant joué un rôle important dans sa communauté. Cliquez pour continuer."},
        {QStringLiteral("Masterton"),
         "Le prochain trophée est remis à un joueur ayant fait preuve de courage et de détermination au cours de la "
         "dernière saison. Cliquez pour voit les nominés."},
        {QStringLiteral("Norris"),
         "Maintenant, il nous reste à annoncer les honneurs les plus prestigieux. Nous allons continué avec le "
         "trophée remis au meilleur défenseur au cours de la saison régulière. Cliquez pour voir les nominés."},
        {QStringLiteral("LadyBing"),
         "Annonçons maintenant les nominés pour le joueur le plus gentilhomme sur la glace. Cliquez pour voir les "
         "nominés."},
        {QStringLiteral("Vezina"),
         "Le prochain trophée est remis au meilleur gardien en saison régulière. Cliquez pour voir les nominés."},
        {QStringLiteral("Pearson"),
         "Procédons maintenant avec le trophée voté par les joueurs, remis au joueur le plus utile de la DUV selon "
         "ses pairs. Cliquez pour continuer."},
        {QStringLiteral("PreTeam"),
         "Nous venons de recevoir les noms des joueurs qui composent les deux équipes d'étoiles de la DUV. "
         "Commençons tout d'abord avec la première équipe d'étoiles."},
        {QStringLiteral("Hart"),
         "Nous en sommes maintenant à annoncer l'honneur le plus prestigieux de la soirée, remis au joueur le plus "
         "utile dans la DUV la saison dernière. Cliquez pour voir les nominés."},
        {QStringLiteral("Finish"),
         "C'est tout mes amis. Merci d'avoir été avec nous ! On se revoit l'été prochain !"},
    };
    if (key == QLatin1String("Intro"))
        return IntroLine(Run.SeasonYear);
    // Caption step 7 comes right after the Calder draw at step 6, and the name is read at the
    // moment of the call. Run.TopThreeNames[0] must therefore still hold the person to
    // congratulate.
    if (key == QLatin1String("Adams"))
        return QStringLiteral("Bravo ") + Run.TopThreeNames[0]
               + QString::fromUtf8(". Maintenant, sautons aux nominés pour le trophée remis au meilleur entraîneur de "
                                   "la DUV. Cliquez pour continuer.");
    if (key == QLatin1String("FirstStar"))
        return FirstStarLine();
    if (key == QLatin1String("SecondStar"))
        return SecondStarLine();
    if (key == QLatin1String("RookieStar"))
        return RookieStarLine();
    const auto it = fixed.constFind(key);
    // Keys of the direct awards, such as "ArtRoss", have no entry and hand back the caller's
    // current line unchanged.
    return it == fixed.constEnd() ? current : QString::fromUtf8(*it);
}

bool IsDrawStep(int step)
{
    // Asking the step table rather than listing numbers keeps this right when a trophy moves.
    // Steps outside the script have action None and give false.
    return CeremonyStepAt(step).action == CeremonyAction::Draw;
}

// Call it once per timer tick with the same state until it returns false. The last call changes
// nothing, so the slot on show stays where it was.
bool AdvanceDraw(DrawState& state, int spinStop, int drawStep)
{
    // The test uses "at least" because steps of two can jump past an odd stop: with a stop of 39
    // the count goes from 38 to 40 and the next call ends the draw.
    if (state.ticks >= spinStop)
        return false;
    // The first two trophies turn at one frame a count, the others twice as fast.
    state.ticks += (drawStep == 6 || drawStep == 11) ? 1 : 2;
    // Goes round 1, 2, 3, 1. At one a tick, a stop of 39 takes 39 turns from slot 1 and ends on
    // slot 1, the same as WinnerSlot(39). At two a tick it takes 20 turns and ends on slot 3, so
    // take the winner from WinnerSlot and not from this slot.
    state.slot = state.slot % 3 + 1;
    return true;
}

namespace {

// Wraps the winner's row so the texts below can pull fields as strings by name, and can tell
// whether a row was found at all.
struct WinnerRow {
    Recordset rs;
    bool found() const { return rs.HasCurrent(); }
    QString s(const char* field) const { return Plain(FieldOrNull(rs, QString::fromLatin1(field))); }
};

WinnerRow ReadWinner(const QString& table, const QString& winner)
{
    // The table name is put into the text because SQL placeholders stand for values, not for
    // tables; it comes from the fixed choices in ComposeWinnerText. The winner's name is bound as
    // a parameter, so an apostrophe in it does not break the query.
    OpenLeagueQuery(QStringLiteral("Select * From %1 Where Nom = ?").arg(table), {winner});
    WinnerRow row{Run.MainRecordset};
    // Moves only when there is a row; otherwise found() is what tells the caller to fall back.
    if (row.rs.RecordCount() > 0)
        row.rs.MoveFirst();
    return row;
}

// Last season's winner: the trophy's second newest row (the newest is the season just ended).
QString Predecessor(const QString& award)
{
    // This counts on the row of the season just ended being in tblTrophees already. If it were not
    // saved yet, the second row would be the winner of two seasons back.
    OpenLeagueQuery(QStringLiteral("Select * From tblTrophees Where Award = ? Order By Year Desc"), {award});
    Recordset& rs = Run.MainRecordset;
    // A trophy with fewer than two rows has no earlier winner, and the name comes back empty.
    if (rs.RecordCount() < 2)
        return QString();
    rs.MoveFirst();
    rs.MoveNext();
    return rs["Name1"].toString();
}

}  // namespace

// Picks the award and table from the draw step, reads last season's winner and this winner's row,
// then fills the text for that trophy. Most texts come in two forms, one for a repeat winner and
// one naming the predecessor.
WinnerText ComposeWinnerText(int drawStep, const QString& winner, const QString& kind)
{
    const QString& w = winner;
    const bool goalie = kind == QLatin1String("G");
    WinnerText t;
    // Two openings for the name line: most trophies use the one with dots, while steps 11 and 28
    // use the plain one.
    auto dotted = [](const QString& nom) { return QStringLiteral("Et le gagnant est...") + nom + QStringLiteral(" !"); };
    auto plain = [](const QString& nom) { return QStringLiteral("Et le gagnant est ") + nom + QStringLiteral(" !"); };

    // The Clancy text names neither a predecessor nor any figures, so it returns before a query is
    // made. It has to set Run.NewsArticle itself, because it skips the shared assignment at the
    // end.
    if (drawStep == 28) {
        t.nameLine = plain(w);
        t.paragraph = QString::fromUtf8("C'est une récompense bien méritée pour ce joueur qui n'hésite pas à investir de "
                                        "son temps dans la communauté. Il fait contraste avec l'idée générale que les "
                                        "athlètes vivent sur une autre planète.");
        Run.NewsArticle = t.paragraph;
        return t;
    }

    // These are the names stored in the Award column, which differ from the ceremony keys: "Jack
    // Adams" here, "Adams" there. A new voted trophy needs an entry here as well as a case in the
    // switch.
    static const QHash<int, const char*> awards{{6, "Calder"},     {11, "Jack Adams"},      {16, "Selke"},
                                                {33, "Bill Masterton"}, {38, "Lady Bing"}, {43, "Norris"},
                                                {48, "Vezina"},     {53, "Lester B.Pearson"}, {62, "Hart"}};
    // Any other step gives empty texts and leaves Run.NewsArticle as it was.
    if (!awards.contains(drawStep))
        return t;
    // Finished before the winner's row is opened, since both look-ups go through
    // Run.MainRecordset; the name is already held as a string by then.
    const QString p = Predecessor(QString::fromUtf8(awards.value(drawStep)));
    QString table = QStringLiteral("tblJoueurs");
    // Coaches and goalies have tables of their own. Step 48 reads the goalies whatever the kind
    // says, while 6, 53 and 62 do so only for kind "G"; a "G" at step 16 would still read
    // tblJoueurs.
    if (drawStep == 11)
        table = QStringLiteral("tblCoach");
    else if (drawStep == 48 || (goalie && (drawStep == 6 || drawStep == 53 || drawStep == 62)))
        table = QStringLiteral("tblGardiens");
    const WinnerRow r = ReadWinner(table, w);
    // Without a row the name passed in is used, so the name line is still complete.
    const QString nom = r.found() ? r.s("Nom") : w;
    const bool same = p == w;
    // The default opening, which steps 11 and 33 replace in their own cases.
    t.nameLine = dotted(nom);

    switch (drawStep) {
    case 6:
        // Only the goalie or skater form is chosen here; this trophy has no text for a repeat
        // winner, so `same` plays no part.
        t.paragraph = goalie ? QStringLiteral("Avec ") + r.s("LastV")
                                   + QString::fromUtf8(" victoires et une moyenne de buts alloués de ")
                                   + AverageText(FieldOrNull(r.rs, QStringLiteral("LastMBA"))) + QStringLiteral(", ")
                                   + w + QString::fromUtf8(" succède à ") + p
                                   + QString::fromUtf8(" comme recrue de l'année ! C'est juste un départ. Espérons "
                                                       "qu'il devienne une des prochaines vedettes de la DUV !")
                             : QStringLiteral("Avec ") + r.s("LastButs") + QStringLiteral(" buts et ")
                                   + r.s("LastPasses") + QStringLiteral(" assistances en ") + r.s("LastMatch")
                                   + QStringLiteral(" parties, ") + w + QString::fromUtf8(" succède à ") + p
                                   + QString::fromUtf8(" comme la recrue de l'année dans la DUV ! C'est seulement le "
                                                       "commencement. Espérons qu'il deviendra une vedette établi !");
        break;
    case 11:
        // The coach is announced with the plain opening, replacing the dotted one set above.
        t.nameLine = plain(nom);
        t.paragraph = same ? w + QStringLiteral(", de ") + r.s("Equipe")
                                 + QString::fromUtf8(", remporte le titre d'entraîneur de l'année ! Il avait aussi "
                                                     "remporté le titre l'an passé ! Félicitations !")
                           : w + QStringLiteral(", de ") + r.s("Equipe") + QString::fromUtf8(", succède à ") + p
                                 + QString::fromUtf8(" comme entraîneur de l'année dans la DUV ! Félicitations à cet "
                                                     "individu très apprécié !");
        break;
    case 16: {
        // The figures and the team are common to both forms, so only the ending depends on a
        // repeat.
        const QString head = QStringLiteral("Avec ") + r.s("LastPoints")
                             + QString::fromUtf8(" points et un différentiel de +") + r.s("LastPlusMinus")
                             + QStringLiteral(", ") + w + QStringLiteral(", de ") + r.s("Equipe");
        t.paragraph = same ? head
                                 + QString::fromUtf8(", remporte le trophée remis au meilleur avant-défensif ! Il "
                                                     "avait aussi remporté ce trophée l'an passé !")
                           : head + QString::fromUtf8(", succède à ") + p
                                 + QString::fromUtf8(" comme le meilleur avant défensif de la DUV ! Félicitations à "
                                                     "ce joueur complet !");
        break;
    }
    case 33:
        // Uses the name as drawn for the name line, while the paragraph below uses the one from
        // the row.
        t.nameLine = dotted(w);
        t.paragraph = same ? QString::fromUtf8("C'est une récompense bien méritée pour un joueur qui a surmonté "
                                               "beaucoup de difficultés. Il avait aussi remporté cette honneur l'an "
                                               "passé. Félicitations, ")
                                 + nom + QStringLiteral(" !")
                           : QString::fromUtf8("C'est une récompense bien méritée pour un joueur qui a surmonté "
                                               "beaucoup de difficultés. Il succède à ")
                                 + p
                                 + QString::fromUtf8(" comme le gagnant de cette récompense. Nous sommes tous "
                                                     "derrière toi ")
                                 + nom + QStringLiteral("!");
        break;
    case 38:
        t.paragraph = same ? QString::fromUtf8("C'est un honneur bien mérité pour ce joueur qui dispute ses matchs "
                                               "avec classe, sans coups vicieux. Il avait aussi remporté ce trophée "
                                               "l'an passé ! Félicitations à ce joueur !")
                           : QString::fromUtf8("C'est un honneur bien mérité pour ce joueur qui dispute ses matchs "
                                               "avec classe, sans coups vicieux. Il succède à ")
                                 + p + QString::fromUtf8(" comme le gagnant de ce prix. Bravo au gagnant !");
        break;
    case 43:
        t.paragraph = same ? QString::fromUtf8("Il est toujours considéré comme le quart-arrière par excellence de la "
                                               "DUV. Il avait aussi remporté cette honneur l'an passé. Bravo au "
                                               "gagnant !")
                           : QString::fromUtf8("Il est maintenant le nouveau quart-arrière par excellence de la DUV. "
                                               "Il succède à ")
                                 + p + QString::fromUtf8(" comme gagnant de ce trophée. Bravo au gagnant !");
        break;
    case 48:
        // Here the opening is shared and the choice covers only the tail, hence the brackets:
        // without them the + would bind before the ?: and the whole text would become the
        // condition.
        t.paragraph = QString::fromUtf8("Le meilleur gardien de but l'an passé dans la DUV a été ") + nom
                      + (same ? QString::fromUtf8(". Il avait aussi remporté cette récompense l'an passé. "
                                                  "Félicitations à ce fantastique cerbère !")
                              : QString::fromUtf8(". Il succède à ") + p
                                    + QString::fromUtf8(" comme gagnant de ce trophée. Félicitations à ce fantastique "
                                                        "cerbère !"));
        break;
    case 53: {
        const QString head = QString::fromUtf8("Le meilleur joueur voté par ses pairs est ") + nom;
        // Tested first because the successor's text is the same for goalies and skaters; only
        // repeat winners have a sentence for each.
        if (!same)
            t.paragraph = head + QString::fromUtf8(". Il succède à ") + p
                          + QString::fromUtf8(" comme récipiendaire de cet honneur. Félicitations à cette superstar !");
        else if (goalie)
            t.paragraph = head + QString::fromUtf8(". Il a aussi remporté cette honneur l'an passé. Félicitations à "
                                                   "cette superstar !");
        else
            t.paragraph = head + QString::fromUtf8(". Il avait aussi été voté meilleur joueur par ses pairs l'an "
                                                   "passé. Félicitations à cette superstar !");
        break;
    }
    case 62: {
        // The most valuable player's repeat is judged on his row's name.
        const bool again = p == nom;
        // Goalies are described by wins and goals-against average, skaters by goals, assists and
        // games. These fields exist in different tables, so this test must agree with the table
        // chosen above.
        if (goalie)
            t.paragraph = QStringLiteral("Avec ") + r.s("LastV")
                          + QString::fromUtf8(" victoires et une moyenne de buts accordés de ")
                          + AverageText(FieldOrNull(r.rs, QStringLiteral("LastMBA"))) + QStringLiteral(", ") + w
                          + (again ? QString::fromUtf8(" remporte encore une fois le titre de joueur le plus utile ! "
                                                       "Quelle incroyable saison a-t-il connu !")
                                   : QString::fromUtf8(" succède à ") + p
                                         + QString::fromUtf8(" comme joueur de l'année dans la DUV ! Quelle "
                                                             "incroyable saison a-t-il connu !"));
        else
            t.paragraph = QStringLiteral("Avec ") + r.s("LastButs") + QStringLiteral(" buts et ") + r.s("LastPasses")
                          + QStringLiteral(" assistances en ") + r.s("LastMatch") + QStringLiteral(" matchs, ") + w
                          + (again ? QString::fromUtf8(" remporte encore une fois le trophée du joueur le plus utile ! "
                                                       "Quelle saison ce joueur a-t-il connu !")
                                   : QString::fromUtf8(" succède à ") + p
                                         + QString::fromUtf8(" comme joueur de l'année dans la DUV ! Quelle saison ce "
                                                             "joueur a-t-il connu !"));
        break;
    }
    default: break;
    }
    // Each case arrives here, so the news article is the same text as the paragraph shown.
    Run.NewsArticle = t.paragraph;
    return t;
}
