/*
 * Provides the helpers that screens share for sound, file tests, menu locking, picture paths and
 * name matching. Most work through the global Run: callers set its paths first and read answers
 * such as Run.FileFound afterwards. Stored paths pass through AppPath before the disk is looked
 * at. The picture helpers form a chain, in which a name refused by IsSafePictureName, or a
 * portrait that is not found, ends at a generic picture, for players the one LetterPortrait picks.
 */
#include "data/DeskUtilities.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"
#include "data/RunState.h"
#include "platform/AudioOut.h"
#include "platform/Cp1252.h"
#include "platform/LeagueDb.h"
#include "platform/Paths.h"
#include "platform/TabListBox.h"
#include "platform/RegularFile.h"

#include <sqlcipher/sqlite3.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// QPointer turns null when the menu bar is destroyed, so hiding or showing menus later does not
// touch a dead object.
QPointer<QMenuBar> g_menuBar;
const LaunchReset menuBarAtLaunch([] { g_menuBar = nullptr; });

enum class SoundVerb { Play, Stop };

void sendSound(AudioChannel channel, const QString& stored, SoundVerb verb)
{
    // The path is resolved before the sound setting is looked at, as the desk always did; a
    // file that is not there resolves to nothing and nothing is sent for it.
    const QString file = AppPath(stored);
    // Stop is held back as well as Play, so a stop meant to reach the channel must come while
    // SoundOn is still set.
    if (!Run.SoundOn)
        return;
    if (file.isEmpty() || !LookAtName(file, FileLink::Followed).isFile())
        return;
    if (verb == SoundVerb::Play)
        ActiveAudio().play(channel, file);
    else
        ActiveAudio().stop(channel, file);
}

// A menu matches by the objectName of its action or of the QMenu itself. Run.BusyFlag changes even
// when no menu bar is registered.
void setMainMenusVisible(bool visible)
{
    if (g_menuBar) {
        const std::vector<QString>& names = MainMenuNames();
        for (const QString& name : names) {
            for (QAction* action : g_menuBar->actions()) {
                QMenu* menu = action->menu();
                if (action->objectName() == name || (menu && menu->objectName() == name))
                    action->setVisible(visible);
            }
        }
    }
    Run.BusyFlag = !visible;
}

}  // namespace

void PlayMusic()
{
    sendSound(AudioChannel::Music, Run.MusicPath, SoundVerb::Play);
}

void StopMusic()
{
    sendSound(AudioChannel::Music, Run.MusicPath, SoundVerb::Stop);
}

void PlaySoundEffect()
{
    sendSound(AudioChannel::Effect, Run.EffectPath, SoundVerb::Play);
}

void StopSoundEffect()
{
    sendSound(AudioChannel::Effect, Run.EffectPath, SoundVerb::Stop);
}

void FileExists(const QString& path)
{
    const QString file = AppPath(path);
    // Cleared first so that the early return below leaves False rather than the answer of an
    // earlier call.
    Run.FileFound = false;
    if (file.isEmpty() || LookAtName(file, FileLink::Followed).isFolder())
        return;
    // Opened as every file of the program folder is read: a regular file only, never waiting.
    Run.FileFound = RegularFile::Open(file).opened();
}

void SetListTabStops(TabListBox* list, const std::vector<int>& stops)
{
    if (!list)
        return;
    list->setTabStops({});
    list->setTabStops(stops);
}

void SetMainMenuBar(QMenuBar* menuBar)
{
    g_menuBar = menuBar;
}

const std::vector<QString>& MainMenuNames()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<QString> names = {
        QStringLiteral("mnuFichier"), QStringLiteral("mnuTeam"),     QStringLiteral("mnuPlay"),
        QStringLiteral("mnuNewspaper"), QStringLiteral("mnuGMDesk"), QStringLiteral("mnuArchives"),
        QStringLiteral("mnuOptions"), QStringLiteral("mnuHelp")};
    return names;
}

void HideMainMenus()
{
    setMainMenusVisible(false);
}

void ShowMainMenus()
{
    setMainMenusVisible(true);
}

