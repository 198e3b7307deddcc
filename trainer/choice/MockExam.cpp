#include "choice/MockExam.h"

#include <QStringList>
#include <cmath>

namespace pelbry {

ExamBuild BuildExam(const RangeArray<int16, 1, 9>& totItmSylSec, Random& random) {
    ExamBuild build;
    Exam pool;
    for (int section = 1; section <= 8; ++section) {
        const int quota = ExamQuota()(section);
        const int available = totItmSylSec(section);
        const auto key = [section](int n) { return QStringLiteral("S%1Q%2").arg(section).arg(n); };
        if (available < quota) {
            // Drawing would never complete: take every question there is.
            build.shortfalls.push_back({section, available, quota});
            for (int n = 1; n <= available; ++n) pool.Add(0, 0, section, n, key(n));
            continue;
        }
        for (int taken = 0; taken < quota;) {
            const int n = random.below(available) + 1;
            if (pool.Add(0, 0, section, n, key(n))) ++taken;
        }
    }
    while (pool.Count() > 0) {
        const int j = random.below(pool.Count()) + 1;
        const ExamQn* drawn = pool.Item(j);
        build.exam.Add(0, 0, drawn->qsection, drawn->qnumber);
        pool.Remove(j);
    }
    return build;
}

QString ShortfallMessage(const std::vector<ExamShortfall>& shortfalls) {
    QString text;
    for (const ExamShortfall& s : shortfalls) {
        text +=
            QStringLiteral("Section %1 holds only %2 of its %3 questions; all of them are set.\n")
                .arg(s.section)
                .arg(s.available)
                .arg(s.quota);
    }
    return text.trimmed();
}

void FixExamQuestion(ExamQn& qn, const QString& stem, const RangeArray<QString, 1, 4>& options,
                     int rightOption, int layoutCode, int figureId, Random& random) {
    std::vector<int> left = {1, 2, 3};
    if (layoutCode <= 100) left.push_back(4);
    const int units = layoutCode % 10;
    const bool shuffle = units == 1 || units == 2;
    QString* shown[] = {&qn.answera, &qn.answerb, &qn.answerc, &qn.answerd};
    qn.optionOrder.clear();
    for (int j = 1; !left.empty(); ++j) {
        const int at = shuffle ? random.below(static_cast<int>(left.size())) : 0;
        const int option = left[static_cast<std::size_t>(at)];
        left.erase(left.begin() + at);
        *shown[j - 1] = options(option);
        qn.optionOrder += QString::number(option);
        if (option == rightOption) qn.correctanswer = j;
    }
    qn.question = stem;
    qn.qtype = layoutCode;
    qn.picnum = figureId;
}

int ExamTargetNeeded(int asked) {
    return (asked * kExamTargetPercent + 99) / 100;
}

QString ExamTargetText(int correct, int asked) {
    const int more = ExamTargetNeeded(asked) - correct;
    if (more <= 0) return QStringLiteral("Target reached");
    return more == 1 ? QStringLiteral("1 more right answer needed")
                     : QStringLiteral("%1 more right answers needed").arg(more);
}

std::optional<int> FirstUnanswered(const Exam& exam) {
    for (int i = 1; i <= exam.Count(); ++i)
        if (exam.Item(i)->answergiven == 0) return i;
    return std::nullopt;
}

int UnansweredCount(const Exam& exam) {
    int count = 0;
    for (int i = 1; i <= exam.Count(); ++i)
        if (exam.Item(i)->answergiven == 0) ++count;
    return count;
}

ExamMarks MarkExam(const Exam& exam) {
    ExamMarks marks;
    for (const auto& entry : exam) {
        const ExamQn& qn = *entry;
        const bool right = qn.correctanswer != 0 && qn.answergiven == qn.correctanswer;
        ++marks.asked;
        if (right) ++marks.correct;
        if (qn.qsection < 1 || qn.qsection > 8) continue;
        ++marks.sections(qn.qsection).asked;
        if (right) ++marks.sections(qn.qsection).correct;
    }
    return marks;
}

QString ExamPercentText(int correct, int asked) {
    if (asked <= 0) return {};
    const long rounded = std::lround(correct * 100.0 / asked);
    return rounded == 0 ? QString() : QString::number(rounded);
}

QString ExamTotalPercentText(const ExamMarks& marks) {
    return ExamPercentText(marks.correct, marks.asked) + u'%';
}

bool ExamClock::tick() {
    if (remaining_ > 0) --remaining_;
    return remaining_ == 0;
}

QString ExamClock::text() const {
    const int h = remaining_ / 3600;
    const int m = (remaining_ - 3600 * h) / 60;
    const int s = remaining_ - 3600 * h - 60 * m;
    return QStringLiteral("Time Remaining : %1h %2m %3s").arg(h).arg(m).arg(s);
}

QString ExamClock::spokenText() const {
    const auto unit = [](int n, const char* one, const char* many) {
        return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
    };
    const int h = remaining_ / 3600;
    const int m = remaining_ % 3600 / 60;
    QStringList parts;
    if (h > 0) parts << unit(h, "hour", "hours");
    if (m > 0 || h == 0) parts << unit(m, "minute", "minutes");
    // The last minute counts down in seconds: it is when they matter.
    if (h == 0 && m == 0) parts = QStringList{unit(remaining_, "second", "seconds")};
    return QStringLiteral("Time remaining ") + parts.join(u' ');
}

}  // namespace pelbry
