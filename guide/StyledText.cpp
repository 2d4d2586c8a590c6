/*
 * Puts text into a QTextEdit in one uniform Helvetica style and supplies three challenge-area
 * introductions. SetStyledText replaces the text, formats the whole document, then leaves the
 * cursor at the end carrying the same format; SetChallengeText fixes the size at 16. Each
 * introduction ends with a blank line and the key-terms line.
 */
#include "guide/StyledText.h"

#include <QTextCursor>
#include <QTextEdit>

namespace tevra {

namespace {
// The paragraph break used inside the strings below and in texts passed to SetStyledText.
const QString CR = QStringLiteral("\r");
const QString KeyTermsLine = QStringLiteral("Key terms are in the File Menu.");
} // namespace

void SetStyledText(QTextEdit *area, const QString &text, int size)
{
    // A CR becomes a paragraph break: one character of the document for each character of the text.
    QString plain = text;
    plain.replace(CR, QString(QChar::ParagraphSeparator));
    area->setPlainText(plain);

    QTextCharFormat format;
    // The style hint gives a sans-serif fallback when no Helvetica family is installed.
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::Helvetica);
    font.setPixelSize(size);
    format.setFont(font);
    // Set after setFont so the weight is explicitly normal, clearing any bold left from earlier
    // text.
    format.setFontWeight(QFont::Normal);
    QTextCursor cursor(area->document());
    // Selecting the whole document applies the format to every character, replacing any earlier
    // size or weight.
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
    // New typing continues in the same style.
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    area->setTextCursor(end);
    // Set after setTextCursor, so the format belongs to the cursor that typing goes through.
    area->setCurrentCharFormat(format);
}

void SetChallengeText(QTextEdit *area, const QString &text)
{
    SetStyledText(area, text, 16);
}

QString ExploreIntroduction()
{
    return QStringLiteral("Explore the blackbody radiation emitted from objects with different temperatures, from the "
                          "range of of wavelengths, peak wavelength, total energy, and distribution of wavelengths.")
           + CR + CR + KeyTermsLine;
}

QString SunIntroduction()
{
    return QStringLiteral("Our Sun has been getting brighter since it formed, and will continue to do so for billions "
                          "of years more, but at an increasing rate. Consider how these changes have impacted and "
                          "will impact Earth since the Sun's radiation drives most Earth's surface processes.")
           + CR + CR + KeyTermsLine;
}

// Its first two paragraphs are separated by a single CR, the key-terms line by two.
QString BudgetNightDayIntroduction()
{
    return QStringLiteral("Diurnal heating is affected by the angle of the Sun above the horizon, how long it is above "
                          "the horizon, and the properties of the Earth's surface. This is a simplified model - other "
                          "forms of heat transfer are not considered (conduction,  convection, and latent heat) and "
                          "the location is the Equator during an equinox.")
           + CR + QStringLiteral("The black fabric experiments are useful ") + QStringLiteral(" to relate to diurnal heating cycles.")
           + CR + CR + KeyTermsLine;
}

} // namespace tevra