QString AppPath(const QString& stored)
{
    return AppPath(stored, Run.AppFolder);
}

// Two dots in a row are refused anywhere, so "A..B" fails while "St. Louis" passes. An empty name
// passes too, which is why PortraitFallback tests for it separately.
bool IsSafePictureName(const QString& name)
{
    if (name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*')
            || c == QLatin1Char('?') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|')
            || c == QLatin1Char('"'))
            return false;
    return true;
}

// Judges the text of the name only; unlike PortraitFallback it does not look whether the file
// exists. The name "A:B" in "Logos" gives the DUV logo.
QString LeaguePicture(const QString& folder, const QString& name, const QString& ending)
{
    if (IsSafePictureName(name))
        return QStringLiteral("\\Images\\") + folder + QLatin1Char('\\') + name + ending;
    if (folder == QLatin1String("Joueurs"))
        return LetterPortrait(name);
    if (folder == QLatin1String("Logos"))
        return QStringLiteral("\\Images\\Logos\\DUV.gif");
    if (folder == QLatin1String("Coaches"))
        return QStringLiteral("\\Images\\Coaches\\Unknown.jpg");
    return {};
}

QString PortraitFallback(const QString& nom)
{
    const bool usable = !nom.isEmpty() && IsSafePictureName(nom);
    if (usable) {
        const QString own = QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg");
        FileExists(own);
        if (Run.FileFound)
            return own;
    } else {
        // FileExists is not called on this branch, so the answer of an earlier test would
        // otherwise remain.
        Run.FileFound = false;
    }
    return LetterPortrait(nom);
}

QString FoldedName(const QString& name)
{
    // Decomposition splits "É" into "E" and a combining accent, which the loop drops. A letter
    // without a decomposition keeps its form: "Ø" folds to "ø", not "o".
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

namespace {
void deskUtilitiesFoldSql(sqlite3_context* context, int, sqlite3_value** argv)
{
    // NULL stays NULL instead of becoming an empty text, which would compare equal to other empty
    // names.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray folded = FoldedName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                                           sqlite3_value_bytes(argv[0])))
                                  .toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes now; the local buffer is gone once this
    // function returns.
    sqlite3_result_text(context, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}
}  // namespace

void RegisterNameFolding(LeagueDb& db)
{
    const QByteArray name = kNameFoldFunction.toUtf8();
    // The function exists only on the connection it is registered on. The deterministic flag holds
    // because FoldedName depends on nothing but its argument, and must go if that changes.
    sqlite3_create_function_v2(db.handle(), name.constData(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               deskUtilitiesFoldSql, nullptr, nullptr, nullptr);
}

QString LetterPortrait(const QString& nom)
{
    if (!nom.isEmpty()) {
        // The initial's base letter: "é" is an E, "Ł" an L; a letter the alphabet lacks has none.
        const QString first = nom.left(nom.front().isHighSurrogate() ? 2 : 1);
        const QString folded = FoldToCp1252(first).normalized(QString::NormalizationForm_D);
        // An empty result becomes the null character, which fails the A to Z test and leads to the
        // default portrait.
        QChar initial = folded.isEmpty() ? QChar() : folded.front().toUpper();
        // These letters have no canonical decomposition, so their base letter is set by hand;
        // upper-casing first covers the small forms too.
        if (initial == QChar(0x0152) || initial == QChar(0x00D8))  // Œ, Ø
            initial = QLatin1Char('O');
        else if (initial == QChar(0x00C6))  // Æ
            initial = QLatin1Char('A');
        // For "Émile" the initial is "E", and 69 - 65 + 1 gives Joueur5.jpg; the range runs from 1
        // for "A" to 26 for "Z".
        if (initial >= QLatin1Char('A') && initial <= QLatin1Char('Z'))
            return QStringLiteral("\\Images\\CustomJoueurs\\Joueur") + QString::number(initial.unicode() - 'A' + 1)
                   + QStringLiteral(".jpg");
    }
    return QStringLiteral("\\Images\\Joueurs\\Player.jpg");
}
