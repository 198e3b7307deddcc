#pragma once

#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace pelbry {

class ResponseButton;
class SearchResultsModel;

// Find a question: words typed into the box list the questions that hold
// them all (stem, options, explanation, study text), best first; Enter or a
// double-click views the chosen one as "View question" does, and its Return
// comes back here. Typing always goes to the box; Up and Down move in the
// list; Esc goes back to the selection screen.
class frmFind : public TrainerScreen {
public:
    explicit frmFind(TrainerApp& app);

    void load() override;
    bool closeByWindow() override;

    // The question viewed from here has been left by its Return.
    void questionClosed();

    QLineEdit* box() const { return txtFind_; }
    QTableView* list() const { return lstHits_; }
    const SearchResultsModel& results() const { return *model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void search(const QString& query);
    void moveIn(int rows);
    void viewQuestion();
    void back();

    SearchResultsModel* model_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblFind_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QTableView* lstHits_ = nullptr;
    QLabel* lblCount_ = nullptr;
    ResponseButton* cmdView_ = nullptr;
    ResponseButton* cmdBack_ = nullptr;
    int16 modeBefore_ = 0;
};

// Opens the search from the selection screen.
void ShowFind(TrainerApp& app);

}  // namespace pelbry
