#ifndef ZKTRANSFORMATIONS_H
#define ZKTRANSFORMATIONS_H

#include <vector>

#include "zkLength.h"
#include "zkSize2D.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

// The transformation steps of one markup object: at most one translation, scaling, rotation
// and shear, kept in the order given. Translation, scale and pivot are lengths, resolved
// against the object's reference size when the transform is asked for.
class zkTransformations
{
public:
    static constexpr long kTranslate = 1;
    static constexpr long kScale = 2;
    static constexpr long kRotate = 3;
    static constexpr long kShear = 4;

    zkTransformations();

    zkTransformations* clone() const;

    // Each kind is taken once; a second step of the same kind is refused with false.
    bool addTranslate(std::vector<zkLength> const& values);
    bool addScale(std::vector<zkLength> const& values);
    bool addRotate(double angle);
    bool addRotate(double angle, std::vector<zkLength> const& pivot);
    bool addShear(std::vector<double> const& values);

    // The steps combined for this reference size; the first step given is applied last.
    zkTransform2D const& getTransform2D(zkSize2D const& reference) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool addKind(long kind);
    void calculateTransform2D(zkSize2D const& reference) const;

    std::vector<long> mTransforms;
    std::vector<zkLength> mTranslate;
    std::vector<zkLength> mScale;
    double mRotate;
    std::vector<zkLength> mRotatePivot;
    std::vector<double> mShear;
    mutable zkTransform2D mTransform2D;
    mutable bool mDoRecalcTransform2D;
    // The size the cached transform was computed for: another size computes it anew.
    mutable double mReferenceWidth;
    mutable double mReferenceHeight;
};

} // namespace zkGRAPH

#endif
