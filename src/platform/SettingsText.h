#pragma once
#include <QByteArray>
#include <QString>

// One value of a settings file's general section (its keys before any section, or under
// [General]), read from the file's bytes as the toolkit's settings reader (QSettings, IniFormat)
// reads it: the same lines, comments, quotes, escapes and continued lines, the same key names
// ("%XX" escapes), the last one given winning. Parsed from the bytes given, never from a file by
// name: the reader keeps what it parsed by file name, and would give another file's value for a
// name that comes back.
struct SettingsString {
    enum State {
        Absent,   // the key is not given
        Text,     // `text` is what the reader gives as a text
        NotText,  // the reader gives something else, or a text that is not what the file says
        // Given under a name the reader takes for another key, though it differs only by blanks,
        // controls or format characters (a byte order mark) at its ends: a blank after the mark
        // that opens a file stays in the first line's key name. Read as the reader reads it, the
        // key would be silently another one.
        Misnamed,
    };
    State state = Absent;
    QString text;
    int line = 0;  // the line (from 1) where the key that counts starts, when given
    QString why;   // NotText: what the line gives instead, in French ("une liste de valeurs …");
                   // Misnamed: what stands around the name, in French
};

// `key`: a key of the general section, without "/".
SettingsString ReadSettingsString(const QByteArray& bytes, const QString& key);
