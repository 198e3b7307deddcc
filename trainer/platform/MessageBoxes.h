#pragma once

#include <QString>
#include <QStringList>
#include <deque>

namespace pelbry {

// The trainer's message boxes, behind an interface so that tests can see what
// was said and script the answers.
class MessageBoxes {
public:
    enum class Icon { None, Information, Warning, Critical };
    virtual ~MessageBoxes() = default;
    // A message with an OK button.
    virtual void ok(const QString& title, const QString& text, Icon icon = Icon::None) = 0;
    // A question with Yes and No buttons and the question icon; true for Yes.
    // Enter takes the default button: Yes unless noIsDefault.
    virtual bool yesNo(const QString& title, const QString& text, bool noIsDefault = false) = 0;
};

// Real modal boxes.
class QtMessageBoxes final : public MessageBoxes {
public:
    void ok(const QString& title, const QString& text, Icon icon = Icon::None) override;
    bool yesNo(const QString& title, const QString& text, bool noIsDefault = false) override;
};

// Test double: keeps every text shown ("title: text") and answers the
// questions from a script (No when the script has run out).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    void ok(const QString& title, const QString& text, Icon icon = Icon::None) override;
    bool yesNo(const QString& title, const QString& text, bool noIsDefault = false) override;

    void answer(bool yes) { answers_.push_back(yes); }
    const QStringList& shown() const { return shown_; }
    QStringList& shown() { return shown_; }

private:
    QStringList shown_;
    std::deque<bool> answers_;
};

}  // namespace pelbry
