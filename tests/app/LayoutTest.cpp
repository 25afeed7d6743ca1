#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>

// The folders of src/ stand in layers, each including only the layers below it: what a screen
// changes must never rebuild the league data, and no two folders may lean on each other. The same
// holds when the library is linked: a function declared low and defined high would let a lower
// folder call up through a header that looks innocent.

namespace {

const QString kSrc = QStringLiteral(ORVALIS_SOURCE_DIR "/src");

// 0 ground, 1 the league data above the platform, 2 the desk's services, 3 the subsystems, 4 the
// top. A folder not named here counts as the top.
int LayerOf(const QString& folder)
{
    static const std::map<QString, int> layers{
        {QStringLiteral("platform"), 0}, {QStringLiteral("data"), 1},     {QStringLiteral("desk"), 2},
        {QStringLiteral("team"), 3},     {QStringLiteral("cards"), 3},    {QStringLiteral("stats"), 3},
        {QStringLiteral("season"), 3},   {QStringLiteral("upkeep"), 3},   {QStringLiteral("trades"), 3},
        {QStringLiteral("engine"), 3},   {QStringLiteral("contracts"), 3}, {QStringLiteral("newspaper"), 3},
        {QStringLiteral("column"), 3},   {QStringLiteral("career"), 3},   {QStringLiteral("playoffs"), 3},
    };
    auto it = layers.find(folder);
    return it == layers.end() ? 4 : it->second;
}

struct SourceFile {
    QString folder;  // under src/
    QString name;
    QStringList lines;
};

std::vector<SourceFile> SourceFiles()
{
    std::vector<SourceFile> files;
    QDirIterator it(kSrc, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(kSrc).relativeFilePath(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        SourceFile file;
        file.folder = relative.section(QLatin1Char('/'), 0, 0);
        file.name = relative.section(QLatin1Char('/'), 1);
        file.lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (file.lines.last().isEmpty())
            file.lines.removeLast();
        files.push_back(std::move(file));
    }
    return files;
}

// folder → included folder → the include lines that make the edge ("file: header").
using Edges = std::map<QString, std::map<QString, QStringList>>;

Edges FolderEdges(const std::vector<SourceFile>& files)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([^"/]+)/([^"]+)\")"));
    const QStringList folders = QDir(kSrc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    Edges edges;
    for (const SourceFile& file : files) {
        for (const QString& line : file.lines) {
            const auto m = include.match(line);
            if (!m.hasMatch() || m.captured(1) == file.folder || !folders.contains(m.captured(1)))
                continue;
            edges[file.folder][m.captured(1)] << file.name + QStringLiteral(": ") + m.captured(1) + QLatin1Char('/')
                    + m.captured(2);
        }
    }
    return edges;
}

// A cycle of folders (first folder repeated at the end), or nothing.
QStringList FindCycle(const Edges& edges)
{
    std::map<QString, int> state;  // 1 on the path, 2 done
    QStringList path;
    QStringList cycle;
    std::function<bool(const QString&)> visit = [&](const QString& folder) {
        state[folder] = 1;
        path << folder;
        auto out = edges.find(folder);
        if (out != edges.end()) {
            for (const auto& [next, lines] : out->second) {
                if (state[next] == 1) {
                    cycle = path.mid(path.indexOf(next)) << next;
                    return true;
                }
                if (state[next] == 0 && visit(next))
                    return true;
            }
        }
        path.removeLast();
        state[folder] = 2;
        return false;
    };
    for (const auto& [folder, out] : edges)
        if (state[folder] == 0 && visit(folder))
            return cycle;
    return {};
}

// The folder of one of the library's objects: a unity batch is named after its folder
// ("unity_desk_0_cxx.cxx.o"), a source compiled alone keeps its path ("src/desk/X.cpp.o"). The
// objects generated for the whole library (moc's meta-objects, resources) belong to none.
QString ObjectFolder(const QString& object)
{
    static const QRegularExpression unity(QStringLiteral(R"(/unity_([a-z]+)_\d+_cxx\.cxx\.o$)"));
    static const QRegularExpression single(QStringLiteral(R"(/src/([a-z]+)/[^/]+\.o$)"));
    auto m = unity.match(object);
    if (!m.hasMatch())
        m = single.match(object);
    return m.hasMatch() ? m.captured(1) : QString();
}

