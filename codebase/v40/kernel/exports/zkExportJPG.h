#ifndef ZK_EXPORT_JPG_H
#define ZK_EXPORT_JPG_H

#include "zkExport_ABC.h"

namespace zkGRAPH {

// A request for a JPEG picture of the drawing at one of five qualities. The quality is the
// index of its name, from kQualityMin to kQualityMax, whether written or not.
class zkExportJPG : public zkExport_ABC {
public:
    static constexpr int32_t kQualityMin = 0;
    static constexpr int32_t kQualityLow = 1;
    static constexpr int32_t kQualityNormal = 2;
    static constexpr int32_t kQualityHigh = 3;
    static constexpr int32_t kQualityMax = 4;
    static constexpr int32_t kNumOfQualityConst = 5;
    static constexpr int32_t kQualityDefault = kQualityHigh;
    static constexpr char const* kQualityNames[kNumOfQualityConst] = {"min", "low", "normal",
                                                                      "high", "max"};

    zkExportJPG(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkExportJPG(zkExportJPG const& other);
    zkExportJPG& operator=(zkExportJPG const& other);
    ~zkExportJPG() override;

    zkExportJPG* clone() const override;
    long getClassID() const override { return kJPG; }

    // "quality".
    void setUp(zkXMLNode const& node);

    long getQuality() const { return mQuality; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mQuality;
};

} // namespace zkGRAPH

#endif
