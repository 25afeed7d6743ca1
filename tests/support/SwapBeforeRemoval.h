#pragma once
// Another file put at a name just before the file layer removes it: at the first look at that name
// once armed (past `skip` looks), or at its removal when no look comes first. What the layer then
// finds is the other file, which a removal only while it is still ours leaves as it stands.
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class SwapBeforeRemoval {
public:
    // `matches`: whether a name the layer is given (a path, or a name within a folder) is the one.
    SwapBeforeRemoval(std::function<bool(const QByteArray&)> matches, QByteArray otherBytes, int skip = 0,
                      bool armed = true);
    ~SwapBeforeRemoval();
    SwapBeforeRemoval(const SwapBeforeRemoval&) = delete;
    SwapBeforeRemoval& operator=(const SwapBeforeRemoval&) = delete;

    void arm();
    bool swapped() const;
    // The other file's bytes, for a check that it stands.
    const QByteArray& otherBytes() const;

    // Names ending in `end`.
    static std::function<bool(const QByteArray&)> EndingWith(const QByteArray& end);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
