/*
 * Builds what a trophy presentation shows: captions, French paragraphs and pictures for three
 * voted nominees or for one announced winner. LoadTrophy is the way in; it clears the shared
 * TopThree lists in Run and picks the deal function by key. The voted path reads its nominees in
 * stored order, refills the TopThree names and, for some trophies, the kinds, composes each text
 * from the player's or club's row and then works out the display slots. The announced paths write
 * only the first nominee. Queries replace the shared recordsets in Run, so names and rows are
 * taken out before the next one is opened.
 */
#include "season/AwardNominees.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "season/SeasonCommon.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// Maps a trophy key to the category text stored in tblNominees. Being in this map is also what
// makes a trophy voted, so a key added here goes to DealVoted and needs its own branch in
// VotedNominee.
const QHash<QString, QString>& Categories()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("Calder"), QStringLiteral("Calder")},
        {QStringLiteral("Adams"), QStringLiteral("Jack Adams")},
        {QStringLiteral("Selke"), QStringLiteral("Selke")},
        {QStringLiteral("Clancy"), QStringLiteral("King Clancy")},
        {QStringLiteral("Masterton"), QStringLiteral("Bill Masterton")},
        {QStringLiteral("LadyBing"), QStringLiteral("Lady Bing")},
        {QStringLiteral("Norris"), QStringLiteral("Norris")},
        {QStringLiteral("Vezina"), QStringLiteral("Vezina")},
        {QStringLiteral("Pearson"), QStringLiteral("Lester B.Pearson")},
        {QStringLiteral("Hart"), QStringLiteral("Hart")},
    };
    return map;
}

// The row a text is composed from: a copy of the first row of a query, blank when none.
struct Row {
    // Held by value because the next query replaces Run.MainRecordset while a text is still being
    // composed. DealRanking also depends on each copy keeping its own position.
    Recordset rs;
    bool found() const { return rs.HasCurrent(); }
    Value operator[](const char* field) const { return FieldOrNull(rs, QString::fromLatin1(field)); }
    QString s(const char* field) const { return Plain((*this)[field]); }
};

// Replaces Run.MainRecordset as a side effect, so a caller must be finished with any reference to
// it. When the query gives no record the row is returned as it is, and found() is how callers
// tell.
Row ReadFirst(const QString& sql, const Params& params)
{
    OpenLeagueQuery(sql, params);
    Row row{Run.MainRecordset};
    if (row.rs.RecordCount() > 0)
        row.rs.MoveFirst();
    return row;
}

// Players are looked up by name alone. Nothing orders the result, so if two rows carried the same
// name the database would decide which one is used.
Row SkaterRow(const QString& name)
{
    return ReadFirst(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name});
}

Row GoalieRow(const QString& name)
{
    return ReadFirst(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {name});
}

// Goes through the second recordset, unlike the row readers above, and looks only at whether a
// record came back.
bool IsSkaterName(const QString& name)
{
    OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name});
    return Run.SecondRecordset.RecordCount() > 0;
}

QString Mba(const Row& r) { return AverageText(r["LastMBA"]); }
QString Pct(const Row& r) { return SavePercentText(r["LastPCT"].toDouble()); }

// Goals, assists, points and games, as the rookie and most-valuable paragraphs write them.
QString Season(const Row& r, const char* games)
{
    // Starts right after the number of goals, which the caller has to write first. With 30 goals,
    // 40 assists, 70 points and 80 games the whole reads "30 buts et ajouté 40 assistances pour 70
    // points en 80", and the text passed as games closes the sentence.
    return QStringLiteral(" buts et ajouté ") + r.s("LastPasses") + QStringLiteral(" assistances pour ")
           + r.s("LastPoints") + QStringLiteral(" points en ") + r.s("LastMatch") + QString::fromUtf8(games);
}

// Here and in the other paragraph builders, i is the nominee's place in the vote, 0 to 2, so the
// three nominees of a trophy get different wordings. It indexes the arrays unchecked, and openings
// and endings must stay in step.
QString CalderSkater(int i, const Row& r)
{
    static const char* openings[] = {
        "Ce jeune joueur a été une véritable inspiration pour ses coéquipiers toute l'année durant. Son manque "
        "d'expérience ne paraît pas sur la glace. L'an dernier, il a marqué ",
        "Cette recrue a étalé ses habiletés toute l'année durant. Il démontre l'assurance d'un vétéran. L'an "
        "dernier, il a marqué ",
        "Cette recrue a été très constant cette année. Il devrait devenir une force dominante dans la DUV. L'an "
        "dernier, il a marqué "};
    static const char* endings[] = {" parties. Une future star !", " parties. Une future star.",
                                    " parties. Un futur joueur dominant."};
    return QString::fromUtf8(openings[i]) + r.s("LastButs") + Season(r, endings[i]);
}

