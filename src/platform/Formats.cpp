/*
 * Turns numbers into the text the desk shows: amounts, patterned numbers, save percentages, letter
 * grades and counted nouns. Currency and patterned numbers take their separators and signs from
 * the one fixed locale, whatever the system's own; a save percentage is built on the patterned
 * number, then given a plain point. Nothing is kept between calls but that locale.
 */
#include "platform/Formats.h"

#include <algorithm>
#include <cmath>

const QLocale& DeskLocale()
{
    static const QLocale locale(QLocale::French, QLocale::Canada);
    return locale;
}

QString FormatCurrency(double amount)
{
    // Qt's fr-CA currency text already shows a negative amount in parentheses.
    return DeskLocale().toCurrencyString(amount);
}

// Reads only `0`, `#`, the comma and the first point of the pattern; any other character is
// ignored, not copied. With "#,##0.00", 1234.5 becomes the digits "1234.50", then "1 234,50" in
// the desk's locale.
QString FormatNumber(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? pattern : pattern.left(point);
    const QString fracPart = point < 0 ? QString() : pattern.mid(point + 1);

    int minIntDigits = 0;
    bool grouped = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < intPart.size(); ++i) {
        const QChar c = intPart[i];
        if (c == QLatin1Char('0'))
            ++minIntDigits;
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            seenDigit = true;
        // A comma groups thousands only between digit placeholders.
        else if (c == QLatin1Char(',') && seenDigit && i + 1 < intPart.size())
            grouped = true;
    }
    int minFrac = 0, maxFrac = 0;
    for (QChar c : fracPart) {
        if (c == QLatin1Char('0'))
            ++minFrac, ++maxFrac;
        else if (c == QLatin1Char('#'))
            ++maxFrac;
    }

    // 'f' formatting rounds the exact binary value, ties away from zero, as the desk's Format did.
    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString whole = digits, frac;
    if (const qsizetype dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
        whole = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    // Only the places asked for by `#` may go: under "0.0#", 2.50 gives 2,5 but 2.00 keeps 2,0.
    while (frac.size() > minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // Without a `0` before the point, 0.5 under "#.00" shows ",50", and 0 under "#" gives an empty
    // text.
    if (whole == QLatin1String("0") && minIntDigits == 0)
        whole.clear();
    while (whole.size() < minIntDigits)
        whole.prepend(QLatin1Char('0'));

    const QLocale& loc = DeskLocale();
    if (grouped) {
        const QString sep = loc.groupSeparator();
        // Goes from right to left, so that a separator put in never shifts the places still to
        // come.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, sep);
    }
    QString text = whole;
    if (!frac.isEmpty())
        text += loc.decimalPoint() + frac;
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                              return c >= QLatin1Char('1') && c <= QLatin1Char('9');
                          });
    return negative ? loc.negativeSign() + text : text;
}

QString SavePercentText(double thousandths)
{
    // The digits past the last three are whole units: only a perfect 1000 has one.
    const QString digits = FormatNumber(thousandths, QStringLiteral("000"));
    // The pattern pads to three digits, so this is never negative: 50 gives ".050", 1000 gives
    // "1.000".
    const qsizetype units = digits.size() - 3;
    return digits.left(units) + QLatin1Char('.') + digits.mid(units);
}

QString LetterGrade(int value)
{
    static const char* const grades[] = {"---", "F--", "F-", "F", "F+", "E-", "E", "E+", "D-", "D", "D+",
                                         "C-",  "C",   "C+", "B-", "B", "B+", "A-", "A", "A+", "A++"};
    // Both ends are clamped, which keeps the index within the 21 grades.
    if (value <= 0)
        return QString::fromLatin1(grades[0]);
    if (value >= 20)
        return QString::fromLatin1(grades[20]);
    return QString::fromLatin1(grades[value]);
}

QString CountText(qint64 count, const QString& singular, const QString& plural)
{
    // Zero takes the singular, as French does.
    return QString::number(count) + QLatin1Char(' ') + (count >= -1 && count <= 1 ? singular : plural);
}
