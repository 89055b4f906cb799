#ifndef ZK_OBJ_TOOLTIPS_H
#define ZK_OBJ_TOOLTIPS_H

#include <deque>
#include <memory>

#include "zkObjTooltipLabel.h"
#include "zkObj_ABC.h"

namespace zkGRAPH {

class zkObjBackground;
class zkTooltipAnchor;

// The tooltips of a drawing object: the labels that pop up, where they stand and a background
// for them all. The object that carries the part builds it without a parent, so it inherits
// nothing from that object. The labels stay where they were built as more are added, and the
// part is the parent of its labels and background, also in every copy.
class zkObjTooltips : public zkObj_ABC {
public:
    using zkLabels = std::deque<zkObjTooltipLabel>;

    static constexpr bool kIsEnabledDefault = true;

    zkObjTooltips(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    zkObjTooltips(zkObjTooltips const& other);
    zkObjTooltips& operator=(zkObjTooltips const& other);
    ~zkObjTooltips() override;

    zkObjTooltips* clone() const override;
    long getClassID() const override { return kTooltips; }

    // "enabled"; the labels, the anchor and the background.
    void setUp(zkXMLNode const& node);
    void addLabel(zkXMLNode const& node);
    void setAnchor(zkXMLNode const& node);
    void setBackground(zkXMLNode const& node);

    bool getIsEnabled() const { return mIsEnabled; }
    zkLabels const& getLabels() const { return mLabels; }
    // At least one label; an anchor or a background alone does not count.
    bool hasTooltips() const { return !mLabels.empty(); }
    bool hasAnchor() const { return mAnchor != nullptr; }
    bool hasBackground() const { return mBackground != nullptr; }
    // The part; kNullPointer, named after the getter, without it.
    zkTooltipAnchor const& getAnchor() const;
    zkObjBackground const& getBackground() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void copyLabels(zkLabels const& labels);

    bool mIsEnabled;
    zkLabels mLabels;
    std::unique_ptr<zkTooltipAnchor> mAnchor;
    std::unique_ptr<zkObjBackground> mBackground;
};

} // namespace zkGRAPH

#endif
