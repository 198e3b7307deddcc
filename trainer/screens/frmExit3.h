#pragma once

#include "platform/TrainerScreen.h"

class QLabel;

namespace pelbry {

class ResponseButton;

// The exit dialog, shown modal by the screen that sets ExitOrigin: leave the
// program saving all progress (cmdOK), abandon the exercise for a new one
// (cmdStart2), or go back to the screen underneath (cmdCancel).
class frmExit3 : public TrainerScreen {
public:
    explicit frmExit3(TrainerApp& app);

    void load() override;
    bool closeByWindow() override;

    ResponseButton* cmdOK() const { return cmdOK_; }
    ResponseButton* cmdStart2() const { return cmdStart2_; }
    ResponseButton* cmdCancel() const { return cmdCancel_; }

private:
    QLabel* heading_ = nullptr;
    ResponseButton* cmdOK_ = nullptr;
    ResponseButton* cmdStart2_ = nullptr;
    ResponseButton* cmdCancel_ = nullptr;
};

}  // namespace pelbry
