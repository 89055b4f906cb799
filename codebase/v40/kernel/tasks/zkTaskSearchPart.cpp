#include "zkTaskSearchPart.h"

#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTaskSearchPart::zkTaskSearchPart(long layerID, zkRect2D const& selectionRect,
                                   bool performExtendedSearch, bool mustEnclose)
    : mLayerID(static_cast<int32_t>(layerID)), mMustEnclose(mustEnclose),
      mPerformExtendedSearch(performExtendedSearch), mSelectionRect(), mFoundIDs(),
      mResultFlag(kNone)
{
    mSelectionRect.push(selectionRect, "zkTaskSearchPart");
}

zkTaskSearchPart::zkTaskSearchPart(zkTaskSearchPart const& other) = default;

zkTaskSearchPart& zkTaskSearchPart::operator=(zkTaskSearchPart const& other) = default;

zkTaskSearchPart::~zkTaskSearchPart() = default;

void zkTaskSearchPart::addSelectionRect(zkRect2D const& rect)
{
    mSelectionRect.push(rect, "addSelectionRect");
}

zkRect2D const& zkTaskSearchPart::getSelectionRect() const
{
    return mSelectionRect.top("getSelectionRect");
}

void zkTaskSearchPart::removeSelectionRect()
{
    mSelectionRect.pop();
}

bool zkTaskSearchPart::wasSuccessful() const
{
    return !mPerformExtendedSearch && mResultFlag != kNone;
}

void zkTaskSearchPart::addFoundID(long id)
{
    mFoundIDs.push_back({static_cast<int32_t>(id)});
}

void zkTaskSearchPart::addFieldsTo(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "tSInt", "mLayerID              ", static_cast<long>(mLayerID));
    writer.addVariable(out, "tBool", "mMustEnclose          ", mMustEnclose);
    writer.addVariable(out, "tBool", "mPerformExtendedSearch", mPerformExtendedSearch);
    mSelectionRect.addTo(writer, out, "mSelectionRect");
    writer.addVectorLabel(out, "std::vector<std::vector<tSInt>>", "mFoundIDs",
                          static_cast<unsigned long>(mFoundIDs.size()));
    for (std::size_t i = 0; i < mFoundIDs.size(); ++i) {
        std::vector<long> const hit(mFoundIDs[i].begin(), mFoundIDs[i].end());
        writer.addVariable(out, "std::vector<tSInt>", ("[" + std::to_string(i) + "]").c_str(),
                           hit);
    }
    writer.addVariable(out, "tSInt", "mResultFlag           ", static_cast<long>(mResultFlag));
}

} // namespace zkGRAPH
