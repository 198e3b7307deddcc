/*
 * Wraps an explanation to the panel's width and draws it in a frame when the button is pressed.
 * ExplanationFor yields the text, offer stores it with the background and leaves the panel closed,
 * and toggle draws it afresh at each opening. The optional text_ is the switch for it all: while
 * it is empty the button is hidden and toggle does nothing.
 */
#include "screens/WhyPanel.h"

#include <algorithm>

#include "platform/ResponseButton.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"
#include "platform/TrainerScreen.h"
#include "text/Colours.h"
#include "text/ExplanationText.h"

namespace pelbry {

namespace {

constexpr int kMargin = 90;  // twips between the frame and the text
const QString kHeading = QStringLiteral("Why?");
const QString kFont = QStringLiteral("Courier New");
constexpr double kPoints = 9;

// The words of text in lines that fit width twips in the surface's current
// font, the first line only firstWidth (it follows the heading). A word wider
// than a whole line is cut where it must be.
QStringList WrapToWidth(const RetainedDrawing& d, const QString& text, double firstWidth,
                        double width) {
    QStringList lines;
    QString line;
    // Looked up anew at each test, because the limit changes from firstWidth to width as soon as
    // the first line is stored.
    auto room = [&] { return lines.isEmpty() ? firstWidth : width; };
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (d.textWidth(joined) <= room()) {
            line = joined;
            continue;
        }
        // Also stores an empty first line when the very first word does not fit beside the
        // heading. With firstWidth 50 and width 100, a word 80 wide goes whole onto the second
        // line instead of being cut.
        if (!line.isEmpty() || lines.isEmpty()) {
            lines << line;
            line.clear();
        }
        while (d.textWidth(word) > room() && word.size() > 1) {
            // The whole word is known to be too wide, so the search starts one character shorter.
            // It stops at one character even if that does not fit, so the loop always ends. Ten
            // characters with room for four become 4, 4 and 2.
            qsizetype n = word.size() - 1;
            while (n > 1 && d.textWidth(word.left(n)) > room()) --n;
            lines << word.left(n);
            word = word.mid(n);
        }
        // What is left stays open, so that the next word can still join it.
        line = word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

}  // namespace

WhyPanel::WhyPanel(TrainerScreen& screen, const QRect& buttonPlace, const QFont& buttonFont,
                   const QRect& area, Fit fit)
    : screen_(screen), area_(area), fit_(fit) {
    button_ = screen.addCommand("cmdWhy", QStringLiteral("Why?"), buttonPlace, buttonFont);
    button_->setAccessibleName(QStringLiteral("Why?"));
    screen.setMnemonic(button_, u'W');
    screen.bindKey(Qt::Key_W, button_);
    button_->hide();
    // The lambda holds this object's address, so the WhyPanel must stay in place for as long as
    // its button can be pressed.
    QObject::connect(button_, &ResponseButton::responded, button_, [this] { toggle(); });

    panel_ = screen.add(new TextSurfaceWidget(&screen), "picWhy", area, std::nullopt,
                        QStringLiteral("Explanation"));
    panel_->hide();
}

void WhyPanel::offer(const std::optional<QString>& text, Colour background) {
    text_ = text;
    background_ = background;
    panel_->hide();
    button_->setVisible(text_.has_value());
    // Undoes whatever state and face the button was left with by the question before.
    button_->setEnabled(true);
    button_->setFace(colours::White);
}

void WhyPanel::withdraw() {
    text_.reset();
    panel_->hide();
    button_->hide();
}

bool WhyPanel::isOpen() const {
    // Also false while the screen itself is hidden, since isVisible depends on the parents too.
    return panel_->isVisible();
}

bool WhyPanel::toggle() {
    if (!text_) return false;
    if (isOpen()) {
        panel_->hide();
        return true;
    }
    // Drawn before it is shown, so the panel never appears with the last text or height; raise
    // then puts it above the controls it overlaps.
    draw();
    panel_->show();
    panel_->raise();
    return true;
}

void WhyPanel::draw() {
    RetainedDrawing& d = panel_->surface();
    d.setBackground(background_);
    d.clear();
    // Widths are measured in the surface's current font, so the heading is measured in bold and
    // the text only after bold is off.
    d.setFont(kFont, kPoints, true);
    const double heading = d.textWidth(kHeading + QStringLiteral("  "));
    d.setBold(false);
    const double width = area_.width() - 2 * kMargin;
    const QStringList lines = WrapToWidth(d, *text_, width - heading, width);
    const int lineHeight = d.lineHeight();
    // Five lines of 200 twips need 5 * 200 + 2 * 90 = 1180; the area's height is the ceiling.
    const int height = fit_ == Fit::WholeArea
                           ? area_.height()
                           : std::min(area_.height(),
                                      static_cast<int>(lines.size()) * lineHeight + 2 * kMargin);
    screen_.setDesignRect(panel_, {area_.left(), area_.top(), area_.width(), height});

    // A pixel inside the edges, so that rounding at any scale keeps it whole.
    const int right = area_.width() - 15, bottom = height - 15;
    d.drawLine(0, 0, right, 0, colours::DarkBlue);
    d.drawLine(right, 0, right, bottom, colours::DarkBlue);
    d.drawLine(right, bottom, 0, bottom, colours::DarkBlue);
    d.drawLine(0, bottom, 0, 0, colours::DarkBlue);

    d.setColour(colours::DarkBlue);
    d.setCurrentY(kMargin);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        d.setCurrentX(kMargin);
        if (i == 0) {
            d.setBold(true);
            d.print(kHeading);
            d.setBold(false);
            // The text must start where the wrapping assumed, past the heading and its two spaces,
            // or the first line would not match its firstWidth.
            d.setCurrentX(kMargin + static_cast<int>(heading));
        }
        d.printLine(lines[i]);
    }
}

std::optional<QString> ExplanationFor(TrainerApp& app, const ListEntry& shown) {
    const std::optional<QStringList> lines = app.explanationOf(shown.ItemN);
    if (!lines) return std::nullopt;
    // Stays null without a bank or a matching question; an empty record is then passed on instead.
    const QuestionRecord* filed = app.hasBank() ? app.bank().question(shown.ItemN) : nullptr;
    return ExplanationText(*lines, filed ? *filed : QuestionRecord{}, shown.Stem, shown.Options);
}

}  // namespace pelbry
