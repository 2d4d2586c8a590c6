#pragma once
// Designed properties of windows and controls, kept as typed rows in the source and applied when a
// window is built. One applier per control class sets every property of its row; ranges are set
// before values, so the result never depends on the order in which a row names them.
//
// Class-wide defaults (the same for every control of a class) live in the appliers, in Controls.cpp.

#include "model/Rgb.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace tevra {

// The pages of the main window's tab panel; their names are in mainwindow/TabPage.h.
enum class TabPage;

enum class ControlClass { TabPanel, ScrollBar, Label, PopupMenu, Canvas, CheckBox, TextArea, PushButton };

enum LockEdge : unsigned { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };
constexpr unsigned LockAll = LockLeft | LockTop | LockRight | LockBottom;
constexpr unsigned LockTopRight = LockTop | LockRight;
constexpr unsigned LockRightBottom = LockRight | LockBottom;

// Fields are in the order rows name them; a row sets only what differs from these defaults.
struct ControlProps {
    const char *Name = "";
    ControlClass Class = ControlClass::Canvas;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    unsigned Locks = LockLeft | LockTop;
    std::optional<TabPage> Page = std::nullopt; // the tab panel's page it is on; none: on the window
    int TabIndex = 0;                      // focus order on its page
    // Label text, check box / push button caption, tab captions or popup rows (separated by CR),
    // or the text area's initial text.
    const char *Text = "";
    const char *HelpTag = "";
    const char *TextFont = "System";
    double TextSize = 0;                   // pixels; 0 = the system font's size
    bool Italic = false;
    int TextAlign = 0;                     // labels: 0 left, 1 centred
    bool Multiline = false;                // labels: the text wraps
    int Minimum = 0, Value = 0, Maximum = 0, LineStep = 1, PageStep = 10; // scroll bars; Value also
                                                                           // the tab panel's page and
                                                                           // a check box's state
    int ListIndex = 0;                     // popup menus
    Rgb BackColor{255, 255, 255};          // text areas
    bool Default = false;                  // push buttons: Return presses it
};

struct WindowProps {
    int Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight;
    const char *Title;
    Rgb BackColor;
};

// Splits a rows text at CR; a text that ends with CR has no empty last row.
QStringList SplitRows(const QString &rows);

// Creates the control of the row's class as a child of parent and applies the row to it.
QWidget *CreateControl(const ControlProps &props, QWidget *parent);

// The bounds of a control whose designed bounds are `designed` after its parent grew by dx, dy:
// locked left and right it widens, locked right only it moves; the same vertically.
QRect LockedBounds(const QRect &designed, unsigned locks, int dx, int dy);

// A font of the program: family "System" is the application font; size in pixels.
QFont ControlFont(const char *family, double size, bool italic);

} // namespace tevra
