#include "history/HistoryStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pelbry {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// Each layout step, from the layout before it; a new file takes them all, so
// the way an old file comes up to date is the way every file was made.
const std::vector<std::vector<const char*>> kSteps = {
    // 0 -> 1: responses and examination totals.
    {
        "CREATE TABLE responses (id INTEGER PRIMARY KEY, item_n INTEGER NOT NULL,"
        " group_key INTEGER NOT NULL, section INTEGER NOT NULL, answered_at INTEGER NOT NULL,"
        " try_number INTEGER NOT NULL, right INTEGER NOT NULL)",
        "CREATE TABLE exams (id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL,"
        " ended_at INTEGER NOT NULL, asked INTEGER NOT NULL, correct INTEGER NOT NULL)",
    },
    // 1 -> 2: right first time, exercise and pass on each response; the
    // examination's questions and section marks; indexes for the questions
    // asked of the history (by question; first tries by time).
    {
        "ALTER TABLE responses ADD COLUMN right_first INTEGER NOT NULL DEFAULT 0",
        "UPDATE responses SET right_first = (try_number = 1 AND right <> 0)",
        "ALTER TABLE responses ADD COLUMN exercise INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE responses ADD COLUMN pass INTEGER NOT NULL DEFAULT 1",
        "CREATE TABLE exercises (id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL)",
        "CREATE TABLE exam_sections (exam_id INTEGER NOT NULL REFERENCES exams(id),"
        " section INTEGER NOT NULL, asked INTEGER NOT NULL, correct INTEGER NOT NULL,"
        " PRIMARY KEY (exam_id, section))",
        "CREATE TABLE exam_questions (exam_id INTEGER NOT NULL REFERENCES exams(id),"
        " position INTEGER NOT NULL, item_n INTEGER NOT NULL, option_order TEXT NOT NULL,"
        " right_pos INTEGER NOT NULL, answer INTEGER NOT NULL, stem TEXT NOT NULL,"
        " option_a TEXT NOT NULL, option_b TEXT NOT NULL, option_c TEXT NOT NULL,"
        " option_d TEXT NOT NULL, layout_code INTEGER NOT NULL, figure_id INTEGER NOT NULL,"
        " PRIMARY KEY (exam_id, position))",
        "CREATE INDEX responses_by_item ON responses (item_n, answered_at)",
        // The first tries of first passes by time, holding all the progress
        // screen reads of them, so that its summaries never touch the table.
        "CREATE INDEX responses_first_tries ON responses"
        " (pass, try_number, answered_at, section, group_key, right_first)",
    },
};
static_assert(HistoryStore::kVersion == 2);

// Texts never shown are empty, not NULL, in the file.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QString NewConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("pelbry-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A free name beside the file for a damaged copy: "x.bad", "x.bad2", ...
QString FreeBadName(const QString& path) {
    QString name = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(name); ++n) name = path + QStringLiteral(".bad%1").arg(n);
    return name;
}

}  // namespace

HistoryStore::HistoryStore(QString path) : path_(std::move(path)), connection_(NewConnectionName()) {}

HistoryStore::~HistoryStore() {
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
}

QSqlDatabase HistoryStore::database() const {
    return QSqlDatabase::database(connection_, false);
}

bool HistoryStore::isOpen() const {
    return QSqlDatabase::contains(connection_) && database().isOpen();
}

bool HistoryStore::fail(const QString& text) {
    problem_ = text;
    failed_ = true;
    return false;
}

bool HistoryStore::takeFirstFailure() {
    if (!failed_ || failureTaken_) return false;
    failureTaken_ = true;
    return true;
}

bool HistoryStore::connect() {
    QSqlDatabase db = QSqlDatabase::contains(connection_)
                          ? QSqlDatabase::database(connection_, false)
                          : QSqlDatabase::addDatabase(kDriver, connection_);
    if (!db.isValid()) return fail(QStringLiteral("The SQLite driver of Qt is not installed."));
    db.setDatabaseName(path_);
    // Another copy of the trainer writing at the same moment waits its turn.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) return fail(db.lastError().text());
    return true;
}

