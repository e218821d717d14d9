#pragma once
// Base of every window of the program: a dialog with show and close handlers that run on
// every path, including a close made by code while the window is hidden.

#include <QDialog>

namespace qv::ui {

class Window : public QDialog {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Closes the window: its close handler runs whether the window is shown or hidden.
    void Close();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void RunCloseHandler();

    int tag_ = 0;
    bool closing_ = false;
};

} // namespace qv::ui
