#pragma once
#include <QLabel>

class QMovie;

// An animated picture (GIF) that plays in a loop; blank when its file is missing, refused or
// unreadable (platform/PictureFile.h).
class AnimatedPicture : public QLabel {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget* parent = nullptr);

    // Shows the file (a native path); an empty or unusable path leaves the picture blank.
    void setFile(const QString& path);
    const QString& file() const { return m_file; }
    bool isBlank() const;
    QMovie* movie() const { return m_movie; }

private:
    void clearMovie();

    QMovie* m_movie = nullptr;
    QString m_file;
};