// Begins with the number of games, so the text before it has to end in "En ". With 60 games and 35
// wins it reads "60 parties, il a enregistré 35 victoires, avec une moyenne de buts alloués de",
// then the average and the save percentage.
QString GoalieSeason(const Row& r, const char* games, const char* average)
{
    return r.s("LastMatch") + QString::fromUtf8(games) + r.s("LastV")
           + QString::fromUtf8(" victoires, avec une moyenne de buts ") + QString::fromUtf8(average) + Mba(r)
           + QString::fromUtf8(" et un pourcentage d'arrêt de ") + Pct(r) + QStringLiteral(".");
}

// Has a single wording and takes no index, so two goalies nominated together differ only in club
// and figures. HartGoalie uses it for its third nominee as well, so a change here shows up under
// both trophies.
QString PearsonGoalie(const Row& r)
{
    return QString::fromUtf8("Ce fut une année magique pour ce gardien. Il a aidé ") + r.s("Equipe")
           + QString::fromUtf8(" à compétionner dans tous les matchs ou il a pris part. En ") + r.s("LastMatch")
           + QString::fromUtf8(" parties, il a enregistré ") + r.s("LastV")
           + QString::fromUtf8(" victoires, maintenant une moyenne de buts alloués de ") + Mba(r)
           + QString::fromUtf8(" et un pourcentage d'arrêt de ") + Pct(r) + QStringLiteral(".");
}

// The club's name stands inside each opening, which is why these are written out as cases instead
// of an array of fixed texts. The default is the third nominee.
QString CalderGoalie(int i, const Row& r)
{
    const QString team = r.s("Equipe");
    switch (i) {
    case 0:
        return QString::fromUtf8("Ce jeune gardien a été solide toute l'année pour ") + team + QStringLiteral(". En ")
               + GoalieSeason(r, " parties, il a enregistré ", "alloués de ");
    case 1:
        return QString::fromUtf8("Ce jeune gardien a été très constant avec  ") + team
               + QStringLiteral(" cette saison. En ") + GoalieSeason(r, " parties, il a enregistré ", "accordés de ");
    default:
        return QString::fromUtf8("Ce jeune gardien a apporté une certaine stabilité à ") + team
               + QStringLiteral(". En ") + GoalieSeason(r, " matchs, il a enregistré ", "alloués de ");
    }
}

// Built like CalderSkater: the opening ends just before the goals, and Season supplies the rest up
// to the ending. The endings carry the word for games, so the two arrays are read with the same
// index.
QString HartSkater(int i, const Row& r)
{
    static const char* openings[] = {
        "Cette star talentueuse a eu l'année de sa carrière l'an passé. Il joue avec beaucoup d'énergie et son "
        "équipe en a bénéficié. La saison dernière, il a marqué ",
        "Cette véritable étoile a réellement fourni la marchandise en prenant ses responsabilités sur son club. Il "
        "a charrié son club sur ses épaules. L'an dernier, il a marqué ",
        "Quelle année ce joueur complet a-t-il connu. Il est le principal responsable des succès de son club. L'an "
        "dernier, il a marqué "};
    static const char* endings[] = {" parties. Une vraie star.", " matchs. Une star en devenir.",
                                    " matchs. Une future star."};
    return QString::fromUtf8(openings[i]) + r.s("LastButs") + Season(r, endings[i]);
}

// The second wording starts a new sentence with the club's name, so the sentence before it has to
// keep its final space.
QString HartGoalie(int i, const Row& r)
{
    const QString team = r.s("Equipe");
    switch (i) {
    case 0:
        return QStringLiteral("Ce gardien de ") + team
               + QString::fromUtf8(" a connu une année incroyable entre les poteaux. Il a littéralement charrier son "
                                   "club sur ses épaules. En ")
               + GoalieSeason(r, " parties, il a enregistré ", "alloués de ");
    case 1:
        return QString::fromUtf8("Ce gardien a eu une année incroyable, étant nommé la première étoile dans plusieurs "
                                 "matchs. ")
               + team + QStringLiteral(" devrait le remercier plus d'une fois. En ")
               + GoalieSeason(r, " parties, il a enregistré ", "alloués de ");
    default:
        return PearsonGoalie(r);
    }
}

