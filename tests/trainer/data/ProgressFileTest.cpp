#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QFileInfo>
#include <unistd.h>
#include <functional>

#include "TestBank.h"
#include "data/TextDecoding.h"
#include "state/ProgressFile.h"
#include "state/ProgressStore.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// A state in the middle of a first round, every stored field set to a value
// the trainer can use, texts with commas and line ends.
TrainerState SampleState(const LoadedFixture& f) {
    TrainerState s = f.state;
    s.Mode = 11;
    s.MouseOnly = 0;
    s.ShowDetails = -1;
    s.ColourLevel = 3;
    s.CumAsked = 215;
    s.CumRightFirst = 170;
    s.ScoreColumnFast = -1;
    s.CftTop = 5020;
    s.NcftTop = 5645;
    s.NumericalOrder = 0;
    s.LastItemN = 3002;
    s.TotQuEx = 10;
    s.RepeatCount = 1;
    s.QstNmbr = 2;
    s.RightFirstCount = 1;
    s.PosiInSSS = 41;
    s.CursorM = 80, s.CursorF = 1, s.CursorX = 15, s.CursorS = 2, s.CursorW = 18, s.CursorE = 59;
    s.CursorC = 27, s.CursorI = 3, s.CursorY = 29, s.CursorK = 4, s.CursorL = 95;
    s.SylSecChosen(1) = -1;
    s.SylSecChosen(5) = -1;
    s.Stack(1) = 1001;
    s.Stack(59) = 5002;
    s.Stack(60) = 1003;
    s.Stack(63) = 5001;
    for (int p = 31; p <= 60; ++p) {
        s.LayoutCode(p) = static_cast<int16>(p % 2 ? 121 : 3);
        s.FigureId(p) = static_cast<int16>(p % 3 ? 0 : 2010);
        s.RightPos(p) = static_cast<int16>(1 + p % 4);
        s.LGp(1, p) = 1001;
        s.LGp(2, p) = 1002;
        s.StemText(p) = QStringLiteral("Stem at %1, with a comma\r\nand a second line").arg(p);
        for (int o = 1; o <= 4; ++o) s.ShownOptions(o, p) = QStringLiteral("%1.%2 µA").arg(p).arg(o);
        s.CommentText(p) = p == 60 ? QString() : QStringLiteral("Comment %1").arg(p);
    }
    s.LastRightPos = 4;
    for (int p = 51; p <= 60; ++p)
        for (int k = 1; k <= 4; ++k) s.SDet(k, p) = QStringLiteral("5a;%1;%2").arg(p).arg(k);
    // The two questions so far: 1001 right first time, 5002 not.
    s.SecAsked(1) = 1, s.SecRightFirst(1) = 1, s.SecAsked(5) = 1;
    for (int i = 1; i <= 30; ++i) {
        ListEntry& w = s.WrongList(i);
        w.ItemN = 5001, w.LayoutCode = 112, w.FigureId = 5010, w.RightPos = 2, w.GroupKey = 5001;
        w.Stem = QStringLiteral("Wrong %1, \"quoted\" no more").arg(i).replace(u'"', u'\'');
        for (int o = 1; o <= 4; ++o) w.Options(o) = QStringLiteral("w%1%2").arg(i).arg(o);
        w.Comment = QStringLiteral("c, %1").arg(i);
        ListEntry& r = s.RepeatList(i);
        r.ItemN = 1002, r.LayoutCode = 4, r.RightPos = 3, r.GroupKey = 1001;
        r.Stem = QStringLiteral("Repeat %1").arg(i);
    }
    return s;
}

QString Lines(const QByteArray& bytes, int from, int count) {
    const QList<QByteArray> lines = bytes.split('\n');
    QStringList out;
    for (int i = from - 1; i < from - 1 + count; ++i) out << QString::fromUtf8(lines[i]);
    return out.join(u'|');
}

TEST(ProgressFile, StoredModeTable) {
    const std::pair<int16, int16> table[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14},
                                             {5, 15}, {6, 16}, {21, 21}, {22, 12}, {11, 11}};
    for (auto [mode, stored] : table) EXPECT_EQ(StoredMode(mode), stored) << mode;
}

