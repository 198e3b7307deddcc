#include "platform/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

#include "platform/ResponseButton.h"
#include "platform/TextSurfaceWidget.h"

namespace pelbry {

namespace {

// A text surface as a read-only text object: the lines that hold text, from
// the top, one to a line; the name (what the area is) comes from the screen.
class TextSurfaceAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextSurfaceAccessible(TextSurfaceWidget* w)
        : QAccessibleWidget(w, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return all();
        return QAccessibleWidget::text(t);
    }

    // Read only: no selection, caret at the start.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString all() const { return static_cast<const TextSurfaceWidget*>(widget())->spokenText(); }
};

// A response button: its name followed by what it answers, and the press
// action that does what a click does, whichever scheme the user chose: the
// mouse-only scheme keeps the keyboard out, not a screen reader.
class ResponseButtonAccessible : public QAccessibleWidget {
public:
    explicit ResponseButtonAccessible(ResponseButton* b)
        : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return button()->spokenName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled() && button()->isVisible())
            button()->activate();
    }

private:
    ResponseButton* button() const { return static_cast<ResponseButton*>(widget()); }
};

// A check box or option button whose "toggle" action clicks it, as the user
// would: the screens act on clicks, which Qt's own toggle action does not send.
class ClickToggleAccessible : public QAccessibleWidget {
public:
    ClickToggleAccessible(QAbstractButton* b, QAccessible::Role role)
        : QAccessibleWidget(b, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(u'&').simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = button()->isChecked();
        return st;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == toggleAction() && button()->isEnabled()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* TrainerWidgets(const QString& className, QObject* object) {
    if (className == QLatin1String("pelbry::TextSurfaceWidget"))
        return new TextSurfaceAccessible(static_cast<TextSurfaceWidget*>(object));
    if (className == QLatin1String("pelbry::ResponseButton"))
        return new ResponseButtonAccessible(static_cast<ResponseButton*>(object));
    if (className == QLatin1String("QCheckBox"))
        return new ClickToggleAccessible(static_cast<QAbstractButton*>(object),
                                         QAccessible::CheckBox);
    if (className == QLatin1String("QRadioButton"))
        return new ClickToggleAccessible(static_cast<QAbstractButton*>(object),
                                         QAccessible::RadioButton);
    return nullptr;
}

}  // namespace

QString AnswerName(int i) {
    return QStringLiteral("Answer ") + QChar(u'a' + i);
}

void InstallTrainerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TrainerWidgets);
        return true;
    }();
    (void)installed;
}

}  // namespace pelbry
