#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <iostream>
#include <map>
#include <set>

// The folders of src/ stand in layers, each including only the layers below it: what a screen
// changes must never rebuild the league data, and no two folders may lean on each other.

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

TEST(Layout, FoldersIncludeOnlyTheLayersBelowThemAndNeverEachOtherInACircle)
{
    const std::vector<SourceFile> files = SourceFiles();
    ASSERT_FALSE(files.empty()) << kSrc.toStdString();
    const Edges edges = FolderEdges(files);

    const QStringList cycle = FindCycle(edges);
    EXPECT_TRUE(cycle.isEmpty()) << "folders include one another in a circle: " << cycle.join(QStringLiteral(" -> ")).toStdString();

    for (const auto& [folder, out] : edges) {
        for (const auto& [target, lines] : out) {
            const int from = LayerOf(folder);
            const int to = LayerOf(target);
            // Subsystems may build on one another, and so may the folders of the top (in one
            // direction, which the cycle check holds); every other include goes down a layer.
            const bool allowed = to < from || (from == to && from >= 3);
            EXPECT_TRUE(allowed) << folder.toStdString() << "/ includes " << target.toStdString()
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
