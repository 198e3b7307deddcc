#include <QLabel>
#include <QPushButton>

#include "PageTestKit.h"
#include "PagesATests.h"
#include "pages/HfFiltersPage.h"
#include "pages/widgets/ArtworkView.h"

using namespace pagetest;
using dovetone::ArtworkView;
using dovetone::HfFiltersPage;

namespace {

const char* const kResults[] = {"Label36", "Label37", "Label38", "Label41", "Label42"};

QStringList Results(const QWidget* page) {
    QStringList texts;
    for (const char* name : kResults) texts << Child<QLabel>(page, name)->text();
    return texts;
}

class HfFiltersPageTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void designsTheLadder_data();
    void designsTheLadder();
};

void HfFiltersPageTest::startState() {
    auto page = Shown<HfFiltersPage>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("filters"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit14")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit15")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit16")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLineEdit>(page.get(), "Edit17")->text(), QStringLiteral("1"));
    QCOMPARE(Results(page.get()), (QStringList{"La =", "Lb =", "Ca =", "Cb =", "Cc ="}));
    QCOMPARE(page->findChild<ArtworkView*>()->artwork(), QStringLiteral("HfLadder"));
}

void HfFiltersPageTest::designsTheLadder_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("Defaults") << "1"
                              << QStringList{"La = 7.97 uH", "Lb = 7.97 uH", "Ca = 3183 pF",
                                             "Cb = 6366 pF", "Cc = 3183 pF"};
    QTest::newRow("QBelowOneKeepsTheLabels")
        << "0.5" << QStringList{"La =", "Lb =", "Ca =", "Cb =", "Cc ="};
}

void HfFiltersPageTest::designsTheLadder() {
    QFETCH(QString, q);
    QFETCH(QStringList, results);
    auto page = Shown<HfFiltersPage>();
    QVERIFY(page);
    Type(Child<QLineEdit>(page.get(), "Edit17"), q);
    Click(Child<QPushButton>(page.get(), "Button5"));
    QCOMPARE(Results(page.get()), results);
}

}  // namespace

int RunHfFiltersPageTest(int argc, char** argv) {
    HfFiltersPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HfFiltersPageTest.moc"
