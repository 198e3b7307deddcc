// The window as it grows: the pages, their pictures and text and the map
// scale with it, its size is kept, the tabs and keys move between pages, the
// results are copied as text, and the map pin stands on its tip.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QtTest>

#include "WindowFixture.h"
#include "pages/GreatCircles1Page.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/MapInputLayer.h"
#include "pages/widgets/MapLayers.h"
#include "pages/widgets/PageParts.h"
#include "shell/window/TabStrip.h"

using dovetone::Form1;
using dovetone::GreatCircles1Page;
using dovetone::MapLayers;

namespace {

// The window's client (the page control) made this size.
void ResizeClient(WindowFixture& f, const QSize& client) {
    f.window->resize(f.window->size() + client - f.window->pages()->size());
    QTRY_COMPARE(f.window->pages()->size(), client);
    QCoreApplication::processEvents();
}

GreatCircles1Page* Map(const WindowFixture& f) {
    return f.window->findChild<GreatCircles1Page*>(QStringLiteral("circles"));
}

// A click in the middle of a design pixel of the map, at the map's scale.
void ClickMap(const WindowFixture& f, QPoint design) {
    const double scale = Map(f)->layers->scale();
    const QPoint at(static_cast<int>((design.x() + 0.5) * scale),
                    static_cast<int>((design.y() + 0.5) * scale));
    QTest::mouseClick(Map(f)->Image13, Qt::LeftButton, {}, at);
}

// Where the pin's tip is drawn, in map design pixels.
QPointF PinTip(const WindowFixture& f) {
    const double scale = Map(f)->layers->scale();
    return (QPointF(Map(f)->Image14->pos()) + MapLayers::kPinTip * scale) / scale;
}

void Activate(WindowFixture& f) {
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

}  // namespace

class WindowGrowsTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtItsDesignSize();
    void doubleSizeScalesPagesPicturesTextAndMap();
    void otherProportionsKeepThePageWhole();
    void sizeIsKeptInTheSettings();
    void pinTipMarksThePoint();
    void keysMoveBetweenPages_data();
    void keysMoveBetweenPages();
    void singleRowKeepsTheChosenTabInView();
    void doubleClickStaysOnTheTabAimedAt();
    void copiesThePageAsText();
    void contextMenuCopiesResults();
    void pressedButtonDescribesWhatItChanged();
    void messageTitleShownWhole();
};

void WindowGrowsTest::opensAtItsDesignSize() {
    WindowFixture f;
    f.open();
    QCOMPARE(f.window->pages()->size(),
             QSize(Form1::kClientWidth, Form1::kMultiLineClientHeight));
    QCOMPARE(f.window->pages()->scale(), 1.0);
    // It may grow, but not shrink below the design.
    QVERIFY(f.window->maximumWidth() > 2 * Form1::kClientWidth);
    QCOMPARE(f.window->pages()->minimumSize(),
             QSize(Form1::kClientWidth, Form1::kMultiLineClientHeight));
}

