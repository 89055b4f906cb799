#ifndef ZK_PARSING_STATUS_H
#define ZK_PARSING_STATUS_H

#include <cstddef>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettingsSource;
class zkTokenizer;

// A function of a value grammar by the name the text calls it with.
template <typename Grammar>
struct zkParsingFunction {
    char const* name;
    void (Grammar::*parse)();
};

// The error info of one value grammar and the rule it follows: only the first failure is
// kept ("errorCode" and at most one detail), and with silent fallbacks allowed most failures
// are not recorded at all. The grammar stops reading at the first failure either way, so
// every test answers whether reading may go on.
class zkParsingStatus {
public:
    // The tokenizer is the grammar's own and must outlive the status.
    zkParsingStatus(zkSettingsSource const& settings, zkTokenizer& tokenizer);
    zkParsingStatus(zkParsingStatus const&) = delete;
    zkParsingStatus& operator=(zkParsingStatus const&) = delete;
    ~zkParsingStatus();

    bool doAllowSilentFallbacks() const { return mDoAllowSilentFallbacks; }
    zkDictionary const& getErrorInfo() const { return mErrorInfo; }
    bool isOkay() const { return mErrorInfo.isEmpty(); }

    // Unless silent fallbacks are allowed.
    void recordError(long errorCode);
    void recordError(long errorCode, char const* detailName, zkString_v3 const& detail);
    void takeErrorInfo(zkDictionary const& info);
    // Whatever the fallback switch says: the failures that no default can stand in for.
    void recordErrorAlways(long errorCode);
    void recordErrorAlways(long errorCode, char const* detailName, zkString_v3 const& detail);

    // False, with the count error recorded, when there are too few or too many arguments.
    bool hasNumOfArguments(unsigned long minimum, unsigned long maximum);
    // False, with the tokenizer's error taken over, when the last argument read failed.
    bool isArgumentOkay();
    // Once all arguments are read: a syntax error past the last one, or text behind the
    // closing parenthesis (a second call, say), refuses the value unless silent fallbacks
    // are allowed, which ignore both.
    bool isRestOkay();

    // Runs the grammar's function of that name; any other name is refused.
    template <typename Grammar, std::size_t N>
    void callFunction(Grammar& grammar, zkString_v3 const& name,
                      zkParsingFunction<Grammar> const (&functions)[N])
    {
        for (zkParsingFunction<Grammar> const& function : functions) {
            if (name == zkString_v3(function.name)) {
                (grammar.*function.parse)();
                return;
            }
        }
        recordError(zkErrorConstants::kInvalidFunctionName, "fnName", name);
    }

    // The dump of a grammar of `file`: `addResult` writes the grammar's result before the
    // error info and the switch, or after them when the result is a nested dump.
    template <typename AddResult>
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path, char const* file, bool isResultNested,
                          AddResult const& addResult) const
    {
        if (levels == 0)
            return zkString_v3();
        zkStreamStringOut out;
        zkSerialize const writer(target, what, indent);
        writer.addOpenClass(out, path, file);
        if (writer.doAddVariables()) {
            if (!isResultNested)
                addResult(writer, out);
            addVariables(writer, out);
            if (isResultNested)
                addResult(writer, out);
        }
        writer.addCloseClass(out);
        return out.getString();
    }

private:
    void addVariables(zkSerialize const& writer, zkStreamStringOut& out) const;

    zkTokenizer& mTokenizer;
    zkDictionary mErrorInfo;
    bool mDoAllowSilentFallbacks;
};

} // namespace zkGRAPH

#endif
