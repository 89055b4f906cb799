#include "zkTextLineBreaks.h"

#include "zkTextDumpLists.h"

namespace zkGRAPH {

zkTextLineBreaks::zkTextLineBreaks(zkSettings const& settings) : mSettings(settings)
{
}

zkTextLineBreaks::~zkTextLineBreaks() = default;

void zkTextLineBreaks::process(std::vector<zkTextNode>&, double) const
{
}

void zkTextLineBreaks::process(std::vector<zkTextNode>&, std::vector<double> const&) const
{
}

zkString_v3 zkTextLineBreaks::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    return zkTextDumpLists::emptyClass(target, what, levels, indent, path, __FILE__);
}

} // namespace zkGRAPH