void WindowGrowsTest::doubleSizeScalesPagesPicturesTextAndMap() {
    WindowFixture f;
    f.open();
    dovetone::PageControl* pages = f.window->pages();
    pages->setCurrentPage(f.page("filters"));
    QWidget* picturePanel = f.find<QWidget>("Image10")->parentWidget();
    auto* result = f.find<QLabel>("Label36");
    ClickMap(f, {600, 79});
    const QString locator = Map(f)->Label103->text();
    const QPoint scroll = Map(f)->scrollPosition();
    const QSize panel = picturePanel->size();
    const QSize page = f.page("filters")->size();
    const int text = result->fontInfo().pixelSize();
    const QSize view = Map(f)->ScrollBox1->size();
    const QSize layers = Map(f)->layers->size();

    ResizeClient(f, 2 * QSize(Form1::kClientWidth, Form1::kMultiLineClientHeight));
    QCOMPARE(pages->scale(), 2.0);
    // The page fills the window, and what is on it is twice as large.
    QCOMPARE(f.window->centralWidget(), pages);
    QVERIFY2(qAbs(f.page("filters")->width() - 2 * page.width()) <= 4,
             qPrintable(QString::number(f.page("filters")->width())));
    QVERIFY(f.page("filters")->height() >= 2 * page.height() - 4);
    QCOMPARE(picturePanel->size(), 2 * panel);
    QVERIFY2(qAbs(result->fontInfo().pixelSize() - 2 * text) <= 1,
             qPrintable(QString::number(result->fontInfo().pixelSize())));
    // The map view grows, and so does the map in it: the same part of the
    // world stays in view, and a click at the same place finds the same square.
    QCOMPARE(Map(f)->ScrollBox1->size(), 2 * view);
    QCOMPARE(Map(f)->layers->size(), 2 * layers);
    QCOMPARE(Map(f)->scrollPosition(), scroll);
    pages->setCurrentPage(Map(f));
    Map(f)->Label103->clear();
    ClickMap(f, {600, 79});
    QCOMPARE(Map(f)->Label103->text(), locator);

    // And back: everything returns to its design size.
    ResizeClient(f, QSize(Form1::kClientWidth, Form1::kMultiLineClientHeight));
    QCOMPARE(pages->scale(), 1.0);
    QCOMPARE(picturePanel->size(), panel);
    QCOMPARE(Map(f)->layers->size(), layers);
}

void WindowGrowsTest::otherProportionsKeepThePageWhole() {
    WindowFixture f;
    f.open();
    f.window->pages()->setCurrentPage(f.page("filters"));
    QWidget* picturePanel = f.find<QWidget>("Image10")->parentWidget();
    const QSize panel = picturePanel->size();
    // Three times as wide, twice as high: the smaller ratio scales, and the
    // page stands in the middle rather than pulling its boxes apart.
    ResizeClient(f, QSize(3 * Form1::kClientWidth, 2 * Form1::kMultiLineClientHeight));
    QCOMPARE(f.window->pages()->scale(), 2.0);
    QCOMPARE(picturePanel->size(), 2 * panel);
    const QRect shown(f.page("filters")->mapTo(f.window->pages(), QPoint(0, 0)),
                      f.page("filters")->size());
    const int left = shown.left();
    const int right = f.window->pages()->width() - shown.right();
    QVERIFY2(qAbs(left - right) <= 4, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QVERIFY(left > Form1::kClientWidth / 2);
}

void WindowGrowsTest::sizeIsKeptInTheSettings() {
    WindowFixture f;
    f.open();
    // Within the test screen, which a kept size is fitted into.
    const QSize kept(700, 560);
    f.window->resize(kept);
    QTRY_COMPARE(f.window->size(), kept);
    f.window->close();
    QVERIFY2(f.readSettings().contains(QStringLiteral("[Window]\r\nWidth=700\r\nHeight=560\r\n"
                                                      "Maximised=0")),
             qPrintable(f.readSettings()));
    f.open();
    QCOMPARE(f.window->size(), kept);
    QVERIFY(f.window->pages()->scale() > 1.0);

    // Maximised, it opens maximised, and its other size is kept as it was.
    f.window->showMaximized();
    QTRY_VERIFY(f.window->isMaximized());
    f.window->close();
    QVERIFY(f.readSettings().contains(QStringLiteral("Maximised=1")));
    f.open();
    QTRY_VERIFY(f.window->isMaximized());
}

void WindowGrowsTest::pinTipMarksThePoint() {
    // The picture's tip is where the window believes it is: solid just above
    // it, clear just below it.
    QSvgRenderer pin(QStringLiteral(":/artwork/MarkerPin.svg"));
    QVERIFY(pin.isValid());
    constexpr int kZoom = 10;
    QImage image(MapLayers::kPinSize * kZoom, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    pin.render(&painter);
    painter.end();
    const QPoint tip = (MapLayers::kPinTip * kZoom).toPoint();
    QVERIFY(qAlpha(image.pixel(tip - QPoint(0, 4))) > 200);
    QCOMPARE(qAlpha(image.pixel(tip + QPoint(0, 1))), 0);

    // On the map, at both scales, the tip is on the marked point (the marker
    // rectangle's corner plus 8, 8), not the pin's head.
    WindowFixture f;
    f.open();
    f.window->pages()->setCurrentPage(Map(f));
    for (const int scale : {1, 2}) {
        ResizeClient(f, scale * QSize(Form1::kClientWidth, Form1::kMultiLineClientHeight));
        ClickMap(f, {600, 79});
        const QPointF point = QPointF(Map(f)->layers->markerPosition() + MapLayers::kMarkedPoint);
        const QPointF drawn = PinTip(f);
        QVERIFY2(qAbs(drawn.x() - point.x()) <= 1 && qAbs(drawn.y() - point.y()) <= 1,
                 qPrintable(QStringLiteral("scale %1: tip %2,%3 point %4,%5")
                                .arg(scale)
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(point.x())
                                .arg(point.y())));
    }
}

void WindowGrowsTest::keysMoveBetweenPages_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab to the next") << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+PgDn to the next") << 4 << int(Qt::Key_PageDown) << ctrl << 5;
    QTest::newRow("Ctrl+Tab from the last to the first") << 17 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab back") << 5 << int(Qt::Key_Backtab) << ctrlShift << 4;
    QTest::newRow("Ctrl+PgUp from the first to the last") << 0 << int(Qt::Key_PageUp) << ctrl
                                                         << 17;
}

