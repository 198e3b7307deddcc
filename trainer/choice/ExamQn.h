#pragma once

#include <QString>
#include <cstdint>

namespace pelbry {

// One question of the mock examination and the answer given to it. The
// texts, layout and right position are fixed the first time it is shown.
struct ExamQn {
    std::int32_t qsection = 0;       // 1 to 8
    std::int32_t qnumber = 0;        // within the section: ItemN = qsection x 1000 + qnumber
    std::int32_t answergiven = 0;    // 0 none (or "?"), 1 to 4 = A to D
    std::int32_t correctanswer = 0;  // displayed position of the right option; 0 until shown
    QString question;                // stem after name substitution; empty until shown
    int qtype = 0;                   // LayoutCode
    int picnum = 0;                  // figure id, 0 none
    QString answera, answerb, answerc, answerd;  // options in displayed order
    QString optionOrder;  // the file option at each displayed place: "3142"; empty until shown

    int itemN() const { return qsection * 1000 + qnumber; }
    bool shown() const { return !question.isEmpty(); }
    bool operator==(const ExamQn&) const = default;
};

}  // namespace pelbry
