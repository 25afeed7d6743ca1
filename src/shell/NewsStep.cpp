#include "shell/NewsStep.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "shell/ActionNews.h"
#include "desk/NewsPictures.h"
#include "platform/SafeFileName.h"
#include "data/LeagueChangeLost.h"
#include "platform/DeskLog.h"
#include "platform/Dialogs.h"

#include <QRegularExpression>

namespace {

// The rows of one page of tblHeadlines, in NoArticle order.
Recordset pageRows(int page)
{
    return LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = ? ORDER BY NoArticle"), {page});
}

void newsStepWriteRow(Recordset& rows, const ArticleSlot& slot)
{
    rows.Edit();
    rows.Set(QStringLiteral("Headline"), slot.Headline);
    rows.Set(QStringLiteral("Article"), slot.Article);
    rows.Set(QStringLiteral("Picture"), slot.Picture);
    rows.Set(QStringLiteral("Priority"), slot.Priority);
    rows.Update();
}

void writeFirstTurnPage1()
{
    auto db = LeagueConnection();
    Recordset team = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
    if (team.RecordCount() == 0)
        throw DbError(QStringLiteral("L'équipe %1 est absente de tblTeam.").arg(ShownName(Run.UserTeam)));
    // A league file without the club's responsibilities still gets its newspaper, with no captain named.
    const QString capitaine =
        db->Scalar(QStringLiteral("SELECT Capitaine FROM tblResponsabilites WHERE Equipe = ? ORDER BY rowid LIMIT 1"),
                   {Run.UserTeam})
            .toString();

    Run.ArticleSlots[0] = AppointmentStory(team[QStringLiteral("LastJob")].toString(), Run.UserTeam,
                                           Run.MainUserFirstName, Run.MainUserLastName);
    Run.ArticleSlots[0].Picture = Run.GMPicturePath;
    Run.ArticleSlots[1] = PresidentWelcomeStory(team[QStringLiteral("FaithPrez")].toInt(), Run.UserTeam,
                                                Run.MainUserLastName);
    Run.ArticleSlots[1].Picture = Run.GMPicturePath;
    Run.ArticleSlots[2] = CaptainStory(team[QStringLiteral("FaithPlayer")].toInt(), Run.UserTeam, capitaine);
    Run.ArticleSlots[2].Picture = NewsImagePath(QStringLiteral("Joueurs"), capitaine + QStringLiteral(".jpg"));

    Recordset rows = pageRows(1);
    for (ArticleSlot& slot : Run.ArticleSlots) {
        if (rows.IsEOF())
            break;
        slot.Priority = 4;
        newsStepWriteRow(rows, slot);
        rows.MoveNext();
    }
}

void writePreseasonPage(int page)
{
    Recordset rows = pageRows(page);
    for (const PreseasonStory& story : PreseasonStories()) {
        if (story.Page != page)
            continue;
        if (rows.IsEOF())
            break;
        newsStepWriteRow(rows, {story.Headline, story.Article, Run.AppFolder + story.Picture, 4});
        rows.MoveNext();
    }
}

bool weekOfSpecialGames(qint16 round)
{
    return LeagueConnection()
               ->Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE Round = ? AND Semaine <> 0"), {round})
               .toInt()
        > 0;
}

// What a step of the sequence writes, for what is left of it when the step fails: the stories of
// a page (of some of its rows, where the step writes only those), the pictures of a page whose texts
// came with the league file, or the week's event news placed in the free rows of pages 1 and 2.
struct NewsPart {
    enum class Kind { Stories, Pictures, EventNews };
    Kind kind;
    int page = 0;
    QList<int> rows;  // NoArticle values; none: the whole page
};

NewsPart storiesOf(int page, QList<int> rows = {}) { return {NewsPart::Kind::Stories, page, std::move(rows)}; }
NewsPart picturesOf(int page) { return {NewsPart::Kind::Pictures, page, {}}; }

// A failed step's part as a free row shows (the blank slot every writer leaves): last week's
// stories never pass for this week's, and the event news still fills the free rows of pages 1
// and 2. A page whose texts came with the league only loses the pictures that were not pointed
// at this desk's folders.
void emptyPart(const NewsPart& part)
{
    const QString blank = QStringLiteral(" ");
    auto db = LeagueConnection();
    if (part.kind == NewsPart::Kind::Pictures) {
        db->Exec(QStringLiteral("UPDATE tblHeadlines SET Picture = ? WHERE Page = ?"), {blank, part.page});
        return;
    }
    const QString set = QStringLiteral("UPDATE tblHeadlines SET Headline = ?, Article = ?, Picture = ?, Priority = 0 ");
    if (part.rows.isEmpty())
        db->Exec(set + QStringLiteral("WHERE Page = ?"), {blank, blank, blank, part.page});
    for (int row : part.rows)
        db->Exec(set + QStringLiteral("WHERE Page = ? AND NoArticle = ?"), {blank, blank, blank, part.page, row});
}

QString toldOf(const NewsPart& part, bool emptied)
{
    QString told;
    switch (part.kind) {
    case NewsPart::Kind::Stories:
        if (part.rows.isEmpty()) {
            told = QStringLiteral("La page %1 du journal de cette semaine n'a pas pu être écrite.").arg(part.page);
        } else if (part.rows.size() == 1) {
            told = QStringLiteral("L'article %1 de la page %2 du journal de cette semaine n'a pas pu être écrit.")
                       .arg(part.rows.front())
                       .arg(part.page);
        } else {
            QStringList numbers;
            for (int row : part.rows)
                numbers << QString::number(row);
            const QString last = numbers.takeLast();
            told = QStringLiteral("Les articles %1 et %2 de la page %3 du journal de cette semaine n'ont pas pu être écrits.")
                       .arg(numbers.join(QStringLiteral(", ")), last)
                       .arg(part.page);
        }
        if (!emptied)
            told += QStringLiteral(" Ce qui y est montré date de la semaine dernière.");
        return told;
    case NewsPart::Kind::Pictures:
        return QStringLiteral("Les photos de la page %1 du journal de cette semaine n'ont pas pu être mises en place.")
            .arg(part.page);
    case NewsPart::Kind::EventNews:
        break;
    }
    return QStringLiteral("Les nouvelles des événements de la semaine n'ont pas pu être placées dans le journal.");
}

// A step that failed without costing the week's transaction: its part is emptied, the failure
// logged and kept to be told once the week is saved. An emptying that fails does not hide the
// step's failure.
void noteFailure(const NewsPart& part, const DbError& failure, std::vector<NewsPageFault>& faults)
{
    // The event news only fill free rows: undone, they leave those rows free.
    bool emptied = part.kind == NewsPart::Kind::EventNews;
    if (!emptied) {
        try {
            LeagueTransaction savepoint;
            emptyPart(part);
            savepoint.Commit();
            emptied = true;
        } catch (const DbError&) {
            if (LeagueChangeLost())
                throw;
        }
    }
    NewsPageFault fault;
    fault.told = toldOf(part, emptied);
    fault.cause = failure.message();
    fault.logged = AppendDeskLog({kNewsPageFailureTitle, QStringLiteral("semaine %1").arg(Run.CurrentRound), fault.told,
                                  fault.cause});
    faults.push_back(std::move(fault));
}

// Runs one step of the sequence in a savepoint of the week's transaction, so that a step that
// fails is undone alone and the other pages are still written. A failure that cost the week's
// transaction itself (the engine rolls a whole transaction back on a full disk or an I/O error)
// ends the sequence with its own cause: nothing of the week is written, and the next start writes
// it again.
void runStep(const std::function<void()>& step, const NewsPart& part, std::vector<NewsPageFault>& faults)
{
    if (!step)
        return;
    try {
        LeagueTransaction savepoint;
        step();
    } catch (const DbError& e) {
        if (LeagueChangeLost())
            throw;
        noteFailure(part, e, faults);
    }
}

void runNamed(const QString& name, const NewsPart& part, std::vector<NewsPageFault>& faults)
{
    runStep(RegisteredNewsPageStep(name), part, faults);
}

}  // namespace

