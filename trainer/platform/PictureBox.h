#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/Scalable.h"

class QSvgRenderer;

namespace pelbry {

// An image control: a picture file from the program folder (the program
// picture, Tick.bmp) or a question figure by id from the compiled-in
// resources. The picture is drawn at its own size on the design canvas
// (15 twips a pixel), scaled with the form, from the control's top left, or
// stretched to the control when stretch is set. Nothing shows when the
// picture cannot be had.
class PictureBox : public QWidget, public Scalable {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // False, leaving the box empty, when the file cannot be read.
    bool setPictureFile(const QString& path);
    bool setFigure(int figureId);
    void clearPicture();
    void setStretch(bool stretch);

    bool hasPicture() const;
    // The picture's own size in twips (0 x 0 when empty).
    QSize designSize() const;

    void setPixelsPerTwip(double pixelsPerTwip) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    std::unique_ptr<QSvgRenderer> svg_;
    bool stretch_ = false;
    double scale_ = 1.0 / 15;
};

}  // namespace pelbry
