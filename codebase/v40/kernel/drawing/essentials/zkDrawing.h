#ifndef ZK_DRAWING_H
#define ZK_DRAWING_H

#include <cstdint>
#include <deque>
#include <memory>

#include "zkLayer.h"
#include "zkLength.h"
#include "zkObjSymbolDef.h"
#include "zkSize2D.h"

namespace zkGRAPH {

class zkObjBackground;
class zkObjectCounter;
class zkSettings;
class zkTaskDrawingFetch;
class zkTaskDrawingGetData;
class zkTaskDrawingSetData;
class zkXMLNode;

// The drawing of a document: its size and resize rule, its own background, the symbol
// definitions its symbols use and the layers that carry every drawing object, drawn in the
// order they were made; the definitions are not drawn. Loose objects share a
// generic layer until a "layer" element closes it; every part takes the drawing's size, as
// it stands when the part is added, as its reference size. The resize rule is kept for a
// reader; nothing here acts on it.
class zkDrawing {
public:
    static constexpr double kWidthLengthDefault = 100.0;
    static constexpr double kWidthLengthMin = 1.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 100.0;
    static constexpr double kHeightLengthMin = 1.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;

    static constexpr long kResizeNone = 0;
    static constexpr long kResizeHorizontal = 1;
    static constexpr long kResizeVertical = 2;
    static constexpr long kResizeAutomatic = 3;
    static constexpr long kResizeProportional = 4;
    static constexpr long kNumOfResizeConst = 5;
    static constexpr long kResizeDefault = kResizeNone;
    static constexpr char const* kResizeNames[kNumOfResizeConst] = {
        "none", "horizontal", "vertical", "auto", "proportional"};

    // The settings and the counter are the session's and must outlive the drawing.
    zkDrawing(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkDrawing(zkDrawing const&) = delete;
    zkDrawing& operator=(zkDrawing const&) = delete;
    ~zkDrawing();

    // The size first, so that every child sees the final one.
    void setUp(zkXMLNode const& node);
    void addToLayer(zkXMLNode const& node);
    void addLayer(zkXMLNode const& node);
    void addSymbolDef(zkXMLNode const& node);
    void setBackground(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    // In points.
    double getWidth() const { return mWidth.getLength(); }
    double getHeight() const { return mHeight.getLength(); }
    zkSize2D getSize() const { return zkSize2D(getWidth(), getHeight()); }
    long getResize() const { return mResize; }

    bool hasBackground() const { return mBackground != nullptr; }
    // kNullPointer without one.
    zkObjBackground const& getBackground() const;
    bool hasSymbolDefs() const { return !mSymbolDefs.empty(); }
    std::deque<zkObjSymbolDef> const& getSymbolDefs() const { return mSymbolDefs; }
    bool hasLayers() const { return !mLayers.empty(); }
    std::deque<zkLayer> const& getLayers() const { return mLayers; }

    // Draws the background and the layers on the factory's device and hands its output to
    // the task's image stream; without a device the task is refused as getOutput refuses
    // a format it cannot give.
    void fetch(zkTaskDrawingFetch& task) const;
    // Accepted; they change nothing.
    void getData(zkTaskDrawingGetData&) const {}
    void setData(zkTaskDrawingSetData&) const {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    zkLength mWidth;
    zkLength mHeight;
    int32_t mResize;
    std::unique_ptr<zkObjBackground> mBackground;
    // A deque keeps every definition and layer where it was made while more are added.
    std::deque<zkObjSymbolDef> mSymbolDefs;
    std::deque<zkLayer> mLayers;
};

} // namespace zkGRAPH

#endif
