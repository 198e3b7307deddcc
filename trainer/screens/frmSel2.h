#pragma once

#include <QString>
#include <array>
#include <vector>

#include "choice/SelectionControls.h"
#include "history/MissedSchedule.h"
#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pelbry {

class ResponseButton;

// The selection screen, the trainer's home: sections, exercise length, and
// the way to the foreword, settings, results, mock examination and exit.
// Its rules live in SelectionControls; the widgets mirror that record.
class frmSel2 : public TrainerScreen {
public:
    explicit frmSel2(TrainerApp& app);

    void load() override;
    void enterSelection() override;
    bool closeByWindow() override;

    // What the settings and the foreword do to this screen.
    void showViewControls(bool shown);
    void hideInsideControls();
    // The inside-mode controls; announce says so on the second message line.
    void showInsideControls(bool announce);
    void showReset();
    // The return from the settings.
    void afterSettings();

    const SelectionControls& controls() const { return c_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TrainerState& state();
    void build();
    void applyTips();
    void sync();
    void numberKey(NumberBox box, QChar key);
    void firstQuestion();
    // "Questions I missed": the boxes read afresh from the history, what
    // is due in the ticked sections today, and the exercise of it.
    void readMissedBoxes();
    MissedDue missedDue();
    void missedQuestions();
    void openSettings();
    void openForeword();
    void openExit();
    void scoreSoFar();
    void mockExam();

    SelectionControls c_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblSubtitle_ = nullptr;
    QLabel* lblAuthor_ = nullptr;
    QLabel* lbl1_ = nullptr;
    QLabel* lbl2_ = nullptr;
    std::array<QCheckBox*, 10> chkSS_{};
    std::array<QRadioButton*, 6> opt_{};
    ResponseButton* cmdForeword_ = nullptr;
    ResponseButton* cmdScoreSoFar_ = nullptr;
    ResponseButton* cmdFirstQ_ = nullptr;
    ResponseButton* cmdMissed_ = nullptr;
    QLabel* lblMissed_ = nullptr;
    std::vector<MissedQuestion> missedBoxes_;
    ResponseButton* cmdSettings_ = nullptr;
    ResponseButton* cmdExit_ = nullptr;
    ResponseButton* cmdProgress_ = nullptr;
    ResponseButton* cmdFind_ = nullptr;
    std::array<QLabel*, 3> lblMes_{};
    QCheckBox* chkSeeInto_ = nullptr;
    QCheckBox* chkQuNumOrd_ = nullptr;
    QLabel* lblFirstItemN_ = nullptr;
    QLineEdit* txtFirstItemN_ = nullptr;
    QLabel* lblVwSpQu_ = nullptr;
    QLineEdit* txtVwSpQu_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
    ResponseButton* cmdexam_ = nullptr;
};

}  // namespace pelbry
