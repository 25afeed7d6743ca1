#include "platform/PictureButton.h"
#include "platform/PictureFile.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace {

QString pictureButtonUrl(const QString& path)
{
    // Inside a style sheet url("…") a quote or a backslash would end or escape the path.
    QString url = QFileInfo(path).absoluteFilePath();
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    url.replace(QLatin1Char('"'), QStringLiteral("%22"));
    return url;
}

}  // namespace

void SetButtonPicture(QAbstractButton* button, const QString& picture, const QString& disabledPicture)
{
    if (!button || SheetPicture(picture).isEmpty())
        return;
    const QString name = button->objectName().isEmpty() ? QStringLiteral("QAbstractButton")
                                                        : QStringLiteral("#") + button->objectName();
    QString sheet = QStringLiteral("%1 { border: none; color: transparent; border-image: url(\"%2\") 0 0 0 0 stretch stretch; }")
                        .arg(name, pictureButtonUrl(picture));
    if (!SheetPicture(disabledPicture).isEmpty())
        sheet += QStringLiteral(" %1:disabled { border-image: url(\"%2\") 0 0 0 0 stretch stretch; }")
                     .arg(name, pictureButtonUrl(disabledPicture));
    // A pressed face moves by a pixel, as a real button does.
    sheet += QStringLiteral(" %1:pressed { padding-top: 1px; padding-left: 1px; }").arg(name);
    button->setStyleSheet(sheet);
    button->setProperty("facePicture", picture);
}