// Does not use Season, because this sentence stops at the points and gives no number of games. The
// openings end in a colon, and the goals follow directly.
QString PearsonSkater(int i, const Row& r)
{
    static const char* openings[] = {
        "Ce joueur a agi comme un leader pour son équipe pendant toute la saison. Sa production offensive était "
        "aussi très impressionante : ",
        "Ce joueur a eu une année fantastique et semble émerger comme l'un des meilleurs joueur de la DUV ! Ses "
        "chiffres parlent de lui-même : ",
        "Fort et puissant, ce joueur peut tout faire. Il a généré des chiffres extraordinaires pendant cette saison "
        "fantastique : "};
    return QString::fromUtf8(openings[i]) + r.s("LastButs") + QStringLiteral(" buts et ") + r.s("LastPasses")
           + QStringLiteral(" assistances pour ") + r.s("LastPoints") + QStringLiteral(" points.");
}

// The plus sign is part of the fixed text and the stored figure is printed behind it, so 12 reads
// "+12".
QString Selke(int i, const Row& r)
{
    const QString points = r.s("LastPoints"), pm = r.s("LastPlusMinus");
    switch (i) {
    case 0:
        return QString::fromUtf8("Ce joueur a une éthique de travail vraiment parfaite et contribue dans les deux sens "
                                 "de la patinoire. L'an dernier, il a obtenu ")
               + points + QString::fromUtf8(" points avec un différentiel de plus et moins de +")
               + pm + QStringLiteral(".");
    case 1:
        return QString::fromUtf8("Quel grand joueur défensif que cet avant. Il contribue de plusieurs façons aux "
                                 "succès de son équipe. L'an dernier, il a obtenu ")
               + points + QString::fromUtf8(" points en plus d'un différentiel de plus et moins de +") + pm
               + QStringLiteral(".");
    default:
        return QString::fromUtf8("Ce joueur a démontré sa versatilité l'an passé en jouant un rôle important sur son "
                                 "équipe. L'an dernier, il a accumulé ")
               + points + QString::fromUtf8(" points tout en maintenant un différentiel de +") + pm
               + QString::fromUtf8(". Très important pour son équipe !");
    }
}

// Uses the same two figures as Selke, again with the plus sign in the wording. The third text goes
// on after the figure, so its closing sentence begins with the full stop.
QString Norris(int i, const Row& r)
{
    const QString points = r.s("LastPoints"), pm = r.s("LastPlusMinus");
    switch (i) {
    case 0:
        return QString::fromUtf8("Ce défenseur s'est comporté comme un véritable quart-arrière pour son équipe la "
                                 "saison dernière. Il a joué du hockey de qualité pendant toute la saison. L'an "
                                 "dernier, il a obtenu ")
               + points + QString::fromUtf8(" points avec un différentiel de +") + pm + QStringLiteral(".");
    case 1:
        return QString::fromUtf8("Cette saison de vérité a été une belle surprise pour son équipe. Il n'y a rien que "
                                 "ce défenseur ne peut pas faire sur son équipe. L'an dernier, il a obtenu ")
               + points + QString::fromUtf8(" points avec un différentiel de +") + pm + QStringLiteral(".");
    default:
        return QString::fromUtf8("Un bon joueur offensif avec des qualités défensives, il a été une menace constante "
                                 "pendant toute l'année. La saison dernière, il a obtenu ")
               + points + QString::fromUtf8(" points avec un différentiel de +") + pm
               + QString::fromUtf8(". Un essentiel sur n'importe quel équipe !");
    }
}

// The middles differ because the third opening takes "avec seulement" where the first two take "et
// accumulé seulement". Points come first, then penalty minutes.
QString LadyBing(int i, const Row& r)
{
    static const char* openings[] = {
        "Ce joueur combine des excellentes qualités offensives avec une attitude exemplaire devant l'adversité. "
        "L'an dernier, il a obtenu ",
        "Cet homme joue ce sport comme un vrai gentleman. Il n'a pas à plaquer lâchement pour obtenir le respect "
        "de ses pairs. L'an dernier, il a obtenu ",
        "Ses incroyables qualités offensives mixées à une attitude sur glace irréprochable lui vaut le respect "
        "partout dans la DUV. L'an dernier, il a obtenu "};
    static const char* middles[] = {" points et accumulé seulement ", " points et accumulé seulement ",
                                    " points avec seulement "};
    return QString::fromUtf8(openings[i]) + r.s("LastPoints") + QString::fromUtf8(middles[i]) + r.s("LastPIM")
           + QString::fromUtf8(" minutes de pénalité.");
}

