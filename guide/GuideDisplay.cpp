/*
 * Writes a challenge text into its area, and fills the single Big Ideas window and brings it
 * forward.
 */
#include "guide/GuideDisplay.h"

#include "guide/BigIdeasWindow.h"
#include "guide/GuideText.h"
#include "platform/StyledText.h"

namespace tevra {

void SetChallengeText(QTextEdit *area, const QString &text)
{
    SetStyledText(area, text, 16);
}

void ShowBigIdeas(const QString &answer, const QString &bigIdeas)
{
    // The text is written before the window is shown, raised and activated.
    SetStyledText(instance::BigIdeasWindow()->BigIdeasTextArea(), answer + bigIdeas, 20, 0, kBigIdeasBoldLength);
    BigIdeasWindow *window = instance::BigIdeasWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tevra
