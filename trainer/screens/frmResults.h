#pragma once

#include "choice/ResultsText.h"
#include "platform/TrainerScreen.h"

class QLabel;
class QTimer;

namespace pelbry {

class PictureBox;
class ResponseButton;
class TextSurfaceWidget;

// The results screen: right first time per section, the total, the
// cumulative score, and the ways on (continue, repeat, review, a new
// exercise, exit). A perfect exercise of 30 questions blinks "Well done"
// with a sound until a button is pressed. The text and the rules behind the
// buttons live in choice/ResultsText.
class frmResults : public TrainerScreen {
public:
    explicit frmResults(TrainerApp& app);

    void load() override;
    bool closeByWindow() override;

    // Enables the ways on (continue, repeat, review) as given.
    void offer(const ResultsButtons& buttons);

    // One beat of the blinking panel: the sound, the panel drawn afresh and
    // shown or hidden in turn. Timer1 calls it every 400 ms while it runs.
    void blink();
    QTimer* timer() const { return timer1_; }

private:
    void build();
    void applyTips();
    void drawWellDone();
    void stopBlinking();
    // The question screen loaded afresh for what the state now says, and
    // this screen closed.
    void handOverToQuestion();
    void continueExercise();
    void repeat();
    void review();
    void startNewExercise();
    void openExit();

    QLabel* lblResults_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    TextSurfaceWidget* picResults_ = nullptr;
    PictureBox* imgSmiley_ = nullptr;
    TextSurfaceWidget* picWelldone_ = nullptr;
    ResponseButton* cmdContinue_ = nullptr;
    ResponseButton* cmdRepeat_ = nullptr;
    ResponseButton* cmdReview_ = nullptr;
    ResponseButton* cmdStart_ = nullptr;
    ResponseButton* cmdExit_ = nullptr;
    QTimer* timer1_ = nullptr;
};

}  // namespace pelbry
