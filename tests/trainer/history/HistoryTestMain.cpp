#include <QCoreApplication>
#include <QTextStream>
#include <gtest/gtest.h>

#include "history/HistoryStore.h"

namespace {

// The child of the crash test: records answers one after another, saying
// after each commit how many are kept, until it is killed.
int WriteAnswersUntilKilled(const QString& path) {
    pelbry::HistoryStore store(path);
    QTextStream out(stdout);
    for (int n = 1;; ++n) {
        pelbry::ResponseRecord r;
        r.itemN = 1000 + n % 999 + 1;
        r.groupKey = 1001;
        r.section = 1;
        r.answeredAt = 1767600000 + n;
        r.right = r.rightFirstTime = true;
        if (!store.recordResponse(r)) return 1;
        out << n << Qt::endl;
    }
}

}  // namespace

// The SQL driver is a plugin, found through the application's library paths.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-answers-until-killed")
        return WriteAnswersUntilKilled(QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
