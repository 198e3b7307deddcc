#pragma once

#include <QElapsedTimer>
#include <optional>

#include "platform/TrainerScreen.h"

class QLabel;

namespace pelbry {

// The title screen. Its load handler is the trainer's whole start-up: read the
// configuration, name lists, bank and stored progress; show the title in its
// band and wipe it away letter by letter; then hand over to the results
// screen (an unfinished first round) or the selection screen, drawing a first
// run's starting values on the way. It stays loaded beneath the other screens
// until the program ends. A file that stops start-up is named in a message
// box and the program ends with code 1.
class frmHello2 : public TrainerScreen {
public:
    explicit frmHello2(TrainerApp& app);

    void load() override;

    // Whether start-up completed and handed over to another screen.
    bool startedUp() const { return startedUp_; }
    // The colour the title was drawn in.
    Colour titleColour() const { return titleColour_; }
    // Called once, when the title first appears on the screen (for timing).
    void setOnTitleShown(std::function<void()> onTitleShown) {
        onTitleShown_ = std::move(onTitleShown);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool readFiles();
    void fatal(const QString& file, const QString& message);
    void drawTitle();
    void wipeTitle();
    void handOver();

    QLabel* lblLnAbv_ = nullptr;
    QLabel* lblLnBlw_ = nullptr;
    Colour titleColour_ = 0;
    bool titleDrawn_ = false;
    bool startedUp_ = false;
    std::function<void()> onTitleShown_;
};

}  // namespace pelbry
