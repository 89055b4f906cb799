#ifndef ZK_QUARTZ_COLOR_H
#define ZK_QUARTZ_COLOR_H

// A colour in the device's colour space: its components there, alpha last, and the drawing
// layer's colour made of them. Made for one drawing operation; the colour space is the
// creator's and must outlive it.

#include <optional>
#include <vector>

#include <zkplatform/quartz_color.h>

namespace zkGRAPH {

class zkColor;

class zkQuartzColor {
public:
    using ColorSpace = std::optional<zkplatform::DrawColorSpace>;

    zkQuartzColor(ColorSpace const& colorSpace, zkColor const& color);
    zkQuartzColor(zkQuartzColor const&) = delete;
    zkQuartzColor& operator=(zkQuartzColor const&) = delete;
    ~zkQuartzColor();

    zkplatform::DrawColor const& getColorRef() const;
    std::vector<float> const& getComponents() const { return mComponents; }
    float const* getComponentsPtr() const { return mComponents.data(); }

    void setUpComponents(zkColor const& color);
    // The colour's components in the space, alpha last; a model of no known kind throws
    // kInvalidColorSpace from the function named.
    static std::vector<double> componentsOf(zkplatform::DrawColorSpace const& space,
                                            zkColor const& color, char const* function);
    void createColor();

private:
    ColorSpace const& mColorSpace;
    std::optional<zkplatform::DrawColor> mColorRef;
    std::vector<float> mComponents;
};

} // namespace zkGRAPH

#endif
