#ifndef ZK_OBJ_ABC_H
#define ZK_OBJ_ABC_H

#include <cstdint>
#include <memory>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkAnimation;
class zkClipping;
class zkEffects;
class zkEvents;
class zkFill;
class zkMetadata;
class zkObjGeo_ABC;
class zkObjTextElement_ABC;
class zkObjectCounter;
class zkObjTooltips;
class zkSettings;
class zkSize2D;
class zkStates;
class zkStroke;
class zkTaskObjOutput;
class zkXMLNode;

// The root of every object of the drawing markup: its parent (not owned), the drawing's
// settings and counter, its identity and the optional parts read from its element. A missing
// fill or stroke is looked up the parent chain; every other part belongs to the object alone.
// The tooltips part is built without a parent, so it finds no fill or stroke of the object.
class zkObj_ABC {
public:
    static constexpr int32_t kDrawing = 1;
    static constexpr int32_t kLayer = 2;
    static constexpr int32_t kView2D = 1000;
    static constexpr int32_t kArc2D = 1001;
    static constexpr int32_t kCircle2D = 1002;
    static constexpr int32_t kEllipse2D = 1003;
    static constexpr int32_t kLine2D = 1004;
    static constexpr int32_t kPath2D = 1005;
    static constexpr int32_t kPolygon2D = 1006;
    static constexpr int32_t kPolyline2D = 1007;
    static constexpr int32_t kRect2D = 1008;
    static constexpr int32_t kWedge2D = 1009;
    static constexpr int32_t kMarker2D = 1010;
    static constexpr int32_t kLineMarkers = 1011;
    static constexpr int32_t kImage = 1012;
    static constexpr int32_t kText = 1050;
    static constexpr int32_t kTextPath = 1051;
    static constexpr int32_t kTextShape = 1052;
    static constexpr int32_t kTextFlow = 1053;
    static constexpr int32_t kTextBlock = 1060;
    static constexpr int32_t kTextTable = 1061;
    static constexpr int32_t kTextSpan = 1062;
    static constexpr int32_t kTextBox = 1063;
    static constexpr int32_t kGroup = 1100;
    static constexpr int32_t kSymbolDef = 1200;
    static constexpr int32_t kSymbol = 1201;
    static constexpr int32_t kClip = 1300;
    static constexpr int32_t kMask = 1301;
    static constexpr int32_t kBorderBar = 1500;
    static constexpr int32_t kFrame2D = 1501;
    static constexpr int32_t kBackground = 1502;
    static constexpr int32_t kLabel = 1503;
    static constexpr int32_t kTooltips = 1900;
    static constexpr int32_t kTooltipLabel = 1901;
    static constexpr int32_t kTooltipMarker = 1902;
    static constexpr int32_t kChart = 2000;

    // Takes a reference id and the default id text, then reads the element.
    zkObj_ABC(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
              zkXMLNode const& node);
    // An object made without an element: reference id 0, no id text, no parts.
    zkObj_ABC(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter);
    // A copy keeps parent, reference id and id text and holds clones of the parts.
    zkObj_ABC(zkObj_ABC const& other);
    // Keeps this object's settings and counter; the clones are made before anything is replaced.
    zkObj_ABC& operator=(zkObj_ABC const& other);
    virtual ~zkObj_ABC();

    virtual zkObj_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    // "id" and the part elements; a later part element replaces the earlier part.
    void setUp(zkXMLNode const& node);

    bool hasParent() const { return mParent != nullptr; }
    zkObj_ABC const* getParent() const { return mParent; }
    // The parent as a geometric object, or none when it is no geometric object.
    zkObjGeo_ABC const* getParentGeo() const;
    // The parent as a text element (a text block or table), or none when it is none.
    zkObjTextElement_ABC const* getParentElement() const;

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }

    bool hasMetadata() const { return mMetadata != nullptr; }
    bool hasEvents() const { return mEvents != nullptr; }
    bool hasStates() const { return mStates != nullptr; }
    bool hasEffects() const { return mEffects != nullptr; }
    bool hasClipping() const { return mClipping != nullptr; }
    bool hasAnimation() const { return mAnimation != nullptr; }
    bool hasTooltips() const { return mTooltips != nullptr; }
    // The object's own part; kNullPointer, named after the getter, without it.
    zkMetadata const& getMetadata() const;
    zkEvents const& getEvents() const;
    zkStates const& getStates() const;
    zkEffects const& getEffects() const;
    zkClipping const& getClipping() const;
    zkAnimation const& getAnimation() const;
    zkObjTooltips const& getTooltips() const;

    // The object's own, else the nearest ancestor's; kNullPointer when no object of the
    // chain has one.
    bool hasFill() const;
    bool hasStroke() const;
    zkFill const& getFill() const;
    zkStroke const& getStroke() const;

    // Each builds its part from the element, the part it replaces being gone first.
    void setMetadata(zkXMLNode const& node);
    void setEvents(zkXMLNode const& node);
    void setStates(zkXMLNode const& node);
    void setFill(zkXMLNode const& node);
    void setStroke(zkXMLNode const& node);
    void setEffects(zkXMLNode const& node);
    void setClipping(zkXMLNode const& node);
    void setAnimation(zkXMLNode const& node);
    void setTooltips(zkXMLNode const& node);
    // Copies of the given values.
    void setFill(zkFill const& fill);
    void setStroke(zkStroke const& stroke);

    // Tells the fill and the stroke, no other part.
    void setRefSize(zkSize2D const& size);

    // Where the output of animation and tooltips would enter; they draw nothing.
    void outputObjectOpen(zkTaskObjOutput const& task) const;
    void outputAnimation(zkTaskObjOutput const& task) const;
    void outputTooltips(zkTaskObjOutput const& task) const;
    void outputObjectClose(zkTaskObjOutput const& task) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // A container that clones its children makes itself their parent, so that no copy
    // looks up fill, stroke or transformations in the object it was copied from.
    void setParent(zkObj_ABC const* parent) { mParent = parent; }
    static void setParentOf(zkObj_ABC& child, zkObj_ABC const* parent) { child.mParent = parent; }
    // A clone of an owned child, with this object as its parent; none for none.
    template <class Child>
    std::unique_ptr<Child> cloneChild(Child const* child) const
    {
        std::unique_ptr<Child> copy(child ? child->clone() : nullptr);
        if (copy)
            setParentOf(*copy, this);
        return copy;
    }
    // An object made without an element that still takes a place among the counted ones.
    void setRefID(long refID) { mRefID = static_cast<int32_t>(refID); }

private:
    void destroyParts();

    zkObj_ABC const* mParent;
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::unique_ptr<zkMetadata> mMetadata;
    std::unique_ptr<zkEvents> mEvents;
    std::unique_ptr<zkStates> mStates;
    std::unique_ptr<zkFill> mFill;
    std::unique_ptr<zkStroke> mStroke;
    std::unique_ptr<zkEffects> mEffects;
    std::unique_ptr<zkClipping> mClipping;
    std::unique_ptr<zkAnimation> mAnimation;
    std::unique_ptr<zkObjTooltips> mTooltips;
};

} // namespace zkGRAPH

#endif
