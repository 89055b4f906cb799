#include "zkTextMetrics.h"

#include "zkTextDumpLists.h"

namespace zkGRAPH {

zkTextMetrics::zkTextMetrics(zkSettings const& settings) : mSettings(settings)
{
}

zkTextMetrics::~zkTextMetrics() = default;

void zkTextMetrics::process(std::vector<zkTextNode>&, zkObjTextSpan const&, long, bool) const
{
}

zkString_v3 zkTextMetrics::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    return zkTextDumpLists::emptyClass(target, what, levels, indent, path, __FILE__);
}

} // namespace zkGRAPH
