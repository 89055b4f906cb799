#ifndef ZK_TEXT_TABLE_TAB_H
#define ZK_TEXT_TABLE_TAB_H

#include <cstdint>
#include <memory>

#include "zkAppearanceIdentity.h"
#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSerialize;
class zkXMLNode;

// One tab stop of a text table: its position, its alignment (a kind, or a glyph to align on,
// which makes it left-aligned) and an optional glyph to fill the gap with. A plain value with
// a reference id and id text of its own. The constants are compile-time values, so no
// start-up order matters.
class zkTextTableTab {
public:
    static constexpr int32_t kAlignLeft = 0;
    static constexpr int32_t kAlignCenter = 1;
    static constexpr int32_t kAlignRight = 2;
    static constexpr int32_t kAlignDecimal = 3;
    static constexpr uint32_t kNumOfAlignConst = 4;
    static constexpr char const* kAlignNames[kNumOfAlignConst] = {"left", "center", "right",
                                                                  "decimal"};
    static constexpr int32_t kAlignDefault = kAlignLeft;

    static constexpr double kPositionLengthDefault = 0.0;
    static constexpr long kPositionTypeDefault = zkLength::kUnitNumber;

    zkTextTableTab(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkTextTableTab(zkTextTableTab const& other);
    zkTextTableTab& operator=(zkTextTableTab const& other);
    ~zkTextTableTab();

    // "position", "align" and "fill_glyph", each replacing the value before.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    long getAlign() const { return mAlign; }
    bool doAlignOnGlyph() const { return mAlignGlyph != nullptr; }
    // None unless set.
    zkString_v3 const* getAlignGlyph() const { return mAlignGlyph.get(); }
    bool hasFillGlyph() const { return mFillGlyph != nullptr; }
    zkString_v3 const* getFillGlyph() const { return mFillGlyph.get(); }

    void setRefLength(double refLength) { mRefLength = refLength; }
    double getPosition() const { return mPosition.getLength(mRefLength); }

    // A tab may align on any glyph.
    static bool isValidAlignGlyph(zkString_v3 const&) { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    zkLength mPosition;
    int32_t mAlign;
    std::unique_ptr<zkString_v3> mAlignGlyph;
    std::unique_ptr<zkString_v3> mFillGlyph;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
