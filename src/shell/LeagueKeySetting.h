#pragma once

// Puts the league key into Run.ConnectSuffix before a league is opened. A settings file that gives
// no key the desk can read is noted in the desk's log and told in a box: no league can be opened
// under a key the manager did not give. The suffix then holds no key, so that whatever opens a
// league meanwhile is refused with the same words; the file is read again at the next opening, so
// a file put right serves without a restart. Returns whether the key is set.
bool SetLeagueKeyForOpening();
