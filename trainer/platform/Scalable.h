#pragma once

namespace pelbry {

// A control that draws its own content to scale (a picture area, a
// picture): a DesignForm tells it the scale whenever the form is laid out,
// in device pixels per twip.
class Scalable {
public:
    virtual ~Scalable() = default;
    virtual void setPixelsPerTwip(double pixelsPerTwip) = 0;
};

}  // namespace pelbry
