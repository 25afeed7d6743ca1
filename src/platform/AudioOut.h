#pragma once
#include <QString>

// The desk's two sound channels: music under each screen, and short effects over it.
enum class AudioChannel { Music, Effect };

// Where the sound operations send their files. The program plays through Qt Multimedia; tests
// install a recorder. A channel plays one file at a time; the two channels play together.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts the file and returns at once; it plays on by itself.
    virtual void play(AudioChannel channel, const QString& file) = 0;
    // Stops the file if it is what the channel plays; a file that does not play is ignored.
    virtual void stop(AudioChannel channel, const QString& file) = 0;
};

// The AudioOut in use: the one installed, else the Qt Multimedia one, made on first use.
AudioOut& ActiveAudio();
// Installs an AudioOut (not owned; nullptr goes back to Qt Multimedia) and returns the previous
// installed one, so that a scope can put it back.
AudioOut* SetActiveAudio(AudioOut* audio);
