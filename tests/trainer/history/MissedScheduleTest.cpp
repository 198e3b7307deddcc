/*
 * Checks how first tries at questions become the list of questions to repeat. The table cases run
 * made-up tries through MissedBoxes, hand the result to DueOn with a day and a set of sections,
 * and compare both the due list and the next day on which something falls due. The other tests pin
 * down the day functions UtcDay and LocalDay, and what a HistoryStore on disk hands back as first
 * tries. The table's times count from one fixed Monday in UTC, so they do not depend on the clock.
 */
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/HistoryStore.h"
#include "history/MissedSchedule.h"

using namespace pelbry;

namespace {

constexpr HistoryTime kDay0 = 1767571200;  // 2026-01-05 00:00 UTC, a Monday
constexpr HistoryTime kDay = 24 * 3600;

// At(2) is 10:00 on day 2: 1767571200 + 2 * 86400 + 36000 = 1767780000.
HistoryTime At(int day, int hour = 10, int minute = 0) {
    return kDay0 + day * kDay + hour * 3600 + minute * 60;
}

FirstTry Miss(int itemN, HistoryTime at) {
    return {itemN, at, false};
}
FirstTry Right(int itemN, HistoryTime at) {
    return {itemN, at, true};
}

struct Due {
    int itemN;
    int box;
};

struct Case {
    const char* name;
    std::vector<FirstTry> tries;
    HistoryTime now;
    std::vector<int> sections;
    std::vector<Due> due;            // in order
    // Empty when nothing waits for a later day; a question that is already due does not count.
    std::optional<int> nextDueDay;   // days after day 0
};

const std::vector<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8};

// One question through the boxes: missed on day 0, then right first time
// on day 0 (box 2, due day 2), day 2 (box 3, due day 7), day 7 (box 4, due
// day 19) and day 19 (gone).
std::vector<FirstTry> Climb(int rights) {
    // The first right is at 11:00 because the miss is at 10:00 on the same day and must come
    // before it. There are four days, so rights may be at most 4.
    const HistoryTime days[] = {At(0, 11), At(2), At(7), At(19)};
    std::vector<FirstTry> t = {Miss(1001, At(0))};
    for (int i = 0; i < rights; ++i) t.push_back(Right(1001, days[i]));
    return t;
}

// In the most overdue case, on day 5, 1001 has been due since day 0 and comes first. 1003, 1002
// and 1004 all fell due on day 3, so their latest misses decide: day 3 at 14:00, day 3 at 9:00,
// day 0. 1005 moved to box 2 on day 4 and waits until day 6. The entries copy kAll as the globals
// are initialised, so kAll must stay defined above them.
const Case kCases[] = {
    {"never missed, never due", {Right(1001, At(0))}, At(0), kAll, {}, std::nullopt},
    {"a miss is due at once", {Miss(1001, At(0))}, At(0), kAll, {{1001, 1}}, std::nullopt},
    {"right in box 1 waits two days", Climb(1), At(1, 23, 59), kAll, {}, 2},
    {"box 2 is due on the second day", Climb(1), At(2, 0, 1), kAll, {{1001, 2}}, std::nullopt},
    {"box 3 waits five days", Climb(2), At(6), kAll, {}, 7},
    {"box 3 is due on the fifth day", Climb(2), At(7), kAll, {{1001, 3}}, std::nullopt},
    {"box 4 waits twelve days", Climb(3), At(18), kAll, {}, 19},
    {"box 4 is due on the twelfth day", Climb(3), At(19), kAll, {{1001, 4}}, std::nullopt},
    {"right first time in box 4 lets it go", Climb(4), At(40), kAll, {}, std::nullopt},
    {"a miss in box 3 sends it back to box 1",
     [] {
         auto t = Climb(2);
         t.push_back(Miss(1001, At(3)));
         return t;
     }(),
     At(3), kAll, {{1001, 1}}, std::nullopt},
    {"right before it is due still moves it up",
     {Miss(1001, At(0)), Right(1001, At(0, 11)), Right(1001, At(1))}, At(2), kAll, {}, 6},
    {"days are calendar days: missed late, right later that night, due two dates on",
     {Miss(1001, At(0, 23, 30)), Right(1001, At(0, 23, 50))}, At(2, 0, 5), kAll, {{1001, 2}},
     std::nullopt},
    {"tries given out of order are taken in time order",
     {Right(1001, At(1)), Miss(1001, At(0))}, At(1), kAll, {}, 3},
    {"only the ticked sections",
     {Miss(1001, At(0)), Miss(5001, At(0)), Miss(3001, At(0)), Right(3001, At(0, 12))}, At(0),
     {3, 5}, {{5001, 1}}, 2},
    {"most overdue first, then the most recent miss",
     {Miss(1001, At(0)), Miss(1004, At(0, 9)), Right(1004, At(1)), Miss(1002, At(3, 9)),
      Miss(1003, At(3, 14)), Miss(1005, At(4)), Right(1005, At(4, 11))},
     At(5), kAll, {{1001, 1}, {1003, 1}, {1002, 1}, {1004, 2}}, 6},
    {"the same day and miss: by number", {Miss(1009, At(0)), Miss(1008, At(0))}, At(0), kAll,
     {{1008, 1}, {1009, 1}}, std::nullopt},
};