// A player's photo is named by his key in the league ("U.Brannvold"), so that the paper shows him
// and opens his card.
const std::vector<PreseasonStory>& PreseasonStories()
{
    static const std::vector<PreseasonStory> stories{
        {2, 1, QStringLiteral("Ouverture des camps des recrues dès aujourd'hui"),
         QStringLiteral("Ça y est ! Vous pouvez ranger vos bâtons de golf et vos vieux jeux vidéos. La nouvelle saison de la "
                        "DUV va s'amorcer bientôt ! Ne manquez pas le début du camp des recrues dès cette semaine !"),
         QStringLiteral("\\Images\\Logos\\duv.gif")},
        {2, 2, QStringLiteral("Ulrik Brannvold défendra son titre de champion marqueur"),
         QStringLiteral("Auteur de 118 points la saison dernière, Ulrik Brannvold a remporté le championnat des marqueurs "
                        "de la DUV par une marge de neuf points. Le grand centre norvégien assure qu'il s'est entraîné tout "
                        "l'été pour faire encore mieux. Ses adversaires sont prévenus !"),
         QStringLiteral("\\Images\\Joueurs\\U.Brannvold.jpg")},
        {2, 3, QStringLiteral("Maxence Thibodière, la relève est arrivée"),
         QStringLiteral("À seulement 20 ans, Maxence Thibodière a conclu sa première saison complète avec 34 buts et 71 "
                        "points. Les dépisteurs de la ligue ne tarissent pas d'éloges à son sujet et plusieurs le voient "
                        "déjà parmi les meilleurs attaquants de la DUV d'ici deux ou trois ans."),
         QStringLiteral("\\Images\\Joueurs\\M.Thibodière.jpg")},
        {3, 1, QStringLiteral("Yaroslav Dunaievski vise une autre saison de 60 buts"),
         QStringLiteral("Yaroslav Dunaievski est devenu la saison dernière le premier joueur en plus de dix ans à franchir "
                        "le cap des 60 buts dans la DUV. Le franc-tireur affirme que ce chiffre n'a rien de magique et "
                        "qu'il compte bien le dépasser, pourvu que ses passeurs le trouvent dans l'enclave."),
         QStringLiteral("\\Images\\Joueurs\\Y.Dunaievski.jpg")},
        {3, 2, QStringLiteral("Un duo de gardiens à toute épreuve à Calgary"),
         QStringLiteral("Anders Kvarnholm et Patrice Beausoir ont permis à Calgary de présenter la meilleure moyenne de "
                        "buts accordés de la ligue la saison dernière. Les deux gardiens se sont partagé le travail presque "
                        "à parts égales et l'entraîneur n'entend pas briser une formule gagnante."),
         QStringLiteral("\\Images\\Logos\\Calgary.gif")},
        {3, 3, QStringLiteral("Olli Rantamaa, le mur finlandais"),
         QStringLiteral("Avec 14 jeux blancs, Olli Rantamaa a effacé la saison dernière un record qui tenait depuis la "
                        "fondation de la DUV. Le gardien finlandais reste modeste et remet tout le mérite à ses défenseurs, "
                        "mais personne dans la ligue n'est dupe."),
         QStringLiteral("\\Images\\Joueurs\\O.Rantamaa.jpg")},
        {4, 1, QStringLiteral("Hubert Castonguay-Reid entame sa dernière saison"),
         QStringLiteral("Le vétéran défenseur Hubert Castonguay-Reid a annoncé que la saison qui s'amorce sera sa "
                        "dernière. Après 17 saisons et plus de 1 200 matchs, le colosse veut quitter par la grande porte. "
                        "Son seul souhait : soulever la Coupe une dernière fois avant d'accrocher ses patins."),
         QStringLiteral("\\Images\\Joueurs\\H.Castonguay-Reid.jpg")},
        {4, 2, QStringLiteral("Tyson Merriwell prêt à prendre plus de responsabilités"),
         QStringLiteral("Élu meilleur défenseur recrue de la DUV la saison dernière, Tyson Merriwell compte bien passer "
                        "plus de temps sur la patinoire cette année, notamment en avantage numérique. Son entraîneur le "
                        "décrit comme un joueur d'une maturité étonnante pour son âge."),
         QStringLiteral("\\Images\\Joueurs\\T.Merriwell.jpg")},
        {4, 3, QStringLiteral("Rasmus Ekdahlen incertain pour le début de la saison"),
         QStringLiteral("Opéré au genou au printemps, Rasmus Ekdahlen n'est toujours pas certain d'être en uniforme pour "
                        "le premier match de la saison. La vedette suédoise, auteur de 85 points avant sa blessure, dit que "
                        "sa réadaptation progresse bien, mais son équipe refuse de précipiter son retour."),
         QStringLiteral("\\Images\\Joueurs\\R.Ekdahlen.jpg")},
        {5, 1, QStringLiteral("Montréal atteint le fond du baril…"),
         QStringLiteral("La dernière saison a été longue dans la Mecque du hockey, alors que la formation a trouvé le "
                        "moyen de terminer au dernier rang de sa conférence. Un nouvel entraîneur et un nouveau "
                        "directeur-général plus tard, il est permis de se demander combien d'années prendra une "
                        "reconstruction et si les fans auront la patience d'y prendre part…"),
         QStringLiteral("\\Images\\Logos\\Montreal.gif")},
        {5, 2, QStringLiteral("Détroit imbattable à domicile !"),
         QStringLiteral("Probablement l'équipe la plus régulière des 15 dernières années, Détroit a encore trouvé le moyen "
                        "de faire parler d'elle la saison dernière. Elle a fracassé le record pour le plus de victoires "
                        "consécutives à domicile, établissant la nouvelle marque à 23. Ils n'ont cependant pas maintenu la "
                        "tendance une fois en séries, les menant à une élimination rapide…"),
         QStringLiteral("\\Images\\Logos\\Detroit.gif")},
        {5, 3, QStringLiteral("Un conflit qui pointe à l'horizon"),
         QStringLiteral("Est-ce que la saison actuelle sera perturbée par un nouveau conflit? Nous nous croisons tous les "
                        "doigts, car la ligue ne peut se permettre un autre arrêt de travail. Auront-ils la sagesse de le "
                        "reconnaître?"),
         QStringLiteral("\\Images\\Logos\\DUV.gif")},
    };
    return stories;
}

