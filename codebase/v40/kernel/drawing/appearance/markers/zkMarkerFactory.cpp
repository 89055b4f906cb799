/*
 * Turns a marker element into the matching shape object by its element ID. createMarker chooses
 * the class and passes ownership to the caller; replaceMarker first checks that the ID lies in the
 * marker range, then swaps the held shape through createMarker. A new kind of marker needs a case
 * in the switch and an ID inside that range.
 */
#include "zkMarkerFactory.h"

#include "zkMarkerArrow.h"
#include "zkMarkerCircle.h"
#include "zkMarkerCrosshair.h"
#include "zkMarkerImage.h"
#include "zkMarkerPath.h"
#include "zkMarkerSpokes.h"
#include "zkMarkerSquare.h"
#include "zkMarkerStar.h"
#include "zkMarkerSymbol.h"
#include "zkMarkerText.h"
#include "zkMarkerTriangle.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

std::unique_ptr<zkMarker_ABC> zkMarkerFactory::createMarker(zkSettings const& settings,
                                                            zkObjectCounter& counter,
                                                            zkXMLNode const& node)
{
    switch (node.getElementID()) {
    case zkXMLElement::kMarkerArrow:
        return std::make_unique<zkMarkerArrow>(settings, counter, node);
    case zkXMLElement::kMarkerCircle:
        return std::make_unique<zkMarkerCircle>(settings, counter, node);
    case zkXMLElement::kMarkerCrosshair:
        return std::make_unique<zkMarkerCrosshair>(settings, counter, node);
    case zkXMLElement::kMarkerImage:
        return std::make_unique<zkMarkerImage>(settings, counter, node);
    case zkXMLElement::kMarkerPath:
        return std::make_unique<zkMarkerPath>(settings, counter, node);
    case zkXMLElement::kMarkerSpokes:
        return std::make_unique<zkMarkerSpokes>(settings, counter, node);
    case zkXMLElement::kMarkerSquare:
        return std::make_unique<zkMarkerSquare>(settings, counter, node);
    case zkXMLElement::kMarkerStar:
        return std::make_unique<zkMarkerStar>(settings, counter, node);
    case zkXMLElement::kMarkerSymbol:
        return std::make_unique<zkMarkerSymbol>(settings, counter, node);
    case zkXMLElement::kMarkerText:
        return std::make_unique<zkMarkerText>(settings, counter, node);
    case zkXMLElement::kMarkerTriangle:
        return std::make_unique<zkMarkerTriangle>(settings, counter, node);
    // Null is the answer for an element that is no marker shape, so callers have to test the
    // result.
    default:
        return nullptr;
    }
}

void zkMarkerFactory::replaceMarker(std::unique_ptr<zkMarker_ABC>& marker,
                                    zkSettings const& settings, zkObjectCounter& counter,
                                    zkXMLNode const& node)
{
    long const id = node.getElementID();
    // Relies on the marker IDs forming one block from kMarkerArrow to kMarkerTriangle. An ID
    // inside the block without a case in createMarker would pass this test and leave the holder
    // empty.
    if (id < zkXMLElement::kMarkerArrow || id > zkXMLElement::kMarkerTriangle)
        return;
    // Assignment alone would build the new shape while the old one still exists. The reset runs
    // the old destructor before the new constructor receives the counter; should that constructor
    // throw, the holder stays null.
    marker.reset();
    marker = createMarker(settings, counter, node);
}

} // namespace zkGRAPH
