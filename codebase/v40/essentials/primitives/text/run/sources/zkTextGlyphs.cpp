#include "zkTextGlyphs.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextDumpLists.h"
#include "zkTextListIndex.h"

namespace zkGRAPH {

namespace {

template <typename T>
T const& entryAt(std::vector<T> const& list, unsigned long index, char const* sizeKey,
                 unsigned long line, char const* function)
{
    return zkTextListIndex::at(list, index, sizeKey, "index", line, function, __FILE__);
}

} // namespace

zkTextGlyphs::zkTextGlyphs() = default;

zkTextGlyphs::zkTextGlyphs(zkTextGlyphs const& other) = default;

zkTextGlyphs& zkTextGlyphs::operator=(zkTextGlyphs const& other) = default;

zkTextGlyphs::~zkTextGlyphs() = default;

zkString_v3 const& zkTextGlyphs::getGlyph(unsigned long index) const
{
    return entryAt(mGlyphs, index, "mGlyphs.size()", __LINE__, "getGlyph");
}

zkRect2D const& zkTextGlyphs::getBounds(unsigned long index) const
{
    return entryAt(mBounds, index, "mBounds.size()", __LINE__, "getBounds");
}

zkPoint2D const& zkTextGlyphs::getRelativePosition(unsigned long index) const
{
    return entryAt(mRelativePositions, index, "mRelativePositions.size()", __LINE__,
                   "getRelativePosition");
}

zkPath2D const& zkTextGlyphs::getRelativeFrame(unsigned long index) const
{
    return entryAt(mRelativeFrames, index, "mRelativeFrames.size()", __LINE__,
                   "getRelativeFrame");
}

zkPoint2D const& zkTextGlyphs::getPosition(unsigned long index) const
{
    return entryAt(mPositions, index, "mPositions.size()", __LINE__, "getPosition");
}

zkPath2D const& zkTextGlyphs::getFrame(unsigned long index) const
{
    return entryAt(mFrames, index, "mFrames.size()", __LINE__, "getFrame");
}

zkTransform2D const& zkTextGlyphs::getTransform(unsigned long index) const
{
    return entryAt(mTransforms, index, "mTransforms.size()", __LINE__, "getTransform");
}

void zkTextGlyphs::setGlyphs(std::vector<zkString_v3> const& glyphs)
{
    mGlyphs = glyphs;
}

void zkTextGlyphs::setBounds(std::vector<zkRect2D> const& bounds)
{
    mBounds = bounds;
}

void zkTextGlyphs::setRelativePositions(std::vector<zkPoint2D> const& positions)
{
    mRelativePositions = positions;
}

void zkTextGlyphs::setRelativeFrames(std::vector<zkPath2D> const& frames)
{
    mRelativeFrames = frames;
}

void zkTextGlyphs::setPositions(std::vector<zkPoint2D> const& positions)
{
    mPositions = positions;
}

void zkTextGlyphs::setFrames(std::vector<zkPath2D> const& frames)
{
    mFrames = frames;
}

void zkTextGlyphs::setTransforms(std::vector<zkTransform2D> const& transforms)
{
    mTransforms = transforms;
}

zkString_v3 zkTextGlyphs::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        zkTextDumpLists::addStrings(writer, out, "std::vector<zkString_v3>", "mGlyphs", mGlyphs);
        zkTextDumpLists::addRects(writer, out, "std::vector<zkRect2D>", "mBounds", mBounds);
        // Paths have no one-line form: each frame is dumped as its own entry after its label.
        writer.addVariable(out, "std::vector<zkPath2D>", "mRelativeFrames",
                           static_cast<unsigned long>(mRelativeFrames.size()));
        for (zkPath2D const& frame : mRelativeFrames)
            out << frame.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mRelativePositions",
                           mRelativePositions);
        writer.addVariable(out, "std::vector<zkPath2D>", "mFrames",
                           static_cast<unsigned long>(mFrames.size()));
        for (zkPath2D const& frame : mFrames)
            out << frame.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mPositions", mPositions);
        for (zkTransform2D const& transform : mTransforms)
            out << transform.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