void FixPageTwoPictures()
{
    Recordset rows = pageRows(2);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString base = PictureBaseName(rows[QStringLiteral("Picture")].toString());
        QString picture;
        if (!IsSafePictureName(base))
            picture = LeagueLogoPath();
        else if (IsTeamKey(base))
            picture = NewsImagePath(QStringLiteral("Logos"), base + QStringLiteral(".gif"));
        else if (IsSkaterOrGoalie(base))
            picture = NewsImagePath(QStringLiteral("Joueurs"), base + QStringLiteral(".jpg"));
        else
            picture = LeagueLogoPath();
        rows.Edit();
        rows.Set(QStringLiteral("Picture"), picture);
        rows.Update();
    }
}

namespace {

const QString kNewsOwedTable = QStringLiteral("tblDeskNewsOwed");

// The owed notices' table as the league holds it: none yet, or made by a desk of an earlier
// version, whose notices name no club. Read from its definition, a read that fails thrown: the
// table is the desk's own, its text the desk's CREATE with the column the desk adds after it.
enum class NewsOwedTable { Missing, WithoutClub, ByClub };
NewsOwedTable newsOwedTable(LeagueDb& db)
{
    const Value sql = db.Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? "
                                               "COLLATE NOCASE"),
                                {kNewsOwedTable});
    if (sql.isNull())
        return NewsOwedTable::Missing;
    static const QRegularExpression club(QStringLiteral("\\bEquipe\\b"), QRegularExpression::CaseInsensitiveOption);
    return sql.toString().contains(club) ? NewsOwedTable::ByClub : NewsOwedTable::WithoutClub;
}

