/*
 * Collects up to four transformation steps and combines them into one affine matrix when asked.
 * The add methods first pass through addKind, which records the order and marks the cache stale,
 * and then store their values. getTransform2D has calculateTransform2D replay the steps in that
 * order when the cache is stale or the reference size differs. This cache is written by const
 * methods, so sharing an object between threads needs a lock even for reading.
 */
#include "zkTransformations.h"

#include <algorithm>
#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTransformations::zkTransformations()
    : mRotate(0.0), mDoRecalcTransform2D(true), mReferenceWidth(0.0), mReferenceHeight(0.0)
{
}

zkTransformations* zkTransformations::clone() const { return new zkTransformations(*this); }

// A new step makes the cached transform stale.
bool zkTransformations::addKind(long kind)
{
    // A linear search will do, since a kind is stored once and the list holds at most four
    // entries.
    if (std::find(mTransforms.begin(), mTransforms.end(), kind) != mTransforms.end())
        return false;
    mTransforms.push_back(kind);
    mDoRecalcTransform2D = true;
    return true;
}

bool zkTransformations::addTranslate(std::vector<zkLength> const& values)
{
    // The kind is claimed before the values are stored, so a refused second translation leaves the
    // first one's values untouched.
    if (!addKind(kTranslate))
        return false;
    mTranslate = values;
    return true;
}

bool zkTransformations::addScale(std::vector<zkLength> const& values)
{
    if (!addKind(kScale))
        return false;
    mScale = values;
    return true;
}

bool zkTransformations::addRotate(double angle)
{
    // An empty pivot makes calculateTransform2D rotate about the origin.
    return addRotate(angle, std::vector<zkLength>());
}

bool zkTransformations::addRotate(double angle, std::vector<zkLength> const& pivot)
{
    if (!addKind(kRotate))
        return false;
    mRotate = angle;
    mRotatePivot = pivot;
    return true;
}

bool zkTransformations::addShear(std::vector<double> const& values)
{
    if (!addKind(kShear))
        return false;
    mShear = values;
    return true;
}

zkTransform2D const& zkTransformations::getTransform2D(zkSize2D const& reference) const
{
    // The returned reference is to the cached member: a later call with another size overwrites
    // what the caller still holds. Copy the transform to keep results for two sizes.
    if (mDoRecalcTransform2D || reference.getWidth() != mReferenceWidth ||
        reference.getHeight() != mReferenceHeight)
        calculateTransform2D(reference);
    return mTransform2D;
}

// One value stands for both axes; any count other than one or two skips the step.
void zkTransformations::calculateTransform2D(zkSize2D const& reference) const
{
    double const w = reference.getWidth();
    double const h = reference.getHeight();
    // Every step multiplies onto the matrix, so it has to start from identity. Translating by 10
    // and then scaling by 2 maps x = 3 to 2 * 3 + 10 = 16, because the step added last acts on the
    // point first.
    mTransform2D.setToIdentity();
    for (long kind : mTransforms) {
        switch (kind) {
        case kTranslate:
            // With a single value front() and back() are the same length, resolved once against
            // the width and once against the height. The size test also keeps both calls off an
            // empty vector.
            if (mTranslate.size() == 1 || mTranslate.size() == 2)
                mTransform2D.translate(mTranslate.front().getLength(w),
                                       mTranslate.back().getLength(h));
            break;
        case kScale:
            if (mScale.size() == 1 || mScale.size() == 2)
                mTransform2D.scale(mScale.front().getLength(w), mScale.back().getLength(h));
            break;
        case kRotate:
            // Unlike the other kinds, a rotation is not skipped for an odd count: without exactly
            // two pivot lengths it turns about the origin.
            if (mRotatePivot.size() == 2)
                mTransform2D.rotate(mRotate, mRotatePivot[0].getLength(w),
                                    mRotatePivot[1].getLength(h));
            else
                mTransform2D.rotate(mRotate);
            break;
        case kShear:
            if (mShear.size() == 1 || mShear.size() == 2)
                mTransform2D.shear(mShear.front(), mShear.back());
            break;
        default:
            break;
        }
    }
    // getTransform2D compares against these exactly, so they have to be stored along with the
    // matrix they belong to.
    mReferenceWidth = w;
    mReferenceHeight = h;
    mDoRecalcTransform2D = false;
}

namespace {

// A list of lengths: its count, then each length's text by index.
void addLengths(zkSerialize const& writer, zkStreamStringOut& out, char const* name,
                std::vector<zkLength> const& lengths)
{
    writer.addVariable(out, "std::vector<zkLength>", name,
                       static_cast<unsigned long>(lengths.size()));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::string const item = "[" + std::to_string(i) + "]";
        writer.addVariable(out, "zkLength", zkString_v3(item), lengths[i].toString());
    }
}

} // namespace

zkString_v3 zkTransformations::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkTransformations");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kTranslate", kTranslate);
        writer.addConstant(out, "tSInt", "kScale    ", kScale);
        writer.addConstant(out, "tSInt", "kRotate   ", kRotate);
        writer.addConstant(out, "tSInt", "kShear    ", kShear);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<tSInt>", "mTransforms", mTransforms);
        addLengths(writer, out, "mTranslate", mTranslate);
        addLengths(writer, out, "mScale", mScale);
        writer.addVariable(out, "tReal", "mRotate", mRotate);
        addLengths(writer, out, "mRotatePivot", mRotatePivot);
        writer.addVariable(out, "std::vector<tReal>", "mShear", mShear);
        writer.addVariable(out, "tBool", "mDoRecalcTransform2D", mDoRecalcTransform2D);
        // The cached matrix is written as it stands, without recalculation; mDoRecalcTransform2D,
        // written just before, tells whether it is stale. One level is used up here, so levels = 1
        // passes 0 on.
        out << mTransform2D.serialize(target, what, levels - 1, indent + 1,
                                      writer.getNewPath(path, "zkTransformations"));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
