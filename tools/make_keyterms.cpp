// make_keyterms: renders the key-terms glossary (HTML) into an A4 PDF.
//
// Usage:   make_keyterms <input.html> <output.pdf>
//
// The build runs it through the keyterms_pdf target. It needs no display:
// when QT_QPA_PLATFORM is not set the "offscreen" platform is used.
// Exit codes: 0 written, 1 input unreadable or output not written, 2 usage.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QAbstractTextDocumentLayout>

#include <cstdio>

namespace {

constexpr int kResolution = 300;         // dots per inch of the PDF page coordinates
constexpr double kFooterMm = 9.0;        // room kept below the text for the page number
const QMarginsF kMarginsMm(20, 18, 20, 14);

double mmToDots(double mm)
{
    return mm / 25.4 * kResolution;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 3) {
        std::fprintf(stderr, "usage: make_keyterms <input.html> <output.pdf>\n");
        return 2;
    }
    const QString inPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);

    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_keyterms: cannot read %s: %s\n", argv[1],
                     qPrintable(in.errorString()));
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());
    in.close();
    if (html.trimmed().isEmpty()) {
        std::fprintf(stderr, "make_keyterms: %s is empty\n", argv[1]);
        return 1;
    }

    // QSaveFile only replaces the output once everything has been written.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_keyterms: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }

    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setTitle(QStringLiteral("Radiation Key Terms"));
    writer.setCreator(QStringLiteral("Tevra"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kMarginsMm, QPageLayout::Millimeter));

    const QRectF paintRect = writer.pageLayout().paintRectPixels(kResolution);
    const double footer = mmToDots(kFooterMm);
    const QSizeF textPage(paintRect.width(), paintRect.height() - footer);

    QTextDocument doc;
    // Lay out with the PDF's resolution so point sizes come out true on paper.
    doc.documentLayout()->setPaintDevice(&writer);
    QFont base(QStringLiteral("Helvetica"));
    base.setPointSizeF(11.0);
    doc.setDefaultFont(base);
    doc.setHtml(html);
    doc.setPageSize(textPage); // paginated: lines are never cut at a page edge

    QTextFrameFormat rootFormat = doc.rootFrame()->frameFormat();
    rootFormat.setMargin(0);
    doc.rootFrame()->setFrameFormat(rootFormat);

    const int pages = doc.pageCount();

    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "make_keyterms: cannot start painting %s\n", argv[2]);
        out.cancelWriting();
        return 1;
    }

    QFont footerFont(base);
    footerFont.setPointSizeF(8.5);

    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !writer.newPage()) {
            std::fprintf(stderr, "make_keyterms: cannot add page %d\n", page + 1);
            painter.end();
            out.cancelWriting();
            return 1;
        }
        const QRectF view(0, page * textPage.height(), textPage.width(), textPage.height());
        painter.save();
        painter.translate(0, -view.top());
        doc.drawContents(&painter, view);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(110, 110, 110));
        const QRectF footerBox(0, textPage.height(), textPage.width(), footer);
        painter.drawText(footerBox, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Tevra \u2013 Radiation Key Terms"));
        painter.drawText(footerBox, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }

    if (!painter.end()) {
        std::fprintf(stderr, "make_keyterms: writing %s failed\n", argv[2]);
        out.cancelWriting();
        return 1;
    }
    if (!out.commit()) {
        std::fprintf(stderr, "make_keyterms: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }
    std::printf("wrote %s (%d page%s)\n", argv[2], pages, pages == 1 ? "" : "s");
    return 0;
}
