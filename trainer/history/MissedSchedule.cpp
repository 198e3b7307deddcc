/*
 * Replays first tries in time order to place missed questions in boxes, then picks those due on a
 * given day. MissedBoxes takes its day count as a function, so LocalDay or UtcDay can serve. DueOn
 * compares its result with today, which must be counted by the same function.
 */
#include "history/MissedSchedule.h"

#include <QDateTime>
#include <algorithm>
#include <map>

namespace pelbry {

qint64 LocalDay(HistoryTime t) {
    // The tries come in time order, so the bounds of the last day asked
    // about answer most calls without the slow conversion to local time.
    thread_local HistoryTime from = 1, to = 0;
    thread_local qint64 day = 0;
    // The starting range, 1 to 0, is empty, so a thread's first call always converts.
    if (t >= from && t < to) return day;
    const QDate date = QDateTime::fromSecsSinceEpoch(t).date();
    from = date.startOfDay().toSecsSinceEpoch();
    to = date.addDays(1).startOfDay().toSecsSinceEpoch();
    day = date.toJulianDay();
    return day;
}

qint64 UtcDay(HistoryTime t) {
    constexpr qint64 kDay = 24 * 3600;
    constexpr qint64 k1970 = 2440588;  // the Julian day of 1970-01-01
    // Division truncates toward zero, so a time before 1970 with a remainder needs one day less:
    // -1 gives 2440587.
    return k1970 + t / kDay - (t % kDay < 0 ? 1 : 0);
}

std::vector<MissedQuestion> MissedBoxes(std::vector<FirstTry> tries, const DayOf& dayOf) {
    std::stable_sort(tries.begin(), tries.end(), [](const FirstTry& a, const FirstTry& b) {
        return a.answeredAt < b.answeredAt;
    });
    std::map<int, MissedQuestion> boxed;
    for (const FirstTry& t : tries) {
        const auto at = boxed.find(t.itemN);
        if (!t.rightFirstTime) {
            boxed[t.itemN] = {t.itemN, 1, dayOf(t.answeredAt) + kBoxDays[0], t.answeredAt};
        } else if (at != boxed.end()) {
            MissedQuestion& q = at->second;
            if (q.box == kMissedBoxes) {
                boxed.erase(at);
            } else {
                ++q.box;
                // Right in box 1 on day 100: box becomes 2, kBoxDays[1] is 2, so it is due on day
                // 102.
                q.dueDay = dayOf(t.answeredAt) + kBoxDays[static_cast<std::size_t>(q.box - 1)];
            }
        }
    }
    std::vector<MissedQuestion> out;
    out.reserve(boxed.size());
    for (const auto& [item, q] : boxed) out.push_back(q);
    return out;
}

MissedDue DueOn(const std::vector<MissedQuestion>& boxes, qint64 today,
                const std::vector<int>& sections) {
    MissedDue out;
    for (const MissedQuestion& q : boxes) {
        // The thousands of the number give the section: 3012 is in section 3.
        if (std::find(sections.begin(), sections.end(), q.itemN / 1000) == sections.end())
            continue;
        if (q.dueDay <= today)
            out.due.push_back(q);
        else if (!out.nextDueDay || q.dueDay < *out.nextDueDay)
            out.nextDueDay = q.dueDay;
    }
    std::sort(out.due.begin(), out.due.end(), [](const MissedQuestion& a, const MissedQuestion& b) {
        if (a.dueDay != b.dueDay) return a.dueDay < b.dueDay;
        if (a.lastMiss != b.lastMiss) return a.lastMiss > b.lastMiss;
        return a.itemN < b.itemN;
    });
    return out;
}

}  // namespace pelbry