HistoryStore::Opening HistoryStore::open() {
    if (opening_) return *opening_;
    const bool existed = QFileInfo::exists(path_);
    if (!existed && !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        fail(QStringLiteral("The folder of %1 cannot be made.").arg(path_));
        return *(opening_ = Opening::Unavailable);
    }
    auto version = [this]() -> std::optional<int> {
        if (!connect()) return std::nullopt;
        QSqlQuery q(database());
        // The first read of the header: a file that is not a database fails here.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            fail(q.lastError().text());
            return std::nullopt;
        }
        const int v = q.value(0).toInt();
        QSqlQuery tables(database());
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            fail(tables.lastError().text());
            return std::nullopt;
        }
        return v;
    };
    std::optional<int> v = version();
    Opening outcome = existed ? Opening::Opened : Opening::Created;
    if (!v && existed && QFileInfo(path_).isFile()) {
        // Damaged or not ours: put it aside with its log, and start afresh.
        database().close();
        keptAs_ = FreeBadName(path_);
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString side = path_ + QLatin1String(suffix);
            if (QFileInfo::exists(side)) QFile::rename(side, keptAs_ + QLatin1String(suffix));
        }
        if (!QFile::rename(path_, keptAs_)) {
            fail(QStringLiteral("%1 is damaged and cannot be moved aside.").arg(path_));
            return *(opening_ = Opening::Unavailable);
        }
        outcome = Opening::Replaced;
        v = version();
    }
    if (!v) {
        if (isOpen()) database().close();
        return *(opening_ = Opening::Unavailable);
    }
    if (*v > kVersion) {
        // Written by a later program: left alone, and nothing kept this time.
        database().close();
        fail(QStringLiteral("%1 was written by a newer version of the program.").arg(path_));
        return *(opening_ = Opening::Unavailable);
    }
    QSqlQuery q(database());
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With the log, NORMAL loses no committed answer in a crash of the
    // program; only a power cut may take the last few.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (*v < kVersion) {
        if (!migrate(*v)) {
            database().close();
            return *(opening_ = Opening::Unavailable);
        }
        if (outcome == Opening::Opened) outcome = Opening::Upgraded;
    }
    return *(opening_ = outcome);
}

bool HistoryStore::migrate(int from) {
    QSqlDatabase db = database();
    if (!db.transaction()) return fail(db.lastError().text());
    for (int step = from; step < kVersion; ++step) {
        for (const char* sql : kSteps[static_cast<std::size_t>(step)]) {
            QSqlQuery q(db);
            if (!q.exec(QString::fromLatin1(sql))) {
                const QString text = q.lastError().text();
                db.rollback();
                return fail(text);
            }
        }
    }
    QSqlQuery q(db);
    // PRAGMA takes no bound values; the number is our own constant.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersion)) || !db.commit()) {
        const QString text = db.lastError().text();
        db.rollback();
        return fail(text);
    }
    return true;
}

bool HistoryStore::write(const std::function<bool()>& body) {
    if (open() == Opening::Unavailable || !isOpen()) return fail(problem_);
    QSqlDatabase db = database();
    if (!db.transaction()) return fail(db.lastError().text());
    if (!body()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        const QString text = db.lastError().text();
        db.rollback();
        return fail(text);
    }
    return true;
}

namespace {

// Runs a prepared statement with its values bound in order.
bool Run(QSqlQuery& q, const QString& sql, std::initializer_list<QVariant> values) {
    if (!q.prepare(sql)) return false;
    for (const QVariant& v : values) q.addBindValue(v);
    return q.exec();
}

}  // namespace

