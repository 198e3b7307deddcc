#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "choice/ScoreColumn.h"
#include "platform/Scalable.h"
#include "text/TextSurface.h"

namespace pelbry {

// The question screen's score column (SCFrame), 305 x 6300 twips: the scale
// with its ticks and the orange bar standing on the grey one. The bars are
// drawn rather than being child labels, so one frame of the rise is one
// repaint. The rules of the rise are choice/ScoreColumn.h's; this only shows
// them, at a steady pace.
class ScoreColumn : public QWidget, public Scalable {
public:
    explicit ScoreColumn(QWidget* parent = nullptr);

    // The frame's face (the screen's colour of the moment).
    void setBackground(Colour colour);

    // Plays the frames of one question's rise at one frame every kFrameMs;
    // the first question of a run empties the column first.
    void raise(const ColumnRise& rise);
    // Jumps to the last frame of a rise still under way.
    void finish();
    bool rising() const { return timer_.isActive(); }

    // The bars of a continued exercise, sized from the saved tops.
    void showSizes(const ColumnSizes& sizes);
    const ColumnSizes& sizes() const { return bars_; }

    // Milliseconds between two frames of the rise.
    static constexpr int kFrameMs = 4;

    void setPixelsPerTwip(double pixelsPerTwip) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(const ColumnFrame& frame);
    void step();

    Colour background_ = 0xC0C0C0;
    ColumnSizes bars_;
    std::vector<ColumnFrame> frames_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer sinceStart_;
    double scale_ = 1.0 / 15;
};

}  // namespace pelbry