// Three arrays share the index: opening, word for games, and the link to the save percentage. For
// the third nominee, 35 wins in 60 games read "35 victoires en 60 parties, maintenant une moyenne
// de buts alloués de".
QString Vezina(int i, const Row& r)
{
    static const char* openings[] = {
        "Ce gardien a offert des performances extraordinaires pour son club pendant toute la saison. L'an dernier, "
        "il a obtenu ",
        "Il a peut-être été le gardien le plus constant de la DUV la saison dernière. L'an dernier, il a obtenu ",
        "Ce gardien s'est entraîné dur tout l'été et cela a paru sur la glace avec plusieurs performances solides. "
        "L'an dernier, il a obtenu "};
    static const char* games[] = {" matchs", " matchs", " parties"};
    static const char* joins[] = {" ainsi qu'un pourcentage d'arrêt de ", " avec un pourcentage d'arrêt de ",
                                  " et un pourcentage d'arrêt de "};
    return QString::fromUtf8(openings[i]) + r.s("LastV") + QStringLiteral(" victoires en ") + r.s("LastMatch")
           + QString::fromUtf8(games[i]) + QString::fromUtf8(", maintenant une moyenne de buts alloués de ") + Mba(r)
           + QString::fromUtf8(joins[i]) + Pct(r) + QStringLiteral(".");
}

// Quotes no statistics; the club is the one thing taken from the row.
QString Clancy(int i, const Row& r)
{
    const QString team = r.s("Equipe");
    switch (i) {
    case 0:
        return QString::fromUtf8("Ce joueur démontre une implication constante dans sa communauté en investissant "
                                 "beaucoup de temps auprès des fans de ")
               + team
               + QString::fromUtf8(". Son implication a généré plusieurs commentaires positifs à son sujet partout "
                                   "dans la ligue.");
    case 1:
        return QString::fromUtf8("Ce jeune homme aime investir son argent dans des organisations caritatives locales. "
                                 "Il est très populaire dans la communauté de ")
               + team + QString::fromUtf8(". Ses coéquipiers apprécient aussi sa présence.");
    default:
        return QString::fromUtf8("La passion sur le jeu ainsi que son attitude hors glace font de ce joueur un homme "
                                 "vraiment spécial. Les propriétaires de")
               + team
               + QString::fromUtf8(" font souvent référence à ce joueur lorsqu'ils parlent des joueurs capables "
                                   "d'atteindre les fans.");
    }
}

// Only the second wording names the player. It falls back on the nominated name when no row was
// found, so the sentence keeps its subject; the other two need nothing from the row.
QString Masterton(int i, const Row& r, const QString& name)
{
    switch (i) {
    case 0:
        return QString::fromUtf8("Voilà un joueur qui a effectué tout un retour cette saison ! Sa production a "
                                 "augmenté significativement cette saison. On ne peut que saluer ce prodigieux "
                                 "retour en force !");
    case 1:
        return QString::fromUtf8("Lorsqu'on tombe, l'important n'est-il pas de se relever ? ")
               + (r.found() ? r.s("Nom") : name)
               + QString::fromUtf8(" l'a bien compris et a connu une hausse importante de points cette saison ! Un "
                                   "exemple de détermination !");
    default:
        return QString::fromUtf8("Les efforts investis dans sa réhabilitation ont porté fruit : une amélioration "
                                 "marquée au chapitre des points cette saison. Son courage mérite d'être souligné "
                                 "aujourd'hui même !");
    }
}

