#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <gtest/gtest.h>
#include <unistd.h>

#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"

using namespace pelbry;

namespace {

constexpr HistoryTime kMonday = 1767571200;  // 2026-01-05 00:00 UTC

struct HistoryFolder {
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("history.sqlite")) const {
        return dir.filePath(name);
    }
};

ResponseRecord Response(int itemN, int tryNumber, bool right, HistoryTime at = kMonday) {
    ResponseRecord r;
    r.itemN = itemN;
    r.groupKey = itemN / 1000 * 1000 + 1;
    r.section = itemN / 1000;
    r.answeredAt = at;
    r.tryNumber = tryNumber;
    r.right = right;
    r.rightFirstTime = right && tryNumber == 1;
    r.exercise = 1;
    r.pass = 1;
    return r;
}

// An examination of three questions: one right, one wrong, one never shown.
ExamRecord ShortExam() {
    ExamRecord e;
    e.startedAt = kMonday + 3600;
    e.endedAt = kMonday + 3600 + 600;
    ExamQuestionRecord right{1, 5012, QStringLiteral("2143"), 2, 2,
                             QStringLiteral("What is \"Ohm's law\", R = V/I?"),
                             {QStringLiteral("V = I, R"), QStringLiteral("V = IR"),
                              QStringLiteral("ünïcode"), QStringLiteral("line\nbreak")},
                             11, 0};
    ExamQuestionRecord wrong{2, 1003, QStringLiteral("1234"), 4, 1, QStringLiteral("Stem"),
                             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d")},
                             20, 7};
    ExamQuestionRecord unseen{3, 7001, {}, 0, 0, {}, {}, 0, 0};
    e.questions = {right, wrong, unseen};
    e.asked = 3;
    e.correct = 1;
    e.sections[0] = {1, 0};
    e.sections[4] = {1, 1};
    e.sections[6] = {1, 0};
    return e;
}

// Runs a script of statements on a file outside the store.
void RunScript(const QString& dbPath, const QString& scriptPath) {
    QFile f(scriptPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(f.readAll());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("script"));
        db.setDatabaseName(dbPath);
        ASSERT_TRUE(db.open());
        for (QString statement : script.split(QLatin1Char(';'))) {
            QStringList lines;
            for (const QString& line : statement.split(QLatin1Char('\n')))
                if (!line.trimmed().startsWith(QStringLiteral("--"))) lines << line;
            statement = lines.join(QLatin1Char('\n')).trimmed();
            if (statement.isEmpty()) continue;
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("script"));
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(HistoryStore, KeepsResponsesAndExamsAcrossOpenings) {
    HistoryFolder folder;
    const std::vector<ResponseRecord> written = {Response(1004, 1, true),
                                                 Response(2007, 1, false, kMonday + 60),
                                                 Response(2007, 2, true, kMonday + 65)};
    qint64 examId = 0;
    {
        HistoryStore store(folder.path());
        EXPECT_EQ(store.open(), HistoryStore::Opening::Created);
        EXPECT_EQ(store.startExercise(kMonday), 1);
        for (const ResponseRecord& r : written) EXPECT_TRUE(store.recordResponse(r));
        const std::optional<qint64> id = store.recordExam(ShortExam());
        ASSERT_TRUE(id);
        examId = *id;
    }
    HistoryStore store(folder.path());
    EXPECT_EQ(store.open(), HistoryStore::Opening::Opened);
    EXPECT_EQ(store.responses(), written);
    EXPECT_EQ(store.lastExercise(), 1);

    ExamRecord expected = ShortExam();
    expected.id = examId;
    const std::optional<ExamRecord> read = store.exam(examId);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, expected);
    EXPECT_FALSE(read->questions[2].right());

    const std::vector<ExamRecord> summaries = store.exams();
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_TRUE(summaries[0].questions.empty());
    EXPECT_EQ(summaries[0].sections, expected.sections);
    EXPECT_FALSE(store.exam(examId + 1));
    EXPECT_FALSE(store.takeFirstFailure());
}

TEST(HistoryStore, ClearEmptiesEverythingAndKeepsWorking) {
    HistoryFolder folder;
    HistoryStore store(folder.path());
    ASSERT_TRUE(store.recordResponse(Response(1004, 1, true)));
    ASSERT_TRUE(store.recordExam(ShortExam()));
    ASSERT_TRUE(store.clear());
    EXPECT_TRUE(store.responses().empty());
    EXPECT_TRUE(store.exams().empty());
    EXPECT_TRUE(store.recordResponse(Response(1005, 1, false)));
    EXPECT_EQ(store.responses().size(), 1u);
}

TEST(HistoryStore, BringsAVersionOneFileUpToDate) {
    HistoryFolder folder;
    RunScript(folder.path(), QStringLiteral(HISTORY_FIXTURES "/history-v1.sql"));
    HistoryStore store(folder.path());
    EXPECT_EQ(store.open(), HistoryStore::Opening::Upgraded);

    const std::vector<ResponseRecord> read = store.responses();
    ASSERT_EQ(read.size(), 3u);
    // Right first time is worked out from the try and the outcome; the old
    // responses belong to no exercise and count as first passes.
    EXPECT_TRUE(read[0].rightFirstTime);
    EXPECT_FALSE(read[1].rightFirstTime);
    EXPECT_FALSE(read[2].rightFirstTime);
    EXPECT_TRUE(read[2].right);
    EXPECT_EQ(read[1].exercise, 0);
    EXPECT_EQ(read[1].pass, 1);
    const std::vector<ExamRecord> exams = store.exams();
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].correct, 58);
    const std::optional<ExamRecord> old = store.exam(exams[0].id);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->questions.empty());

    // The new layout takes writes, and the file now says so.
    EXPECT_TRUE(store.recordExam(ShortExam()));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), HistoryStore::kVersion);
}