std::optional<qint64> HistoryStore::startExercise(HistoryTime at) {
    qint64 id = 0;
    const bool ok = write([&] {
        QSqlQuery q(database());
        if (!Run(q, QStringLiteral("INSERT INTO exercises (started_at) VALUES (?)"), {at}))
            return fail(q.lastError().text());
        id = q.lastInsertId().toLongLong();
        return true;
    });
    if (!ok) return std::nullopt;
    return id;
}

bool HistoryStore::recordResponse(const ResponseRecord& r) {
    return write([&] {
        QSqlQuery q(database());
        if (!Run(q,
                 QStringLiteral("INSERT INTO responses (item_n, group_key, section, answered_at,"
                                " try_number, right, right_first, exercise, pass)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {r.itemN, r.groupKey, r.section, r.answeredAt, r.tryNumber, r.right ? 1 : 0,
                  r.rightFirstTime ? 1 : 0, r.exercise, r.pass}))
            return fail(q.lastError().text());
        return true;
    });
}

std::optional<qint64> HistoryStore::recordExam(const ExamRecord& e) {
    qint64 id = 0;
    const bool ok = write([&] {
        QSqlQuery q(database());
        if (!Run(q,
                 QStringLiteral("INSERT INTO exams (started_at, ended_at, asked, correct)"
                                " VALUES (?, ?, ?, ?)"),
                 {e.startedAt, e.endedAt, e.asked, e.correct}))
            return fail(q.lastError().text());
        id = q.lastInsertId().toLongLong();
        QSqlQuery s(database());
        s.prepare(QStringLiteral(
            "INSERT INTO exam_sections (exam_id, section, asked, correct) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < 8; ++i) {
            s.addBindValue(id);
            s.addBindValue(i + 1);
            s.addBindValue(e.sections[static_cast<std::size_t>(i)].asked);
            s.addBindValue(e.sections[static_cast<std::size_t>(i)].correct);
            if (!s.exec()) return fail(s.lastError().text());
        }
        QSqlQuery qq(database());
        qq.prepare(QStringLiteral(
            "INSERT INTO exam_questions (exam_id, position, item_n, option_order, right_pos,"
            " answer, stem, option_a, option_b, option_c, option_d, layout_code, figure_id)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const ExamQuestionRecord& x : e.questions) {
            for (const QVariant& v :
                 {QVariant(id), QVariant(x.position), QVariant(x.itemN), Text(x.optionOrder),
                  QVariant(x.rightPos), QVariant(x.answer), Text(x.stem), Text(x.options[0]),
                  Text(x.options[1]), Text(x.options[2]), Text(x.options[3]),
                  QVariant(x.layoutCode), QVariant(x.figureId)})
                qq.addBindValue(v);
            if (!qq.exec()) return fail(qq.lastError().text());
        }
        return true;
    });
    if (!ok) return std::nullopt;
    return id;
}

bool HistoryStore::clear() {
    return write([&] {
        for (const char* table :
             {"responses", "exercises", "exam_questions", "exam_sections", "exams"}) {
            QSqlQuery q(database());
            if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
                return fail(q.lastError().text());
        }
        return true;
    });
}

qint64 HistoryStore::lastExercise() const {
    if (!isOpen()) return 0;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT max(id) FROM exercises")) || !q.next()) return 0;
    return q.value(0).toLongLong();
}

std::vector<ResponseRecord> HistoryStore::responses() const {
    std::vector<ResponseRecord> out;
    if (!isOpen()) return out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT item_n, group_key, section, answered_at, try_number, right,"
                               " right_first, exercise, pass FROM responses ORDER BY id")))
        return out;
    while (q.next()) {
        ResponseRecord r;
        r.itemN = q.value(0).toInt();
        r.groupKey = q.value(1).toInt();
        r.section = q.value(2).toInt();
        r.answeredAt = q.value(3).toLongLong();
        r.tryNumber = q.value(4).toInt();
        r.right = q.value(5).toInt() != 0;
        r.rightFirstTime = q.value(6).toInt() != 0;
        r.exercise = q.value(7).toLongLong();
        r.pass = q.value(8).toInt();
        out.push_back(r);
    }
    return out;
}

