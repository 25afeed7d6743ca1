#include "platform/QtAudioOut.h"
#include "platform/AudioPlayers.h"
#include "platform/DeskLog.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace {

int channelIndex(AudioChannel channel)
{
    return channel == AudioChannel::Music ? 0 : 1;
}

AudioChannel channelAt(int index)
{
    return index == 0 ? AudioChannel::Music : AudioChannel::Effect;
}

// The channel as the desk's log names it.
QString channelShown(int index)
{
    return index == 0 ? QStringLiteral("musique") : QStringLiteral("effets sonores");
}

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// How long a channel whose new file is still being linked keeps other wishes waiting, should
// its player never say that the file is loaded or refused.
constexpr int kLinkWaitMs = 1000;
// The largest sound file played: read whole into memory, and no desk's tune comes near it.
constexpr qint64 kSoundMaxBytes = qint64(64) << 20;
// How long the desk lets the audio thread end its players when it closes.
constexpr unsigned long kClosingWaitMs = 2000;

}  // namespace

// ---------------------------------------------------------------- a channel's audio thread

AudioLanePlayer::AudioLanePlayer(AudioChannel channel, std::shared_ptr<AudioLaneState> state, QtAudioOut::Options options)
    : m_channel(channel), m_state(std::move(state)), m_options(std::move(options))
{
}

void AudioLanePlayer::start()
{
    const int index = channelIndex(m_channel);
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    m_linkTimeout = new QTimer(this);
    m_linkTimeout->setSingleShot(true);
    m_linkTimeout->setInterval(kLinkWaitMs);
    connect(m_linkTimeout, &QTimer::timeout, this, &AudioLanePlayer::linked);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this, index](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia)
            linked();
        emit mediaStatusChanged(index, m_file, int(status));
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this, index](QMediaPlayer::Error, const QString& text) {
        linked();
        emit errorOccurred(index, m_file, text);
    });
    drain();
}

void AudioLanePlayer::drain()
{
    if (m_state->abandoned || !m_player || m_linking)
        return;
    AudioLaneState::Wish todo;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->drainPosted = false;
        if (m_state->wish.generation == m_applied)
            return;
        todo = m_state->wish;
    }
    apply(todo);
    if (m_state->abandoned) {
        // The desk gave up on this thread while it was in the request: a fresh player took the
        // channel, so this one goes.
        finish();
        return;
    }
    if (!m_linking)
        QMetaObject::invokeMethod(this, &AudioLanePlayer::drain, Qt::QueuedConnection);
}

void AudioLanePlayer::apply(const AudioLaneState::Wish& wish)
{
    m_applied = wish.generation;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->request = wish;
    }
    m_state->busySinceMs = std::max<qint64>(1, monotonicMs());
    if (m_options.beforeRequest)
        m_options.beforeRequest(m_channel, wish.file);
    if (m_state->abandoned) {
        // Given up while it waited: a fresh player has the channel.
        m_state->busySinceMs = 0;
        return;
    }
    // The file before is let go of first, its pipeline stopped whole; the next is given from the
    // event loop, once what the backend still had to say of the one before has been heard.
    if (m_source)
        m_player->setSource(QUrl());
    m_file = wish.file;
    if (!wish.file.isEmpty()) {
        m_linking = true;
        m_linkTimeout->start();
        QMetaObject::invokeMethod(this, [this, file = wish.file] { load(file); }, Qt::QueuedConnection);
    }
    m_state->busySinceMs = 0;
    ++m_state->taken;
}

void AudioLanePlayer::load(const QString& file)
{
    if (m_state->abandoned || !m_player)
        return;
    m_state->busySinceMs = std::max<qint64>(1, monotonicMs());
    delete m_source;
    m_source = nullptr;
    // Read here, as the desk looked at it, so that the backend opens nothing by name. Fed from
    // memory, the decoder decodes only what this thread hands it from its event loop, so that it
    // never links its output while the player is being given the file: given a file by name, the
    // backend seeks it while its decoder may be linking, and the two can lock each other up.
    RegularFileBytes read = ReadRegularFile(file, kSoundMaxBytes);
    if (read.read()) {
        m_source = new QBuffer(this);
        m_source->setData(std::move(read.bytes));
        m_source->open(QIODevice::ReadOnly);
        m_player->setSourceDevice(m_source, QUrl::fromLocalFile(file));
        m_player->play();
    }
    m_state->busySinceMs = 0;
    if (!read.read()) {
        emit errorOccurred(channelIndex(m_channel), file, RegularFileRefusalText(read, QStringLiteral("64 Mio")));
        linked();
    }
}