TEST(ProgressFile, WritesAllLinesInTableOrder) {
    TrainerState s;  // empty texts, so every value is exactly one line
    s.Mode = 21, s.MouseOnly = -1, s.ColourLevel = 2, s.ScoreColumnFast = -1, s.CftTop = 6270;
    s.NcftTop = 6270, s.CursorM = 7, s.CursorL = 9, s.Stack(100) = 2003, s.LGp(15, 60) = 1002;
    s.SDet(4, 60) = QStringLiteral("7a;3;2");
    s.RepeatList(30).GroupKey = 8001;
    s.RepeatList(30).Comment = QStringLiteral("last");
    const QByteArray bytes = ProgressBytes(s);
    EXPECT_EQ(bytes.count("\r\n"), kProgressLines);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(Lines(bytes, 1, 6),
              QStringLiteral("21\r|-1,0,2,0,0\r|#TRUE#,6270,6270,#FALSE#,0\r|0,0,0,0,0,7\r|"
                             "0,0,0,0,0\r|0,0,0,0,9\r"));
    EXPECT_EQ(Lines(bytes, 117, 1), QStringLiteral("2003\r"));
    EXPECT_EQ(Lines(bytes, 658, 1), QStringLiteral("1002\r"));
    EXPECT_EQ(Lines(bytes, 878, 1), QStringLiteral("\"7a;3;2\"\r"));
    EXPECT_EQ(Lines(bytes, 1048, 1), QStringLiteral("0,8001\r"));
    EXPECT_EQ(Lines(bytes, 1228, 1), QStringLiteral("\"\",\"last\"\r"));
}

TEST(ProgressFile, FullStateSurvivesWriteAndReadBack) {
    const LoadedFixture f = LoadFixture();
    const TrainerState written = SampleState(f);
    const QByteArray bytes = ProgressBytes(written);

    TrainerState back = f.state;
    ASSERT_FALSE(ReadProgressText(decodeDataFile(bytes), QStringLiteral("Hangover.rae"), back));
    EXPECT_EQ(ProgressBytes(back), bytes);
    EXPECT_TRUE(back == written);
    EXPECT_EQ(back.ScoreColumnFast, -1);  // #TRUE#
    EXPECT_EQ(back.NumericalOrder, 0);    // #FALSE#
    EXPECT_TRUE(CheckProgress(back, f.bank).isEmpty()) << CheckProgress(back, f.bank).join(u' ').toStdString();
}

TEST(ProgressFile, SingleZeroIsNothingStored) {
    TrainerState s;
    s.CursorM = 12;
    ASSERT_FALSE(ReadProgressText(QStringLiteral("0\r\n"), QStringLiteral("Hangover.rae"), s));
    EXPECT_EQ(s.Mode, 0);
    EXPECT_EQ(s.CursorM, 12);
}

TEST(ProgressFile, CutShortAtAnyLineIsAnErrorAtThatLine) {
    const LoadedFixture f = LoadFixture();
    TrainerState empty;
    empty.Mode = 21;
    const QList<QByteArray> lines = ProgressBytes(empty).split('\n');
    for (int kept = 1; kept < kProgressLines; ++kept) {
        QByteArray cut;
        for (int i = 0; i < kept; ++i) cut += lines[i] + '\n';
        TrainerState s;
        const auto error = ReadProgressText(QString::fromUtf8(cut), QStringLiteral("Hangover.rae"), s);
        ASSERT_TRUE(error.has_value()) << "kept " << kept;
        EXPECT_EQ(error->line, kept + 1) << "kept " << kept;
    }
}

TEST(ProgressFile, SaveStoresModeAndReset) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hangover.rae"));
    TrainerState s;
    s.Mode = 22;
    ASSERT_FALSE(SaveProgress(path, s));
    EXPECT_EQ(s.Mode, 12);
    EXPECT_TRUE(ReadFile(path).startsWith("12\r\n"));

    ASSERT_FALSE(WriteResetProgress(path));
    EXPECT_EQ(ReadFile(path), QByteArray("0\r\n"));
}

TEST(ProgressFile, SaveIntoMissingFolderFailsAndSaysSo) {
    TrainerState s;
    const auto error = SaveProgress(QStringLiteral("/nonexistent/folder/Hangover.rae"), s);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("/nonexistent/folder/Hangover.rae: ")));
}

// --- Start-up's load, with the user's copy and the shipped copy.

struct Folders {
    QTemporaryDir dir;
    QString user() const { return dir.filePath(QStringLiteral("user/Hangover.rae")); }
    QString shipped() const { return dir.filePath(QStringLiteral("program/Hangover.rae")); }
};

TEST(LoadProgress, FirstStartCopiesTheShippedFile) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    WriteFile(folders.shipped(), "0\r\n");
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::FirstRun);
    EXPECT_EQ(ReadFile(folders.user()), QByteArray("0\r\n"));
}

