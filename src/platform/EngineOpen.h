#pragma once

// How the engine's file layer opens files: no file through a link at its name. Its `open` adds
// O_NOFOLLOW (the league, its journal, whatever the engine creates), and a link at a league's name
// is not resolved by the engine either: whoever opens a league resolves that link first, knowing
// what it is (LeagueFileRealPath). The folder the engine opens to sync the names it created or
// removed follows the one rule for folders: a link that leads to a folder is followed, so the sync
// of a folder reached through a link is never lost.
// Put in place once for the whole process, before the engine's first file: false when the
// engine's file layer does not let its calls be replaced, and no league may then be opened.
bool EngineOpensNoLink();

// The system's error that refused the engine's last opening, in this thread, of a file to write or
// create it (a link at its name included: ELOOP); 0 when that opening succeeded. What the engine's
// "cannot open" stands for: the engine tries a refused file again for reading only, and that
// second refusal (a journal that is not there) is not the reason.
int EngineOpenRefusal();