void AudioLanePlayer::linked()
{
    if (!m_linking)
        return;
    m_linking = false;
    m_linkTimeout->stop();
    // Not from inside the player's own signal: the next switch comes from the event loop.
    QMetaObject::invokeMethod(this, &AudioLanePlayer::drain, Qt::QueuedConnection);
}

void AudioLanePlayer::finish()
{
    if (m_player) {
        m_linkTimeout->stop();
        // Its decoder goes while the player is whole: the backend's player, deleted with a decoder
        // still in its pipeline, is called back by it once half destroyed.
        if (m_source)
            m_player->setSource(QUrl());
        // The player first: its pipeline reads from the source and plays through the output.
        delete m_player;
        delete m_output;
        delete m_source;
        delete m_linkTimeout;
        m_player = nullptr;
        m_output = nullptr;
        m_source = nullptr;
        m_linkTimeout = nullptr;
    }
    thread()->quit();
}

// ---------------------------------------------------------------- the desk's side

void QtAudioOut::SelectBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtAudioOut::QtAudioOut(QObject* parent) : QtAudioOut(Options(), parent) {}

QtAudioOut::QtAudioOut(const Options& options, QObject* parent) : QObject(parent), m_options(options)
{
    SelectBackend();
    // The backend's objects that live as long as the process (its devices, their watch) are made
    // here, on the desk's thread, rather than on an audio thread that may end before them.
    QMediaDevices::defaultAudioOutput();
    startThread(AudioChannel::Music);
    startThread(AudioChannel::Effect);
    auto* watch = new QTimer(this);
    watch->setInterval(std::clamp(m_options.stuckAfterMs / 2, 10, 250));
    connect(watch, &QTimer::timeout, this, &QtAudioOut::checkStuck);
    watch->start();
}

QtAudioOut::~QtAudioOut()
{
    for (Lane& lane : m_lanes) {
        AudioLanePlayer* player = lane.player;
        if (player)
            QMetaObject::invokeMethod(player, [player] { player->finish(); }, Qt::QueuedConnection);
    }
    QDeadlineTimer closing(kClosingWaitMs);
    for (Lane& lane : m_lanes) {
        if (!lane.thread)
            continue;
        if (lane.thread->wait(closing)) {
            delete lane.thread;
            continue;
        }
        // Its player is locked up: the thread is left to the end of the process, and its player is
        // not touched from here again, since it may end at any time (this object's own end cuts
        // the player's connections to it).
        connect(lane.thread, &QThread::finished, lane.thread, &QObject::deleteLater);
        lane.state->abandoned = true;
    }
}

void QtAudioOut::startThread(AudioChannel channel)
{
    Lane& lane = m_lanes[channelIndex(channel)];
    lane.state = std::make_shared<AudioLaneState>();
    // A fresh player takes what the channel was last asked; a silent channel needs nothing.
    if (!lane.current.isEmpty()) {
        lane.wished = ++m_generation;
        lane.state->wish = {lane.wished, lane.current};
    }
    lane.thread = new QThread;
    lane.thread->setObjectName(channel == AudioChannel::Music ? QStringLiteral("Musique") : QStringLiteral("Son"));
    lane.player = new AudioLanePlayer(channel, lane.state, m_options);
    lane.player->moveToThread(lane.thread);
    connect(lane.player, &AudioLanePlayer::mediaStatusChanged, this, &QtAudioOut::mediaStatusChanged);
    connect(lane.player, &AudioLanePlayer::errorOccurred, this, &QtAudioOut::errorOccurred);
    connect(lane.thread, &QThread::finished, lane.player, &QObject::deleteLater);
    connect(lane.thread, &QThread::started, lane.player, &AudioLanePlayer::start);
    lane.thread->start();
}

