#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace dovetone {

// The tab strip as screen readers know a tab bar: a page tab list whose
// children are the page tabs, each named by its caption, marked selected when
// its page shows, with a press action that turns to its page.
QAccessibleInterface* TabStripAccessibleFactory(const QString& className, QObject* object);

}  // namespace dovetone