// What the manager is owed of the week's failed parts, kept in the week's own transaction.
void oweNewsPageFaults(const std::vector<NewsPageFault>& faults)
{
    // Made here where the week runs outside a turn start; a turn start has made it already.
    MakeLeagueNewsOwedTable();
    auto db = LeagueConnection();
    for (const NewsPageFault& fault : faults)
        db->Exec(QStringLiteral("INSERT INTO tblDeskNewsOwed (TurnID, Equipe, Texte, Cause, Consigne) VALUES ((SELECT "
                                "TurnID FROM tblMultiLeagueInfos ORDER BY rowid LIMIT 1), ?, ?, ?, ?)"),
                 {Run.UserTeam, fault.told, fault.cause, fault.logged});
}

// The appointment and, in week 1, the preseason pages, page by page as every week's: a page that
// fails must not cost the manager his first turn, profile and quiz included.
void runFirstTurnSteps(std::vector<NewsPageFault>& faults)
{
    runStep(writeFirstTurnPage1, storiesOf(1), faults);
    if (Run.CurrentRound == 1)
        for (int page = 2; page <= 5; ++page)
            runStep([page] { writePreseasonPage(page); }, storiesOf(page), faults);
}

void runWeekSteps(std::vector<NewsPageFault>& faults)
{
    const bool allStarWeek = Run.CurrentRound == 58;
    // The all-star week's two lead stories; page 1 then writes its third row only.
    if (allStarWeek)
        runNamed(NewsPageSteps::WriteAllStarArticle, storiesOf(1, {1, 2}), faults);
    runNamed(NewsPageSteps::WritePage1LocalNews, allStarWeek ? storiesOf(1, {3}) : storiesOf(1), faults);

    bool generatePage2 = !allStarWeek;
    bool page2Known = true;
    if (generatePage2) {
        try {
            generatePage2 = !weekOfSpecialGames(static_cast<qint16>(Run.CurrentRound - 1));
        } catch (const DbError& e) {
            if (LeagueChangeLost())
                throw;
            // Which page 2 the week shows is not known: it shows none rather than last week's.
            noteFailure(storiesOf(2), e, faults);
            page2Known = false;
        }
    }
    if (page2Known && generatePage2)
        runNamed(NewsPageSteps::WritePage2LeagueNews, storiesOf(2), faults);
    else if (page2Known)
        runStep(FixPageTwoPictures, picturesOf(2), faults);

    if (Run.CurrentRound > 7)
        runNamed(NewsPageSteps::RebasePage3Pictures, picturesOf(3), faults);
    else
        runNamed(NewsPageSteps::WritePreseasonPage3, storiesOf(3), faults);
    runNamed(NewsPageSteps::WriteColumnistPage, storiesOf(4), faults);
    runNamed(NewsPageSteps::RebasePage5Pictures, picturesOf(5), faults);
    runStep(PublishActionNews, {NewsPart::Kind::EventNews, 0, {}}, faults);
}

}  // namespace

