/*
 * Loads a kept examination by its id and hands it, already marked, to the examination screen this
 * class derives from.
 */
#include "screens/frmExamReview.h"

#include "history/HistoryEntries.h"
#include "history/HistoryStore.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TrainerApp.h"

namespace pelbry {

frmExamReview::frmExamReview(TrainerApp& app) : frmexam(app) {}

bool frmExamReview::showExam(qint64 id) {
    std::optional<ExamRecord> record = app().history().exam(id);
    if (!record || record->questions.empty()) return false;
    // Built while the record is still whole; the next line moves the record away.
    Exam exam = ExamOf(*record);
    setMarkedExam(std::move(exam), std::move(*record));
    return true;
}

void frmExamReview::closeReview() {
    app().screens().unload(QString::fromLatin1(screen::ExamReview));
}

bool ShowExamReview(TrainerApp& app, qint64 examId) {
    Screens& screens = app.screens();
    const QString name = QString::fromLatin1(screen::ExamReview);
    screens.unload(name);
    auto* review = dynamic_cast<frmExamReview*>(screens.show(name));
    if (review == nullptr) return false;
    if (review->showExam(examId)) return true;
    // The id can only be tried once the screen is up, so a failed lookup has to take it down
    // again.
    screens.unload(name);
    return false;
}

}  // namespace pelbry
