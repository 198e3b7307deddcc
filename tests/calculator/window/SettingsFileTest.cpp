// The settings file under faults: a save killed at any moment.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <random>

#include "shell/SettingsCodec.h"
#include "shell/window/SettingsFile.h"

using namespace dovetone;

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSavingLeavesAWholeFile();
};

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The helper saving in a loop is killed after a scripted delay (fixed seed):
// the file is always one whole save, and the next start clears the temporary
// copy a cut save may leave.
void SettingsFileTest::killedWhileSavingLeavesAWholeFile() {
    const QByteArray first = "; mine, caf\xC3\xA9\r\n[Data]\r\nLongAD=12\r\n";
    CalculatorSettings settings[2];
    settings[1].Save = true;
    settings[1].Loc = QStringLiteral("IO91WM");
    // Every file the loop can leave: it settles after a few rounds.
    QList<QByteArray> whole{first};
    for (int i = 0; i < 6; ++i) whole << WriteSettingsBytes(whole.back(), settings[i % 2]);

    std::mt19937 draws(25);
    std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
    for (int trial = 1; trial <= 50; ++trial) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dovetone.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(first);
        }
        QProcess saver;
        saver.start(QStringLiteral(SETTINGS_SAVE_LOOP), {path});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        QElapsedTimer waited;
        waited.start();
        while (Read(path) == first && waited.elapsed() < 5000) QThread::usleep(100);
        QThread::usleep(static_cast<unsigned long>(delayMicroseconds(draws)));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        saver.waitForFinished();

        const QByteArray found = Read(path);
        QVERIFY2(whole.contains(found), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(QString::fromUtf8(found))));
        SettingsFile(path).removeStaleSaveCopies();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dovetone.ini")});
    }
}

int RunSettingsFileTest(int argc, char** argv) {
    SettingsFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsFileTest.moc"
