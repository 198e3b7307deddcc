/*
 * Splits the question screen into overrides of the screen base class, handlers for what the user
 * does, and drawing steps that put a question on the widgets. The widgets and the drawn question
 * are members, so what one call leaves there is still at hand for the next handler.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "data/FigureText.h"
#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"
#include "text/QuestionDrawing.h"

class QLabel;

namespace pelbry {

// Forward declarations are enough here because the class holds these types by pointer and takes
// ListEntry by reference.
class PictureBox;
class ResponseButton;
class ScoreColumn;
class TextSurfaceWidget;
class FirstPickMark;
class TickMark;
class WhyPanel;
struct ListEntry;

// The question screen: runs an exercise's first pass, repeat pass, review
// and continuation, and shows a question viewed by its number. It draws and
// wires; the rules of the run are choice/RunBookkeeping.h's and the drawing
// text/QuestionDrawing.h's.
class frmQu : public TrainerScreen {
public:
    explicit frmQu(TrainerApp& app);
    // Must be defined where WhyPanel is a complete type, because the unique_ptr below cannot
    // delete an incomplete one.
    ~frmQu() override;

    void load() override;
    bool closeByWindow() override;

    // Null until the column has been created, so an early caller has to test it.
    ScoreColumn* scoreColumn() const { return SCFrame_; }

private:
    TrainerState& state();
    void build();
    ResponseButton* makeButton(const QString& caption, const char* name, const QRect& place);
    void ApplyQuestionTips();

    // The handlers.
    void Respond(int i);
    void AcceptRightAnswer(int i);
    void NextQuestion();
    void GoBack();
    void Study();
    void ExitProgram();
    void Results();
    void PrintSpecified();

    // The drawing of the screen.
    void HideQuestion();
    void ShowQuestionFrame(int layoutCode);
    void ShowReview(int slot);
    void showSpecified();
    void showNewQuestion();
    void showRepeatedQuestion(const ListEntry& entry);
    void drawShuffled(const QString& stem, int layoutCode, const Options& fileOrder,
                      int rightOption, const QString& comment);
    // The size may be absent, so a caller has to test the result before it reads it.
    std::optional<PictureSize> loadFigure(int figureId);
    void placeFigure(int style);
    void showOptionAreas(int layoutCode);
    void setSituation(Colour background, int frameStyle);
    void tellVerdict(int i, const QString& verdict);
    void showStackDigits();
    void markFirstPick(int firstPick);
    void setItemLabel(int itemN);
    void setNumberLabel();

    QuestionAreas areas();

    // Valid indices are 0 to 3, and the braces make each pointer null at the start.
    std::array<TextSurfaceWidget*, 4> picOp_{};
    std::array<ResponseButton*, 4> cmdResponse_{};
    TextSurfaceWidget* picStemAlone_ = nullptr;
    TextSurfaceWidget* picStemLFig_ = nullptr;
    TextSurfaceWidget* picStemPFig_ = nullptr;
    TextSurfaceWidget* picBLs_ = nullptr;
    PictureBox* picFig_ = nullptr;
    PictureBox* imgProg_ = nullptr;
    PictureBox* imgSmiley_ = nullptr;
    TickMark* picTick_ = nullptr;
    QLabel* lblQstNmbr_ = nullptr;
    QLabel* lblItemN_ = nullptr;
    QLabel* lblRepeat_ = nullptr;
    QLabel* lblLnAbv_ = nullptr;
    QLabel* lblLnBlw_ = nullptr;
    ResponseButton* cmdResults_ = nullptr;
    ResponseButton* cmdNextQu_ = nullptr;
    ResponseButton* cmdMoveBack_ = nullptr;
    ResponseButton* cmdStudy_ = nullptr;
    ResponseButton* cmdExit_ = nullptr;
    ResponseButton* cmdPrint_ = nullptr;
    ScoreColumn* SCFrame_ = nullptr;

    std::array<FirstPickMark*, 4> firstPick_{};
    // Owned by this member, unlike the raw pointers above, which delete nothing themselves.
    std::unique_ptr<WhyPanel> why_;
    // The explanation of the question being answered, offered once it is right.
    std::optional<QString> currentWhy_;

    FigureTexts figureTexts_;
    DrawnQuestion drawn_;
    // Empty means that no size is held, which is different from a size of zero.
    std::optional<PictureSize> figure_;
    int viewedGroupKey_ = 0;
};

}  // namespace pelbry
