#pragma once
#include <QByteArray>

#include <functional>

// The engine's file layer's own calls watched by a test, at the very moment the engine makes them:
// each opening of a file by name (its `open`), each look at a name it resolves (its `lstat`), each
// opening of a folder to sync it (its `openDirectory`, which names the file whose folder it opens),
// and each write (`write`, `pwrite`, `pwrite64`: the file named as the system names the descriptor's,
// whole and resolved). `before` runs with the call and the name before the call goes on (to put
// something at the name meanwhile); `after` with the descriptor it gave or wrote, -1 when refused. The program's own
// replacements stay beneath (GuardEngineFileCalls). One watch at a time; put back when it ends.
class EngineCallWatch {
public:
    enum class Call { Open, Lstat, OpenFolder, Write };
    using Before = std::function<void(Call, const char* name)>;
    using After = std::function<void(Call, const char* name, int fd)>;

    explicit EngineCallWatch(Before before, After after = {});
    ~EngineCallWatch();
    EngineCallWatch(const EngineCallWatch&) = delete;
    EngineCallWatch& operator=(const EngineCallWatch&) = delete;
};

// What a watch does to put a link to `target` at `name` the first time the engine makes the call
// `moment` on that name, in place of whatever stands there; `placed` tells whether it came.
EngineCallWatch::Before LinkPutAt(EngineCallWatch::Call moment, const QByteArray& name, const QByteArray& target,
                                  bool& placed);

// What a watch does to put `put(name)` at `name` the first time the engine makes the call `moment`
// on that name; `placed` tells whether it came.
EngineCallWatch::Before PutAt(EngineCallWatch::Call moment, const QByteArray& name,
                              std::function<void(const char* at)> put, bool& placed);

// What a second process does to take a name the engine comes to: a second name of `target` made
// beside `name` and renamed over it, in one step, whatever stood there.
void RenameHardLinkOver(const QByteArray& target, const char* name);
