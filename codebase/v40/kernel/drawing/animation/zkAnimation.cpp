/*
 * Holds the optional animation of a drawing object and builds it from XML. The constructor sets
 * default values and then lets setUp() read the node, which passes element children to
 * setAnimation() to create the matching class. The part owns its animation alone, so copying and
 * assigning clone it. Readers test the kind first, since getAnimation() throws when nothing is
 * held.
 */
#include "zkAnimation.h"

#include "zkAnimationBasic.h"
#include "zkAnimationExtended.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Settings and counter are kept as references and handed to each animation built later, so both
// must outlive this object. The default id is set before setUp() runs, so an id attribute can
// override it.
zkAnimation::zkAnimation(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsEnabled(kIsEnabledDefault)
{
    setUp(node);
}

zkAnimation::zkAnimation(zkAnimation const& other)
    : mSettings(other.mSettings), mCounter(other.mCounter), mRefID(other.mRefID),
      mID(other.mID), mIsEnabled(other.mIsEnabled),
      mAnimation(other.mAnimation ? other.mAnimation->clone() : nullptr)
{
}

zkAnimation& zkAnimation::operator=(zkAnimation const& other)
{
    if (this != &other) {
        // The clone is made before any member changes, so if cloning throws, this part keeps its
        // old state. The test for self-assignment only saves a needless clone.
        std::unique_ptr<zkAnimation_ABC> animation(
            other.mAnimation ? other.mAnimation->clone() : nullptr);
        mRefID = other.mRefID;
        mID = other.mID;
        mIsEnabled = other.mIsEnabled;
        mAnimation = std::move(animation);
    }
    return *this;
}

zkAnimation::~zkAnimation() = default;

zkAnimation* zkAnimation::clone() const
{
    // The caller owns the returned object and must delete it.
    return new zkAnimation(*this);
}

void zkAnimation::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes that are absent leave their members as they were, so a second call on another
    // node changes only what that node states. Other attributes are ignored.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Children with a negative element id are passed over; handing them to setAnimation()
        // would discard an animation already built. Of several element children the last one
        // decides, even if it is of an unknown kind.
        if (child.getElementID() >= 0)
            setAnimation(child);
    }
}

void zkAnimation::setAnimation(zkXMLNode const& node)
{
    mAnimation.reset();
    if (node.getElementID() == zkXMLElement::kAnimationBasic)
        mAnimation = std::make_unique<zkAnimationBasic>(mSettings, mCounter, node);
    else if (node.getElementID() == zkXMLElement::kAnimationExtended)
        mAnimation = std::make_unique<zkAnimationExtended>(mSettings, mCounter, node);
}

bool zkAnimation::isAnimationBasic() const
{
    // The pointer is tested first, so a part without an animation answers false to both questions
    // about its kind.
    return mAnimation && mAnimation->getClassID() == zkAnimation_ABC::kBasic;
}

bool zkAnimation::isAnimationExtended() const
{
    return mAnimation && mAnimation->getClassID() == zkAnimation_ABC::kExtended;
}

zkAnimation_ABC const& zkAnimation::getAnimation() const
{
    if (!mAnimation)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getAnimation", __FILE__,
                          zkDictionary());
    return *mAnimation;
}

zkString_v3 zkAnimation::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    // The text is gathered in a local stream, with the held animation written one level lower and
    // one indent deeper. Without one, a null entry is written in its place, so the output still
    // shows the member.
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        if (mAnimation)
            out << mAnimation->serialize(target, what, levels - 1, indent + 1,
                                         writer.getNewPath(path, __FILE__));
        else
            writer.addVariable(out, "zkAnimation_ABC*", "mAnimation", "ZK_NULL_PTR");
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
