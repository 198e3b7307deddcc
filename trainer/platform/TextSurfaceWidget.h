#pragma once

#include <QWidget>

#include "platform/RetainedDrawing.h"
#include "platform/Scalable.h"

namespace pelbry {

// A picture area of a screen used as a text surface: what is drawn on
// surface() is kept in twips and repainted at the scale of the form, over the
// area's background colour (surface().setBackground). Register it on its
// DesignForm like any control; its design rectangle gives the scale.
//     auto* pic = form.add(new TextSurfaceWidget(&form), "picStudy1", {960, 170, 7900, 6360});
//     DrawStudyText(pic->surface(), lines, StudyForm::Screen);
//
// Screen readers get the drawn text line by line (spokenText()) under the
// accessible name the screen gives the area ("Question", "Feedback"); a
// change of the text is announced once the drawing settles.
class TextSurfaceWidget : public QWidget, public Scalable {
    Q_OBJECT
public:
    explicit TextSurfaceWidget(QWidget* parent = nullptr);

    RetainedDrawing& surface() { return drawing_; }
    const RetainedDrawing& surface() const { return drawing_; }

    void setPixelsPerTwip(double pixelsPerTwip) override;
    double pixelsPerTwip() const { return scale_; }

    // What the area says, one line of text to a line, from the top.
    QString spokenText() const;

signals:
    // The spoken text changed (sent with the announcement, not per stroke).
    void spokenTextChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announce();

    RetainedDrawing drawing_;
    QString spoken_;
    bool announcing_ = false;
    double scale_ = 1.0 / 15;
};

}  // namespace pelbry