void ProceedWeek()
{
    // The week's newspaper is one change: one wait on the disk, and a kill leaves the league with
    // all of it or none of it.
    LeagueTransaction transaction;
    std::vector<NewsPageFault> faults;
    if (Run.FirstTurnFlag)
        runFirstTurnSteps(faults);
    else
        runWeekSteps(faults);
    // The week is kept though a part failed (a part that fails every week must not hold every
    // later start back): the failure is told once the week is saved, and is owed with it, so that
    // a stop before the box leaves it for the next start to tell.
    if (!faults.empty())
        oweNewsPageFaults(faults);
    transaction.Commit();
    if (!faults.empty())
        throw NewsPageFailure(std::move(faults));
}

void MakeLeagueNewsOwedTable()
{
    auto db = LeagueConnection();
    const NewsOwedTable table = newsOwedTable(*db);
    if (table == NewsOwedTable::Missing)
        db->Exec(QStringLiteral("CREATE TABLE tblDeskNewsOwed (TurnID TEXT COLLATE BINARY, Equipe TEXT COLLATE NOCASE, "
                                "Texte TEXT NOT NULL, Cause TEXT NOT NULL, Consigne INTEGER NOT NULL)"));
    else if (table == NewsOwedTable::WithoutClub)
        db->Exec(QStringLiteral("ALTER TABLE tblDeskNewsOwed ADD COLUMN Equipe TEXT COLLATE NOCASE"));
}

