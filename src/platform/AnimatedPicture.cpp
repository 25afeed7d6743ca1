/*
 * Plays an animated picture in a label from bytes held in memory. Each new path first drops the
 * movie before it, and a movie is kept only once it proves valid, so a null movie means a blank
 * picture.
 */
#include "platform/AnimatedPicture.h"

#include "platform/PictureFile.h"

#include <QBuffer>
#include <QMovie>

AnimatedPicture::AnimatedPicture(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void AnimatedPicture::clearMovie()
{
    QLabel::clear();
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
}

void AnimatedPicture::setFile(const QString& path)
{
    clearMovie();
    m_file = path;
    const std::optional<QByteArray> bytes = ReadPictureFile(path);
    if (!bytes)
        return;
    // Played from the bytes read: the toolkit never opens the file by its name.
    auto* movie = new QMovie(this);
    // The movie is the buffer's parent, so the bytes last as long as the playback that reads them.
    auto* buffer = new QBuffer(movie);
    buffer->setData(*bytes);
    buffer->open(QIODevice::ReadOnly);
    movie->setDevice(buffer);
    if (!movie->isValid()) {
        delete movie;
        return;
    }
    m_movie = movie;
    setMovie(m_movie);
    m_movie->start();
}

bool AnimatedPicture::isBlank() const
{
    return m_movie == nullptr;
}