TEST(LoadProgress, NoFileAnywhereIsAnError) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message(), folders.shipped() + QStringLiteral(": the file is missing."));
}

TEST(LoadProgress, SoundFileIsRestored) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    const TrainerState stored = SampleState(f);
    WriteFile(folders.user(), ProgressBytes(stored));
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::Restored) << r->message.toStdString();
    EXPECT_TRUE(s == stored);
}

struct DamagedProgress {
    const char* name;
    std::function<void(TrainerState&)> damage;
    const char* expected;  // part of the message
};

const DamagedProgress kDamaged[] = {
    {"CursorPastItsList", [](TrainerState& s) { s.CursorE = 60; }, "CursorE is 60, outside 1 to 59."},
    {"CursorZero", [](TrainerState& s) { s.CursorL = 0; }, "CursorL is 0, outside 1 to 95."},
    {"ColourLevelZero", [](TrainerState& s) { s.ColourLevel = 0; }, "ColourLevel is 0"},
    {"ColourLevelTwelve", [](TrainerState& s) { s.ColourLevel = 12; }, "ColourLevel is 12"},
    {"ModeNotInTheTable", [](TrainerState& s) { s.Mode = 7; }, "Mode is 7"},
    {"PositionPastTheSequence", [](TrainerState& s) { s.PosiInSSS = 42; }, "PosiInSSS is 42"},
    {"ExerciseLength", [](TrainerState& s) { s.TotQuEx = 12; }, "TotQuEx is 12"},
    {"QuestionNumberPastThirty", [](TrainerState& s) { s.QstNmbr = 31; }, "QstNmbr is 31"},
    {"RightPositionPastD", [](TrainerState& s) { s.RightPos(45) = 5; }, "RightPos(45) is 5"},
    {"LayoutCodeUnknown", [](TrainerState& s) { s.LayoutCode(31) = 35; }, "LayoutCode(31) is 35"},
    // Each value in range, but not together.
    {"ExerciseShorterThanItsPosition", [](TrainerState& s) { s.TotQuEx = 5, s.QstNmbr = 8; },
     "QstNmbr is 8, past the exercise of 5 questions."},
    {"MoreRightFirstThanAsked", [](TrainerState& s) { s.RightFirstCount = 30; },
     "RightFirstCount is 30 with QstNmbr 2."},
    {"SectionRightPastAsked", [](TrainerState& s) { s.SecRightFirst(3) = 2; },
     "SecRightFirst(3) is 2 with SecAsked(3) 0."},
    {"SectionsAskedPastTheExercise", [](TrainerState& s) { s.SecAsked(2) = 9; },
     "the sections count 11 questions asked in an exercise of 10."},
    {"CumulativeRightPastAsked", [](TrainerState& s) { s.CumRightFirst = 300; },
     "CumRightFirst is 300 with CumAsked 215."},
    {"CurrentQuestionMissingFromTheStack", [](TrainerState& s) { s.Stack(60) = 0; },
     "Stack(60) is empty, but the exercise is at question 2."},
    {"RepeatListShorterThanItsCount",
     [](TrainerState& s) {
         s.Mode = 14;
         for (int p = 51; p <= 60; ++p) s.Stack(p) = 1001;
         s.RepeatCount = 3;
         s.RepeatList(2) = ListEntry{};
     },
     "RepeatList(2) is empty, but RepeatCount is 3."},
    {"RepeatPassPastItsList", [](TrainerState& s) {
         s.Mode = 13;
         for (int p = 51; p <= 60; ++p) s.Stack(p) = 1001;
         s.QstNmbr = 4, s.RepeatCount = 3;
     },
     "QstNmbr is 4, past the 3 repeated questions."},
    {"FlagNeitherTrueNorFalse", [](TrainerState& s) { s.MouseOnly = 1; }, "MouseOnly is 1"},
};

void PrintTo(const DamagedProgress& c, std::ostream* os) { *os << c.name; }

class LoadDamagedProgress : public testing::TestWithParam<DamagedProgress> {};

