#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestBank.h"
#include "state/ResetProgress.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

TrainerState Played() {
    TrainerState s;
    s.ShowDetails = False;
    s.MouseOnly = False;
    s.ScoreColumnFast = True;
    s.ColourLevel = 7;
    s.CumAsked = 120;
    s.CumRightFirst = 90;
    s.SecAsked(3) = 4;
    s.SecRightFirst(10) = 2;
    s.Stack(1) = 1001;
    s.Stack(60) = 2003;
    s.Stack(100) = 3002;
    s.PosiInSSS = 17;
    s.CursorM = 33;
    return s;
}

TEST(ResetProgress, WritesZeroAndClearsTheProgressButNotTheHabits) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hangover.rae"));
    WriteFile(path, QByteArray(1228 * 3, '7'));
    TrainerState s = Played();
    ASSERT_FALSE(ResetProgress(s, path));
    EXPECT_EQ(ReadFile(path), QByteArray("0\r\n"));

    TrainerState expected = Played();
    expected.ShowDetails = True;
    expected.ColourLevel = 1;
    expected.CumAsked = 0;
    expected.CumRightFirst = 0;
    expected.SecAsked.fill(0);
    expected.SecRightFirst.fill(0);
    expected.Stack.fill(0);
    EXPECT_EQ(s, expected);  // response scheme, speed, rotation and cursors kept
}

TEST(ResetProgress, UnwritableFileChangesNothingAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/Hangover.rae"));
    TrainerState s = Played();
    const auto error = ResetProgress(s, path);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_EQ(s, Played());
}

}  // namespace
