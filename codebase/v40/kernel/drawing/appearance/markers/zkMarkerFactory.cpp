#include "zkMarkerFactory.h"

#include "zkMarkerSquare.h"
#include "zkMarkerStar.h"
#include "zkMarkerTriangle.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

std::unique_ptr<zkMarker_ABC> zkMarkerFactory::createMarker(zkSettings const& settings,
                                                            zkObjectCounter& counter,
                                                            zkXMLNode const& node)
{
    switch (node.getElementID()) {
    case zkXMLElement::kMarkerSquare:
        return std::make_unique<zkMarkerSquare>(settings, counter, node);
    case zkXMLElement::kMarkerStar:
        return std::make_unique<zkMarkerStar>(settings, counter, node);
    case zkXMLElement::kMarkerTriangle:
        return std::make_unique<zkMarkerTriangle>(settings, counter, node);
    default:
        return nullptr;
    }
}

} // namespace zkGRAPH
