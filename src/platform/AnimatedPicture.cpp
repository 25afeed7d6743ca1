#include "platform/AnimatedPicture.h"

#include <QFileInfo>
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
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    auto* movie = new QMovie(path, QByteArray(), this);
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
