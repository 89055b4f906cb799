#ifndef ZK_PATTERN_TEST_SUPPORT_H
#define ZK_PATTERN_TEST_SUPPORT_H

#include <functional>
#include <string>

#include "zkColor.h"
#include "zkException.h"
#include "zkPaintColor_v3.h"
#include "zkPaint_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPen_v3.h"
#include "zkSerialize.h"
#include "zkStroke_v3.h"

namespace zkPatternTest {

using namespace zkGRAPH;

// A pen of fixed essentials, standing for the basic pen.
class TestPen : public zkPenABC_v3 {
public:
    explicit TestPen(zkPenEssentials_v3 const& essentials)
        : zkPenABC_v3(essentials, zkMetadata_v3())
    {
    }
    zkPenABC_v3* clone() const override { return new TestPen(*this); }
    long getClassID() const override { return zkPenConstants_v3::kBasic; }
};

inline zkStroke_v3 makeStroke(double thickness)
{
    zkPenEssentials_v3 const essentials(thickness, 0, zkPenConstants_v3::kCapFlat,
                                        zkPenConstants_v3::kCapFlat,
                                        zkPenConstants_v3::kJoinMiter, 10.0);
    return zkStroke_v3(zkPen_v3(TestPen(essentials)),
                       zkPaint_v3(zkPaintColor_v3(zkColor(0.0, 0.0, 0.0, 1.0))),
                       zkMetadata_v3());
}

struct Thrown {
    long errorID = 0;
    std::string info;
};

// The detail text sits in the base part's dump; the XML form makes it easy to cut out.
inline Thrown thrownBy(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkException const& e) {
        std::string const xml = e.zkException::serialize(zkSerialize::kTargetXML,
                                                         zkSerialize::kAddVariablesOnly, 1, 0,
                                                         zkString_v3())
                                    .getStringSTL();
        std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">info: ";
        std::size_t const begin = xml.find(open);
        std::string info;
        if (begin != std::string::npos) {
            std::size_t const start = begin + open.size();
            info = xml.substr(start, xml.find('\n', start) - start);
        }
        return Thrown{e.getErrorID(), info};
    }
    return Thrown{};
}

} // namespace zkPatternTest

#endif
