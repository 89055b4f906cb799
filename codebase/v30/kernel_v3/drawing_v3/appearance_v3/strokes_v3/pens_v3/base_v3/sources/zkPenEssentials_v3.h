/*
 * Declares the pen geometry as a plain value whose numeric setters each change one field. The
 * caller picks a cap form by argument type: a number sets a code, while a zkPenCustomCap_v3 sets
 * both the object and the code.
 */
#ifndef ZK_PEN_ESSENTIALS_V3_H
#define ZK_PEN_ESSENTIALS_V3_H

#include <cstdint>

#include "zkPenCustomCap_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The geometry every pen kind shares. Values are stored unchecked: ranges are the
// business of whoever draws with them.
class zkPenEssentials_v3 {
public:
    // A pen thinner than this draws nothing.
    static constexpr double kMinVisibleThickness = 0.0001;

    zkPenEssentials_v3(double thickness, long alignment, long lineCapStart, long lineCapEnd,
                       long lineJoin, double miterLimit);
    // With one numeric and one object cap, the argument position decides the end: here the start
    // keeps its given code and the end becomes kCapCustom.
    zkPenEssentials_v3(double thickness, long alignment, long lineCapStart,
                       zkPenCustomCap_v3 const& customCapEnd, long lineJoin, double miterLimit);
    zkPenEssentials_v3(double thickness, long alignment, zkPenCustomCap_v3 const& customCapStart,
                       long lineCapEnd, long lineJoin, double miterLimit);
    zkPenEssentials_v3(double thickness, long alignment, zkPenCustomCap_v3 const& customCapStart,
                       zkPenCustomCap_v3 const& customCapEnd, long lineJoin, double miterLimit);
    zkPenEssentials_v3(zkPenEssentials_v3 const& other);
    zkPenEssentials_v3& operator=(zkPenEssentials_v3 const& other);
    ~zkPenEssentials_v3();

    void setThickness(double thickness) { mThickness = thickness; }
    void setAlignment(long alignment) { mAlignment = static_cast<int32_t>(alignment); }
    // Leaves the stored cap object in place: after a custom cap, setting kCapFlat makes
    // hasCustomCap ignore this end, and setting kCapCustom again brings the same object back into
    // use.
    void setLineCapStart(long cap) { mLineCapStart = static_cast<int32_t>(cap); }
    void setLineCapEnd(long cap) { mLineCapEnd = static_cast<int32_t>(cap); }
    void setLineCapStart(zkPenCustomCap_v3 const& cap);
    void setLineCapEnd(zkPenCustomCap_v3 const& cap);
    void setLineJoin(long join) { mLineJoin = static_cast<int32_t>(join); }
    void setMiterLimit(double miterLimit) { mMiterLimit = miterLimit; }

    double getThickness() const { return mThickness; }
    long getAlignment() const { return mAlignment; }
    long getLineCapStart() const { return mLineCapStart; }
    long getLineCapEnd() const { return mLineCapEnd; }
    long getLineJoin() const { return mLineJoin; }
    double getMiterLimit() const { return mMiterLimit; }
    // Returned whatever the code is, so check that getLineCapStart gives kCapCustom before relying
    // on it. The reference lasts as long as this object.
    zkPenCustomCap_v3 const& getCustomCapStart() const { return mCustomCapStart; }
    zkPenCustomCap_v3 const& getCustomCapEnd() const { return mCustomCapEnd; }

    bool hasCustomCap() const;
    bool hasPen() const;

    bool operator==(zkPenEssentials_v3 const& other) const;
    bool operator!=(zkPenEssentials_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The numeric fields have no initialisers, so a new constructor must set them or delegate to
    // one that does.
    double mThickness;
    int32_t mAlignment;
    int32_t mLineCapStart;
    int32_t mLineCapEnd;
    int32_t mLineJoin;
    double mMiterLimit;
    zkPenCustomCap_v3 mCustomCapStart;
    zkPenCustomCap_v3 mCustomCapEnd;
};

} // namespace zkGRAPH

#endif
