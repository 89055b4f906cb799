#ifndef ZK_OBJ_TEXT_PATH_H
#define ZK_OBJ_TEXT_PATH_H

#include <cstdint>
#include <memory>

#include "zkAlignment2D.h"
#include "zkLength.h"
#include "zkObjGeo_ABC.h"
#include "zkPath2D.h"
#include "zkTextFontParts.h"

namespace zkGRAPH {

class zkObjTextBlock;
class zkTextTruncation;

// A text block to run along an outline from an indent on, with an optional truncation.
// Its text children gather in one block, which takes the font and alignment of the path
// where it sets none of its own. Nothing lays the text along the outline yet, so its
// bounds stay empty; devices get it through drawText.
class zkObjTextPath : public zkObjGeo_ABC {
public:
    static constexpr int32_t kTextAlignDefault = zkAlignment2D::cLeft();
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;

    zkObjTextPath(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    // Copies own clones of truncation and block, the block parented to the copy.
    zkObjTextPath(zkObjTextPath const& other);
    zkObjTextPath& operator=(zkObjTextPath const& other);
    ~zkObjTextPath() override;

    zkObjTextPath* clone() const override;
    long getClassID() const override { return kTextPath; }
    void output(zkTaskObjOutput& task) const override;
    // The empty rectangle.
    void calculateBounds(zkRect2D& bounds) const override;

    // "data", "indent", "font", "size", "style" and "align"; then the truncation, and the
    // character data and spans, all in one block.
    void setUp(zkXMLNode const& node);

    zkPath2D const& getPath() const { return mPath; }
    // Points; a percentage of the reference length.
    double getIndent() const { return mIndent.getLength(getRefLength()); }
    bool hasTruncation() const { return mTruncation != nullptr; }
    // kNullPointer without one.
    zkTextTruncation const* getTruncation() const;
    void setTruncation(zkXMLNode const& node);
    bool hasBlock() const { return mBlock != nullptr; }
    // None without a block.
    zkObjTextBlock const* getBlock() const { return mBlock.get(); }
    // A block made from the element replaces the block.
    void setBlock(zkXMLNode const& node);

    // Lays out nothing.
    void typeset() {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The path's font, where the new block sets none.
    void adoptBlock(std::unique_ptr<zkObjTextBlock> block);

    zkPath2D mPath;
    zkLength mIndent;
    std::unique_ptr<zkTextTruncation> mTruncation;
    std::unique_ptr<zkObjTextBlock> mBlock;
    zkTextFontParts mFont;
    int32_t mTextAlign;
};

} // namespace zkGRAPH

#endif