void WindowGrowsTest::keysMoveBetweenPages() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    WindowFixture f;
    f.open();
    Activate(f);
    f.window->pages()->setCurrentIndex(from);
    // From a number box too, which takes plain Tab for itself.
    auto* box = f.window->pages()->currentPage()->findChild<QLineEdit*>();
    QWidget* target = box ? static_cast<QWidget*>(box) : f.window.get();
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.window->pages()->currentIndex(), to);
}

void WindowGrowsTest::singleRowKeepsTheChosenTabInView() {
    WindowFixture f;
    f.open();
    f.find<QAction>("Singlerow1")->trigger();
    dovetone::TabStrip* tabs = f.window->pages()->tabStrip();
    const int last = tabs->count() - 1;
    f.window->pages()->setCurrentIndex(last);
    QVERIFY(!tabs->tabRect(last).isEmpty());
    QVERIFY(tabs->tabRect(0).isEmpty());
    // Going back to multi-line and again to one row, and growing, it stays.
    f.find<QAction>("Singlerow1")->trigger();
    f.find<QAction>("Singlerow1")->trigger();
    QVERIFY(!tabs->tabRect(last).isEmpty());
    ResizeClient(f, QSize(Form1::kClientWidth * 3 / 2, Form1::kSingleRowClientHeight * 3 / 2));
    QVERIFY(!tabs->tabRect(last).isEmpty());
}

void WindowGrowsTest::doubleClickStaysOnTheTabAimedAt() {
    WindowFixture f;
    f.open();
    dovetone::TabStrip* tabs = f.window->pages()->tabStrip();
    QVERIFY(tabs->rowCount() > 1);
    // A tab of the top row: choosing it moves its row down to the page, and
    // another tab comes under the pointer.
    const int aimed = 0;
    f.window->pages()->setCurrentIndex(tabs->count() - 1);
    const QPoint at = tabs->tabRect(aimed).center();
    QVERIFY(at.y() < tabs->height() / 2);
    // A double click as the system delivers it: press, release, then a
    // second press that is also reported as a double click, and a release.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, at);
    QTest::mousePress(tabs, Qt::LeftButton, {}, at);
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, at);
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, at);
    QCOMPARE(f.window->pages()->currentIndex(), aimed);
}

