#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/RetainedDrawing.h"
#include "text/TextSurface.h"

namespace pelbry {

class ScaledIndicatorStyle;

// A screen laid out on a design canvas in twips, as the trainer's screens are
// described, that scales to any window keeping its proportions: the scale is
// min(width / design width, height / design height), the canvas is centred and
// the margins take the background colour.
//
// Use: create controls as children of the form, then register each with its
// design rectangle and font:
//     auto* label = form.add(new QLabel(&form), "lblTitle", {240, 250, 1215, 330},
//                            TrainerFont("Times New Roman", 12, true));
// On every resize the form sets each control's geometry and font size to
// scale, so real widgets re-render and text stays crisp; the indicators of
// check boxes and option buttons grow with them. What the form draws
// itself (text at a current position, lines, shadow frames) goes to surface(),
// which keeps it in twips and repaints it at the current scale beneath the
// controls.
class DesignForm : public QWidget {
public:
    // How the form sits on the display: filling it (the trainer's maximised
    // borderless screens) or as a window of its design size, scaled like the
    // full screens and placed on the display's design canvas of 9600 x 7200
    // twips (the 640 x 480 display the screens were laid out for).
    enum class Fit { FillScreen, Window };

    explicit DesignForm(QSize designTwips, QWidget* parent = nullptr);
    ~DesignForm() override;

    // Registers a child control: object name, design rectangle in twips, and
    // optionally its font at design size. The accessible name is set from the
    // caption when one is given; a label or button without one is read by its
    // own text, any other control by its object name. Returns the child.
    template <typename W>
    W* add(W* child, const char* objectName, const QRect& twips,
           std::optional<QFont> font = std::nullopt, const QString& caption = {}) {
        place(child, objectName, twips, std::move(font), caption);
        return child;
    }
    void place(QWidget* child, const char* objectName, const QRect& twips,
               std::optional<QFont> font = std::nullopt, const QString& caption = {});
    // Moves or resizes a registered control on the canvas.
    void setDesignRect(QWidget* child, const QRect& twips);
    std::optional<QRect> designRect(const QWidget* child) const;
    // Changes the design font of a registered control.
    void setDesignFont(QWidget* child, const QFont& font);

    QSize designSize() const { return design_; }
    // Device pixels to the twip at the current size.
    double pixelsPerTwip() const { return scale_; }
    QPoint toPixels(QPoint twips) const;
    QRect toPixels(const QRect& twips) const;

    // The form's background and an optional border round the canvas. The
    // margins beside the canvas take the background too, unless given a
    // colour of their own.
    void setBackground(Colour colour);
    void setMarginColour(Colour colour);
    void setBorder(Colour colour, int twips = 30);

    // The form's own drawing surface, in design twips.
    RetainedDrawing& surface() { return drawing_; }

    // Shows the form as its Fit says: borderless over the whole display, or
    // as a borderless window placed at designPos on the display's canvas
    // (centred when no position is given).
    void showAs(Fit fit, std::optional<QPoint> designPos = std::nullopt);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void relayout();

private:
    struct Placed {
        QWidget* widget;
        QRect twips;
        std::optional<QFont> font;
    };
    Placed* find(const QWidget* child);
    void applyTo(const Placed& p) const;

    QSize design_;
    double scale_ = 1.0 / 15;
    QPoint origin_;
    Colour background_ = 0xFFFFFF;
    std::optional<Colour> margin_;
    std::optional<Colour> border_;
    int borderTwips_ = 30;
    std::vector<Placed> placed_;
    RetainedDrawing drawing_;
    std::unique_ptr<ScaledIndicatorStyle> indicatorStyle_;
};

}  // namespace pelbry
