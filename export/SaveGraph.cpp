/*
 * Renders the graph at a fixed size, passes the picture to the seam's export and shows one message
 * chosen by the export's result.
 */
#include "export/SaveGraph.h"

#include "platform/PictureFile.h"
#include "platform/Seams.h"

namespace tevra {

QString SavedMessage() { return QStringLiteral("Picture was saved"); }

QString NotSavedMessage(const QString &cr)
{
    // cr appears twice, which leaves a blank line between the two sentences.
    return QStringLiteral("Picture was not saved") + cr + cr
        + QStringLiteral("If using PC and image not saved, check that have a recent version of QuickTime.  If not, "
                         "save as BMP file.");
}

void SaveGraph(QWidget *parent, const std::function<void(Graphics &)> &draw, const QString &cr)
{
    const QImage picture = RenderPicture(kSavedGraphWidth, kSavedGraphHeight, draw);
    TheSeams().Message(parent, TheSeams().ExportPicture(parent, picture) ? SavedMessage() : NotSavedMessage(cr));
}

} // namespace tevra
