/*
 * Builds the window's controls from their designed rows. CreateControl picks one maker per class.
 * Each maker creates the Qt widget as a child of the parent, applies the name, geometry and help
 * tag shared by all classes, then sets the class's own properties. Captions and menu rows arrive
 * as one text split at CR by SplitRows, and fonts come from ControlFont. All popup menus share one
 * proxy style that lifts their text. LockedBounds stands apart: it recomputes a control's bounds
 * after its parent is resized.
 */
#include "platform/Controls.h"

#include "platform/Canvas.h"
#include "platform/StyledText.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tevra {

QStringList SplitRows(const QString &rows)
{
    // Example: a text ending in CR splits into rows plus one empty last row, which is dropped. An
    // empty text therefore gives no rows at all.
    QStringList list = rows.split(CR);
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

QFont ControlFont(const char *family, double size, bool italic)
{
    QFont font = QApplication::font();
    // A family other than System, matched in any case, replaces the application font's family. The
    // Helvetica hint lets Qt fall back to a sans-serif face when that family is not installed.
    if (QString::fromUtf8(family).compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        font.setFamily(QString::fromUtf8(family));
        font.setStyleHint(QFont::Helvetica);
    }
    // A size of 0 or below keeps the application font's size. Otherwise the size is rounded to
    // whole pixels, so 15.6 becomes 16.
    if (size > 0)
        font.setPixelSize(qRound(size));
    font.setItalic(italic);
    return font;
}

QRect LockedBounds(const QRect &d, unsigned locks, int dx, int dy)
{
    int left = d.left(), top = d.top(), width = d.width(), height = d.height();
    // Example: a 100-wide control locked left and right, in a parent grown by 40, becomes 140
    // wide. Locked right only, it moves 40 to the right. Any other lock set keeps the designed
    // bounds on that axis.
    if ((locks & LockLeft) && (locks & LockRight))
        width += dx;
    else if (locks & LockRight)
        left += dx;
    if ((locks & LockTop) && (locks & LockBottom))
        height += dy;
    else if (locks & LockBottom)
        top += dy;
    // When the parent shrinks below its designed size, width and height stop at 0 instead of going
    // negative.
    return QRect(left, top, qMax(0, width), qMax(0, height));
}

namespace {

QString Text(const char *s) { return QString::fromUtf8(s); }

void ApplyCommon(QWidget *w, const ControlProps &p)
{
    w->setObjectName(Text(p.Name));
    w->setGeometry(p.Left, p.Top, p.Width, p.Height);
    w->setToolTip(Text(p.HelpTag));
    // Every control starts enabled, since a row has no field for this.
    w->setEnabled(true);
}

QWidget *MakeTabPanel(const ControlProps &p, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    ApplyCommon(tabs, p);
    tabs->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    // Each caption gets an empty page widget, which the tab panel takes as its child.
    for (const QString &caption : SplitRows(Text(p.Text)))
        tabs->addTab(new QWidget, caption);
    // Value picks the opening page. It is set after the pages exist, so the index refers to a real
    // tab.
    tabs->setCurrentIndex(p.Value);
    return tabs;
}

QWidget *MakeScrollBar(const ControlProps &p, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    ApplyCommon(bar, p);
    bar->setRange(p.Minimum, p.Maximum); // before the value: Qt clamps
    bar->setSingleStep(p.LineStep);
    bar->setPageStep(p.PageStep);
    bar->setValue(p.Value);
    bar->setTracking(true); // value changes arrive while the thumb is dragged
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QWidget *MakeLabel(const ControlProps &p, QWidget *parent)
{
    auto *label = new QLabel(Text(p.Text), parent);
    ApplyCommon(label, p);
    label->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    // TextAlign 1 centres the text; any other value aligns it left.
    label->setAlignment((p.TextAlign == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(p.Multiline);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

// Popup menus are 20 pixels high with 16-pixel text. The style insets the text field by its frame
// and centres the font's whole line in it, so the descenders are cut off, and with a font whose
// ascent leaves room for accents above the capitals the letters sit low. The field keeps its
// width and reaches down to the popup's bottom edge; its top is raised by twice that room, which
// lifts the centred text by the room and centres the letters themselves.
class PopupMenuStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_ComboBox && sub == SC_ComboBoxEditField) {
            const QFontMetrics &fm = option->fontMetrics;
            // Example: ascent 15 and cap height 11 give room 2, so the field's top rises 4 pixels
            // above the popup's top. When the cap height reaches the ascent, room is 0 and the
            // field spans the whole popup.
            const int room = qMax(0, qRound((fm.ascent() - fm.capHeight()) / 2.0));
            r.setTop(option->rect.top() - 2 * room);
            r.setBottom(option->rect.bottom());
        }
        return r;
    }
};

QStyle *PopupMenuStyleInstance()
{
    // One style serves every popup menu. If the style is destroyed, the QPointer turns null and a
    // new style is made on the next call. Parenting to qApp leaves its deletion to the
    // application.
    static QPointer<QStyle> style;
    if (!style) {
        style = new PopupMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

QWidget *MakePopupMenu(const ControlProps &p, QWidget *parent)
{
    auto *popup = new QComboBox(parent);
    popup->setStyle(PopupMenuStyleInstance());
    ApplyCommon(popup, p);
    popup->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    popup->addItems(SplitRows(Text(p.Text)));
    // Set after the rows are added, so the index refers to an existing row.
    popup->setCurrentIndex(p.ListIndex);
    return popup;
}

QWidget *MakeCanvas(const ControlProps &p, QWidget *parent)
{
    auto *canvas = new Canvas(parent);
    ApplyCommon(canvas, p);
    return canvas;
}

QWidget *MakeCheckBox(const ControlProps &p, QWidget *parent)
{
    auto *box = new QCheckBox(Text(p.Text), parent);
    ApplyCommon(box, p);
    box->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    box->setChecked(p.Value != 0);
    return box;
}

QWidget *MakeTextArea(const ControlProps &p, QWidget *parent)
{
    auto *area = new TextArea(parent);
    ApplyCommon(area, p);
    area->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    // Pasted rich text is inserted as plain text.
    area->setAcceptRichText(false);
    area->setReadOnly(false);
    // Tab moves the focus instead of typing a tab character.
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    // Lines wrap at the widget's width, so there is never a horizontal bar. The vertical bar stays
    // visible even when the text fits.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = area->palette();
    pal.setColor(QPalette::Base, QColor(p.BackColor.r, p.BackColor.g, p.BackColor.b));
    pal.setColor(QPalette::Text, Qt::black);
    area->setPalette(pal);
    area->setPlainText(Text(p.Text));
    return area;
}

QWidget *MakePushButton(const ControlProps &p, QWidget *parent)
{
    auto *button = new QPushButton(Text(p.Text), parent);
    ApplyCommon(button, p);
    button->setFont(ControlFont(p.TextFont, p.TextSize, p.Italic));
    // Only a row marked Default answers Return. Turning off auto-default keeps other buttons from
    // taking Return when they get focus.
    button->setDefault(p.Default);
    button->setAutoDefault(false);
    return button;
}

} // namespace

QWidget *CreateControl(const ControlProps &p, QWidget *parent)
{
    switch (p.Class) {
    case ControlClass::TabPanel: return MakeTabPanel(p, parent);
    case ControlClass::ScrollBar: return MakeScrollBar(p, parent);
    case ControlClass::Label: return MakeLabel(p, parent);
    case ControlClass::PopupMenu: return MakePopupMenu(p, parent);
    case ControlClass::Canvas: return MakeCanvas(p, parent);
    case ControlClass::CheckBox: return MakeCheckBox(p, parent);
    case ControlClass::TextArea: return MakeTextArea(p, parent);
    case ControlClass::PushButton: return MakePushButton(p, parent);
    }
    // Reached only for a Class value outside the enum's named classes; the caller then gets no
    // widget.
    return nullptr;
}

} // namespace tevra
