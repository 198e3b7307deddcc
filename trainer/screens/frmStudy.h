#pragma once

#include <QString>

#include "platform/TrainerScreen.h"

class QLabel;

namespace pelbry {

class ResponseButton;
class TextSurfaceWidget;

// The study screen: where the topic of a question's group is found in the
// textbooks, laid out in at most 20 lines. A window over the question screen.
class frmStudy : public TrainerScreen {
public:
    explicit frmStudy(TrainerApp& app);

    void load() override;
    bool closeByWindow() override;
    // Lays out and draws a group's study text.
    void showText(const QString& studyText);

    const TextSurfaceWidget* textArea() const { return picStudy1_; }

private:
    QLabel* label1_ = nullptr;
    TextSurfaceWidget* picStudy1_ = nullptr;
    ResponseButton* cmdReturn_ = nullptr;
};

// ShowStudy on the screen: the study text of the group with this key, on a
// freshly loaded study screen. False when the bank has no such group.
bool ShowStudy(TrainerApp& app, int groupKey);

}  // namespace pelbry