TEST_P(LoadDamagedProgress, KeepsTheFileAsideAndStartsAfresh) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    TrainerState stored = SampleState(f);
    GetParam().damage(stored);
    const QByteArray bytes = ProgressBytes(stored);
    WriteFile(folders.user(), bytes);

    TrainerState s = f.state;
    s.Stack(60) = 1001;  // whatever memory held stays as it was
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::Damaged);
    EXPECT_TRUE(r->message.contains(QString::fromUtf8(GetParam().expected))) << r->message.toStdString();
    EXPECT_TRUE(r->message.contains(folders.user() + QStringLiteral(".bad")));
    EXPECT_EQ(s.Mode, 0);
    EXPECT_EQ(s.Stack(60), 1001);
    EXPECT_EQ(ReadFile(folders.user() + QStringLiteral(".bad")), bytes);
    EXPECT_EQ(ReadFile(folders.user()), QByteArray("0\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Progress, LoadDamagedProgress, testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadProgress, CutShortFileIsKeptAsideWhole) {
    const LoadedFixture f = LoadFixture();
    const QByteArray whole = ProgressBytes(SampleState(f));
    for (double fraction : {0.001, 0.3, 0.75, 0.999}) {
        Folders folders;
        const QByteArray cut = whole.left(static_cast<qsizetype>(whole.size() * fraction));
        WriteFile(folders.user(), cut);
        TrainerState s = f.state;
        Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->outcome, ProgressLoad::Outcome::Damaged) << fraction;
        EXPECT_TRUE(r->message.contains(QStringLiteral("Hangover.rae, line "))) << r->message.toStdString();
        EXPECT_EQ(ReadFile(folders.user() + QStringLiteral(".bad")), cut);
        EXPECT_EQ(s.Mode, 0);
    }
}

// Damage to the file's bytes rather than its values.
struct DamagedBytes {
    const char* name;
    std::function<QByteArray(const QByteArray&)> damage;
    const char* expected;  // part of the message
};

QByteArray ReplaceLine(const QByteArray& bytes, int line, const QByteArray& with) {
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = with;
    return lines.join('\n');
}

const DamagedBytes kDamagedBytes[] = {
    {"DuplicatedLine1016",
     [](const QByteArray& b) {
         QList<QByteArray> lines = b.split('\n');
         lines.insert(1015, lines[1015]);
         return lines.join('\n');
     },
     "the file goes on after its last item."},
    {"ItemAfterTheLastLine", [](const QByteArray& b) { return b + "0\r\n"; },
     "the file goes on after its last item."},
    {"FiveThousandDigitNumber",
     [](const QByteArray& b) { return ReplaceLine(b, 2, QByteArray(5000, '7') + ",0,3,215,170\r"); },
     "\"7777777777777777777777777777777777777777\u2026 (5000 characters)\" is not a whole number."},
    {"RunawayFirstLine", [](const QByteArray& b) { return QByteArray(5'000'000, '1') + b; },
     "far larger than any progress file"},
};

void PrintTo(const DamagedBytes& c, std::ostream* os) { *os << c.name; }

class LoadDamagedBytes : public testing::TestWithParam<DamagedBytes> {};

TEST_P(LoadDamagedBytes, KeepsTheFileAsideWithAShortMessage) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    const QByteArray bytes = GetParam().damage(ProgressBytes(SampleState(f)));
    WriteFile(folders.user(), bytes);
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::Damaged);
    EXPECT_TRUE(r->message.contains(QString::fromUtf8(GetParam().expected))) << r->message.toStdString();
    EXPECT_LT(r->message.size(), 400) << "a message the user can read";
    EXPECT_EQ(ReadFile(folders.user() + QStringLiteral(".bad")), bytes);
    EXPECT_EQ(s.Mode, 0);
}

