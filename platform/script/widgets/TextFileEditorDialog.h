// The modal editor window of a site file: the text in a code editor, a row of buttons
// (save, the window's own actions, close) and a status line. A missing file opens
// empty and is created on save; closing with unsaved changes asks first.
#pragma once

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace orlex::ui { class MessageService; }

namespace orlex::script {

class CodeEditor;

class TextFileEditorDialog : public QDialog {
    Q_OBJECT
public:
    TextFileEditorDialog(const QString& path, const QString& title, ui::MessageService* messages,
                         QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    CodeEditor* editor() const { return editor_; }
    QString statusText() const;
    bool wasSaved() const { return saved_; }
    // Why the file could not be read or written; empty when it could.
    const QString& fileError() const { return fileError_; }

    // Writes the text; false (and the reason on the status line) when it fails.
    bool save();

protected:
    // The window's own buttons go between save and close.
    QHBoxLayout* actions() const { return actions_; }
    void setStatus(const QString& text);
    void done(int result) override;

private:
    void load();
    QString path_;
    ui::MessageService* messages_;
    CodeEditor* editor_;
    QHBoxLayout* actions_;
    QLabel* status_;
    bool saved_ = false;
    QString fileError_;
};

}  // namespace orlex::script
