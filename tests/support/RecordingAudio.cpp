/*
 * Appends each play and stop to one list in call order while standing in as the active AudioOut;
 * recorders that overlap must end in reverse order, since each puts back the one it replaced.
 */
#include "RecordingAudio.h"

#include <ostream>

RecordingAudio::RecordingAudio() : m_previous(SetActiveAudio(this)) {}

RecordingAudio::~RecordingAudio()
{
    SetActiveAudio(m_previous);
}

void RecordingAudio::play(AudioChannel channel, const QString& file)
{
    m_events.push_back({Verb::Play, channel, file});
}

void RecordingAudio::stop(AudioChannel channel, const QString& file)
{
    m_events.push_back({Verb::Stop, channel, file});
}

void PrintTo(const RecordingAudio::Event& e, std::ostream* os)
{
    *os << (e.verb == RecordingAudio::Verb::Play ? "play " : "stop ")
        << (e.channel == AudioChannel::Music ? "music " : "effect ") << e.file.toStdString();
}
