#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelbry {

// The tick beside a right answer (picTick): the picture file the program
// ships, stretched over the control; when that cannot be read, a tick drawn
// in dark green, so that the right answer is marked all the same.
class TickMark : public QWidget {
public:
    explicit TickMark(QWidget* parent = nullptr);

    // False when the file could not be read and the drawn tick stands in.
    bool setPictureFile(const QString& path);
    bool hasPicture() const { return !pixmap_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

}  // namespace pelbry