struct ObjectSymbols {
    QString folder;
    QString name;  // the object's file name, for the messages
    std::set<QByteArray> defined, needed;
};

// The external symbols of the library's objects, as nm lists them; an empty list and a message
// when the objects or nm cannot be read.
std::vector<ObjectSymbols> ReadObjectSymbols(QString* error)
{
    QFile list(QStringLiteral(ORVALIS_BINARY_DIR "/orvalis_core_objects.txt"));
    if (!list.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no list of objects: ") + list.fileName();
        return {};
    }
    QStringList objects;
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            objects << QString::fromUtf8(line.trimmed());
    QProcess nm;
    nm.start(QStringLiteral("nm"), QStringList{QStringLiteral("-A"), QStringLiteral("-P"), QStringLiteral("-g")} + objects);
    if (!nm.waitForFinished(120000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
        *error = QStringLiteral("nm failed: ") + nm.errorString() + QString::fromUtf8(nm.readAllStandardError());
        return {};
    }
    std::map<QString, ObjectSymbols> byObject;
    for (const QString& object : objects)
        byObject[object] = {ObjectFolder(object), QFileInfo(object).fileName(), {}, {}};
    // "<object>: <symbol> <type> [<value> <size>]"
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon < 0)
            continue;
        const QList<QByteArray> fields = line.mid(colon + 2).split(' ');
        auto it = byObject.find(QString::fromUtf8(line.left(colon)));
        if (fields.size() < 2 || it == byObject.end())
            continue;
        const QByteArray& type = fields[1];
        if (type == "U")
            it->second.needed.insert(fields[0]);
        else if (type != "w" && type != "v")
            it->second.defined.insert(fields[0]);
    }
    std::vector<ObjectSymbols> out;
    for (auto& [object, symbols] : byObject)
        out.push_back(std::move(symbols));
    return out;
}

QString Demangled(const QByteArray& symbol)
{
    int status = 0;
    char* text = abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status);
    const QString out = status == 0 && text ? QString::fromUtf8(text) : QString::fromUtf8(symbol);
    std::free(text);
    return out;
}

// folder → folder whose objects define what it needs → "object: symbol". A symbol the folder
// defines itself, or that no folder defines (Qt, the standard library, moc's meta-objects), makes
// no edge; one defined in several folders (an inline function) counts from the lowest of them.
Edges LinkEdges(const std::vector<ObjectSymbols>& objects)
{
    std::map<QByteArray, std::set<QString>> definedIn;
    for (const ObjectSymbols& o : objects)
        if (!o.folder.isEmpty())
            for (const QByteArray& s : o.defined)
                definedIn[s].insert(o.folder);
    Edges edges;
    for (const ObjectSymbols& o : objects) {
        if (o.folder.isEmpty())
            continue;
        for (const QByteArray& s : o.needed) {
            auto it = definedIn.find(s);
            if (it == definedIn.end() || it->second.count(o.folder))
                continue;
            QString lowest;
            for (const QString& folder : it->second)
                if (lowest.isEmpty() || LayerOf(folder) < LayerOf(lowest))
                    lowest = folder;
            edges[o.folder][lowest] << o.name + QStringLiteral(": ") + Demangled(s);
        }
    }
    return edges;
}

// Subsystems may build on one another, and so may the folders of the top (in one direction,
// which the cycle check holds); every other edge goes down a layer.
bool EdgeAllowed(const QString& folder, const QString& target)
{
    const int from = LayerOf(folder);
    const int to = LayerOf(target);
    return to < from || (from == to && from >= 3);
}

