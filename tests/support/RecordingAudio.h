#pragma once
#include "platform/AudioOut.h"

#include <QString>
#include <vector>

// Records every play and stop the desk sends, with its channel and file, instead of playing.
// Installs itself for its lifetime and puts back the previous AudioOut afterwards.
class RecordingAudio : public AudioOut {
public:
    enum class Verb { Play, Stop };
    struct Event {
        Verb verb;
        AudioChannel channel;
        QString file;
        bool operator==(const Event&) const = default;
    };

    RecordingAudio();
    ~RecordingAudio() override;
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    void play(AudioChannel channel, const QString& file) override;
    void stop(AudioChannel channel, const QString& file) override;

    const std::vector<Event>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    std::vector<Event> m_events;
    AudioOut* m_previous;
};

void PrintTo(const RecordingAudio::Event& e, std::ostream* os);
