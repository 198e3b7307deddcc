#pragma once

#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"

class QLabel;
class QPlainTextEdit;
class QLineEdit;

namespace pelbry {

class ResponseButton;

// The foreword: up to six pages of introduction, each with the heading and
// body fonts and texts of SylStuff.rae. The selection screen reloads it for
// every visit, so it always opens at page 1.
class frmForeword : public TrainerScreen {
public:
    explicit frmForeword(TrainerApp& app);

    void load() override;
    bool closeByWindow() override;

    int page() const { return page_; }

private:
    TrainerState& state();
    void showPage();
    void nextPage();
    void previousPage();
    void returnToSelection();

    int page_ = 1;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblPage_ = nullptr;
    QLineEdit* txtFwHdg_ = nullptr;
    QPlainTextEdit* txtFwBody_ = nullptr;
    QLabel* lblforewordEnd_ = nullptr;
    ResponseButton* cmdNext_ = nullptr;
    ResponseButton* cmdPrev_ = nullptr;
    ResponseButton* cmdReturn_ = nullptr;
};

}  // namespace pelbry
