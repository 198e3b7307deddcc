#pragma once

#include "platform/TrainerScreen.h"

namespace pelbry {

class ResponseButton;
class TextSurfaceWidget;

// The selection diagnostic: before the first question of an exercise whose
// selection process is watched, the place reached in the section sequence
// and the questions counted in each section. Red, over the whole display.
class frmInsSel3 : public TrainerScreen {
public:
    explicit frmInsSel3(TrainerApp& app);

    void load() override;

    const TextSurfaceWidget* textArea() const { return pic_; }

private:
    void Continue();

    TextSurfaceWidget* pic_ = nullptr;
    ResponseButton* cmdContinue_ = nullptr;
};

}  // namespace pelbry
