#include "history/HistoryEntries.h"

#include "choice/MockExam.h"
#include "data/QuestionRecord.h"

namespace pelbry {

std::optional<ResponseRecord> CurrentResponse(const TrainerState& state, bool right) {
    ResponseRecord r;
    if (state.Mode == mode::FirstRound) {
        r.itemN = state.Stack(60);
        r.groupKey = state.LGp(1, 60);
        r.pass = 1;
    } else if (state.Mode == mode::Repeat && state.QstNmbr >= 1 && state.QstNmbr <= 30) {
        const ListEntry& entry = state.RepeatList(state.QstNmbr);
        r.itemN = entry.ItemN;
        r.groupKey = entry.GroupKey;
        r.pass = 2;
    } else {
        return std::nullopt;
    }
    r.section = SectionOf(r.itemN);
    if (r.section < 1 || r.section > 8) return std::nullopt;
    r.tryNumber = state.Tries;
    r.right = right;
    r.rightFirstTime = right && state.Tries == 1;
    return r;
}

ExamRecord ExamRecordOf(const Exam& exam, HistoryTime startedAt, HistoryTime endedAt) {
    ExamRecord e;
    e.startedAt = startedAt;
    e.endedAt = endedAt;
    int position = 0;
    for (const auto& entry : exam) {
        const ExamQn& qn = *entry;
        ExamQuestionRecord q;
        q.position = ++position;
        q.itemN = qn.itemN();
        q.optionOrder = qn.optionOrder;
        q.rightPos = qn.correctanswer;
        q.answer = qn.answergiven;
        q.stem = qn.question;
        q.options = {qn.answera, qn.answerb, qn.answerc, qn.answerd};
        q.layoutCode = qn.qtype;
        q.figureId = qn.picnum;
        e.questions.push_back(q);
    }
    const ExamMarks marks = MarkExam(exam);
    e.asked = marks.asked;
    e.correct = marks.correct;
    for (int s = 1; s <= 8; ++s)
        e.sections[static_cast<std::size_t>(s - 1)] = {marks.sections(s).asked,
                                                       marks.sections(s).correct};
    return e;
}

Exam ExamOf(const ExamRecord& record) {
    Exam exam;
    for (const ExamQuestionRecord& q : record.questions) {
        ExamQn* qn = exam.Add(q.rightPos, q.answer, q.itemN / 1000, q.itemN % 1000);
        qn->optionOrder = q.optionOrder;
        qn->question = q.stem;
        qn->qtype = q.layoutCode;
        qn->picnum = q.figureId;
        qn->answera = q.options[0];
        qn->answerb = q.options[1];
        qn->answerc = q.options[2];
        qn->answerd = q.options[3];
    }
    return exam;
}

}  // namespace pelbry