// Needs no row at all: the coach and his club appear only in the caption that VotedNominee
// composes.
QString Adams(int i)
{
    static const char* texts[] = {
        "Cet entraîneur a permis à son équipe de se classer parmis les meneurs de leur conférence, tout en "
        "répondant aux grandes attentes de ses employeurs.",
        "Cet entraîneur a fait un travail fantastique avec son équipe l'an passé, qui s'est classée en position "
        "enviable. Ses habiletés de communication sont sûrement son plus gros avantage.",
        "Cet entraîneur tire le meilleur de ses joueurs avec des entraînements structurés. Son équipe s'est classé "
        "très haute dans leur conférence. Il veut maintenant ajouter quelques années à son contrat."};
    return QString::fromUtf8(texts[i]);
}

// One voted nominee: reads his row and composes his caption, paragraph and picture.
NomineeText VotedNominee(const QString& key, int i, const QString& name, const QString& kind)
{
    // These three trophies can go to a skater or a goalie, so the row to read and the text to use
    // depend on kind, which DealVoted works out beforehand.
    const bool either = key == QLatin1String("Calder") || key == QLatin1String("Hart") || key == QLatin1String("Pearson");
    NomineeText text;
    // For this trophy kind holds the nominee's club, not a letter for skater or goalie. If the
    // club has no row, the caption shows it as the nomination gave it.
    if (key == QLatin1String("Adams")) {
        const Row team = ReadFirst(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {kind});
        // The coach's own name: the club's row names its manager, not its coach.
        text.caption = name + QStringLiteral(", ") + (team.found() ? team.s("Equipe") : kind);
        text.paragraph = Adams(i);
        text.picture = CoachPortrait(name);
        return text;
    }
    // A Vezina nominee is read as a goalie whatever kind says. For the trophies outside these
    // four, kind is ignored and the name is looked up among the skaters.
    const bool goalie = key == QLatin1String("Vezina") || (either && kind == QLatin1String("G"));
    const Row r = goalie ? GoalieRow(name) : SkaterRow(name);
    // Without a row the caption still carries the nominated name; the other fields come from the
    // empty row.
    const QString nom = r.found() ? r.s("Nom") : name;
    const QString team = r.s("Equipe");
    if (key == QLatin1String("Calder") || key == QLatin1String("Hart")) {
        // A goalie's caption has a fixed "G" where a skater's shows his Position column.
        text.caption = goalie ? nom + QStringLiteral(", G, ") + team
                              : nom + QStringLiteral(", ") + r.s("Position") + QStringLiteral(", ") + team;
        if (key == QLatin1String("Calder"))
            text.paragraph = goalie ? CalderGoalie(i, r) : CalderSkater(i, r);
        else
            text.paragraph = goalie ? HartGoalie(i, r) : HartSkater(i, r);
    } else if (key == QLatin1String("Pearson")) {
        text.caption = nom + (goalie ? QStringLiteral(", G, ") : QStringLiteral(", ")) + team;
        text.paragraph = goalie ? PearsonGoalie(r) : PearsonSkater(i, r);
    } else if (key == QLatin1String("Selke")) {
        text.caption = nom + QStringLiteral(", ") + r.s("Position") + QStringLiteral(", ") + team;
        text.paragraph = Selke(i, r);
    } else {
        // Norris, LadyBing, Clancy, Masterton and Vezina share this caption without a position.
        // The last else is right for Vezina only because it is the one key left by then; a new key
        // without a branch would also get the Vezina wording.
        text.caption = nom + QStringLiteral(", ") + team;
        if (key == QLatin1String("Norris"))
            text.paragraph = Norris(i, r);
        else if (key == QLatin1String("LadyBing"))
            text.paragraph = LadyBing(i, r);
        else if (key == QLatin1String("Clancy"))
            text.paragraph = Clancy(i, r);
        else if (key == QLatin1String("Masterton"))
            text.paragraph = Masterton(i, r, name);
        else
            text.paragraph = Vezina(i, r);
    }
    // The picture is looked up by the nominated name, whether or not a row was found.
    text.picture = PortraitFallback(name);
    return text;
}