INSTANTIATE_TEST_SUITE_P(Progress, LoadDamagedBytes, testing::ValuesIn(kDamagedBytes),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever already stands at the ".bad" name stays, and so does the damaged
// file's copy.
struct EarlierCopies {
    const char* name;
    std::function<void(const QString& user)> prepare;
    const char* keptAs;  // suffix of the new copy
};

const EarlierCopies kEarlierCopies[] = {
    {"NoneYet", [](const QString&) {}, ".bad"},
    {"EarlierCopy", [](const QString& u) { WriteFile(u + QStringLiteral(".bad"), "earlier"); }, ".bad.1"},
    {"FolderInTheWay", [](const QString& u) { QDir().mkpath(u + QStringLiteral(".bad")); }, ".bad.1"},
    {"TwoEarlierCopies",
     [](const QString& u) {
         WriteFile(u + QStringLiteral(".bad"), "earlier");
         WriteFile(u + QStringLiteral(".bad.1"), "earlier");
     },
     ".bad.2"},
};

void PrintTo(const EarlierCopies& c, std::ostream* os) { *os << c.name; }

class KeepDamagedCopies : public testing::TestWithParam<EarlierCopies> {};

TEST_P(KeepDamagedCopies, NeverOverwritesAnEarlierCopy) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    WriteFile(folders.user(), "11\r\n-1,0\r\n");  // cut short
    GetParam().prepare(folders.user());
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    const QString kept = folders.user() + QString::fromLatin1(GetParam().keptAs);
    EXPECT_EQ(ReadFile(kept), QByteArray("11\r\n-1,0\r\n"));
    EXPECT_TRUE(r->message.contains(kept)) << r->message.toStdString();
    EXPECT_FALSE(r->damagedFileUnkept);
    EXPECT_EQ(ReadFile(folders.user()), QByteArray("0\r\n"));
    const QString first = folders.user() + QStringLiteral(".bad");
    if (QFileInfo(first).isFile() && kept != first) {
        EXPECT_EQ(ReadFile(first), QByteArray("earlier"));
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, KeepDamagedCopies, testing::ValuesIn(kEarlierCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadProgress, WithoutACopyTheDamagedFileIsLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    const LoadedFixture f = LoadFixture();
    Folders folders;
    WriteFile(folders.user(), "11\r\n-1,0\r\n");
    const QString folder = QFileInfo(folders.user()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::Damaged);
    EXPECT_TRUE(r->damagedFileUnkept);
    EXPECT_EQ(ReadFile(folders.user()), QByteArray("11\r\n-1,0\r\n"));
}

// A bank that lost questions since the file was saved costs the exercise
// under way, not the scores.
const DamagedProgress kMissingFromBank[] = {
    {"StackEntryNoQuestion", [](TrainerState& s) { s.Stack(60) = 1009; },
     "Stack(60) is 1009, which is no question of the bank."},
    {"GroupKeyNoGroup", [](TrainerState& s) { s.LGp(1, 40) = 1002; },
     "LGp(1, 40) is 1002, which is no group of the bank."},
    {"WrongListQuestionGone", [](TrainerState& s) { s.WrongList(30).ItemN = 9003; },
     "WrongList(30).ItemN is 9003"},
    {"LastNumberedQuestionGone", [](TrainerState& s) { s.LastItemN = 3009; }, "LastItemN is 3009"},
};

class LoadWithQuestionsGone : public testing::TestWithParam<DamagedProgress> {};

TEST_P(LoadWithQuestionsGone, KeepsScoresAndSettingsAndSaysSo) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    TrainerState stored = SampleState(f);
    GetParam().damage(stored);
    WriteFile(folders.user(), ProgressBytes(stored));

    TrainerState s = f.state;
    Result<ProgressLoad> r = LoadProgress(folders.user(), folders.shipped(), f.bank, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcome, ProgressLoad::Outcome::QuestionsDropped);
    EXPECT_TRUE(r->message.contains(QString::fromUtf8(GetParam().expected))) << r->message.toStdString();
    EXPECT_EQ(s.Mode, mode::AtSelection);
    EXPECT_EQ(s.CumAsked, 215);
    EXPECT_EQ(s.CumRightFirst, 170);
    EXPECT_EQ(s.ColourLevel, 3);
    EXPECT_EQ(s.CursorL, 95);
    EXPECT_EQ(s.PosiInSSS, 41);
    EXPECT_EQ(s.Stack(1), 1001) << "history of questions the bank still has stays";
    EXPECT_TRUE(CheckProgress(s, f.bank).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folders.user() + QStringLiteral(".bad")));
}

INSTANTIATE_TEST_SUITE_P(Progress, LoadWithQuestionsGone, testing::ValuesIn(kMissingFromBank),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadProgress, StaleSaveCopiesGoOthersStay) {
    const LoadedFixture f = LoadFixture();
    Folders folders;
    WriteFile(folders.user(), "0\r\n");
    const QString stale[] = {QStringLiteral(".Ab12Cd"), QStringLiteral(".x9y8z7")};
    const QString kept[] = {QStringLiteral(".bad"), QStringLiteral(".bad.12"), QStringLiteral(".Ab12C"),
                            QStringLiteral(".Ab12Cde"), QStringLiteral(".ab-1cd")};
    for (const QString& suffix : stale) WriteFile(folders.user() + suffix, "21\r\n");
    for (const QString& suffix : kept) WriteFile(folders.user() + suffix, "21\r\n");
    TrainerState s = f.state;
    ASSERT_TRUE(LoadProgress(folders.user(), folders.shipped(), f.bank, s).ok());
    for (const QString& suffix : stale) EXPECT_FALSE(QFileInfo::exists(folders.user() + suffix)) << suffix.toStdString();
    for (const QString& suffix : kept) EXPECT_TRUE(QFileInfo::exists(folders.user() + suffix)) << suffix.toStdString();
}

}  // namespace
