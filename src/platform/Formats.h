#pragma once
#include <QLocale>
#include <QString>

// The regional settings the desk was written for, pinned: never the machine's own.
const QLocale& DeskLocale();

// The regional "Currency" format: "1 234 567,50 $", a negative amount in parentheses
// "(1 234,00 $)"; blanks are U+00A0.
QString FormatCurrency(double amount);

// A number by a format pattern of digit placeholders: '0' a digit always shown, '#' a digit
// shown when significant, ',' between integer placeholders groups thousands, '.' the decimal
// separator. "##,000,000" gives 925000 → "925 000" and 5000 → "005 000"; "0.00" gives 2.5 →
// "2,50". Separators are the pinned locale's; halves round away from zero.
QString FormatNumber(double value, const QString& pattern);

// An attribute of the 0–20 scale as a grade: 0 "---", then 1 "F--" … 20 "A++" in twenty steps
// (F--, F-, F, F+, E-, E, E+, D-, D, D+, C-, C, C+, B-, B, B+, A-, A, A+, A++). Below 0 gives
// "---" and above 20 "A++".
QString LetterGrade(int value);

// A save percentage held in thousandths, as a fraction with a point whatever the regional
// settings and no leading zero: 915 → ".915", 0 → ".000"; a perfect 1000 → "1.000", never ".1000".
// Halves round away from zero, as FormatNumber does (999.5 → "1.000").
QString SavePercentText(double thousandths);

// A count and its noun as French writes it: the singular for 0 and 1 ("0 match", "1 ligne"),
// the plural from 2 on ("2 lignes").
QString CountText(qint64 count, const QString& singular, const QString& plural);