// Works in two passes. The first fills the TopThree names and kinds, the second composes the
// texts, since VotedNominee needs the kind to choose between the player tables.
TrophyDeal DealVoted(const QString& key)
{
    TrophyDeal deal;
    deal.voted = true;
    // The order matters: the first row becomes nominee 0, whom PlaceNominees takes as the winner.
    OpenLeagueQuery(QStringLiteral("Select * From tblNominees Where Categorie = ? Order By NoAuto"),
                    {NomineeCategory(key)});
    // Names and clubs are copied out here because composing the texts runs more queries, which
    // replace the recordset that list refers to.
    struct Nominee { QString name, team; };
    std::vector<Nominee> rows;
    Recordset& list = Run.MainRecordset;
    if (list.RecordCount() > 0) {
        list.MoveFirst();
        for (int i = 0; i < 3 && !list.IsEOF(); ++i, list.MoveNext())
            rows.push_back({list["Nom"].toString(), list["Equipe"].toString()});
    }
    // A category short of three rows leaves the missing nominees blank.
    rows.resize(3);
    const bool either = key == QLatin1String("Calder") || key == QLatin1String("Hart") || key == QLatin1String("Pearson");
    // Kinds get "F" or "G" for the three mixed trophies and the club for Adams. For the others
    // they stay as LoadTrophy cleared them.
    for (int i = 0; i < 3; ++i) {
        Run.TopThreeNames[i] = rows[i].name;
        if (either)
            Run.TopThreeKinds[i] = IsSkaterName(rows[i].name) ? QStringLiteral("F") : QStringLiteral("G");
        else if (key == QLatin1String("Adams"))
            Run.TopThreeKinds[i] = rows[i].team;
    }
    std::array<QString, 3> names;
    // A blank nominee keeps a default text and is not looked up, but his empty name still goes
    // into names, so he takes part in the placement.
    for (int i = 0; i < 3; ++i) {
        names[i] = rows[i].name;
        if (rows[i].name.isEmpty())
            continue;
        deal.nominees[i] = VotedNominee(key, i, rows[i].name, Run.TopThreeKinds[i]);
        // For these two trophies the kind is replaced by the player's club once his text is
        // composed. This reads the skater's row again, because VotedNominee returns only the
        // finished text.
        if (key == QLatin1String("Clancy") || key == QLatin1String("Masterton"))
            Run.TopThreeKinds[i] = SkaterRow(rows[i].name).s("Equipe");
    }
    // An empty name sorts before any other, so a missing nominee takes one of the leading slots.
    deal.placement = PlaceNominees(names);
    return deal;
}

// The ranking query of a trophy announced from the statistics.
TrophyDeal DealRanking(const QString& key)
{
    // Serves ArtRoss, Rocket and Crozier, and through the last else BudLight, which is ranked by
    // plus-minus.
    TrophyDeal deal;
    // Equal points are settled by goals and then by fewer games, equal goals by fewer games. The
    // goalie ranking needs more than 29 games, so 30 is the least that counts, and leaves out a
    // LastPCT of 990 or more.
    QString sql;
    if (key == QLatin1String("ArtRoss"))
        sql = QStringLiteral("Select * From tblJoueurs Order By LastPoints Desc, LastButs Desc, LastMatch");
    else if (key == QLatin1String("Rocket"))
        sql = QStringLiteral("Select * From tblJoueurs Order By LastButs Desc, LastMatch");
    else if (key == QLatin1String("Crozier"))
        sql = QStringLiteral("Select * From tblGardiens Where LastPCT < 990 And LastMatch > 29 Order By LastPCT Desc");
    else
        sql = QStringLiteral("Select * From tblJoueurs Order By LastPlusMinus Desc");
    OpenLeagueQuery(sql);
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return deal;  // nobody ranked: slot 1 keeps what it showed
    deal.announced = true;
    std::array<Row, 3> rows;
    rs.MoveFirst();
    // Each pass stores the recordset at its current position and then moves on, so rows 0, 1 and 2
    // stand on first, second and third place. With only two players ranked, the third copy stands
    // past the end, and the test keeps the cursor from moving any further.
    for (int i = 0; i < 3; ++i) {
        rows[i].rs = rs;
        if (!rs.IsEOF())
            rs.MoveNext();
    }
    const Row& w = rows[0];
    // Shared by the four paragraphs below. It begins with a space because it follows their closing
    // full stop.
    const QString runnersUp = QString::fromUtf8(" Il a terminé devant ") + rows[1].s("Nom") + QStringLiteral(", de ")
                              + rows[1].s("Equipe") + QStringLiteral(" et ") + rows[2].s("Nom")
                              + QStringLiteral(", de ") + rows[2].s("Equipe") + QStringLiteral(".");
    // Only the first nominee is written; the other two keep their defaults, as the runners-up
    // appear inside his paragraph.
    NomineeText& t = deal.nominees[0];
    if (key == QLatin1String("ArtRoss")) {
        t.caption = w.s("Nom") + QStringLiteral(", ") + w.s("Position") + QStringLiteral(", ") + w.s("Equipe");
        t.paragraph = QStringLiteral("Avec ") + w.s("LastButs") + QStringLiteral(" buts et ") + w.s("LastPasses")
                      + QStringLiteral(" assistances pour ") + w.s("LastPoints") + QStringLiteral(" points, ")
                      + w.s("Nom")
                      + QString::fromUtf8(" a remporté le trophée du meilleur pointeur en saison régulière.")
                      + runnersUp;
    } else if (key == QLatin1String("Rocket")) {
        t.caption = w.s("Nom") + QStringLiteral(", ") + w.s("Position") + QStringLiteral(", ") + w.s("Equipe");
        t.paragraph = QStringLiteral("Avec ") + w.s("LastButs") + QStringLiteral(" buts, ") + w.s("Nom")
                      + QString::fromUtf8(" a remporté le trophée remis au joueur ayant marqué le plus de buts en "
                                          "saison régulière.")
                      + runnersUp;
    } else if (key == QLatin1String("Crozier")) {
        // A goalie's position is left out here, unlike in the two scoring captions above.
        t.caption = w.s("Nom") + QStringLiteral(", ") + w.s("Equipe");
        // The percentage goes through Pct to be formatted, while the other rankings print the
        // stored figure as it is.
        t.paragraph = QString::fromUtf8("Avec un pourcentage d'arrêt de ") + Pct(w) + QStringLiteral(", ")
                      + w.s("Nom")
                      + QString::fromUtf8(" a remporté le trophée remis au gardien ayant maintenu le meilleur "
                                          "pourcentage d'arrêt en saison régulière.")
                      + runnersUp;
    } else {
        t.caption = w.s("Nom") + QStringLiteral(", ") + w.s("Equipe");
        t.paragraph = QString::fromUtf8("Avec un différentiel de +") + w.s("LastPlusMinus") + QStringLiteral(", ")
                      + w.s("Nom")
                      + QString::fromUtf8(" a remporté le trophée pour le joueur ayant maintenant le meilleur "
                                          "différentiel de plus et moins en saison régulière.")
                      + runnersUp;
    }
    t.picture = PortraitFallback(w.s("Nom"));
    return deal;
}

