// What all six pages share: the key filter of their boxes, their place in
// the page list, and a layout that fits the window's page area.
#include <QLineEdit>

#include "PageTestKit.h"
#include "PagesBTests.h"
#include "pages/PageCatalogue.h"

using namespace pagetest;

namespace {

// The page area of the window: its client area less the tab rows.
constexpr QSize kPageArea(492, 320);

std::unique_ptr<QWidget> MakePage(const QString& objectName) {
    for (const auto& entry : dovetone::PageCatalogue())
        if (entry.objectName == objectName) return std::unique_ptr<QWidget>(entry.make());
    return nullptr;
}

class PagesBSharedTest : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void pageFits_data();
    void pageFits();
    void readsAndWritesTheUsersSeparator();
};

void PagesBSharedTest::keyFilter_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("OpAmps") << "Opamps"
                            << "Edit3";
    QTest::newRow("Timers") << "Tim"
                            << "Edit24";
    QTest::newRow("Zener") << "Zener"
                           << "Edit5";
    QTest::newRow("Audio") << "audio"
                           << "Edit13";
    QTest::newRow("Conversions") << "TabSheet3"
                                 << "Edit56";
    QTest::newRow("Decibels") << "TabSheet4"
                              << "Edit48";
}

void PagesBSharedTest::keyFilter() {
    QFETCH(QString, page);
    QFETCH(QString, box);
    auto shown = MakePage(page);
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    auto* edit = Child<QLineEdit>(shown.get(), qPrintable(box));
    // "a" is dropped; sign and both points pass wherever they are typed.
    Type(edit, QStringLiteral("1a,2-.5"));
    QCOMPARE(edit->text(), QStringLiteral("1,2-.5"));
}

void PagesBSharedTest::pageFits_data() {
    QTest::addColumn<QString>("page");
    for (const char* name : {"Opamps", "Tim", "Zener", "audio", "TabSheet3", "TabSheet4"})
        QTest::newRow(name) << name;
}

void PagesBSharedTest::pageFits() {
    QFETCH(QString, page);
    auto widget = MakePage(page);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), page);
    const QSize needed = widget->minimumSizeHint();
    QVERIFY2(needed.width() <= kPageArea.width() && needed.height() <= kPageArea.height(),
             qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
}

// A user whose decimal separator is a comma types and reads commas: the page
// hands its own locale to the calculation.
void PagesBSharedTest::readsAndWritesTheUsersSeparator() {
    auto page = MakePage(QStringLiteral("TabSheet3"));
    QVERIFY(page);
    page->setLocale(QLocale(QLocale::German, QLocale::Germany));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    Type(Child<QLineEdit>(page.get(), "Edit56"), QStringLiteral("1,5"));
    Click(Child<QAbstractButton>(page.get(), "Button27"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit57")->text(), QStringLiteral("103,35"));
}

}  // namespace

int RunPagesBSharedTest(int argc, char** argv) {
    PagesBSharedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PagesBSharedTest.moc"
