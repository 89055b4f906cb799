#ifndef ZKVALIDATIONRULES_H
#define ZKVALIDATIONRULES_H

#include <cstdint>
#include <vector>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The two validator families (signed 32-bit integers and doubles) share their code;
// the labels of their dumps differ.
template <typename T>
struct zkValidationLabels;

template <>
struct zkValidationLabels<int32_t> {
    static constexpr char const* kValueType = "tSInt";
    static constexpr char const* kListType = "std::vector<tSInt>";
    static constexpr char const* kRangeUnit = "zkValidationIntRange.cpp";
    static constexpr char const* kSetUnit = "zkValidationIntSet.cpp";
    static constexpr char const* kValidatorUnit = "zkValidationInt.cpp";
    static long dumpValue(int32_t value) { return value; }
    static std::vector<long> dumpList(std::vector<int32_t> const& values)
    {
        return std::vector<long>(values.begin(), values.end());
    }
};

template <>
struct zkValidationLabels<double> {
    static constexpr char const* kValueType = "tReal";
    static constexpr char const* kListType = "std::vector<tReal>";
    static constexpr char const* kRangeUnit = "zkValidationRealRange.cpp";
    static constexpr char const* kSetUnit = "zkValidationRealSet.cpp";
    static constexpr char const* kValidatorUnit = "zkValidationReal.cpp";
    static double dumpValue(double value) { return value; }
    static std::vector<double> dumpList(std::vector<double> const& values) { return values; }
};

constexpr uint32_t kValidationNoErroneousElementIndex = 4294967295u;

// The first element of values[start, start + count) that 'admits' rejects, as a
// position in the whole list; the stretch is cut at the end of the list.
template <typename T, typename Admits>
bool findFirstRejected(std::vector<T> const& values, uint32_t start, uint32_t count,
                       Admits admits, uint32_t& index)
{
    uint64_t const n = values.size();
    uint64_t const end = std::min<uint64_t>(n, uint64_t(start) + count);
    for (uint64_t i = start; i < end; ++i) {
        if (!admits(values[i])) {
            index = static_cast<uint32_t>(i);
            return true;
        }
    }
    return false;
}

// The dump frame shared by rules and validators: the class record of 'unit', the
// error-index constant, and the variables that 'addVariables' writes.
template <typename AddVariables>
zkString_v3 serializeValidation(long target, long what, long levels, long indent,
                                zkString_v3 const& path, char const* unit, AddVariables addVariables)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, unit);
    if (writer.doAddConstants())
        writer.addConstant(out, "tUInt", "kNoErroneousElementIndex",
                           static_cast<unsigned long>(kValidationNoErroneousElementIndex));
    if (writer.doAddVariables())
        addVariables(writer, out);
    writer.addCloseClass(out);
    return out.getString();
}

// Admits the values from the minimum to the maximum (both included), or with the
// exclude flag exactly the others. A minimum above the maximum is not swapped.
// Not-a-number lies in no range: every range rule rejects it, alone or in a list.
template <typename T>
class zkValidationRangeRule {
public:
    static constexpr uint32_t kNoErroneousElementIndex = kValidationNoErroneousElementIndex;

    zkValidationRangeRule(T minimum, T maximum, bool doExclude)
        : mMinValue(minimum), mMaxValue(maximum), mDoExclude(doExclude),
          mErrElementIndex(kNoErroneousElementIndex)
    {
    }

    bool isValid(T value) const
    {
        bool const inside = mMinValue <= value && value <= mMaxValue;
        bool const outside = value < mMinValue || value > mMaxValue;
        return mDoExclude ? outside : inside;
    }

    // On failure remembers the position of the first rejected element.
    bool isValid(std::vector<T> const& values, uint32_t start, uint32_t count) const
    {
        return !findFirstRejected(values, start, count, [this](T v) { return isValid(v); },
                                  mErrElementIndex);
    }

    uint32_t getLastErroneousElementIndex() const { return mErrElementIndex; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        using Labels = zkValidationLabels<T>;
        return serializeValidation(target, what, levels, indent, path, Labels::kRangeUnit,
                                   [this](zkSerialize const& writer, zkStreamStringOut& out) {
            writer.addVariable(out, Labels::kValueType, "mMinValue ", Labels::dumpValue(mMinValue));
            writer.addVariable(out, Labels::kValueType, "mMaxValue ", Labels::dumpValue(mMaxValue));
            writer.addVariable(out, "tBool", "mDoExclude", mDoExclude);
            writer.addVariable(out, "tUInt", "mErrElementIndex", static_cast<unsigned long>(mErrElementIndex));
        });
    }

private:
    T mMinValue;
    T mMaxValue;
    bool mDoExclude;
    mutable uint32_t mErrElementIndex;
};

// Admits the listed values, or with the exclude flag exactly the others. Equality
// is exact: -0.0 equals 0.0 and not-a-number equals nothing.
template <typename T>
class zkValidationSetRule {
public:
    static constexpr uint32_t kNoErroneousElementIndex = kValidationNoErroneousElementIndex;

