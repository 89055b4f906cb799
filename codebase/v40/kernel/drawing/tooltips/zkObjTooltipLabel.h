#ifndef ZK_OBJ_TOOLTIP_LABEL_H
#define ZK_OBJ_TOOLTIP_LABEL_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkObj_ABC.h"

namespace zkGRAPH {

class zkModifierKeys;
class zkObjBackground;
class zkObjTextBlock;
class zkTextTruncation;

// One label of a tooltip: shown after a delay, in a state of the object, with modifier keys,
// holding its own text block, truncation rule and background. The label is the parent of its
// text block and background, also in every copy.
class zkObjTooltipLabel : public zkObj_ABC {
public:
    static constexpr double kDelayDefault = 0.0;
    static constexpr double kDelayMin = 0.0;
    static constexpr double kDelayMax = 10.0;

    static constexpr int32_t kObjectStatusAny = 0;
    static constexpr int32_t kObjectStatusDisabled = 1;
    static constexpr int32_t kObjectStatusNormal = 2;
    static constexpr int32_t kObjectStatusSelected = 3;
    static constexpr int32_t kNumOfObjectStatusConst = 4;
    static constexpr int32_t kObjectStatusDefault = kObjectStatusAny;
    static constexpr char const* kObjectStatusNames[kNumOfObjectStatusConst] = {
        "any", "disabled", "normal", "selected"};

    zkObjTooltipLabel(zkObj_ABC const* parent, zkSettings const& settings,
                      zkObjectCounter& counter, zkXMLNode const& node);
    zkObjTooltipLabel(zkObjTooltipLabel const& other);
    zkObjTooltipLabel& operator=(zkObjTooltipLabel const& other);
    ~zkObjTooltipLabel() override;

    zkObjTooltipLabel* clone() const override;
    long getClassID() const override { return kTooltipLabel; }

    // "delay", "object_status" and "modifier_keys"; the text block, truncation and background
    // children.
    void setUp(zkXMLNode const& node);

    double getDelay() const { return mDelay; }
    long getObjectStatus() const { return mObjectStatus; }

    bool hasModifierKeys() const { return mModifierKeys != nullptr; }
    bool hasTruncation() const { return mTruncation != nullptr; }
    bool hasText() const { return mText != nullptr; }
    bool hasBackground() const { return mBackground != nullptr; }
    // The part; kNullPointer, named after the getter, without it.
    zkModifierKeys const& getModifierKeys() const;
    zkTextTruncation const& getTruncation() const;
    zkObjTextBlock const& getText() const;
    zkObjBackground const& getBackground() const;

    // Each replaces the part it builds, the old one being gone first.
    void setModifierKeys(std::vector<long> const& keys);
    void setText(zkXMLNode const& node);
    void setTruncation(zkXMLNode const& node);
    void setBackground(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mDelay;
    int32_t mObjectStatus;
    std::unique_ptr<zkModifierKeys> mModifierKeys;
    std::unique_ptr<zkTextTruncation> mTruncation;
    std::unique_ptr<zkObjTextBlock> mText;
    std::unique_ptr<zkObjBackground> mBackground;
};

} // namespace zkGRAPH

#endif
