/*
 * Two function-local maps hold the handlers that other modules install, one entry per card side,
 * and the lookups return copies.
 */
#include "cards/CardHooks.h"

#include <map>
#include <utility>

namespace {

// Goalie gives key 1, any other kind key 0.
int side(CardKind kind) { return kind == CardKind::Goalie ? 1 : 0; }

std::map<std::pair<int, CardAction>, CardActionHandler>& actions()
{
    static std::map<std::pair<int, CardAction>, CardActionHandler> map;
    return map;
}

std::map<int, CardTextComposer>& composers()
{
    static std::map<int, CardTextComposer> map;
    return map;
}

}  // namespace

void SetCardAction(CardKind kind, CardAction action, CardActionHandler handler)
{
    actions()[{side(kind), action}] = std::move(handler);
}

CardActionHandler CardActionFor(CardKind kind, CardAction action)
{
    // Searching with find keeps a lookup from adding an empty entry.
    const auto it = actions().find({side(kind), action});
    // Without an entry the result is an empty std::function, which throws if called, so callers
    // must test it first.
    return it != actions().end() ? it->second : CardActionHandler();
}

void SetCardTextComposer(CardKind kind, CardTextComposer composer) { composers()[side(kind)] = std::move(composer); }

CardTextComposer CardTextComposerFor(CardKind kind)
{
    const auto it = composers().find(side(kind));
    return it != composers().end() ? it->second : CardTextComposer();
}

void ResetCardHooks()
{
    actions().clear();
    composers().clear();
}