TEST(Layout, FoldersIncludeOnlyTheLayersBelowThemAndNeverEachOtherInACircle)
{
    const std::vector<SourceFile> files = SourceFiles();
    ASSERT_FALSE(files.empty()) << kSrc.toStdString();
    const Edges edges = FolderEdges(files);

    const QStringList cycle = FindCycle(edges);
    EXPECT_TRUE(cycle.isEmpty()) << "folders include one another in a circle: " << cycle.join(QStringLiteral(" -> ")).toStdString();

    for (const auto& [folder, out] : edges) {
        for (const auto& [target, lines] : out) {
            EXPECT_TRUE(EdgeAllowed(folder, target)) << folder.toStdString() << "/ includes " << target.toStdString()
                                 << "/, a layer that is not below it:\n  " << lines.join(QStringLiteral("\n  ")).toStdString();
        }
    }

    // Reported for the record: how many folder-to-folder include lines the code holds.
    int count = 0;
    for (const auto& [folder, out] : edges)
        for (const auto& [target, lines] : out)
            count += lines.size();
    std::cout << "folder-to-folder include lines: " << count << '\n';
}

// The demo season and the maker's folder writer meet at one header: the season asks for a program
// folder and gives it its files there, and the folder writer knows nothing of the season.
TEST(Layout, TheSeasonReachesTheFolderWriterThroughItsOneEntry)
{
    const Edges edges = FolderEdges(SourceFiles());
    const auto demo = edges.find(QStringLiteral("demo"));
    ASSERT_NE(demo, edges.end());
    const auto maker = demo->second.find(QStringLiteral("maker"));
    ASSERT_NE(maker, demo->second.end());
    for (const QString& line : maker->second)
        EXPECT_TRUE(line.endsWith(QStringLiteral(": maker/DemoProgramFolder.h"))) << line.toStdString();
    const auto back = edges.find(QStringLiteral("maker"));
    EXPECT_TRUE(back == edges.end() || !back->second.count(QStringLiteral("demo")))
        << "the folder writer includes the season";
}

// What the includes promise, the linker must keep: a folder's objects need nothing that only a
// folder above them defines, and no folders need one another in a circle.
TEST(Layout, FoldersLinkOnlyAgainstTheLayersBelowThemAndNeverEachOtherInACircle)
{
    QString error;
    const std::vector<ObjectSymbols> objects = ReadObjectSymbols(&error);
    ASSERT_FALSE(objects.empty()) << error.toStdString();
    std::set<QString> folders;
    for (const ObjectSymbols& o : objects)
        folders.insert(o.folder);
    // Every folder of src/ that has sources is among the objects, or the check would see nothing.
    for (const QString& folder : QDir(kSrc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!QDir(kSrc + QLatin1Char('/') + folder).entryList({QStringLiteral("*.cpp")}).isEmpty() && folder != QLatin1String("app")) {
            EXPECT_TRUE(folders.count(folder)) << "no object of " << folder.toStdString() << "/";
        }
    }

    const Edges edges = LinkEdges(objects);
    const QStringList cycle = FindCycle(edges);
    EXPECT_TRUE(cycle.isEmpty()) << "folders need one another in a circle: " << cycle.join(QStringLiteral(" -> ")).toStdString();
    for (const auto& [folder, out] : edges)
        for (const auto& [target, needs] : out)
            EXPECT_TRUE(EdgeAllowed(folder, target))
                << folder.toStdString() << "/ needs what only " << target.toStdString()
                << "/ defines, a layer that is not below it:\n  " << needs.join(QStringLiteral("\n  ")).toStdString();
}

TEST(Layout, NoSourceFileRunsPastNineHundredLines)
{
    for (const SourceFile& file : SourceFiles()) {
        EXPECT_LE(file.lines.size(), 900) << file.folder.toStdString() << '/' << file.name.toStdString();
    }
}

// The checks themselves, on a small made-up set of edges.
TEST(Layout, FindsACycleOfFolders)
{
    const auto edge = [](std::initializer_list<std::pair<const char*, const char*>> list) {
        Edges edges;
        for (const auto& [a, b] : list)
            edges[QString::fromLatin1(a)][QString::fromLatin1(b)] << QStringLiteral("x.cpp");
        return edges;
    };
    EXPECT_TRUE(FindCycle(edge({{"team", "desk"}, {"desk", "data"}, {"cards", "desk"}})).isEmpty());
    EXPECT_EQ(FindCycle(edge({{"cards", "stats"}, {"stats", "team"}, {"team", "cards"}, {"team", "data"}})),
              QStringList({"cards", "stats", "team", "cards"}));
}

}  // namespace
