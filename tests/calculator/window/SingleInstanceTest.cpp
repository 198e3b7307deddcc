// One copy only: a second claim under the same name is refused and asks the
// first copy to come to the front.
#include <QSignalSpy>
#include <QtTest>

#include "WindowFixture.h"
#include "shell/window/SingleInstance.h"

using dovetone::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedAndRaisesTheFirst();
    void leftoverSocketDoesNotBlockTheFirstCopy();
    void windowComesBackFromMinimised();
};

void SingleInstanceTest::secondCopyIsRefusedAndRaisesTheFirst() {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("instance"));
    auto first = SingleInstance::Claim(name);
    QVERIFY(first);
    QSignalSpy raised(first.get(), &SingleInstance::raiseRequested);
    auto second = SingleInstance::Claim(name);
    QVERIFY(!second);
    QVERIFY(raised.wait(2000));
}

void SingleInstanceTest::leftoverSocketDoesNotBlockTheFirstCopy() {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("instance"));
    {
        // A file where a crashed copy left its socket.
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    auto first = SingleInstance::Claim(name);
    QVERIFY(first);
    QVERIFY(!SingleInstance::Claim(name));
}

void SingleInstanceTest::windowComesBackFromMinimised() {
    WindowFixture f;
    f.open();
    f.window->showMinimized();
    QVERIFY(f.window->isMinimized());
    f.window->BringToFront();
    QVERIFY(!f.window->isMinimized());
    QVERIFY(f.window->isVisible());
}

int RunSingleInstanceTest(int argc, char** argv) {
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
