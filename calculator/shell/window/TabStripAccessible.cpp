#include "TabStripAccessible.h"

#include <QAccessibleWidget>
#include <vector>

#include "TabStrip.h"

namespace dovetone {

namespace {

class TabStripAccessible;

// One tab: it has no widget of its own, so the strip keeps it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStripAccessible* strip, int index) : strip_(strip), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    bool isValid() const override { return bar() != nullptr && index_ < bar()->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid()) return bar()->caption(index_).trimmed();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = bar()->tabRect(index_);
        return QRect(bar()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.selected = bar()->currentIndex() == index_;
        s.invisible = bar()->tabRect(index_).isEmpty() || !bar()->isVisible();
        s.offscreen = s.invisible;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) bar()->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TabStrip* bar() const;

    TabStripAccessible* strip_;
    int index_;
};

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~TabStripAccessible() override {
        for (QAccessible::Id id : tabs_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    TabStrip* bar() const { return static_cast<TabStrip*>(widget()); }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) return nullptr;
        if (tabs_.size() < static_cast<std::size_t>(bar()->count()))
            tabs_.resize(static_cast<std::size_t>(bar()->count()), 0);
        QAccessible::Id& id = tabs_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new TabAccessible(const_cast<TabStripAccessible*>(this), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
            if (tabs_[static_cast<std::size_t>(i)] != 0 &&
                QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> tabs_;
};

QWindow* TabAccessible::window() const {
    return strip_->window();
}

QAccessibleInterface* TabAccessible::parent() const {
    return strip_;
}

TabStrip* TabAccessible::bar() const {
    return strip_->bar();
}

}  // namespace

QAccessibleInterface* TabStripAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("dovetone::TabStrip"))
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    return nullptr;
}

}  // namespace dovetone
