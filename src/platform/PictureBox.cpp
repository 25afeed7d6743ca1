#include "platform/PictureBox.h"

#include <QFileInfo>
#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

bool PictureBox::setFile(const QString& path)
{
    m_file = path;
    QPixmap pixmap;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !pixmap.load(path)) {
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
