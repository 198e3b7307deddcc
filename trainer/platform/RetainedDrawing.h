#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "text/TextSurface.h"

class QPainter;

namespace pelbry {

// A TextSurface that keeps what was drawn, in twips, so it can be painted
// again at any scale: the drawing of a form, of a picture area, of a printed
// page. Text is measured in twips (font sizes become twip heights, 20 twips a
// point, without hinting), so columns, current positions and the places of
// single characters do not depend on the scale they are later shown at.
class RetainedDrawing final : public TextSurface {
public:
    explicit RetainedDrawing(QString font = QStringLiteral("MS Sans Serif"), double points = 8.25,
                             Colour colour = 0);

    void clear() override;
    void setBackground(Colour colour) override;
    void setFontName(const QString& name) override { fontName_ = name; }
    void setFontSize(double points) override { points_ = points; }
    void setBold(bool bold) override { bold_ = bold; }
    void setColour(Colour colour) override { colour_ = colour; }
    void print(const QString& text) override;
    void endLine() override;
    void tab(int column) override;
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void setCurrentX(int twips) override { x_ = twips; }
    void setCurrentY(int twips) override { y_ = twips; }
    void drawLine(int x1, int y1, int x2, int y2, Colour colour) override;
    std::optional<PictureSize> drawPicture(int figureId, int x, int y) override;

    // Paints everything kept, with pixelsPerTwip device pixels to the twip,
    // from the painter's origin. The background is the caller's to fill.
    void paint(QPainter& painter, double pixelsPerTwip) const;
    Colour background() const { return background_; }
    bool empty() const { return items_.empty(); }
    // The lines that hold text, from the top: the texts at one height
    // joined, each starting at the text column its position gives in its own
    // font (exact for a fixed-pitch font). For reading what a screen shows.
    QStringList textLines() const;

    // Width of a text and height of a line in the current font, in twips.
    double textWidth(const QString& text) const;
    int lineHeight() const;
    // Width of one tab column in the current font, in twips.
    double columnWidth() const;
    // The current font as a twip-sized QFont.
    QFont currentFont() const;

    // Called after every change, so a widget can schedule a repaint.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    struct Item {
        enum class Kind { Text, Line, Picture } kind = Kind::Text;
        QString text;
        QFont font;
        Colour colour = 0;
        double x = 0, y = 0;  // text: left and top; line: first end; picture: corner
        double x2 = 0, y2 = 0;
        int figureId = 0;
    };
    void changed();

    QString fontName_;
    double points_;
    bool bold_ = false;
    Colour colour_;
    Colour background_ = 0xFFFFFF;
    int x_ = 0, y_ = 0;
    std::vector<Item> items_;
    std::function<void()> onChange_;
};

}  // namespace pelbry
