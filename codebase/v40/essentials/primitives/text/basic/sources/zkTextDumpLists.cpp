#include "zkTextDumpLists.h"

#include <string>

namespace zkGRAPH {

namespace {

zkString_v3 entryLabel(std::size_t index)
{
    return zkString_v3(("[" + std::to_string(index) + "]").c_str());
}

} // namespace

void zkTextDumpLists::addStrings(zkSerialize const& writer, zkStreamStringOut& out,
                                 zkString_v3 const& type, zkString_v3 const& name,
                                 std::vector<zkString_v3> const& values)
{
    writer.addVariable(out, type, name, static_cast<unsigned long>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writer.addVariable(out, "zkString_v3", entryLabel(i), values[i]);
}

void zkTextDumpLists::addRects(zkSerialize const& writer, zkStreamStringOut& out,
                               zkString_v3 const& type, zkString_v3 const& name,
                               std::vector<zkRect2D> const& values)
{
    writer.addVariable(out, type, name, static_cast<unsigned long>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        writer.addVariable(out, "zkRect2D", entryLabel(i), values[i]);
}

zkString_v3 zkTextDumpLists::emptyClass(long target, long what, long levels, long indent,
                                        zkString_v3 const& path, char const* file)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