    zkValidationSetRule(T value, bool doExclude) : zkValidationSetRule(std::vector<T>{ value }, doExclude) {}
    zkValidationSetRule(std::vector<T> const& values, bool doExclude)
        : mSetValues(values), mDoExclude(doExclude), mErrElementIndex(kNoErroneousElementIndex)
    {
    }
    zkValidationSetRule(zkValidationSetRule const& other)
        : mSetValues(other.mSetValues), mDoExclude(other.mDoExclude),
          mErrElementIndex(kNoErroneousElementIndex)
    {
    }
    // The target keeps its own error index.
    zkValidationSetRule& operator=(zkValidationSetRule const& other)
    {
        if (this != &other) {
            mSetValues = other.mSetValues;
            mDoExclude = other.mDoExclude;
        }
        return *this;
    }

    bool isValid(T value) const
    {
        bool listed = false;
        for (T const& v : mSetValues)
            listed = listed || v == value;
        return mDoExclude ? !listed : listed;
    }

    bool isValid(std::vector<T> const& values, uint32_t start, uint32_t count) const
    {
        return !findFirstRejected(values, start, count, [this](T v) { return isValid(v); },
                                  mErrElementIndex);
    }

    uint32_t getLastErroneousElementIndex() const { return mErrElementIndex; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        using Labels = zkValidationLabels<T>;
        return serializeValidation(target, what, levels, indent, path, Labels::kSetUnit,
                                   [this](zkSerialize const& writer, zkStreamStringOut& out) {
            writer.addVariable(out, Labels::kListType, "mSetValues", Labels::dumpList(mSetValues));
            writer.addVariable(out, "tBool", "mDoExclude", mDoExclude);
            writer.addVariable(out, "tUInt", "mErrElementIndex", static_cast<unsigned long>(mErrElementIndex));
        });
    }

private:
    std::vector<T> mSetValues;
    bool mDoExclude;
    mutable uint32_t mErrElementIndex;
};

// A value is valid when every rule admits it: range rules first, then set rules,
// each in the order added. A failing stretch check reports the first rejected
// element of the first failing rule.
template <typename T>
class zkValidationRules {
public:
    static constexpr uint32_t kNoErroneousElementIndex = kValidationNoErroneousElementIndex;

    zkValidationRules() : mErrElementIndex(kNoErroneousElementIndex) {}
    zkValidationRules(T minimum, T maximum, bool doExclude) : zkValidationRules()
    {
        addRange(minimum, maximum, doExclude);
    }
    zkValidationRules(T value, bool doExclude) : zkValidationRules() { addSet(value, doExclude); }
    zkValidationRules(std::vector<T> const& values, bool doExclude) : zkValidationRules()
    {
        addSet(values, doExclude);
    }
    zkValidationRules(zkValidationRules const& other)
        : mRanges(other.mRanges), mSets(other.mSets), mErrElementIndex(kNoErroneousElementIndex)
    {
    }
    zkValidationRules& operator=(zkValidationRules const& other)
    {
        if (this != &other) {
            mRanges = other.mRanges;
            mSets = other.mSets;
        }
        return *this;
    }

    void addRange(T minimum, T maximum, bool doExclude) { mRanges.emplace_back(minimum, maximum, doExclude); }
    void addSet(T value, bool doExclude) { mSets.emplace_back(value, doExclude); }
    void addSet(std::vector<T> const& values, bool doExclude) { mSets.emplace_back(values, doExclude); }
    void clearRanges() { mRanges.clear(); }
    void clearSets() { mSets.clear(); }

    bool isValid(T value) const
    {
        for (auto const& range : mRanges) {
            if (!range.isValid(value))
                return false;
        }
        for (auto const& set : mSets) {
            if (!set.isValid(value))
                return false;
        }
        return true;
    }

    bool isValid(std::vector<T> const& values, uint32_t start, uint32_t count) const
    {
        return stretchPasses(mRanges, values, start, count) && stretchPasses(mSets, values, start, count);
    }

    uint32_t getLastErroneousElementIndex() const { return mErrElementIndex; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        using Labels = zkValidationLabels<T>;
        return serializeValidation(target, what, levels, indent, path, Labels::kValidatorUnit,
                                   [&](zkSerialize const& writer, zkStreamStringOut& out) {
            zkString_v3 const childPath = writer.getNewPath(path, Labels::kValidatorUnit);
            for (auto const& range : mRanges)
                out << range.serialize(target, what, levels - 1, indent + 1, childPath);
            for (auto const& set : mSets)
                out << set.serialize(target, what, levels - 1, indent + 1, childPath);
            writer.addVariable(out, "tUInt", "mErrElementIndex", static_cast<unsigned long>(mErrElementIndex));
        });
    }

private:
    template <typename Rule>
    bool stretchPasses(std::vector<Rule> const& rules, std::vector<T> const& values, uint32_t start,
                       uint32_t count) const
    {
        for (Rule const& rule : rules) {
            if (!rule.isValid(values, start, count)) {
                mErrElementIndex = rule.getLastErroneousElementIndex();
                return false;
            }
        }
        return true;
    }

    std::vector<zkValidationRangeRule<T>> mRanges;
    std::vector<zkValidationSetRule<T>> mSets;
    mutable uint32_t mErrElementIndex;
};

} // namespace zkGRAPH

#endif
