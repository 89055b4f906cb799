#ifndef ZK_STATUS_ITEM_H
#define ZK_STATUS_ITEM_H

#include <cstdint>
#include <memory>

#include "zkAppearanceIdentity.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkEffects;
class zkFill;
class zkObjectCounter;
class zkSettings;
class zkStroke;
class zkTransformations;
class zkXMLNode;

// How an object looks in one status: its own fill, stroke and effects, extra transformations
// and, when selected, which selection handles it shows. Each part is optional and owned.
class zkStatusItem {
public:
    zkStatusItem(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id and holds clones of the parts.
    zkStatusItem(zkStatusItem const& other);
    // Keeps this item's settings and counter; the clones are made before anything is replaced.
    zkStatusItem& operator=(zkStatusItem const& other);
    ~zkStatusItem();

    zkStatusItem* clone() const;

    void setUp(zkXMLNode const& node);
    // Each replaces the part it builds; the part it replaces is gone even when the build fails.
    void setFill(zkXMLNode const& node);
    void setStroke(zkXMLNode const& node);
    void setEffects(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    long getSelectionHandles() const { return mSelectionHandles; }

    bool hasTransformations() const { return mTransformations != nullptr; }
    bool hasFill() const { return mFill != nullptr; }
    bool hasStroke() const { return mStroke != nullptr; }
    bool hasEffects() const { return mEffects != nullptr; }
    // kNullPointer, named after the getter, when the part is absent.
    zkTransformations const& getTransformations() const;
    zkFill const& getFill() const;
    zkStroke const& getStroke() const;
    zkEffects const& getEffects() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    int32_t mSelectionHandles;
    std::unique_ptr<zkTransformations> mTransformations;
    std::unique_ptr<zkFill> mFill;
    std::unique_ptr<zkStroke> mStroke;
    std::unique_ptr<zkEffects> mEffects;
};

} // namespace zkGRAPH

#endif
