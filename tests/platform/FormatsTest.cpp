/*
 * Checks the texts the program shows for money, numbers, grades, save percentages and counts, and
 * that the application's font can draw French characters. Most tests are tables pairing a value
 * with its exact text. Where the machine's regional settings could interfere, the texts are built
 * while the default locale is American and compared once it is restored.
 */
#include "platform/Formats.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QRawFont>

namespace {

// Texts below write the U+00A0 blank of the French (Canada) formats as '_'.
QString nb(QString s)
{
    // Lets the tables show where a non-breaking blank stands, which would look like an ordinary
    // space in the source.
    return s.replace(QLatin1Char('_'), QChar(0x00A0));
}

TEST(FormatsTest, MoneyAndNumbersUseTheFrenchCanadianFormatsWhateverTheMachine)
{
    const QLocale machine;
    // The texts in the table are built as it is initialized, so this must come before it. The
    // default is shared by the whole process and is put back before any check can fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* what;
        QString text;
        QString expected;
    } cases[] = {
        {"currency", FormatCurrency(1234567.5), nb("1_234_567,50_$")},
        {"negative currency", FormatCurrency(-1234), nb("(1_234,00_$)")},
        {"currency under a thousand", FormatCurrency(525), nb("525,00_$")},
        {"salary", FormatNumber(925000, "##,000,000"), nb("925_000")},
        {"large salary", FormatNumber(12500000, "##,000,000"), nb("12_500_000")},
        {"small salary", FormatNumber(5000, "##,000,000"), nb("005_000")},
        {"two decimals", FormatNumber(2.5, "0.00"), "2,50"},
        {"two decimals, rounded", FormatNumber(3.14159, "0.00"), "3,14"},
        {"one decimal", FormatNumber(25.75, "0.0"), "25,8"},
        {"one decimal of an integer", FormatNumber(27, "0.0"), "27,0"},
        {"thousandths", FormatNumber(915, "000"), "915"},
        {"thousandths, padded", FormatNumber(5, "000"), "005"},
        {"negative", FormatNumber(-1.25, "0.0"), "-1,3"},
        {"negative rounding to zero", FormatNumber(-0.01, "0.0"), "0,0"},
    };
    QLocale::setDefault(machine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(FormatsTest, LetterGradesRunFromDashesToAPlusPlus)
{
    // Grades cover 0 to 20, and values outside take the nearest end: -3 reads as 0 and 25 as 20.
    struct Case {
        int value;
        const char* grade;
    } cases[] = {{0, "---"}, {1, "F--"}, {2, "F-"}, {5, "E-"}, {10, "D+"}, {11, "C-"},
                 {16, "B+"}, {19, "A+"}, {20, "A++"}, {-3, "---"}, {25, "A++"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LetterGrade(c.value), c.grade);
    }
}

// A save percentage in thousandths reads as a fraction; a perfect one keeps its unit, whatever
// the machine's regional settings.
TEST(FormatsTest, SavePercentagesReadAsFractionsAndAPerfectOneAsOne)
{
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Rounding to a whole thousandth comes before the choice of form: 999.4 gives .999, while
    // 999.5 becomes 1000 and reads 1.000.
    struct Case {
        double thousandths;
        const char* text;
    } cases[] = {{0, ".000"},   {915, ".915"},    {999, ".999"},   {1000, "1.000"},
                 {85, ".085"},  {999.4, ".999"},  {999.5, "1.000"}, {912.5, ".913"}};
    QLocale::setDefault(machine);
    for (const Case& c : cases)
        EXPECT_EQ(SavePercentText(c.thousandths).toStdString(), c.text) << c.thousandths;
}

TEST(FontTest, TheApplicationFontDrawsTheFrenchCharacters)
{
    // Both the metrics and the raw font are asked about each character.
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid()) << font.family().toStdString();
    for (char32_t c : {U'é', U'É', U'œ', U'’', U'«', U'»', U'€', U'à', U'ç'}) {
        SCOPED_TRACE(uint(c));
        EXPECT_TRUE(metrics.inFontUcs4(c));
        EXPECT_TRUE(raw.supportsCharacter(c));
    }
}

}  // namespace

TEST(FormatsTest, ACountTakesTheSingularForZeroAndOne)
{
    // The sign does not count: -1 takes the singular like 1, and -2 the plural.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 ligne"}, {1, "1 ligne"}, {2, "2 lignes"}, {10, "10 lignes"}, {-1, "-1 ligne"}, {-2, "-2 lignes"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(CountText(count, QStringLiteral("ligne"), QStringLiteral("lignes")), QString::fromUtf8(text)) << count;
}
