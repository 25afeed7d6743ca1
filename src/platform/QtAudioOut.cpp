#include "platform/QtAudioOut.h"
#include "platform/DeskLog.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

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
    // The player opens the file by its name: it is given only a regular file, as every file of the
    // program folder is read, so that nothing there (a FIFO) makes it wait. Anything else is noted.
    const RegularFile sound = RegularFile::Open(file);
    if (!sound.opened() && sound.state() != RegularFile::Missing) {
        AppendDeskLog(
            {QStringLiteral("Son"), ShownPath(file), RegularFileRefusalText(sound) + QStringLiteral(" : le son n'est pas joué")});
        p->setSource(QUrl());
        return;
    }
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
