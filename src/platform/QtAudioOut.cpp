#include "platform/QtAudioOut.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

void QtAudioOut::SelectBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtAudioOut::QtAudioOut(QObject* parent) : QObject(parent)
{
    SelectBackend();
    for (Channel& c : m_channels) {
        c.player = new QMediaPlayer(this);
        c.output = new QAudioOutput(this);
        c.player->setAudioOutput(c.output);
    }
}

QtAudioOut::~QtAudioOut()
{
    for (Channel& c : m_channels)
        c.player->stop();
}

QMediaPlayer* QtAudioOut::player(AudioChannel channel) const
{
    return m_channels[channel == AudioChannel::Music ? 0 : 1].player;
}

void QtAudioOut::play(AudioChannel channel, const QString& file)
{
    QMediaPlayer* p = player(channel);
    p->stop();
    p->setSource(QUrl::fromLocalFile(file));
    p->play();
}

void QtAudioOut::stop(AudioChannel channel, const QString& file)
{
    QMediaPlayer* p = player(channel);
    const QString current = p->source().toLocalFile();
    if (current.isEmpty() || QFileInfo(current) != QFileInfo(file))
        return;
    p->stop();
}
