/*
 * Stores a path as text and compares, copies and serializes it without interpreting it. Having a
 * path just means that the text is not empty, and equality is the equality of the stored texts.
 */
#include "zkFilePath.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSourceName = "zkFilePath";

} // namespace

zkFilePath::zkFilePath() = default;

zkFilePath::zkFilePath(zkString_v3 const& path) : mPath(path) {}

zkFilePath::zkFilePath(zkFilePath const& other) = default;

zkFilePath& zkFilePath::operator=(zkFilePath const& other)
{
    if (this != &other)
        mPath = other.mPath;
    return *this;
}

zkFilePath::~zkFilePath() = default;

std::vector<unsigned char> zkFilePath::getPathAsUTF8() const
{
    return mPath.getUTF8();
}

bool zkFilePath::hasPath() const
{
    return !mPath.isEmpty();
}

bool zkFilePath::operator==(zkFilePath const& other) const
{
    return mPath == other.mPath;
}

bool zkFilePath::operator!=(zkFilePath const& other) const
{
    // Defined through operator== so that the two can't disagree.
    return !(*this == other);
}

zkString_v3 zkFilePath::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Zero levels ends the output here with an empty text; otherwise the open and close calls must
    // frame the variable.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddVariables())
        writer.addVariable(out, "zkString_v3", "mPath", mPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