TEST(MissedSchedule, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The tries and the current time go through the same day function; mixing two would
        // compare days that change at different moments.
        const MissedDue got = DueOn(MissedBoxes(c.tries, UtcDay), UtcDay(c.now), c.sections);
        std::vector<std::pair<int, int>> due;
        for (const MissedQuestion& q : got.due) due.emplace_back(q.itemN, q.box);
        std::vector<std::pair<int, int>> want;
        for (const Due& d : c.due) want.emplace_back(d.itemN, d.box);
        EXPECT_EQ(due, want);
        // Day 2 in the table becomes 2461046 + 2 = 2461048, the scale in which DueOn answers.
        const std::optional<qint64> next =
            c.nextDueDay ? std::optional<qint64>(UtcDay(At(*c.nextDueDay))) : std::nullopt;
        EXPECT_EQ(got.nextDueDay, next);
    }
}

TEST(MissedSchedule, UtcDaysAreJulianDaysChangingAtMidnight) {
    EXPECT_EQ(UtcDay(kDay0), 2461046);  // 2026-01-05
    EXPECT_EQ(UtcDay(kDay0 - 1), 2461045);
    EXPECT_EQ(UtcDay(0), 2440588);
    // One second before 1970 belongs to the day before, so the division by 86400 has to round
    // down; rounding towards zero would give 2440588.
    EXPECT_EQ(UtcDay(-1), 2440587);
}

// The local day remembers the last day's bounds: asked forwards, then
// backwards, it still gives each time's own date.
TEST(MissedSchedule, LocalDaysAreTheLocalDates) {
    std::vector<HistoryTime> times;
    for (HistoryTime t = kDay0; t < kDay0 + 40 * kDay; t += 7 * 3600 + 13) times.push_back(t);
    // A copy, because adding to times while walking through it could move its storage and leave
    // the iterators dangling.
    const std::vector<HistoryTime> forwards = times;
    for (auto t = forwards.rbegin(); t != forwards.rend(); ++t) times.push_back(*t + 1800);
    for (const HistoryTime t : times)
        EXPECT_EQ(LocalDay(t), QDateTime::fromSecsSinceEpoch(t).date().toJulianDay()) << t;
}

// Only the first try at each question of a first pass is read: later tries
// and repeat passes show what was learnt in the same exercise.
TEST(MissedSchedule, TheStoreGivesTheFirstTriesOfFirstPasses) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    ASSERT_EQ(store.open(), HistoryStore::Opening::Created);
    // A failed ASSERT_TRUE leaves only this lambda, not the test, which then goes on to the
    // comparison.
    auto response = [&](int itemN, HistoryTime at, int tryNumber, bool right, int pass) {
        ResponseRecord r;
        r.itemN = itemN;
        r.groupKey = itemN;
        r.section = itemN / 1000;
        r.answeredAt = at;
        r.tryNumber = tryNumber;
        r.right = right;
        r.rightFirstTime = right && tryNumber == 1;
        r.exercise = 1;
        r.pass = pass;
        ASSERT_TRUE(store.recordResponse(r));
    };
    response(2002, At(0, 10, 1), 1, true, 1);
    response(1001, At(0), 1, false, 1);
    // The same second as the first try, so only the try number tells the two apart.
    response(1001, At(0, 10, 0), 2, true, 1);
    response(1001, At(0, 10, 5), 1, true, 2);
    const std::vector<FirstTry> want = {Miss(1001, At(0)), Right(2002, At(0, 10, 1))};
    EXPECT_EQ(store.firstTries(), want);
}

}  // namespace
