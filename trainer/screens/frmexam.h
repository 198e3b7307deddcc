#pragma once

#include <array>
#include <memory>
#include <optional>

#include "choice/Exam.h"
#include "choice/MockExam.h"
#include "history/HistoryRecords.h"
#include "platform/TrainerScreen.h"
#include "text/QuestionDrawing.h"
#include "text/RecordingSurface.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace pelbry {

class PictureBox;
class ResponseButton;
class TextSurfaceWidget;
class TickMark;
class WhyPanel;

// The mock examination: 80 questions drawn when the screen loads, answered
// in any order against a clock of 2 h 15 min, then marked by section. It
// keeps its own collection of answers and leaves the exercise alone; the
// rules are choice/MockExam.h's and the drawing text/QuestionDrawing.h's.
class frmexam : public TrainerScreen {
public:
    explicit frmexam(TrainerApp& app);
    ~frmexam() override;

    void load() override;
    bool closeByWindow() override;

    // One second of the clock (Timer1 calls it every 1000 ms).
    void showClock();
    void tick();

    const Exam& exam() const { return exam_; }
    int position() const { return position_; }
    bool marked() const { return marked_; }
    bool reviewing() const { return reviewing_; }
    // The examination as the history keeps it, once marked (id 0 when it
    // could not be kept).
    const std::optional<ExamRecord>& record() const { return record_; }

    // Steps through a marked examination: the answer given marked, the right
    // one ticked, the unanswered ones flagged; nothing can be changed.
    void startReview();

protected:
    // The review of a kept examination, on a screen of its own.
    void setMarkedExam(Exam exam, ExamRecord record);
    // Where Close leaves the review: back to the results panel here.
    virtual void closeReview();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildResults();
    void applyTips();

    // The handlers.
    void ShowExamQuestion();
    void answerChosen(int i);
    bool keyPressed(int key);
    void back();
    void forward();
    void listChosen(int index);
    void stop(bool byWindow = false);
    void Mark();
    void close();
    void showResults();
    void fixQuestion(ExamQn& qn);
    void showReviewMarks(const ExamQn& qn);

    ExamQn& current();
    std::optional<PictureSize> loadFigure(int figureId);
    void paintAnswerButtons(int chosen);
    // Screen readers hear each answer button as "Answer B: " and the option's
    // text, and in the review what its colour tells.
    void nameAnswer(int i);
    void setListText(int position, const ExamQn& qn);
    QuestionAreas areas();

    Exam exam_;
    int position_ = 1;
    ExamClock clock_;
    bool marked_ = false;
    bool reviewing_ = false;
    HistoryTime startedAt_ = 0;
    std::optional<ExamRecord> record_;
    DrawnQuestion drawn_;
    RecordingSurface noFoot_;  // the examination shows no comments

    QWidget* Frame1_ = nullptr;
    ResponseButton* cmdback_ = nullptr;
    ResponseButton* cmdforward_ = nullptr;
    ResponseButton* cmdstop_ = nullptr;
    QLabel* Label1_ = nullptr;
    QComboBox* lstqns_ = nullptr;
    QLabel* lbltime_ = nullptr;
    QLabel* lblqn_ = nullptr;
    QLabel* lblid_ = nullptr;
    TextSurfaceWidget* picStemAlone_ = nullptr;
    TextSurfaceWidget* picStemLFig_ = nullptr;
    TextSurfaceWidget* picStemPFig_ = nullptr;
    PictureBox* picFig_ = nullptr;
    std::array<QRadioButton*, 5> optanswer_{};
    std::array<TextSurfaceWidget*, 4> picOp_{};
    std::array<QString, 5> verdict_{};  // per answer button, in the review only
    QTimer* Timer1_ = nullptr;

    QGroupBox* fraresults_ = nullptr;
    std::array<QLabel*, 8> lblsectionname_{}, lblnumqns_{}, lblcorrect_{}, lblpercent_{};
    QLabel* lbltotal_ = nullptr;
    QLabel* lbltotalpercent_ = nullptr;
    ResponseButton* cmdok_ = nullptr;
    QLabel* lbltarget_ = nullptr;
    ResponseButton* cmdreview_ = nullptr;
    ResponseButton* cmdclosereview_ = nullptr;
    QLabel* lblflag_ = nullptr;
    TickMark* picTick_ = nullptr;
    std::unique_ptr<WhyPanel> why_;  // in the review only
    std::vector<QWidget*> results_;  // the panel's own controls, shown with it
};

}  // namespace pelbry
