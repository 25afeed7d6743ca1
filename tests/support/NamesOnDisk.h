#pragma once
#include <QByteArray>

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <system_error>
#include <vector>

// Every name under `folder`, folders included, as the bytes the disk holds: a name the toolkit
// would read as another is listed as it is.
inline std::vector<QByteArray> NamesUnder(const QByteArray& folder, const QByteArray& prefix = {})
{
    std::vector<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        names.push_back(prefix + name);
        for (const QByteArray& under : NamesUnder(folder + '/' + name, prefix + name + '/'))
            names.push_back(under);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a test's folder by its bytes when the test ends: the toolkit cannot remove what it
// cannot name.
struct RemovedByBytes {
    QByteArray top;
    ~RemovedByBytes()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(top.toStdString()), ignored);
    }
};
