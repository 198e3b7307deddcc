#pragma once

#include "platform/TrainerScreen.h"
#include "state/TrainerState.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pelbry {

class ResponseButton;
class frmSel2;

// The settings: response scheme, tooltips, score-column speed, the reset of
// all progress, view mode, and the hidden switch of the inside mode. Every
// choice takes effect in the state at once; Return goes back to the
// selection screen.
class frmSettings : public TrainerScreen {
public:
    explicit frmSettings(TrainerApp& app);

    void load() override;

private:
    TrainerState& state();
    frmSel2* selection();
    void build();
    void applyTips();
    void setShowDetails(bool on);
    void setMouseOnly(bool on);
    void setFastColumn(bool on);
    void setView(bool on);
    void reset();
    void clearHistoryOnRequest();
    void unlockInside();
    void returnToSelection();

    QLabel* lblTitle_ = nullptr;
    QPushButton* cmdWren_ = nullptr;
    QLabel* lblWren_ = nullptr;
    QPlainTextEdit* txtScnRes_ = nullptr;
    QCheckBox* chkReset_ = nullptr;
    QCheckBox* chkView_ = nullptr;
    QCheckBox* chkShowTTText_ = nullptr;
    QCheckBox* chkRespond2_ = nullptr;
    QCheckBox* chkRespond1_ = nullptr;
    QCheckBox* chkSCNormal_ = nullptr;
    QCheckBox* chkSCHighSpeed_ = nullptr;
    ResponseButton* cmdReturn_ = nullptr;
};

}  // namespace pelbry
