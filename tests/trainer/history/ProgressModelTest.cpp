/*
 * Checks the progress summary that BuildProgressModel draws from a HistoryStore: weekly trends by
 * section, weakest topics and past exams. The tests that need a history write it to a database in
 * their own temporary directory, then build the model with a fixed current time and compare the
 * parts. WeekStart is checked by itself, since the trends are grouped by the weeks it gives.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/HistoryStore.h"
#include "history/ProgressModel.h"

using namespace pelbry;

namespace {

constexpr HistoryTime kDay = 24 * 3600;
constexpr HistoryTime kMonday = 1767571200;  // 2026-01-05 00:00 UTC

ResponseRecord Try(int groupKey, HistoryTime at, int tryNumber, bool right, int pass = 1) {
    ResponseRecord r;
    // The item number differs from the group key on purpose: a model that grouped by item would
    // report 2004 where the weakest topics test wants 2001.
    r.itemN = groupKey + 3;
    r.groupKey = groupKey;
    r.section = groupKey / 1000;
    r.answeredAt = at;
    r.tryNumber = tryNumber;
    r.right = right;
    r.rightFirstTime = right && tryNumber == 1;
    r.pass = pass;
    return r;
}

}  // namespace

TEST(ProgressModel, WeeksStartOnMondayAtMidnight) {
    struct Case {
        const char* name;
        HistoryTime t;
        HistoryTime start;
    };
    // 1 January 1970 was a Thursday, so the first Monday after it is day 4 and the one before it
    // is day 4 - 7 = -3. A time of -1 must land there.
    const Case cases[] = {
        {"Monday midnight", kMonday, kMonday},
        {"Sunday last second", kMonday + 7 * kDay - 1, kMonday},
        {"Sunday before", kMonday - 1, kMonday - 7 * kDay},
        {"before 1970", -1, 4 * kDay - 7 * kDay},
    };
    for (const Case& c : cases) EXPECT_EQ(WeekStart(c.t), c.start) << c.name;
}

TEST(ProgressModel, TrendsCountFirstTriesOfFirstPassesPerSectionAndWeek) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
    const HistoryTime now = kMonday + 14 * kDay + 3600;  // Monday two weeks on
    const std::vector<ResponseRecord> tries = {
        Try(1001, kMonday + kDay, 1, true),       // week 1, section 1: right first
        Try(1001, kMonday + kDay, 1, false),      // week 1: wrong first...
        Try(1001, kMonday + kDay, 2, true),       // ...second try is not counted
        Try(1001, kMonday + kDay, 1, true, 2),    // a repeat pass is not counted
        Try(1002, now, 1, true),                  // week 3, section 1
        Try(3001, kMonday + 8 * kDay, 1, false),  // week 2, section 3
        Try(1001, kMonday - 400 * kDay, 1, true),  // long before the window
    };
    // The store is only constructed, never opened by the test; recording has to work all the same.
    for (const ResponseRecord& r : tries) ASSERT_TRUE(store.recordResponse(r));

    ProgressRequest request;
    request.now = now;
    request.sections = {1, 2, 3};
    request.weeks = 26;
    const ProgressModel model = BuildProgressModel(store, request);
    // The total takes in every response, even the second try, the repeat pass and the one 400 days
    // old that the trends leave out.
    EXPECT_EQ(model.responses, 7);
    ASSERT_EQ(model.trends.size(), 3u);
    EXPECT_EQ(model.trends[0].section, 1);
    // Week 1 holds two first tries, one of them right. Week 2 has no answers in section 1 and gets
    // no point, rather than a point of zeros.
    EXPECT_EQ(model.trends[0].weeks,
              (std::vector<WeekPoint>{{kMonday, 2, 1}, {kMonday + 14 * kDay, 1, 1}}));
    // A section that was asked for but has no answers keeps its place with an empty list, so the
    // trends line up with the requested sections.
    EXPECT_TRUE(model.trends[1].weeks.empty());
    EXPECT_EQ(model.trends[2].weeks, (std::vector<WeekPoint>{{kMonday + 7 * kDay, 1, 0}}));
}

TEST(ProgressModel, WeakestTopicsAreTheRecentLowestRatesWithEnoughAnswers) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
    const HistoryTime now = kMonday + 100 * kDay;
    // Each answer is a first try at the same item and time, and each one counts: answer(1001, 3,
    // 1, ...) gives 3 right of 4.
    auto answer = [&](int group, int right, int wrong, HistoryTime at) {
        for (int i = 0; i < right; ++i) ASSERT_TRUE(store.recordResponse(Try(group, at, 1, true)));
        for (int i = 0; i < wrong; ++i) ASSERT_TRUE(store.recordResponse(Try(group, at, 1, false)));
    };
    answer(1001, 3, 1, now - kDay);        // 75 %
    answer(2001, 1, 3, now - kDay);        // 25 %
    answer(3001, 1, 1, now - kDay);        // too few to judge
    answer(4001, 2, 2, now - kDay);        // 50 %
    answer(5001, 0, 6, now - 200 * kDay);  // long ago: not recent
    answer(6001, 1, 3, now - 2 * kDay);    // 25 % too, but fewer... equal count: by key

    ProgressRequest request;
    request.now = now;
    // Four topics qualify, so 1001 with 75 % drops off the end. 2001 and 6001 tie at 1 of 4 and
    // the lower key goes first. 5001, with 0 of 6, would lead if old answers counted.
    request.weakestCount = 3;
    const ProgressModel model = BuildProgressModel(store, request);
    EXPECT_EQ(model.weakest, (std::vector<WeakTopic>{{2001, 2, 4, 1}, {6001, 6, 4, 1},
                                                     {4001, 4, 4, 2}}));
}

TEST(ProgressModel, ExamsComeOldestFirstWithTheLastOnesSections) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
    // The later exam is stored first, so the order in the model has to come from the times and not
    // from the order of recording.
    for (int k : {2, 1}) {
        ExamRecord e;
        e.startedAt = kMonday + k * kDay;
        e.endedAt = e.startedAt + 3600;
        e.asked = 80;
        e.correct = 50 + k;
        e.sections[0] = {18, 10 + k};
        ASSERT_TRUE(store.recordExam(e));
    }
    const ProgressModel model = BuildProgressModel(store, {kMonday + 10 * kDay, {1}});
    ASSERT_EQ(model.exams.size(), 2u);
    EXPECT_EQ(model.exams[0].correct, 51);
    ASSERT_NE(model.lastExam(), nullptr);
    EXPECT_EQ(model.lastExam()->correct, 52);
    EXPECT_EQ(model.lastExam()->sections[0], (SectionMarkRecord{18, 12}));
}

TEST(ProgressModel, AnUnavailableStoreGivesAnEmptyModel) {
    QTemporaryDir dir;
    // A plain file stands where the store's path needs a directory, so the database cannot be
    // created.
    QFile blocker(dir.filePath(QStringLiteral("f")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryStore store(dir.filePath(QStringLiteral("f/h.sqlite")));
    store.open();
    const ProgressModel model = BuildProgressModel(store, {kMonday, {1, 2}});
    EXPECT_EQ(model.responses, 0);
    EXPECT_TRUE(model.exams.empty());
    EXPECT_TRUE(model.weakest.empty());
}