void WindowGrowsTest::copiesThePageAsText() {
    WindowFixture f;
    f.open();
    Activate(f);
    f.window->pages()->setCurrentPage(f.page("filters"));
    auto* frequency = f.find<QLineEdit>("Edit14");
    frequency->setText(QStringLiteral("7.1"));
    auto* calculate = f.find<QPushButton>("Button5");
    QTest::mouseClick(calculate, Qt::LeftButton);
    const QString la = f.find<QLabel>("Label36")->text();
    QVERIFY(la.startsWith(QStringLiteral("La = ")) && la.size() > 6);

    QApplication::clipboard()->clear();
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("HF Filters"));
    QVERIFY2(lines.contains(QStringLiteral("Frequency 7.1 MHz")), qPrintable(lines.join('|')));
    QVERIFY2(lines.join('|').contains(la), qPrintable(lines.join('|')));
    QVERIFY(!lines.join('|').contains(QStringLiteral("Calculate")));

    // In a number box with nothing selected the key still copies the page;
    // with a selection it copies the selection, as a box does.
    QApplication::clipboard()->clear();
    frequency->setFocus();
    frequency->deselect();
    QTest::keyClick(frequency, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("HF Filters\n")));
    frequency->setSelection(0, 1);
    QTest::keyClick(frequency, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));

    // A result can be selected and copied on its own.
    auto* result = f.find<QLabel>("Label36");
    QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
    result->setFocus();
    result->setSelection(0, 2);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("La"));
}

// A screen reader stays on the button it pressed and speaks its description
// when that changes: the results the press changed, or why there are none.
void WindowGrowsTest::pressedButtonDescribesWhatItChanged() {
    WindowFixture f;
    f.open();
    Activate(f);
    f.window->pages()->setCurrentPage(f.page("filters"));
    auto* frequency = f.find<QLineEdit>("Edit14");
    auto* calculate = f.find<QPushButton>("Button5");
    frequency->setText(QStringLiteral("7.1"));
    calculate->click();
    QCoreApplication::processEvents();
    const QString said = calculate->accessibleDescription();
    QVERIFY2(said.startsWith(f.find<QLabel>("Label36")->text().simplified()), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Frequency")), qPrintable(said));

    calculate->click();  // the same results asked for again are told again
    QCoreApplication::processEvents();
    QCOMPARE(calculate->accessibleDescription(), said);

    frequency->setText(QStringLiteral("-7"));
    calculate->click();
    QCoreApplication::processEvents();
    const QString refused = calculate->accessibleDescription();
    QVERIFY2(refused != said && refused.contains(f.page("filters")->findChild<QLabel*>(QStringLiteral("HintLine"))->text()),
             qPrintable(refused));
}

void WindowGrowsTest::contextMenuCopiesResults() {
    WindowFixture f;
    f.open();
    Activate(f);
    QWidget* page = f.page("Horizon");
    f.window->pages()->setCurrentPage(page);
    QApplication::clipboard()->clear();
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) offered << a->text();
        menu->setActiveAction(menu->findChild<QAction*>(QStringLiteral("CopyResults")));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at(2, page->height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page->mapToGlobal(at));
    QApplication::sendEvent(page, &event);
    QCOMPARE(offered, (QStringList{QStringLiteral("&Copy"), QStringLiteral("Copy &results")}));
    QVERIFY2(QApplication::clipboard()->text().startsWith(QStringLiteral("Radio Horizon\n")),
             qPrintable(QApplication::clipboard()->text()));
}

void WindowGrowsTest::messageTitleShownWhole() {
    const QString title = QStringLiteral("Dovetone - a title much wider than its message");
    QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("OK?"), QMessageBox::Ok);
    dovetone::KeepTitleWhole(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    QVERIFY(box.width() > metrics.horizontalAdvance(title));
}

int RunWindowGrowsTest(int argc, char** argv) {
    WindowGrowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowGrowsTest.moc"
