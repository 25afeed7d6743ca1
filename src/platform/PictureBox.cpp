/*
 * Shows a picture file through LoadPicture, keeping the path even when loading fails, so file()
 * can name a picture while isBlank() is true.
 */
#include "platform/PictureBox.h"

#include "platform/PictureFile.h"

#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

bool PictureBox::setFile(const QString& path)
{
    m_file = path;
    const QPixmap pixmap = LoadPicture(path);
    if (pixmap.isNull()) {
        clear();
        return false;
    }
    setPixmap(pixmap);
    return true;
}

bool PictureBox::isBlank() const
{
    return pixmap().isNull();
}
