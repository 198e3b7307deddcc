#pragma once

#include "screens/frmexam.h"

namespace pelbry {

// An examination kept in the history, stepped through as the examination
// screen's own review shows a marked one; Close returns to the progress screen.
class frmExamReview : public frmexam {
public:
    explicit frmExamReview(TrainerApp& app);

    // Nothing is drawn until an examination is given.
    void load() override {}
    // False when the history holds no examination with this id.
    bool showExam(qint64 id);

protected:
    void closeReview() override;
};

// Opens the review of a kept examination over the progress screen.
bool ShowExamReview(TrainerApp& app, qint64 examId);

}  // namespace pelbry