void TellOwedNewsPageFailure()
{
    auto db = LeagueConnection();
    const NewsOwedTable table = newsOwedTable(*db);
    if (table == NewsOwedTable::Missing)
        return;
    // Only what was owed in the league's current turn speaks of « cette semaine », and only the
    // club's own: a change of club within the turn leaves another club's notice to that club. A
    // notice of a desk that named no club (Equipe null, or no such column yet) is the club's now
    // starting, the only one that desk could have written it for.
    const bool byClub = table == NewsOwedTable::ByClub;
    const Params team = byClub ? Params{Run.UserTeam} : Params{};
    Recordset rows = db->Query(
        byClub ? QStringLiteral("SELECT Texte, Cause, Consigne FROM tblDeskNewsOwed WHERE TurnID IS (SELECT TurnID FROM "
                                "tblMultiLeagueInfos ORDER BY rowid LIMIT 1) AND (Equipe = ? OR Equipe IS NULL) ORDER BY rowid")
               : QStringLiteral("SELECT Texte, Cause, Consigne FROM tblDeskNewsOwed WHERE TurnID IS (SELECT TurnID FROM "
                                "tblMultiLeagueInfos ORDER BY rowid LIMIT 1) ORDER BY rowid"),
        team);
    std::vector<NewsPageFault> faults;
    for (; !rows.IsEOF(); rows.MoveNext())
        faults.push_back({rows[QStringLiteral("Texte")].toString(), rows[QStringLiteral("Cause")].toString(),
                          rows[QStringLiteral("Consigne")].toInt() != 0});
    if (faults.empty())
        return;
    TellNewsPageFailure(faults);
    // Shown, it is owed no more. A removal that fails only has the box come again at the next
    // start, which is no reason to stop this one.
    try {
        // Another turn's notices are never told: they go with the club's own.
        db->Exec(byClub ? QStringLiteral("DELETE FROM tblDeskNewsOwed WHERE Equipe = ? OR Equipe IS NULL OR TurnID IS NOT "
                                         "(SELECT TurnID FROM tblMultiLeagueInfos ORDER BY rowid LIMIT 1)")
                        : QStringLiteral("DELETE FROM tblDeskNewsOwed"),
                 team);
    } catch (const DbError& e) {
        AppendDeskLog({kNewsPageFailureTitle, QStringLiteral("avis non retiré du fichier ligue"), e.message()});
    }
}

NewsPageFailure::NewsPageFailure(std::vector<NewsPageFault> faults)
    : DbError(faults.empty() ? QString() : faults.front().cause), m_faults(std::move(faults))
{
}

void TellNewsPageFailure(const std::vector<NewsPageFault>& faults)
{
    QStringList lines;
    QStringList causes;
    bool logged = true;
    for (const NewsPageFault& fault : faults) {
        lines << fault.told;
        causes << fault.cause;
        logged = logged && fault.logged;
    }
    lines << QStringLiteral("Le reste de la semaine est enregistré.");
    // The box sends the manager to the log only where the log holds every cause.
    lines << (logged ? QStringLiteral("Le détail est noté dans %1, dans le dossier du programme.").arg(kDeskLogName)
                     : QStringLiteral("Détail : %1").arg(causes.join(QStringLiteral(" ; "))));
    MsgBox(lines.join(QStringLiteral("\r\n")), MsgButtons::OK, kNewsPageFailureTitle, MsgIcon::Exclamation);
}
