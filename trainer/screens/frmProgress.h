#pragma once

#include "history/ProgressModel.h"
#include "platform/TrainerScreen.h"

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

namespace pelbry {

class ResponseButton;

// My progress: the answer history in charts (right first time per week for
// each ticked section, the mock examinations against the 75 % target, the
// last examination's sections against their quotas), the weakest topics with
// their study texts, the kept examinations to review, and the history as CSV.
class frmProgress : public TrainerScreen {
public:
    explicit frmProgress(TrainerApp& app);

    void load() override;

    const ProgressModel& model() const { return model_; }
    QTableWidget* weakestTable() const { return tblweak_; }
    QComboBox* examList() const { return lstexams_; }

    // The actions behind the buttons, for the keyboard and for tests.
    void openStudy();
    void reviewExam();
    // Writes <base>-responses.csv and <base>-exams.csv; false and a message
    // when either cannot be written.
    bool exportCsv(const QString& base);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void fillTrendChart();
    void fillExamChart();
    void fillSectionChart();
    void fillWeakest();
    void fillExams();
    void scaleChartFonts();
    void chooseExportFile();

    ProgressModel model_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblSummary_ = nullptr;
    QChartView* chtTrend_ = nullptr;
    QChartView* chtExams_ = nullptr;
    QChartView* chtSections_ = nullptr;
    QLabel* lblWeak_ = nullptr;
    QTableWidget* tblweak_ = nullptr;
    QComboBox* lstexams_ = nullptr;
    ResponseButton* cmdReview_ = nullptr;
    ResponseButton* cmdStudy_ = nullptr;
    ResponseButton* cmdExport_ = nullptr;
    ResponseButton* cmdBack_ = nullptr;
};

// Opens the progress screen from the selection screen.
void ShowProgress(TrainerApp& app);

}  // namespace pelbry
