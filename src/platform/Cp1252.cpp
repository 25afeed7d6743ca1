#include "platform/Cp1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

std::optional<QByteArray> EncodeCp1252(const QString& text)
{
    QStringEncoder encoder("Windows-1252", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    // The converter substitutes what it cannot encode; the round trip catches any it does silently.
    if (encoder.hasError() || DecodeCp1252(bytes) != text)
        return std::nullopt;
    return bytes;
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QStringDecoder decoder("Windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<QStringList> ReadCp1252Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = DecodeCp1252(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return QStringList();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool WriteCp1252Lines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const std::optional<QByteArray> bytes = EncodeCp1252(text);
    if (!bytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
