#include "zkLayer.h"

#include "zkAppearanceParts.h"
#include "zkColor.h"
#include "zkFill.h"
#include "zkLength.h"
#include "zkObjView2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkLayer::zkLayer(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(nullptr, settings, counter),
      mType(node.getElementID() == zkXMLElement::kLayer ? kTypeUserDefined : kTypeGeneric),
      mView(std::make_unique<zkObjView2D>(nullptr, settings, counter))
{
    setDefaultFill();
    setDefaultStroke();
    if (mType == kTypeUserDefined)
        setUp(node);
}

zkLayer::zkLayer(zkLayer const& other)
    : zkObjGeo_ABC(other), mType(other.mType),
      mView(zkAppearanceParts::cloneOf(other.mView))
{
}

zkLayer& zkLayer::operator=(zkLayer const& other)
{
    if (this != &other) {
        std::unique_ptr<zkObjView2D> copy = zkAppearanceParts::cloneOf(other.mView);
        zkObjGeo_ABC::operator=(other);
        mType = other.mType;
        mView = std::move(copy);
    }
    return *this;
}

zkLayer::~zkLayer() = default;

zkLayer* zkLayer::clone() const
{
    return new zkLayer(*this);
}

zkObjView2D& zkLayer::view(char const* function) const
{
    return const_cast<zkObjView2D&>(zkAppearanceParts::partOf(mView, function, __FILE__, __LINE__));
}

zkObjView2D const& zkLayer::getView() const
{
    return view("getView");
}

zkObjView2D& zkLayer::getView()
{
    return view("getView");
}

void zkLayer::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            addObject(node.getChildNode(i));
}

void zkLayer::addObject(zkXMLNode const& node)
{
    view("addObject").addObject(node);
}

void zkLayer::setDefaultFill()
{
    zkObjView2D& target = view("setDefaultFill");
    target.setFill(zkFill(getSettings(), getCounter(), zkColor(zkFill::kColorDefault, zkColor::kOpaque),
                          zkFill::kOpacityDefault));
}

void zkLayer::setDefaultStroke()
{
    zkObjView2D& target = view("setDefaultStroke");
    target.setStroke(zkStroke(getSettings(), getCounter(),
                              zkLength(zkStroke::kThicknessLengthDefault,
                                       zkStroke::kThicknessTypeDefault),
                              zkStroke::kAlignDefault,
                              zkColor(zkStroke::kColorDefault, zkColor::kOpaque),
                              zkStroke::kOpacityDefault));
}

void zkLayer::setRefSize(zkSize2D const& size)
{
    view("setRefSize").setRefSize(size);
}

void zkLayer::output(zkTaskObjOutput& task) const
{
    if (mView)
        mView->output(task);
}

void zkLayer::search(zkTaskObjSearch& task) const
{
    if (mView)
        mView->search(task);
}

void zkLayer::calculateBounds(zkRect2D& bounds) const
{
    if (mView)
        bounds = mView->getBounds();
    else
        bounds.reset();
}

zkString_v3 zkLayer::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kTypeGeneric    ", static_cast<long>(kTypeGeneric));
        writer.addConstant(out, "tSInt", "kTypeUserDefined", static_cast<long>(kTypeUserDefined));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mType", static_cast<long>(mType));
        zkAppearanceParts::addPart(writer, out, "zkObjView2D*", "mView", mView.get(), target,
                                   what, levels, indent, writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
