#ifndef ZK_PEN_ABC_H
#define ZK_PEN_ABC_H

#include <cstdint>

#include "zkAppearanceIdentity.h"
#include "zkReferenceSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkSize2D;
class zkXMLNode;

// What the pens share: their identity, the reference size their relative lengths resolve
// against and the class ids devices and the stroke outliner tell the kinds apart by. The
// ids are numbered apart from the paints': 1 is a basic pen here and a linear gradient there.
class zkPen_ABC {
public:
    static constexpr int32_t kBasic = 1;
    static constexpr int32_t kWave = 2;
    static constexpr int32_t kMarker = 3;
    static constexpr int32_t kText = 4;

    virtual ~zkPen_ABC();

    virtual zkPen_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }

    void setRefSize(zkSize2D const& size);
    double getRefLength() const { return mRefSize.getLength(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkPen_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this pen's
    // settings and counter.
    zkPen_ABC(zkPen_ABC const& other) = default;
    zkPen_ABC& operator=(zkPen_ABC const& other) = default;

private:
    zkAppearanceIdentity mIdentity;
    zkReferenceSize2D mRefSize;
};

} // namespace zkGRAPH

#endif
