#include "platform/RetainedDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <utility>

#include "data/FigureResourcePath.h"
#include "data/FigureSize.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"

namespace pelbry {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kTwipsPerPixel = 15;  // at the 96 dots an inch the figures are drawn for

// The width of one text column: the average width of ordinary text, the
// lowercase letters and the space weighted by how often English uses them,
// as the trainer's columns were laid out with. (The font's own average
// counts every glyph it has, and in the faces standing in for the trainer's
// fonts comes out half as wide again.)
double ColumnWidth(const QFont& font) {
    static constexpr std::pair<char16_t, int> kWeights[] = {
        {u'a', 64}, {u'b', 14}, {u'c', 27}, {u'd', 35}, {u'e', 100}, {u'f', 20}, {u'g', 14},
        {u'h', 42}, {u'i', 63}, {u'j', 3},  {u'k', 6},  {u'l', 35},  {u'm', 20}, {u'n', 56},
        {u'o', 56}, {u'p', 17}, {u'q', 4},  {u'r', 49}, {u's', 56},  {u't', 71}, {u'u', 31},
        {u'v', 10}, {u'w', 18}, {u'x', 3},  {u'y', 18}, {u'z', 2},   {u' ', 166}};
    const QFontMetricsF metrics(font);
    double sum = 0;
    int weights = 0;
    for (const auto& [c, weight] : kWeights) {
        sum += metrics.horizontalAdvance(QChar(c)) * weight;
        weights += weight;
    }
    return sum / weights;
}

}  // namespace

RetainedDrawing::RetainedDrawing(QString font, double points, Colour colour)
    : fontName_(std::move(font)), points_(points), colour_(colour) {}

void RetainedDrawing::changed() {
    if (onChange_) onChange_();
}

void RetainedDrawing::clear() {
    items_.clear();
    x_ = y_ = 0;
    changed();
}

void RetainedDrawing::setBackground(Colour colour) {
    background_ = colour;
    changed();
}

QFont RetainedDrawing::currentFont() const {
    QFont font = TrainerFont(fontName_, points_, bold_);
    // A size in twips, so that the font is measured once for every scale.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points_ * kTwipsPerPoint))));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double RetainedDrawing::textWidth(const QString& text) const {
    return QFontMetricsF(currentFont()).horizontalAdvance(text);
}

double RetainedDrawing::columnWidth() const {
    return ColumnWidth(currentFont());
}

int RetainedDrawing::lineHeight() const {
    return static_cast<int>(std::lround(QFontMetricsF(currentFont()).height()));
}

void RetainedDrawing::print(const QString& text) {
    if (!text.isEmpty()) {
        Item item;
        item.kind = Item::Kind::Text;
        item.text = text;
        item.font = currentFont();
        item.colour = colour_;
        item.x = x_;
        item.y = y_;
        items_.push_back(item);
        x_ = static_cast<int>(std::lround(x_ + textWidth(text)));
    }
    changed();
}

void RetainedDrawing::endLine() {
    y_ += lineHeight();
    x_ = 0;
}

void RetainedDrawing::tab(int column) {
    const double width = columnWidth();
    const int target = static_cast<int>(std::lround((std::max(column, 1) - 1) * width));
    if (x_ > target) endLine();
    x_ = target;
}

void RetainedDrawing::drawLine(int x1, int y1, int x2, int y2, Colour colour) {
    Item item;
    item.kind = Item::Kind::Line;
    item.colour = colour;
    item.x = x1, item.y = y1, item.x2 = x2, item.y2 = y2;
    items_.push_back(item);
    changed();
}

std::optional<PictureSize> RetainedDrawing::drawPicture(int figureId, int x, int y) {
    const auto path = FigureResourcePath(figureId);
    if (!path) return std::nullopt;
    const auto pixels = FigureSize(*path);
    if (!pixels) return std::nullopt;
    Item item;
    item.kind = Item::Kind::Picture;
    item.figureId = figureId;
    item.x = x, item.y = y;
    item.x2 = x + pixels->width() * kTwipsPerPixel;
    item.y2 = y + pixels->height() * kTwipsPerPixel;
    items_.push_back(item);
    changed();
    return PictureSize{pixels->width() * kTwipsPerPixel, pixels->height() * kTwipsPerPixel};
}

QStringList RetainedDrawing::textLines() const {
    // A text drawn again where one already stands (an option greyed, then
    // drawn black) replaces it, as it does on the screen.
    std::map<double, std::map<double, const Item*>> byHeight;
    for (const Item& item : items_)
        if (item.kind == Item::Kind::Text) byHeight[item.y][item.x] = &item;
    QStringList lines;
    for (const auto& [y, texts] : byHeight) {
        QString line;
        for (const auto& [x, item] : texts) {
            const auto column = static_cast<qsizetype>(std::lround(x / ColumnWidth(item->font)));
            if (line.size() < column) line = line.leftJustified(column, u' ');
            line += item->text;
        }
        lines << line;
    }
    return lines;
}

void RetainedDrawing::paint(QPainter& painter, double pixelsPerTwip) const {
    painter.save();
    // Lines are one pixel of the design wide, and stay sharp at every scale.
    const double lineWidth = std::max(1.0, std::floor(pixelsPerTwip * kTwipsPerPixel));
    for (const Item& item : items_) {
        switch (item.kind) {
            case Item::Kind::Line: {
                painter.setRenderHint(QPainter::Antialiasing, false);
                QPen pen(ToQColor(item.colour));
                pen.setWidthF(lineWidth);
                pen.setCapStyle(Qt::SquareCap);
                painter.setPen(pen);
                painter.drawLine(
                    QPointF(std::floor(item.x * pixelsPerTwip), std::floor(item.y * pixelsPerTwip)),
                    QPointF(std::floor(item.x2 * pixelsPerTwip),
                            std::floor(item.y2 * pixelsPerTwip)));
                break;
            }
            case Item::Kind::Text: {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.save();
                painter.scale(pixelsPerTwip, pixelsPerTwip);
                const double baseline = item.y + QFontMetricsF(item.font).ascent();
                const QColor colour = ToQColor(item.colour);
                if (item.colour == background_) {
                    // Text in the background colour wipes out what lies beneath,
                    // the soft edges of smoothed letters included.
                    QPainterPath path;
                    path.addText(QPointF(item.x, baseline), item.font, item.text);
                    QPen edge(colour);
                    edge.setCosmetic(true);
                    edge.setWidthF(1.5);
                    painter.setPen(edge);
                    painter.setBrush(colour);
                    painter.drawPath(path);
                } else {
                    painter.setFont(item.font);
                    painter.setPen(colour);
                    painter.drawText(QPointF(item.x, baseline), item.text);
                }
                painter.restore();
                break;
            }
            case Item::Kind::Picture: {
                painter.setRenderHint(QPainter::Antialiasing, true);
                if (const auto path = FigureResourcePath(item.figureId)) {
                    QSvgRenderer renderer(*path);
                    renderer.render(&painter, QRectF(QPointF(item.x, item.y) * pixelsPerTwip,
                                                     QPointF(item.x2, item.y2) * pixelsPerTwip));
                }
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace pelbry
