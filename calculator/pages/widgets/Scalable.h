#pragma once

namespace dovetone {

// A control that lays out what is inside it to scale itself (the map's
// layers, the tab strip): the window tells it the scale, design pixels to
// screen pixels, whenever the window changes size, and leaves its children
// alone.
class Scalable {
public:
    virtual ~Scalable() = default;
    virtual void setScale(double scale) = 0;
};

}  // namespace dovetone
