#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

#include "text/TextSurface.h"

namespace pelbry {

class ResponseButton;
class TextSurfaceWidget;
class TrainerApp;
class TrainerScreen;
struct ListEntry;

// The "Why?" of a question whose right answer is shown: a button that opens
// the question's explanation in a framed panel over part of the screen and
// closes it again; W and Alt+W press it. A question the bank does not
// explain offers no button.
class WhyPanel {
public:
    // How the panel takes its area: all of it (over the foot area, whose
    // comments it hides while open), or only as much as its text needs from
    // the area's top (over the top of the stem area, which a stem drawn
    // towards its last lines leaves empty most often).
    enum class Fit { WholeArea, TextFromTop };

    WhyPanel(TrainerScreen& screen, const QRect& buttonPlace, const QFont& buttonFont,
             const QRect& area, Fit fit);

    // Shows the button for this explanation, the panel closed; with nothing,
    // no button. The panel takes the background of the screen under it.
    void offer(const std::optional<QString>& text, Colour background);
    // Hides the button and the panel.
    void withdraw();
    // Opens the panel, or closes it when open; false with nothing offered.
    bool toggle();

    bool isOpen() const;
    ResponseButton* button() const { return button_; }
    TextSurfaceWidget* panel() const { return panel_; }

private:
    void draw();

    TrainerScreen& screen_;
    QRect area_;
    Fit fit_;
    ResponseButton* button_ = nullptr;
    TextSurfaceWidget* panel_ = nullptr;
    std::optional<QString> text_;
    Colour background_ = 0;
};

// The explanation of a question as it was shown (its names as the user saw
// them); nothing when the bank does not explain it.
std::optional<QString> ExplanationFor(TrainerApp& app, const ListEntry& shown);

}  // namespace pelbry
