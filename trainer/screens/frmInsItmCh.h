#pragma once

#include <vector>

#include "choice/ItemChoice.h"
#include "platform/TrainerScreen.h"

namespace pelbry {

class ResponseButton;
class TextSurfaceWidget;

// The item-choice diagnostic: how item choice walked the section, candidate
// by candidate, while the selection process is watched. Light yellow, over
// the whole display.
class frmInsItmCh : public TrainerScreen {
public:
    explicit frmInsItmCh(TrainerApp& app);

    const TextSurfaceWidget* textArea() const { return pic_; }
    TextSurfaceWidget* textArea() { return pic_; }

private:
    TextSurfaceWidget* pic_ = nullptr;
    ResponseButton* cmdContinue_ = nullptr;
};

// Shows the item-choice screen and writes item choice's steps on it, with
// the pauses of the diagnostic. The screen hides itself afterwards, except
// after the last resort: then it stays until its Continue is pressed.
void ShowItemChoice(TrainerApp& app, const std::vector<ItemChoiceStep>& steps);

}  // namespace pelbry