void QtAudioOut::checkStuck()
{
    for (int i = 0; i < 2; ++i) {
        const Lane& lane = m_lanes[i];
        if (!lane.player)
            continue;
        const qint64 since = lane.state->busySinceMs;
        if (since != 0 && monotonicMs() - since >= m_options.stuckAfterMs)
            giveUp(i);
    }
}

void QtAudioOut::giveUp(int index)
{
    Lane& lane = m_lanes[index];
    AudioLaneState::Wish request;
    {
        std::lock_guard<std::mutex> lock(lane.state->mutex);
        request = lane.state->request;
    }
    // Should its request ever come back (or have come back just now), the thread ends its player
    // and itself. All that touches the player is done before the thread is marked given up: from
    // then on it may end, and delete its player, at any time.
    disconnect(lane.player, nullptr, this, nullptr);
    connect(lane.thread, &QThread::finished, lane.thread, &QObject::deleteLater);
    AudioLanePlayer* player = lane.player;
    QMetaObject::invokeMethod(player, [player] { player->finish(); }, Qt::QueuedConnection);
    lane.state->abandoned = true;
    lane.takenByAbandoned += lane.state->taken;
    ++lane.abandoned;

    // The request given up is not asked again: a fresh player would most likely stick on it the
    // same way. What the channel was asked after it still plays.
    if (request.generation == lane.wished)
        lane.current.clear();
    if (request.file.isEmpty())
        AppendDeskLog({QStringLiteral("Son"), channelShown(index), QStringLiteral("le lecteur ne répond plus à l'arrêt du son")});
    else
        AppendDeskLog({QStringLiteral("Son"), ShownPath(request.file), QStringLiteral("le lecteur ne répond plus : le son n'est pas joué")});

    if (lane.abandoned < kLeftBehindPerChannel) {
        startThread(channelAt(index));
        return;
    }
    lane.current.clear();
    lane.state.reset();
    lane.thread = nullptr;
    lane.player = nullptr;
    AppendDeskLog({QStringLiteral("Son"), channelShown(index),
                   QStringLiteral("le lecteur a cessé de répondre %1 fois : plus rien n'est joué jusqu'à la fermeture du programme")
                       .arg(lane.abandoned)});
}

int QtAudioOut::requestsTaken() const
{
    int taken = 0;
    for (const Lane& lane : m_lanes)
        taken += lane.takenByAbandoned + (lane.state ? lane.state->taken.load() : 0);
    return taken;
}

void QtAudioOut::wish(AudioChannel channel, const QString& file)
{
    Lane& lane = m_lanes[channelIndex(channel)];
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(lane.state->mutex);
        lane.wished = ++m_generation;
        lane.state->wish = {lane.wished, file};
        post = !lane.state->drainPosted;
        lane.state->drainPosted = true;
    }
    if (post)
        QMetaObject::invokeMethod(lane.player, &AudioLanePlayer::drain, Qt::QueuedConnection);
}

void QtAudioOut::play(AudioChannel channel, const QString& file)
{
    Lane& lane = m_lanes[channelIndex(channel)];
    if (!lane.player)
        return;
    // The audio thread reads the file whole: it is given only a regular file of a sound's size, as
    // every file of the program folder is read, so that nothing there (a FIFO) makes it wait.
    // Anything else is noted.
    const RegularFile sound = RegularFile::Open(file);
    QString refused;
    if (!sound.opened() && sound.state() != RegularFile::Missing)
        refused = RegularFileRefusalText(sound);
    else if (sound.opened() && sound.info().st_size > kSoundMaxBytes)
        refused = QStringLiteral("dépasse 64 Mio");
    if (!refused.isEmpty()) {
        AppendDeskLog({QStringLiteral("Son"), ShownPath(file), refused + QStringLiteral(" : le son n'est pas joué")});
        lane.current.clear();
        wish(channel, QString());
        return;
    }
    lane.current = file;
    wish(channel, file);
}

void QtAudioOut::stop(AudioChannel channel, const QString& file)
{
    Lane& lane = m_lanes[channelIndex(channel)];
    if (!lane.player || lane.current.isEmpty() || QFileInfo(lane.current) != QFileInfo(file))
        return;
    lane.current.clear();
    wish(channel, QString());
}
