#ifndef ZKTOKENFUNCTION_H
#define ZKTOKENFUNCTION_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkTokenArgument.h"

namespace zkGRAPH {

// One read script statement: its command index and its arguments in order.
class zkTokenFunction {
public:
    zkTokenFunction();

    int32_t getFnIndex() const;
    void setFnIndex(int32_t index);
    std::vector<zkTokenArgument> const& getArguments() const;

    void addArgument();
    void addArgument(short value);
    void addArgument(int32_t value);
    void addArgument(float value);
    void addArgument(double value);
    void addArgument(std::wstring value);
    void addArgument(std::vector<short> const& values);
    void addArgument(std::vector<int32_t> const& values);
    void addArgument(std::vector<float> const& values);
    void addArgument(std::vector<double> const& values);
    void addArgument(std::vector<std::wstring> const& values);

    // Throws kIndexOutOfRange (info "index") for an index outside the list.
    zkTokenArgument const& getNthArgument(int32_t n) const;
    // False when n is no argument of both statements.
    bool isArgEqual(zkTokenFunction const& other, int32_t n) const;
    // Removes the arguments; the command index stays.
    void clear();

    std::wstring getAppSpecificToken(int32_t index) const;
    void substituteAppSpecificToken(int32_t index, std::wstring const& text);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mFnIndex;
    std::vector<zkTokenArgument> mArguments;
};

} // namespace zkGRAPH

#endif
