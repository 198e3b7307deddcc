/*
 * Gathers the progress figures from the store: exam summaries, the response count, weekly trends
 * by section and the weakest topics. BuildProgressModel runs one query after another on the
 * store's connection, and a query that fails just leaves its part empty or zero. WeekStart fixes
 * the week boundary the trends count from.
 */
#include "history/ProgressModel.h"

#include <QSqlQuery>
#include <QVariant>
#include <map>

#include "history/HistoryStore.h"

namespace pelbry {

namespace {
constexpr HistoryTime kWeek = 7 * 24 * 3600;
constexpr HistoryTime kFirstMonday = 4 * 24 * 3600;  // 1970-01-05
}  // namespace

HistoryTime WeekStart(HistoryTime t) {
    HistoryTime k = (t - kFirstMonday) / kWeek;
    // Truncation would put times before the first Monday a week late: for t = 0, k goes from 0 to
    // -1, giving -259200, Monday 1969-12-29.
    if ((t - kFirstMonday) % kWeek < 0) --k;
    return kFirstMonday + k * kWeek;
}

ProgressModel BuildProgressModel(const HistoryStore& store, const ProgressRequest& request) {
    ProgressModel model;
    model.exams = store.exams();
    if (!store.isOpen()) return model;
    const QSqlDatabase db = store.database();

    QSqlQuery count(db);
    if (count.exec(QStringLiteral("SELECT count(*) FROM responses")) && count.next())
        model.responses = count.value(0).toInt();

    // Right first time as the exercise's own score counts it: the first try
    // at each question of a first pass.
    const HistoryTime from = WeekStart(request.now) - (request.weeks - 1) * kWeek;
    std::map<int, std::vector<WeekPoint>> bySection;
    QSqlQuery weeks(db);
    weeks.setForwardOnly(true);
    weeks.prepare(QStringLiteral(
        "SELECT section, (answered_at - ?) / ? AS week, count(*), sum(right_first)"
        " FROM responses WHERE answered_at >= ? AND try_number = 1 AND pass = 1"
        " GROUP BY section, week ORDER BY section, week"));
    weeks.addBindValue(from);
    weeks.addBindValue(kWeek);
    weeks.addBindValue(from);
    if (weeks.exec()) {
        while (weeks.next()) {
            bySection[weeks.value(0).toInt()].push_back(
                {from + weeks.value(1).toLongLong() * kWeek, weeks.value(2).toInt(),
                 weeks.value(3).toInt()});
        }
    }
    // A section without rows gets an empty trend here, so each requested section has its entry.
    for (int section : request.sections) model.trends.push_back({section, bySection[section]});

    QSqlQuery weak(db);
    weak.setForwardOnly(true);
    // The 1.0 forces real division; whole-number division would turn 1 of 4 and 3 of 4 alike into
    // 0. Equal rates put the topic asked more often first.
    weak.prepare(QStringLiteral(
        "SELECT group_key, min(section), count(*) AS asked, sum(right_first) AS rft"
        " FROM responses WHERE answered_at >= ? AND try_number = 1 AND pass = 1"
        " GROUP BY group_key HAVING count(*) >= ?"
        " ORDER BY 1.0 * sum(right_first) / count(*), count(*) DESC, group_key LIMIT ?"));
    // A rolling span back from now, not aligned to weeks as the trends are.
    weak.addBindValue(request.now - static_cast<HistoryTime>(request.recentDays) * 24 * 3600);
    weak.addBindValue(request.weakestMinAsked);
    weak.addBindValue(request.weakestCount);
    if (weak.exec()) {
        while (weak.next())
            model.weakest.push_back({weak.value(0).toInt(), weak.value(1).toInt(),
                                     weak.value(2).toInt(), weak.value(3).toInt()});
    }
    return model;
}

}  // namespace pelbry
