#pragma once

#include "choice/ScheduleRepeat.h"
#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"

class QLabel;

namespace pelbry {

class ResponseButton;
class TextSurface;
class TextSurfaceWidget;

// The stack diagnostic: how a repeat of a question's topic was scheduled,
// stage by stage, while the selection process is watched. Light blue, over
// the whole display; the text keeps a narrow margin from the display's edges.
class frmInside : public TrainerScreen {
public:
    explicit frmInside(TrainerApp& app);

    TextSurfaceWidget* textArea() { return pic_; }

private:
    TextSurfaceWidget* pic_ = nullptr;
    ResponseButton* cmdContinue_ = nullptr;
    QLabel* lblBottomLine_ = nullptr;
};

// Shows the stack screen and writes what ScheduleRepeat did on it, with the
// pauses of the diagnostic; the question screen's bottom lines show the
// stack digits on the way. before is the state ScheduleRepeat started from.
// The screen hides afterwards.
void ShowScheduleRepeat(TrainerApp& app, const TrainerState& before, const ScheduleOutcome& outcome,
                        TextSurface& bottomLines);

}  // namespace pelbry
