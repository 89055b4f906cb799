#ifndef ZK_OBJ_LABEL_H
#define ZK_OBJ_LABEL_H

#include <memory>

#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

class zkObjBackground;
class zkObjTextBlock;
class zkTextTruncation;

// A text block with an optional background frame and truncation rule. A label keeps no
// geometry of its own: its bounds stay empty, and it hands nothing to a device nor records
// anything in a search.
class zkObjLabel : public zkObjGeo_ABC {
public:
    zkObjLabel(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
               zkXMLNode const& node);
    // Copies own clones of the three parts, the block and the background parented to the copy.
    zkObjLabel(zkObjLabel const& other);
    zkObjLabel& operator=(zkObjLabel const& other);
    ~zkObjLabel() override;

    zkObjLabel* clone() const override;
    long getClassID() const override { return kLabel; }
    void output(zkTaskObjOutput& task) const override;
    void search(zkTaskObjSearch& task) const override;
    // Leaves the rectangle as it is.
    void calculateBounds(zkRect2D& bounds) const override;

    // "text_block", "text_truncation" and "background", a later one replacing the part.
    void setUp(zkXMLNode const& node);
    void setText(zkXMLNode const& node);
    void setBackground(zkXMLNode const& node);
    void setTruncation(zkXMLNode const& node);

    bool hasText() const { return mText != nullptr; }
    bool hasBackground() const { return mFrame != nullptr; }
    bool hasTruncation() const { return mTruncation != nullptr; }
    // kNullPointer without the part.
    zkObjTextBlock const* getText() const;
    zkObjBackground const* getBackground() const;
    zkTextTruncation const* getTruncation() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkTextTruncation> mTruncation;
    std::unique_ptr<zkObjTextBlock> mText;
    std::unique_ptr<zkObjBackground> mFrame;
};

} // namespace zkGRAPH

#endif
