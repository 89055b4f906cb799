#include "zkDrawing.h"

#include "zkAppearanceParts.h"
#include "zkDeviceFactory.h"
#include "zkDevice_ABC.h"
#include "zkObjBackground.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskObjOutput.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkDrawing::zkDrawing(zkSettings const& settings, zkObjectCounter& counter,
                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter), mWidth(kWidthLengthDefault, kWidthTypeDefault),
      mHeight(kHeightLengthDefault, kHeightTypeDefault), mResize(kResizeDefault)
{
    setUp(node);
}

zkDrawing::~zkDrawing() = default;

void zkDrawing::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstWidth:
            mWidth = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstHeight:
            mHeight = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstResize:
            mResize = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kBackground:
            setBackground(child);
            break;
        case zkXMLElement::kSymbolDef:
            addSymbolDef(child);
            break;
        case zkXMLElement::kLayer:
            addLayer(child);
            break;
        default:
            addToLayer(child);
            break;
        }
    }
}

// A comment or a text between the objects is no object: it must not open a layer.
void zkDrawing::addToLayer(zkXMLNode const& node)
{
    if (node.getElementID() < 0)
        return;
    if (mLayers.empty() || mLayers.back().getType() != zkLayer::kTypeGeneric)
        mLayers.emplace_back(mSettings, mCounter, node);
    mLayers.back().setRefSize(getSize());
    mLayers.back().addObject(node);
}

void zkDrawing::addLayer(zkXMLNode const& node)
{
    mLayers.emplace_back(mSettings, mCounter, node);
    mLayers.back().setRefSize(getSize());
}

void zkDrawing::addSymbolDef(zkXMLNode const& node)
{
    mSymbolDefs.emplace_back(nullptr, mSettings, mCounter, node);
    mSymbolDefs.back().setRefSize(getSize());
}

void zkDrawing::setBackground(zkXMLNode const& node)
{
    mBackground.reset();
    mBackground = std::make_unique<zkObjBackground>(nullptr, mSettings, mCounter, node);
    mBackground->setRefSize(getSize());
}

zkObjBackground const& zkDrawing::getBackground() const
{
    return zkAppearanceParts::partOf(mBackground, "getBackground", __FILE__, __LINE__);
}

// The output task goes before the device it holds.
void zkDrawing::fetch(zkTaskDrawingFetch& task) const
{
    std::unique_ptr<zkDevice_ABC> const device =
        zkDeviceFactory::createFetchDevice(mSettings, getSize(), zkDictionary());
    if (!device)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getOutput", __FILE__,
                          zkDictionary());
    device->open();
    {
        zkTaskObjOutput output(*device, zkDictionary());
        if (mBackground)
            mBackground->output(output);
        for (zkLayer const& layer : mLayers)
            layer.output(output);
    }
    device->close();
    device->getOutput(task.getImageStreamForWriting());
}

zkString_v3 zkDrawing::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kWidthLengthMin     ", kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax     ", kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault ", kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault   ", kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", kHeightTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kResizeDefault      ", kResizeDefault);
        writer.addConstant(out, "tSInt", "kNumOfResizeConst   ", kNumOfResizeConst);
        writer.addConstant(out, "zkString_v3", "kResizeNames", kNumOfResizeConst, kResizeNames);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mWidth ", mWidth);
        writer.addVariable(out, "zkLength", "mHeight", mHeight);
        writer.addVariable(out, "tSInt", "mResize", static_cast<long>(mResize));
        zkAppearanceParts::addPart(writer, out, "zkObjBackground*", "mBackground",
                                   mBackground.get(), target, what, levels, indent, childPath);
    }
    for (zkObjSymbolDef const& definition : mSymbolDefs)
        out << definition.serialize(target, what, levels - 1, indent + 1, childPath);
    for (zkLayer const& layer : mLayers)
        out << layer.serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