// Reads the winner from the trophy history, newest year first, instead of from votes or
// statistics. The award is stored there as "Connie Smythe", so the key "Smithe" cannot be used in
// the query.
TrophyDeal DealSmithe()
{
    TrophyDeal deal;
    const Row trophy = ReadFirst(
        QStringLiteral("Select * From tblTrophees Where Award = 'Connie Smythe' Order By Year Desc"), {});
    if (!trophy.found())
        return deal;
    deal.announced = true;
    const QString name = trophy.s("Name1");
    Row r = SkaterRow(name);
    // Goalies are searched only when no skater has the name, and the same expression puts that
    // result into r. If both searches fail, goalie is false, the caption uses the stored name and
    // the skater's wording applies.
    const bool goalie = !r.found() && (r = GoalieRow(name)).found();
    const QString nom = r.found() ? r.s("Nom") : name;
    NomineeText& t = deal.nominees[0];
    t.caption = nom + QStringLiteral(", ") + r.s("Equipe");
    t.paragraph = goalie ? nom
                               + QString::fromUtf8(" a gagné le trophée remis au joueur le plus utile au cours des "
                                                   "séries d'après-saison. Son équipe lui est très redevable leur "
                                                   "longue aventure. Voilà un joueur qui sait performer lors de "
                                                   "moments clés")
                         : nom
                               + QString::fromUtf8(" a remporté le trophée remis au joueur le plus utile pendant les "
                                                   "séries. Son équipe lui est très redevable pour leur longue "
                                                   "aventure. Voilà un joueur qui sait performer lors de moments "
                                                   "clés");
    t.picture = PortraitFallback(name);
    return deal;
}

