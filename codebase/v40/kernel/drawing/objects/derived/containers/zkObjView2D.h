#ifndef ZK_OBJ_VIEW_2D_H
#define ZK_OBJ_VIEW_2D_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "zkLength.h"
#include "zkObjGeo_ABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjBackground;
class zkTaskObjAdd;
class zkTaskObjAttribute;
class zkTaskObjGroup;
class zkTaskObjRemove;
class zkTaskObjReorder;

// A box of drawing objects: the content of a layer and of every view nested in another.
// Objects are kept under their reference ids with their drawing order and an id table; the
// background is drawn first, then the objects in the order they came, between the device's
// openView and closeView. Tasks add objects (the view holds its own copies) and remove them,
// for good or by flagging them as deleted, which output and bounds pass over.
class zkObjView2D : public zkObjGeo_ABC {
public:
    using zkObjects = std::map<int32_t, std::unique_ptr<zkObjGeo_ABC>>;

    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;

    // Only a "view" element is read; for any other (a layer's own) the view starts empty
    // with reference id 0.
    zkObjView2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node);
    // An empty view that reads no element: a layer's, filled by the layer.
    zkObjView2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter);
    // Copies hold clones of the objects and the background, parented to the copy.
    zkObjView2D(zkObjView2D const& other);
    zkObjView2D& operator=(zkObjView2D const& other);
    ~zkObjView2D() override;

    zkObjView2D* clone() const override;
    long getClassID() const override { return kView2D; }
    void output(zkTaskObjOutput& task) const override;
    void outputComponents(zkTaskObjOutput& task) const;
    // Brings the bounds up to date and records nothing.
    void search(zkTaskObjSearch& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    // "width" and "height", then the children; "id", "transform" and "status" have no effect.
    void setUp(zkXMLNode const& node);
    void setBackground(zkXMLNode const& node);
    // The shapes, markers, texts, groups and nested views; other elements create nothing.
    void addObject(zkXMLNode const& node);
    // Each makes the kind it names from the node, whatever element the node holds, and keeps
    // it as addObject does.
    void addArc2D(zkXMLNode const& node);
    void addCircle2D(zkXMLNode const& node);
    void addEllipse2D(zkXMLNode const& node);
    void addLine2D(zkXMLNode const& node);
    void addPath2D(zkXMLNode const& node);
    void addPolygon2D(zkXMLNode const& node);
    void addPolyline2D(zkXMLNode const& node);
    void addRect2D(zkXMLNode const& node);
    void addWedge2D(zkXMLNode const& node);
    void addMarker2D(zkXMLNode const& node);
    void addText(zkXMLNode const& node);
    void addGroup2D(zkXMLNode const& node);
    void addView2D(zkXMLNode const& node);
    // A view holds none of these: they make nothing.
    void addLabel(zkXMLNode const&) {}
    void addChart(zkXMLNode const&) {}
    void addCalendar(zkXMLNode const&) {}
    void addTable(zkXMLNode const&) {}

    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }
    zkSize2D getSize() const;
    zkObjects const& getObjects() const { return mObjects; }
    bool hasObjects() const { return !mObjects.empty(); }
    std::map<zkString_v3, int32_t> const& getObjectIDs() const { return mObjectIDs; }
    std::vector<int32_t> const& getObjectOrder() const { return mObjectOrder; }
    bool hasBackground() const { return mBackground != nullptr; }
    // kNullPointer without one.
    zkObjBackground const& getBackground() const;

    // kObjectNameAmbiguous when one of the view's own objects has the id text.
    void verifyID(zkString_v3 const& id) const;
    void addObjects(zkTaskObjAdd& task);
    void removeObjects(zkTaskObjRemove& task);
    void groupObjects(zkTaskObjGroup&) {}
    void ungroupObjects(zkTaskObjGroup&) {}
    void reorderObjects(zkTaskObjReorder&) {}
    void getAttribute(zkTaskObjAttribute&) {}
    void setAttribute(zkTaskObjAttribute&) {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Makes the kind an element id names from the node and keeps it under its reference id.
    void addCreated(long elementID, zkXMLNode const& node);
    // Puts an object the view owns under its key, in the id table and at the end of the order.
    void insert(int32_t key, zkString_v3 const& id, std::unique_ptr<zkObjGeo_ABC> object);
    void copyContent(zkObjView2D const& other);
    static bool isDeleted(zkObjGeo_ABC const& object);

    double mWidth;
    double mHeight;
    zkObjects mObjects;
    std::unique_ptr<zkObjBackground> mBackground;
    std::map<zkString_v3, int32_t> mObjectIDs;
    std::vector<int32_t> mObjectOrder;
};

} // namespace zkGRAPH

#endif