std::vector<FirstTry> HistoryStore::firstTries() const {
    std::vector<FirstTry> out;
    if (!isOpen()) return out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT item_n, answered_at, right_first FROM responses"
                               " WHERE pass = 1 AND try_number = 1 ORDER BY answered_at, id")))
        return out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toInt() != 0});
    return out;
}

namespace {

// A section's marks from a row of exam_sections read from column `from` on
// (section, asked, correct); rows of sections outside 1 to 8 are left out.
void PutSectionMark(ExamRecord& e, const QSqlQuery& row, int from) {
    const int s = row.value(from).toInt();
    if (s < 1 || s > 8) return;
    e.sections[static_cast<std::size_t>(s - 1)] = {row.value(from + 1).toInt(),
                                                   row.value(from + 2).toInt()};
}

void ReadSections(const QSqlDatabase& db, ExamRecord& e) {
    QSqlQuery q(db);
    if (!Run(q,
             QStringLiteral("SELECT section, asked, correct FROM exam_sections WHERE exam_id = ?"),
             {e.id}))
        return;
    while (q.next()) PutSectionMark(e, q, 0);
}

ExamRecord ExamSummary(const QSqlQuery& q) {
    ExamRecord e;
    e.id = q.value(0).toLongLong();
    e.startedAt = q.value(1).toLongLong();
    e.endedAt = q.value(2).toLongLong();
    e.asked = q.value(3).toInt();
    e.correct = q.value(4).toInt();
    return e;
}

}  // namespace

std::vector<ExamRecord> HistoryStore::exams() const {
    std::vector<ExamRecord> out;
    if (!isOpen()) return out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT id, started_at, ended_at, asked, correct FROM exams ORDER BY ended_at, id")))
        return out;
    while (q.next()) out.push_back(ExamSummary(q));
    QSqlQuery s(database());
    s.setForwardOnly(true);
    if (s.exec(QStringLiteral("SELECT exam_id, section, asked, correct FROM exam_sections"))) {
        QHash<qint64, std::size_t> at;
        for (std::size_t i = 0; i < out.size(); ++i) at.insert(out[i].id, i);
        while (s.next()) {
            const auto it = at.constFind(s.value(0).toLongLong());
            if (it != at.constEnd()) PutSectionMark(out[*it], s, 1);
        }
    }
    return out;
}

std::optional<ExamRecord> HistoryStore::exam(qint64 id) const {
    if (!isOpen()) return std::nullopt;
    QSqlQuery q(database());
    if (!Run(q,
             QStringLiteral(
                 "SELECT id, started_at, ended_at, asked, correct FROM exams WHERE id = ?"),
             {id}) ||
        !q.next())
        return std::nullopt;
    ExamRecord e = ExamSummary(q);
    ReadSections(database(), e);
    QSqlQuery x(database());
    if (!Run(x,
             QStringLiteral("SELECT position, item_n, option_order, right_pos, answer, stem,"
                            " option_a, option_b, option_c, option_d, layout_code, figure_id"
                            " FROM exam_questions WHERE exam_id = ? ORDER BY position"),
             {id}))
        return e;
    while (x.next()) {
        ExamQuestionRecord r;
        r.position = x.value(0).toInt();
        r.itemN = x.value(1).toInt();
        r.optionOrder = x.value(2).toString();
        r.rightPos = x.value(3).toInt();
        r.answer = x.value(4).toInt();
        r.stem = x.value(5).toString();
        for (int o = 0; o < 4; ++o) r.options[static_cast<std::size_t>(o)] = x.value(6 + o).toString();
        r.layoutCode = x.value(10).toInt();
        r.figureId = x.value(11).toInt();
        e.questions.push_back(r);
    }
    return e;
}

}  // namespace pelbry
