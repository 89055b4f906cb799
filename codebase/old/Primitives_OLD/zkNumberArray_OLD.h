#ifndef ZKNUMBERARRAY_OLD_H
#define ZKNUMBERARRAY_OLD_H

// Private to the old value classes: the one template behind zkShortArray, zkLongArray,
// zkFloatArray and zkDoubleArray. Not for other callers.
//
// Checks that report where they failed write a result record: two longs that the caller
// provides, the code and the position of the value or list item at fault (-1 for none).

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPrimitive.h"
#include "zkScalarValue_OLD.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkTokenizer_OLD.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

// Derived gives getID() and the private constants kDumpLabel, kUnitName and
// kDecimalComma (it befriends this template); Scalar is the scalar class whose syntax check
// and conversion read the items; B is the type of the range bounds.
template <class Derived, class T, class B, class Scalar>
class zkNumberArray_OLD : public zkPrimitive
{
public:
    long getNumOfItems() const override { return getNumOfValues(); }

    std::wstring toString() const override
    {
        std::wstring text;
        for (std::size_t i = 0; i < mValues.size(); ++i) {
            if (i > 0 && !hasFormat())
                text += L' ';
            text += valueText(mValues[i]);
        }
        return text;
    }

    short toShort() const override { return toShortNth(0); }
    long toLong() const override { return toLongNth(0); }
    float toFloat() const override { return toFloatNth(0); }
    double toDouble() const override { return toDoubleNth(0); }

    std::wstring toStringNth(long n) const override
    {
        return isPosition(n) ? valueText(mValues[n]) : std::wstring();
    }
    short toShortNth(long n) const override
    {
        return isPosition(n) ? zkNumberText_OLD::toShort(mValues[n]) : short(0);
    }
    long toLongNth(long n) const override
    {
        return isPosition(n) ? zkNumberText_OLD::toLong(mValues[n]) : 0L;
    }
    float toFloatNth(long n) const override
    {
        return isPosition(n) ? static_cast<float>(mValues[n]) : 0.0F;
    }
    double toDoubleNth(long n) const override
    {
        return isPosition(n) ? static_cast<double>(mValues[n]) : 0.0;
    }

    void setDefaults() override
    {
        zkPrimitive::setDefaults();
        clear();
    }

    void dump(short level, std::wstring const& parentPath) const override
    {
        zkDumpFrame frame(level, parentPath, Derived::kUnitName);
        if (!frame.isActive())
            return;
        zkLogFile::write(zkGRAPH::zkString_v3(Derived::kDumpLabel), mValues);
        zkPrimitive::dump(level, frame.getPath());
    }

    virtual void clear() { mValues.clear(); }

    virtual long getNumOfValues() const { return static_cast<long>(mValues.size()); }

    // 0 for a position that does not exist.
    virtual T getNthValue(long n) const { return isPosition(n) ? mValues[n] : T(0); }

    // Null resets values, format and error. A source without a format keeps this format;
    // the error record is not copied.
    virtual void set(Derived const* source)
    {
        if (source == nullptr) {
            setDefaults();
            return;
        }
        // Clearing first would empty the source as well.
        if (source == this)
            return;
        long const n = source->getNumOfValues();
        clear();
        try {
            mValues.reserve(static_cast<std::size_t>(std::max(0L, n)));
            for (long i = 0; i < n; ++i)
                mValues.push_back(source->getNthValue(i));
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, mClassName + L"/set/1");
        }
        if (source->hasFormat())
            setFormat(source->getFormat());
    }

    virtual void addValue(T value)
    {
        try {
            mValues.push_back(value);
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, mClassName + L"/addValue/1");
        }
    }

    virtual void addValues(long count, T const* values)
    {
        if (count < 1 || values == nullptr)
            return;
        try {
            mValues.insert(mValues.end(), values, values + count);
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, mClassName + L"/addValues/1");
        }
    }

    virtual short addValues(std::wstring const& text, wchar_t separator)
    {
        return addValues(text, std::wstring(1, separator));
    }

    virtual short addValues(std::wstring const& text, std::wstring const& separators)
    {
        long record[2] = {zkError::kNoError, -1};
        readList(text, separators, record, L"/addValues/2");
        return static_cast<short>(record[0]);
    }

    virtual bool addValues(std::wstring const& text, wchar_t separator, long* result)
    {
        return addValues(text, std::wstring(1, separator), result);
    }

    virtual bool addValues(std::wstring const& text, std::wstring const& separators, long* result)
    {
        long record[2] = {zkError::kNoError, -1};
        bool const ok = readList(text, separators, record, L"/addValues/3");
        setResult(result, record[0], record[1]);
        return ok;
    }

    virtual short verifyRange(B min, B max) const { return verifyRange(min, max, 0L, kAll); }

    virtual short verifyRange(B min, B max, long start) const
    {
        return verifyRange(min, max, start, kAll);
    }

    virtual short verifyRange(B min, B max, long start, long count) const
    {
        long record[2];
        verifyRange(min, max, start, count, record);
        return static_cast<short>(record[0]);
    }

    virtual bool verifyRange(B min, B max, long* result) const
    {
        return verifyRange(min, max, 0L, kAll, result);
    }

    virtual bool verifyRange(B min, B max, long start, long* result) const
    {
        return verifyRange(min, max, start, kAll, result);
    }

    // Both bounds belong to the range; a NaN is out of every range.
    virtual bool verifyRange(B min, B max, long start, long count, long* result) const
    {
        return findFirst(start, count, zkError::kOutOfRange, result, [min, max](T value) {
            return zkNumberText_OLD::verifyRange<B>(static_cast<B>(value), min, max)
                != zkError::kNoError;
        });
    }