// Announces a club's goalies from one or two nomination rows. With no row it returns the untouched
// deal, with announced not set.
TrophyDeal DealJennings()
{
    TrophyDeal deal;
    OpenLeagueQuery(QStringLiteral("Select * From tblNominees Where Categorie = 'Jennings' Order By NoAuto"));
    Recordset rows = Run.MainRecordset;
    if (rows.RecordCount() == 0)
        return deal;
    deal.announced = true;
    rows.MoveFirst();
    const QString first = rows["Nom"].toString();
    QString second, team = rows["Equipe"].toString();
    // With two rows the club is taken from the second, with one row from the only one there is.
    // Rows after the second are not read.
    const bool two = rows.RecordCount() >= 2;
    if (two) {
        rows.MoveNext();
        second = rows["Nom"].toString();
        team = rows["Equipe"].toString();
    }
    // Finds the club's goalie with the most games. He supplies the caption's first name and the
    // picture, while the paragraph names the nominees in their stored order.
    const Row keeper =
        ReadFirst(QStringLiteral("Select * From tblGardiens Where Equipe = ? Order By LastMatch Desc"), {team});
    // A club without a goalie on file: its first nominee stands for it.
    const QString g = keeper.found() ? keeper.s("Nom") : first;
    NomineeText& t = deal.nominees[0];
    const QString opening = team + QString::fromUtf8(" a dominé toutes les autres équipes dans la catégorie des buts "
                                                     "alloués. ");
    // Two nominees get the plural sentence. A single one gets the singular, plus a remark that the
    // club's second goalie played too few games to qualify.
    if (two) {
        t.caption = g + QStringLiteral(", ") + second + QStringLiteral(", ") + team;
        t.paragraph = opening + first + QStringLiteral(" et ") + second
                      + QString::fromUtf8(" acceptent le trophée remis aux gardiens ayant accordé le moins de buts en "
                                          "saison régulière.");
    } else {
        t.caption = g + QStringLiteral(", ") + team;
        t.paragraph = opening + first
                      + QString::fromUtf8(" accepte le trophée remis aux gardiens ayant accordé le moins de buts au "
                                          "cours de la saison régulière. Le 2e gardien du club n'a pas joué "
                                          "suffisament de matchs pour se qualifier.");
    }
    t.picture = PortraitFallback(g);
    return deal;
}

}  // namespace

// A key that is not in the map gives an empty string.
QString NomineeCategory(const QString& key) { return Categories().value(key); }

bool IsVotedTrophy(const QString& key) { return Categories().contains(key); }

bool IsAnnouncedTrophy(const QString& key)
{
    // Smithe and Jennings are listed although they have deal functions of their own, so LoadTrophy
    // has to test for them before it asks this function.
    static const QStringList keys{"ArtRoss", "Rocket", "Crozier", "BudLight", "Smithe", "Jennings"};
    return keys.contains(key);
}

// Sorts the nominees by name into display slots, then finds where nominee 0, the winner, ended up.
// slotNominee must already hold 0, 1 and 2 in order when the sort starts, since only its entries
// are rearranged.
NomineePlacement PlaceNominees(const std::array<QString, 3>& names)
{
    NomineePlacement p;
    // Compares character codes, so capitals come before small letters and accented letters after
    // plain ones. The stable sort keeps equal names, such as two blanks, in nominee order.
    std::stable_sort(p.slotNominee.begin(), p.slotNominee.end(),
                     [&](int a, int b) { return QString::compare(names[a], names[b], Qt::CaseSensitive) < 0; });
    // For the names M, C and R the slots hold 1, 0, 2, so the winner is in slot 1 and spinStop is
    // 38 + 1 + 1 = 40. The result runs from 39 to 41.
    const auto winnerSlot = std::find(p.slotNominee.begin(), p.slotNominee.end(), 0) - p.slotNominee.begin();
    p.spinStop = 38 + static_cast<int>(winnerSlot) + 1;
    return p;
}

TrophyDeal LoadTrophy(const QString& key)
{
    // Cleared for every key, so nothing of the previous trophy remains. Only the voted path fills
    // names and kinds again; the scores stay cleared here.
    Run.TopThreeNames = {};
    Run.TopThreeScores = {};
    Run.TopThreeKinds = {};
    if (IsVotedTrophy(key))
        return DealVoted(key);
    // This test and the next have to come before IsAnnouncedTrophy, which accepts both keys too.
    // DealRanking has no branch for them and would answer with its last else, the plus-minus
    // ranking.
    if (key == QLatin1String("Smithe"))
        return DealSmithe();
    if (key == QLatin1String("Jennings"))
        return DealJennings();
    if (IsAnnouncedTrophy(key))
        return DealRanking(key);
    // An unknown key gives a default deal, neither voted nor announced by any function here, with
    // the TopThree lists already cleared.
    return {};
}
