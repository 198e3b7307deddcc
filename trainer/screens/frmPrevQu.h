#pragma once

#include <memory>

#include "platform/TrainerScreen.h"
#include "state/RangeArray.h"

class QFrame;
class QLabel;

namespace pelbry {

class FirstPickMark;
class PictureBox;
class ResponseButton;
class TextSurfaceWidget;
class WhyPanel;

// The previous-question browser: a window over the question screen that
// shows the questions already presented in this exercise, one at a time with
// the right option marked, from the previous one back. What it shows and how
// far it pages is choice/PreviousQuestion.h's; this only draws and wires.
class frmPrevQu : public TrainerScreen {
public:
    explicit frmPrevQu(TrainerApp& app);
    ~frmPrevQu() override;

    // Opening: the previous question, Return focused.
    void load() override;
    bool closeByWindow() override;

    void HideBrowserQuestion();
    // Shows the frame, the labels and buttons and draws the question
    // PrevOffset back.
    void ShowPrevious();

private:
    void back();
    void forward();
    void returnToQuestion();
    void study();
    void exit();

    QFrame* shape1_ = nullptr;
    QLabel* line1_ = nullptr;
    QLabel* line2_ = nullptr;
    QLabel* lblLnAbv_ = nullptr;
    QLabel* lblLnBlw_ = nullptr;
    QLabel* lblPQQstNmbr_ = nullptr;
    QLabel* lblPQItemN_ = nullptr;
    QLabel* lblPrevious_ = nullptr;
    QLabel* lblQuestion_ = nullptr;
    ResponseButton* cmdReturn_ = nullptr;
    ResponseButton* cmdMoveForward_ = nullptr;
    ResponseButton* cmdMoveBack_ = nullptr;
    ResponseButton* cmdStudy_ = nullptr;
    ResponseButton* cmdExit_ = nullptr;
    TextSurfaceWidget* picStemAlone_ = nullptr;
    TextSurfaceWidget* picStemLFig_ = nullptr;
    TextSurfaceWidget* picStemPFig_ = nullptr;
    RangeArray<TextSurfaceWidget*, 1, 4> picOp_{};
    TextSurfaceWidget* picBLs_ = nullptr;
    PictureBox* picPQFig_ = nullptr;
    RangeArray<FirstPickMark*, 1, 4> firstPick_{};
    std::unique_ptr<WhyPanel> why_;
};

}  // namespace pelbry
