#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <random>

#include "SaveLoopStates.h"
#include "TestBank.h"
#include "state/ProgressStore.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

constexpr int kTrials = 50;

// The helper saving in a loop is killed after a scripted delay (a fixed seed,
// spread over a few saves' time): whatever the moment, the file holds one
// whole save or the one before, and the next start clears the temporary copy
// a cut save may leave.
TEST(KilledWhileSaving, ProgressFileIsAlwaysWholeAndStrayCopiesGo) {
    const LoadedFixture f = LoadFixture();
    const QByteArray saves[] = {QByteArray("0\r\n"), SaveLoopBytes(false), SaveLoopBytes(true)};
    std::mt19937 draws(25);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int strayCopies = 0;
    for (int trial = 1; trial <= kTrials; ++trial) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Hangover.rae"));
        WriteFile(path, saves[0]);
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP), {path});
        ASSERT_TRUE(saver.waitForStarted()) << saver.errorString().toStdString();
        // Wait for the first save to land, so every kill meets the loop.
        QElapsedTimer waited;
        waited.start();
        while (ReadFile(path) == saves[0] && waited.elapsed() < 5000) QThread::usleep(200);
        QThread::usleep(static_cast<unsigned long>(delayMicroseconds(draws)));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        saver.waitForFinished();

        const QByteArray found = ReadFile(path);
        EXPECT_TRUE(found == saves[1] || found == saves[2])
            << "trial " << trial << ": " << found.size() << " bytes";
        strayCopies += static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size()) - 1;

        TrainerState s = f.state;
        Result<ProgressLoad> load = LoadProgress(path, path, f.bank, s);
        ASSERT_TRUE(load.ok());
        EXPECT_EQ(load->outcome, ProgressLoad::Outcome::Restored) << load->message.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Hangover.rae")})
            << "trial " << trial;
    }
    RecordProperty("stray_copies_cleared", strayCopies);
}

}  // namespace
