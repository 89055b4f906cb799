/*
 * Keeps two independent tallies, a running number for reference ids and a map of counts for
 * default id texts, so that taking from one never moves the other. Neither is ever counted down. A
 * copy takes over both as they stand and then counts by itself, so the source and its copy go on
 * to give out the same numbers.
 */
#include "zkObjectCounter.h"

#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjectCounter::zkObjectCounter() : mRefID(kUndefined), mObjectCounters()
{
}

zkObjectCounter::zkObjectCounter(zkObjectCounter const& other) = default;

zkObjectCounter& zkObjectCounter::operator=(zkObjectCounter const& other) = default;

zkObjectCounter::~zkObjectCounter() = default;

long zkObjectCounter::getNewRefID()
{
    // Raised before it is returned, so kUndefined (0) stays free for objects that never took a
    // number.
    return ++mRefID;
}

zkString_v3 zkObjectCounter::getDefaultID(long elementID, zkString_v3 const& elementName)
{
    if (elementID < 0)
        return zkString_v3();
    // An element id met for the first time enters the map with 0 and is raised to 1 at once. The
    // count depends on the id alone, so two names passed with the same id share one sequence.
    int32_t const count = ++mObjectCounters[static_cast<int32_t>(elementID)];
    // The third call for "rect" gives "_rect-3".
    std::wstring text = L"_" + elementName.getWStringSTL();
    text += zkString_v3(kNameCounterDelimiter).getWStringSTL();
    text += std::to_wstring(count);
    return zkString_v3(text);
}

zkString_v3 zkObjectCounter::getDefaultID(zkXMLNode const& node)
{
    return getDefaultID(node.getElementID(), node.getElementName());
}

zkString_v3 zkObjectCounter::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kUndefined           ", static_cast<long>(kUndefined));
        writer.addConstant(out, "tChar", "kDefaultObjectName[]   ", kDefaultObjectName);
        writer.addConstant(out, "tChar", "kNameCounterDelimiter[]", kNameCounterDelimiter);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "std::map<tSInt, tSInt>", "mObjectCounters",
                           static_cast<unsigned long>(mObjectCounters.size()));
        for (auto const& entry : mObjectCounters)
            writer.addVariable(out, "tSInt", ("[" + std::to_string(entry.first) + "]").c_str(),
                               static_cast<long>(entry.second));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