TEST(HistoryStore, PutsADamagedFileAsideAndStartsAfresh) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray header("SQLite format 3");
    header.append('\0');
    const Case cases[] = {
        {"text", QByteArray("not a database at all\n").repeated(200)},
        {"cut header", header + QByteArray(40, '\xff')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFolder folder;
        {
            QFile f(folder.path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        HistoryStore store(folder.path());
        EXPECT_EQ(store.open(), HistoryStore::Opening::Replaced);
        EXPECT_EQ(store.keptAs(), folder.path() + QStringLiteral(".bad"));
        EXPECT_EQ(FileBytes(store.keptAs()), c.bytes);
        EXPECT_TRUE(store.recordResponse(Response(1004, 1, true)));
        EXPECT_EQ(store.responses().size(), 1u);
    }
}

TEST(HistoryStore, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    HistoryFolder folder;
    for (const QByteArray& bytes : {QByteArray("first damage"), QByteArray("second damage")}) {
        {
            QFile f(folder.path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes.repeated(100));
        }
        {
            HistoryStore store(folder.path());
            EXPECT_EQ(store.open(), HistoryStore::Opening::Replaced);
        }
        QFile::remove(folder.path());
    }
    EXPECT_EQ(FileBytes(folder.path() + QStringLiteral(".bad")), QByteArray("first damage").repeated(100));
    EXPECT_EQ(FileBytes(folder.path() + QStringLiteral(".bad2")),
              QByteArray("second damage").repeated(100));
}

TEST(HistoryStore, LeavesAFileOfANewerProgramAlone) {
    HistoryFolder folder;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(folder.path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE future (x)")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const QByteArray before = FileBytes(folder.path());
    HistoryStore store(folder.path());
    EXPECT_EQ(store.open(), HistoryStore::Opening::Unavailable);
    EXPECT_FALSE(store.recordResponse(Response(1004, 1, true)));
    EXPECT_EQ(FileBytes(folder.path()), before);
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral(".bad")));
}

// Every write fails, the failure is told once, and nothing throws or stops.
TEST(HistoryStore, AFolderThatCannotHoldTheFileFailsEveryWriteButReportsOnce) {
    HistoryFolder folder;
    // A plain file where the folder should be.
    QFile blocker(folder.path(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryStore store(folder.path(QStringLiteral("data/history.sqlite")));
    EXPECT_EQ(store.open(), HistoryStore::Opening::Unavailable);
    int told = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store.recordResponse(Response(1004, 1, true)));
        if (store.takeFirstFailure()) ++told;
    }
    EXPECT_FALSE(store.recordExam(ShortExam()));
    if (store.takeFirstFailure()) ++told;
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_TRUE(store.responses().empty());
}

TEST(HistoryStore, AReadOnlyFolderFailsTheWritesAndReportsOnce) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    HistoryFolder folder;
    const QString inner = folder.path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(inner));
    QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    HistoryStore store(inner + QStringLiteral("/history.sqlite"));
    int told = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store.recordResponse(Response(1004, 1, true)));
        if (store.takeFirstFailure()) ++told;
    }
    EXPECT_EQ(told, 1);
    QFile::setPermissions(inner, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ExeOwner);
}

TEST(HistoryCsv, WritesEveryResponseAndEveryExamQuestion) {
    HistoryFolder folder;
    HistoryStore store(folder.path());
    ASSERT_TRUE(store.recordResponse(Response(2007, 2, true, kMonday + 65)));
    ASSERT_TRUE(store.recordExam(ShortExam()));

    QString responses, exams;
    QTextStream r(&responses), e(&exams);
    ASSERT_TRUE(WriteResponsesCsv(store, r));
    ASSERT_TRUE(WriteExamsCsv(store, e));
    r.flush();
    e.flush();
    EXPECT_EQ(responses,
              QStringLiteral("answered_at,question,group,section,exercise,pass,try,right,"
                             "right_first_time\r\n"
                             "2026-01-05T00:01:05Z,2007,2001,2,1,1,2,1,0\r\n"));
    const QStringList lines = exams.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("1,2026-01-05T01:00:00Z,2026-01-05T01:10:00Z,1,3,1,5012,5,b,b,1"));
    EXPECT_EQ(lines[3], QStringLiteral("1,2026-01-05T01:00:00Z,2026-01-05T01:10:00Z,1,3,3,7001,7,,,0"));
}

// A trainer killed while it writes: every answer it was told had been kept is
// there, at most the one being written is lost, and the file is whole.
TEST(HistoryStore, AKillWhileWritingLosesAtMostTheAnswerInHand) {
    for (const int killAfter : {1, 7, 60}) {
        SCOPED_TRACE(killAfter);
        HistoryFolder folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--write-answers-until-killed"), folder.path()});
        ASSERT_TRUE(child.waitForStarted());
        int acknowledged = 0;
        while (acknowledged < killAfter) {
            if (!child.canReadLine()) {
                ASSERT_TRUE(child.waitForReadyRead(10000));
            }
            while (child.canReadLine() && acknowledged < killAfter)
                acknowledged = child.readLine().trimmed().toInt();
        }
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // Whatever was printed after the kill was decided upon still counts.
        while (child.canReadLine()) acknowledged = child.readLine().trimmed().toInt();

        HistoryStore store(folder.path());
        EXPECT_EQ(store.open(), HistoryStore::Opening::Opened);
        const std::size_t kept = store.responses().size();
        EXPECT_GE(kept, static_cast<std::size_t>(acknowledged));
        EXPECT_LE(kept, static_cast<std::size_t>(acknowledged) + 1);
        EXPECT_TRUE(store.recordResponse(Response(1004, 1, true)));
    }
}
