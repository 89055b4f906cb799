#ifndef ZK_PEN_BASIC_V3_H
#define ZK_PEN_BASIC_V3_H

#include <cstdint>

#include "zkMetadata_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;
class zkXMLNode;

// The plain line that the essentials describe.
class zkPenBasic_v3 : public zkPenABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPens = 2;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kBasic = 1;

    zkPenBasic_v3(zkPenEssentials_v3 const& essentials, zkMetadata_v3 const& metadata);
    // Number 0 is the invisible pen (thickness 0), 1 the pen of thickness 1; any other
    // number throws kIndexOutOfRange.
    zkPenBasic_v3(unsigned long number, zkMetadata_v3 const& metadata);
    // Default essentials with the custom caps of the element's children; the element's own
    // attributes are not read.
    explicit zkPenBasic_v3(zkXMLNode const& node);
    zkPenBasic_v3(zkPenBasic_v3 const& other);
    zkPenBasic_v3& operator=(zkPenBasic_v3 const& other);
    ~zkPenBasic_v3() override;

    zkPenABC_v3* clone() const override;
    long getClassID() const override;

    long getPenIndex() const { return mPenIndex; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // The predefined numbers' constants, which the wave pen shares.
    static void addPredefinedConstants(zkSerialize const& writer, zkStreamStringOut& out);

private:
    int32_t mPenIndex;
};

} // namespace zkGRAPH

#endif
