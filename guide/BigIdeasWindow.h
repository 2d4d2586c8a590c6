#pragma once
// The second window: the answer to the chosen challenge and the tab's big ideas. There is one for
// the whole run; its Close button and its close box only hide it.

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace tevra {

class BigIdeasWindow : public QWidget {
    Q_OBJECT
public:
    BigIdeasWindow();

    QTextEdit *BigIdeasTextArea() const { return textArea_; }
    QPushButton *BigIdeasClosePushButton() const { return closeButton_; }

    // Sets the height of the window's content area.
    void SetContentHeight(int height);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void BigIdeasClosePushButton_Action();
    void Event_Close();

    QTextEdit *textArea_ = nullptr;
    QPushButton *closeButton_ = nullptr;
};

namespace instance {
// The one Big Ideas window, created hidden on first use.
tevra::BigIdeasWindow *BigIdeasWindow();
// The window if it exists, without creating it.
tevra::BigIdeasWindow *ExistingBigIdeasWindow();
}

} // namespace tevra
