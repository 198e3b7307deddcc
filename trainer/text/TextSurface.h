#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace pelbry {

// A colour as the trainer's data and rules give it: 0x00BBGGRR.
using Colour = std::int32_t;

// Size of a picture in twips.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// Somewhere to draw text like a teletype: a picture area of a screen, a
// printed page, or a recording for tests. Text goes at the current position;
// printing without ending the line leaves the position after the text, ending
// the line moves it to the left edge of the next line. Font and colour
// changes apply to what is printed next, so a line may mix them.
//
// Positions are twips from the surface's top left corner. Implementations
// keep only what their medium needs; the rules of what to draw live in the
// callers, so a widget or a printer implements little more than these calls.
class TextSurface {
public:
    virtual ~TextSurface() = default;

    // Erases everything and puts the current position at the top left.
    virtual void clear() = 0;
    // The area's background; a widget repaints with it, a page ignores it.
    virtual void setBackground(Colour colour) = 0;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setColour(Colour colour) = 0;

    // Text at the current position; the position moves past it.
    virtual void print(const QString& text) = 0;
    // Ends the current line.
    virtual void endLine() = 0;
    // Moves to character column n (1 = the left edge) of the current line, or
    // of the next line when the current one already reaches past it.
    virtual void tab(int column) = 0;

    virtual int currentX() const = 0;
    virtual int currentY() const = 0;
    virtual void setCurrentX(int twips) = 0;
    virtual void setCurrentY(int twips) = 0;

    virtual void drawLine(int x1, int y1, int x2, int y2, Colour colour) = 0;
    // The trainer's picture with this id, its top left corner at (x, y);
    // its size, or nothing when the picture cannot be had.
    virtual std::optional<PictureSize> drawPicture(int figureId, int x, int y) = 0;

    // Sends a printed document on its way; other surfaces have nothing to do.
    virtual bool endDocument() { return ok(); }
    // False once the medium has failed (a printer error): callers that must
    // report failures step by step ask after each step.
    virtual bool ok() const { return true; }
    // Once ok() is false: why, in a sentence for the user.
    virtual QString fault() const { return {}; }

    // Conveniences over the calls above.
    void printLine(const QString& text = {}) {
        print(text);
        endLine();
    }
    void setFont(const QString& name, double points, bool bold) {
        setFontName(name);
        setFontSize(points);
        setBold(bold);
    }
};

}  // namespace pelbry
