/*
 * Turns the request elements of one XML node into a list of export objects and prints that list as
 * a nested dump. The constructor takes a reference number and a default identifier from the shared
 * counter, then hands the node to setUp, which passes children on to addExport. There the element
 * id picks the concrete class, and the result is held through its base type in document order.
 */
#include "zkExports.h"

#include "zkExportBMP.h"
#include "zkExportEMF.h"
#include "zkExportGIF.h"
#include "zkExportJPG.h"
#include "zkExportJS.h"
#include "zkExportPDF.h"
#include "zkExportPNG.h"
#include "zkExportSVG.h"
#include "zkExportTIF.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Gives the constructors of the concrete classes one common signature, so that addExport can hold
// any of them in a single function pointer.
template <class zkExport>
std::unique_ptr<zkExport_ABC> make(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
{
    return std::make_unique<zkExport>(settings, counter, node);
}

} // namespace

zkExports::zkExports(zkSettings const& settings, zkObjectCounter& counter,
                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mExports()
{
    setUp(node);
}

zkExports::~zkExports() = default;

void zkExports::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The identifier from the counter stays unless an id attribute is present; with several, the
    // last one wins.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    // Nothing is cleared first, so a second call appends to the requests already held.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            addExport(node.getChildNode(i));
}

void zkExports::addExport(zkXMLNode const& node)
{
    using zkMaker = std::unique_ptr<zkExport_ABC> (*)(zkSettings const&, zkObjectCounter&,
                                                      zkXMLNode const&);
    zkMaker maker = nullptr;
    switch (node.getElementID()) {
    case zkXMLElement::kExportBMP: maker = make<zkExportBMP>; break;
    case zkXMLElement::kExportEMF: maker = make<zkExportEMF>; break;
    case zkXMLElement::kExportGIF: maker = make<zkExportGIF>; break;
    case zkXMLElement::kExportJPG: maker = make<zkExportJPG>; break;
    case zkXMLElement::kExportJS: maker = make<zkExportJS>; break;
    case zkXMLElement::kExportPDF: maker = make<zkExportPDF>; break;
    case zkXMLElement::kExportPNG: maker = make<zkExportPNG>; break;
    case zkXMLElement::kExportSVG: maker = make<zkExportSVG>; break;
    case zkXMLElement::kExportTIF: maker = make<zkExportTIF>; break;
    // Leaves before the call below, so maker is never null when it is used.
    default: return;
    }
    // The object is complete before the list grows, so a constructor that throws leaves mExports
    // unchanged.
    mExports.push_back(maker(mSettings, mCounter, node));
}

zkString_v3 zkExports::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID   ", mID);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    // The qualified call bypasses virtual dispatch: each request prints through zkExport_ABC's own
    // serialize, even if its class overrides it.
    for (std::unique_ptr<zkExport_ABC> const& request : mExports)
        out << request->zkExport_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
