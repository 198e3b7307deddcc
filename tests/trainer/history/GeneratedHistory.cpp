#include "GeneratedHistory.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <random>
#include <vector>

#include "data/QuestionBank.h"
#include "history/HistoryStore.h"

namespace pelbry {

namespace {

constexpr HistoryTime kDay = 24 * 3600;
constexpr int kQuota[] = {18, 7, 6, 8, 14, 14, 7, 6};

struct Question {
    int itemN;
    int groupKey;
};

std::vector<std::vector<Question>> QuestionsBySection(const QuestionBank* bank) {
    std::vector<std::vector<Question>> out(9);
    for (int s = 1; s <= 8; ++s) {
        if (bank != nullptr && bank->count(s) > 0) {
            for (const QuestionRecord& q : bank->questions(s)) out[s].push_back({q.ItemN, q.GroupKey});
        } else {
            // 120 questions a section in groups of five.
            for (int n = 1; n <= 120; ++n) out[s].push_back({s * 1000 + n, s * 1000 + (n - 1) / 5 + 1});
        }
    }
    return out;
}

}  // namespace

bool GenerateHistory(HistoryStore& store, const HistoryShape& shape) {
    if (store.open() == HistoryStore::Opening::Unavailable) return false;
    QSqlDatabase db = store.database();
    std::mt19937 random(shape.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto questions = QuestionsBySection(shape.bank);
    // Each section has its own difficulty; every section improves with time.
    const double start[] = {0, 0.45, 0.55, 0.35, 0.5, 0.4, 0.6, 0.3, 0.5};
    const HistoryTime first = shape.end - shape.days * kDay;
    auto skill = [&](int section, HistoryTime at) {
        const double progress = double(at - first) / double(shape.end - first);
        return std::min(0.95, start[section] + 0.4 * progress);
    };

    if (!db.transaction()) return false;
    QSqlQuery ex(db);
    ex.prepare(QStringLiteral("INSERT INTO exercises (started_at) VALUES (?)"));
    QSqlQuery r(db);
    r.prepare(QStringLiteral(
        "INSERT INTO responses (item_n, group_key, section, answered_at, try_number, right,"
        " right_first, exercise, pass) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int written = 0;
    while (written < shape.responses) {
        // An exercise of 20 questions on one day, in one or two sections.
        const HistoryTime at = first + static_cast<HistoryTime>(unit(random) * (shape.end - first));
        ex.addBindValue(at);
        if (!ex.exec()) return false;
        const qint64 exercise = ex.lastInsertId().toLongLong();
        const int section = 1 + static_cast<int>(unit(random) * 8) % 8;
        for (int q = 0; q < 20 && written < shape.responses; ++q) {
            const auto& pool = questions[static_cast<std::size_t>(section)];
            const Question& question = pool[static_cast<std::size_t>(unit(random) * pool.size()) % pool.size()];
            for (int tryNumber = 1; tryNumber <= 4 && written < shape.responses; ++tryNumber) {
                const bool right = tryNumber == 4 || unit(random) < skill(section, at);
                for (const QVariant& v :
                     {QVariant(question.itemN), QVariant(question.groupKey), QVariant(section),
                      QVariant(at + q * 40 + tryNumber * 5), QVariant(tryNumber),
                      QVariant(right ? 1 : 0), QVariant(right && tryNumber == 1 ? 1 : 0),
                      QVariant(exercise), QVariant(1)})
                    r.addBindValue(v);
                if (!r.exec()) return false;
                ++written;
                if (right) break;
            }
        }
    }
    if (!db.commit()) return false;

    for (int k = 0; k < shape.exams; ++k) {
        ExamRecord e;
        e.endedAt = first + (k + 1) * (shape.end - first) / (shape.exams + 1);
        e.startedAt = e.endedAt - 2 * 3600;
        int position = 0;
        for (int s = 1; s <= 8; ++s) {
            const auto& pool = questions[static_cast<std::size_t>(s)];
            for (int n = 0; n < kQuota[s - 1]; ++n) {
                const Question& question = pool[static_cast<std::size_t>(n * 7 + k) % pool.size()];
                ExamQuestionRecord q;
                q.position = ++position;
                q.itemN = question.itemN;
                q.optionOrder = QStringLiteral("1234");
                q.rightPos = 1 + static_cast<int>(unit(random) * 4) % 4;
                const QuestionRecord* record =
                    shape.bank != nullptr ? shape.bank->question(q.itemN) : nullptr;
                if (record != nullptr) q.rightPos = record->RightOption;
                const double u = unit(random);
                q.answer = u < 0.05 ? 0 : u < 0.05 + skill(s, e.endedAt) ? q.rightPos
                                                                          : q.rightPos % 4 + 1;
                if (shape.bank != nullptr) {
                    if (record != nullptr) {
                        q.stem = record->Stem;
                        q.layoutCode = 20;
                        q.figureId = record->FigureId;
                        for (int o = 0; o < 4; ++o)
                            q.options[static_cast<std::size_t>(o)] = record->Options(o + 1);
                    }
                } else {
                    q.stem = QStringLiteral("Question %1").arg(q.itemN);
                    for (int o = 0; o < 4; ++o)
                        q.options[static_cast<std::size_t>(o)] = QStringLiteral("Option %1").arg(o + 1);
                }
                auto& mark = e.sections[static_cast<std::size_t>(s - 1)];
                ++mark.asked;
                ++e.asked;
                if (q.right()) {
                    ++mark.correct;
                    ++e.correct;
                }
                e.questions.push_back(q);
            }
        }
        // Shuffled into the examination's order, as a real one is.
        std::shuffle(e.questions.begin(), e.questions.end(), random);
        for (std::size_t i = 0; i < e.questions.size(); ++i) e.questions[i].position = static_cast<int>(i + 1);
        if (!store.recordExam(e)) return false;
    }
    return true;
}

}  // namespace pelbry
