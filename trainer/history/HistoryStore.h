#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "history/HistoryRecords.h"

class QSqlDatabase;

namespace pelbry {

// The answer history: an SQLite file (write-ahead log, one transaction per
// answer) holding every response and every marked mock examination. Every
// statement binds its values. Failures come back as return values; the file
// is never the reason the trainer stops.
class HistoryStore {
public:
    // The layout this program writes; older files are brought up to it.
    static constexpr int kVersion = 2;

    enum class Opening {
        Opened,       // an existing file, at the current layout
        Created,      // no file yet: a new one
        Upgraded,     // an older layout brought up to date
        Replaced,     // damaged or unreadable: kept as ".bad", a new one started
        Unavailable,  // no file can be opened or made here; nothing is kept
    };

    explicit HistoryStore(QString path);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens (or makes) the file; once only, later calls give the first outcome.
    Opening open();
    bool isOpen() const;
    QString path() const { return path_; }
    // Where a damaged file was put aside (Replaced), and the last failure's text.
    QString keptAs() const { return keptAs_; }
    QString problem() const { return problem_; }

    // --- Writing, each in a transaction of its own; false or nullopt on failure.
    std::optional<qint64> startExercise(HistoryTime at);
    bool recordResponse(const ResponseRecord& response);
    std::optional<qint64> recordExam(const ExamRecord& exam);
    // Empties the history; the file and its layout stay.
    bool clear();

    // True at the first failed write only, so that the user is told once.
    bool takeFirstFailure();

    // --- Reading
    // The last exercise started, 0 when none.
    qint64 lastExercise() const;
    std::vector<ResponseRecord> responses() const;
    // The first try at each question of every first pass, oldest first.
    std::vector<FirstTry> firstTries() const;
    // Every examination's summary (no questions), oldest first.
    std::vector<ExamRecord> exams() const;
    // One examination whole, its questions in order.
    std::optional<ExamRecord> exam(qint64 id) const;

    // The connection, for read-only summaries (ProgressModel); invalid when
    // the store is not open.
    QSqlDatabase database() const;

private:
    bool connect();
    bool migrate(int from);
    bool fail(const QString& text);
    bool write(const std::function<bool()>& body);

    QString path_;
    QString connection_;
    std::optional<Opening> opening_;
    QString keptAs_;
    QString problem_;
    bool failed_ = false;
    bool failureTaken_ = false;
};

}  // namespace pelbry
