#include "history/HistoryCsv.h"

#include <QDateTime>
#include <QStringList>
#include <QTextStream>

#include "history/HistoryStore.h"

namespace pelbry {

namespace {

QString Time(HistoryTime t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate);
}

// A field quoted when it holds a separator, a quote or a line break.
QString Field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void Line(QTextStream& out, const QStringList& fields) {
    QStringList f;
    for (const QString& s : fields) f << Field(s);
    out << f.join(QLatin1Char(',')) << "\r\n";
}

QString Letter(int place) {
    return place >= 1 && place <= 4 ? QString(QLatin1Char(static_cast<char>('a' + place - 1)))
                                    : QString();
}

}  // namespace

bool WriteResponsesCsv(const HistoryStore& store, QTextStream& out) {
    if (!store.isOpen()) return false;
    Line(out, {QStringLiteral("answered_at"), QStringLiteral("question"), QStringLiteral("group"),
               QStringLiteral("section"), QStringLiteral("exercise"), QStringLiteral("pass"),
               QStringLiteral("try"), QStringLiteral("right"), QStringLiteral("right_first_time")});
    for (const ResponseRecord& r : store.responses()) {
        Line(out, {Time(r.answeredAt), QString::number(r.itemN), QString::number(r.groupKey),
                   QString::number(r.section), QString::number(r.exercise),
                   QString::number(r.pass), QString::number(r.tryNumber),
                   QString::number(r.right ? 1 : 0), QString::number(r.rightFirstTime ? 1 : 0)});
    }
    return out.status() == QTextStream::Ok;
}

bool WriteExamsCsv(const HistoryStore& store, QTextStream& out) {
    if (!store.isOpen()) return false;
    Line(out, {QStringLiteral("exam"), QStringLiteral("started_at"), QStringLiteral("ended_at"),
               QStringLiteral("total_correct"), QStringLiteral("total_asked"),
               QStringLiteral("position"), QStringLiteral("question"), QStringLiteral("section"),
               QStringLiteral("answer"), QStringLiteral("right_answer"), QStringLiteral("right")});
    for (const ExamRecord& summary : store.exams()) {
        const std::optional<ExamRecord> e = store.exam(summary.id);
        if (!e) return false;
        for (const ExamQuestionRecord& q : e->questions) {
            Line(out, {QString::number(e->id), Time(e->startedAt), Time(e->endedAt),
                       QString::number(e->correct), QString::number(e->asked),
                       QString::number(q.position), QString::number(q.itemN),
                       QString::number(q.section()), Letter(q.answer), Letter(q.rightPos),
                       QString::number(q.right() ? 1 : 0)});
        }
    }
    return out.status() == QTextStream::Ok;
}

}  // namespace pelbry
