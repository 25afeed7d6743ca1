#pragma once
#include <QLabel>

// A picture stretched to the box; blank when its file is missing, refused or unreadable
// (platform/PictureFile.h).
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the file (a native path); returns false and goes blank when it cannot be read.
    bool setFile(const QString& path);
    const QString& file() const { return m_file; }
    bool isBlank() const;

private:
    QString m_file;
};
