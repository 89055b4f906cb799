/*
 * Declares the pen that adds no state to zkPenLine_ABC, just its defaults, its class ID and its
 * output.
 */
#ifndef ZK_PEN_BASIC_H
#define ZK_PEN_BASIC_H

#include <cstdint>

#include "zkPenLine_ABC.h"
#include "zkStroke.h"

namespace zkGRAPH {

// The plain pen: a line with its caps, joins, miter limit and custom caps.
class zkPenBasic : public zkPenLine_ABC {
public:
    // Taken from zkStroke at compile time, so those functions must stay constexpr.
    static constexpr int32_t kLineCapsDefault = zkStroke::cLineCapAutomatic();
    static constexpr int32_t kLineJoinsDefault = zkStroke::cLineJoinAutomatic();
    static constexpr double kMiterLimitDefault = zkStroke::cMiterLimit();

    zkPenBasic(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // Memberwise copying is enough here because the base's copy operations clone the custom caps.
    zkPenBasic(zkPenBasic const& other) = default;
    zkPenBasic& operator=(zkPenBasic const& other) = default;
    ~zkPenBasic() override;

    zkPenBasic* clone() const override;
    long getClassID() const override { return kBasic; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