protected:
    // Stands for "up to the last value" in the forms without a count.
    static constexpr long kAll = 0x7FFFFFFFL;

    zkNumberArray_OLD() : mClassName(Derived::kClassName) { zkPrimitive::setDefaults(); }

    explicit zkNumberArray_OLD(long capacity) : zkNumberArray_OLD()
    {
        if (capacity < 0)
            throw std::length_error("negative capacity");
        mValues.reserve(static_cast<std::size_t>(capacity));
    }

    zkNumberArray_OLD(long count, T const* values) : zkNumberArray_OLD()
    {
        if (count < 0)
            throw std::length_error("negative count");
        if (values != nullptr)
            mValues.assign(values, values + count);
    }

    explicit zkNumberArray_OLD(std::vector<T> const& values) : zkNumberArray_OLD()
    {
        mValues = values;
    }

    explicit zkNumberArray_OLD(Derived const* source) : zkNumberArray_OLD()
    {
        set(source);
        if (isError())
            throw std::bad_alloc();
    }

    zkNumberArray_OLD(zkNumberArray_OLD const& other)
        : zkPrimitive(other), mClassName(other.mClassName), mValues(other.mValues)
    {
    }

    bool isNthIntegerValue(long n) const
    {
        return isPosition(n) && zkGRAPH::zkMath::isInteger(static_cast<double>(mValues[n]));
    }

    bool findNonInteger(long start, long count, long* result) const
    {
        return findFirst(start, count, zkError::kValueError, result, [](T value) {
            return !zkGRAPH::zkMath::isInteger(static_cast<double>(value));
        });
    }

    // Computed in T, so a float array rescales in single precision.
    void transformValues(T offset, T factor)
    {
        for (T& value : mValues)
            value = factor * value + offset;
    }

    static void listValues(std::wstring const& text, std::vector<T>& values, wchar_t separator)
    {
        zkTokenizer_OLD tokenizer(text, std::wstring(1, separator), true);
        for (std::wstring token = tokenizer.getNextToken(); !token.empty();
             token = tokenizer.getNextToken())
            values.push_back(Scalar::toValue(token));
    }

    std::wstring mClassName;
    std::vector<T> mValues;

private:
    bool isPosition(long n) const { return n >= 0 && n < getNumOfValues(); }

    std::wstring valueText(T value) const
    {
        if (zkFormat* format = getWritableFormat())
            return format->toString(static_cast<double>(value));
        return zkNumberText_OLD::write(value);
    }

    static void setResult(long* result, long code, long position)
    {
        if (result != nullptr) {
            result[0] = code;
            result[1] = position;
        }
    }

    // The first value from start (a negative start counts as 0) within count values that
    // fails the test gives {code, position} and false.
    template <class Test>
    bool findFirst(long start, long count, short code, long* result, Test fails) const
    {
        int64_t const first = std::max(0L, start);
        int64_t const end = std::min<int64_t>(first + std::max(0L, count), getNumOfValues());
        for (int64_t i = first; i < end; ++i) {
            if (fails(mValues[static_cast<std::size_t>(i)])) {
                setResult(result, code, static_cast<long>(i));
                return false;
            }
        }
        setResult(result, zkError::kNoError, -1);
        return true;
    }

    // Appends the items of a list text; the record gets {code, item} of the first bad item.
    // A number beyond the element type is reported, never stored saturated.
    bool readList(std::wstring const& text, std::wstring const& separators, long* record,
                  wchar_t const* memorySuffix)
    {
        long item = 0;
        try {
            zkTokenizer_OLD tokenizer(text, separators, true);
            for (std::wstring token = tokenizer.getNextToken(); !token.empty();
                 token = tokenizer.getNextToken(), ++item) {
                if constexpr (Derived::kDecimalComma)
                    zkString_OLD::commaToPoint(token);
                short const syntax = Scalar::verifySyntax(token);
                if (syntax != zkError::kNoError) {
                    setResult(record, syntax, item);
                    return false;
                }
                T value = 0;
                if (zkNumberText_OLD::read(token, value) != zkNumberText_OLD::kRead) {
                    setResult(record, zkError::kOutOfRange, item);
                    return false;
                }
                mValues.push_back(value);
            }
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, mClassName + memorySuffix);
            setResult(record, zkError::kOutOfMemory, item);
            return false;
        }
        setResult(record, zkError::kNoError, -1);
        return true;
    }
};

// The two real-number arrays add the integer tests and the rescaling, after the operations
// of every array.
template <class Derived, class T, class Scalar>
class zkRealArray_OLD : public zkNumberArray_OLD<Derived, T, double, Scalar>
{
    using Base = zkNumberArray_OLD<Derived, T, double, Scalar>;

public:
    // False for a position that does not exist.
    virtual bool isNthInteger(long n) const { return this->isNthIntegerValue(n); }
    virtual bool isInteger() const { return isInteger(0L, Base::kAll); }
    virtual bool isInteger(long start) const { return isInteger(start, Base::kAll); }
    virtual bool isInteger(long start, long count) const
    {
        long result[2];
        return isInteger(start, count, result);
    }
    // {kValueError, position} of the first value that is not whole; a negative start
    // counts as 0.
    virtual bool isInteger(long* result) const { return isInteger(0L, Base::kAll, result); }
    virtual bool isInteger(long start, long* result) const
    {
        return isInteger(start, Base::kAll, result);
    }
    virtual bool isInteger(long start, long count, long* result) const
    {
        return this->findNonInteger(start, count, result);
    }
    // Every value v becomes factor * v + offset, computed in T.
    virtual void transform(T offset, T factor) { this->transformValues(offset, factor); }

protected:
    using Base::Base;
};

#endif
