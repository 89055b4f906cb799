#ifndef ZKPRIMITIVE_H
#define ZKPRIMITIVE_H

// The abstract base of the old generation's typed values. The statement record of the
// script interpreter reads every argument only through the virtual operations below, so
// their order and results are the contract between the interpreter and every value class:
// append new virtual operations in subclasses, never here.
//
// A value owns at most one format (a number or a date-time format) and one error record.
// Operations record failures in the record and return; callers poll isError().

#include <memory>
#include <string>

#include "zkErrorOnFirstUse.h"

class zkError;
class zkFormat;
class zkFormatNumber_OLD;
class zkFormatDateTime_OLD;
class zkFormatSettings;

class zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkPrimitive";

    // Negative ids are arrays, positive ids single values.
    static constexpr short kDateTimeArray = -6;
    static constexpr short kDoubleArray = -5;
    static constexpr short kFloatArray = -4;
    static constexpr short kLongArray = -3;
    static constexpr short kShortArray = -2;
    static constexpr short kStringArray = -1;
    static constexpr short kUnknown = 0;
    static constexpr short kString = 1;
    static constexpr short kShort = 2;
    static constexpr short kLong = 3;
    static constexpr short kFloat = 4;
    static constexpr short kDouble = 5;
    static constexpr short kDateTime = 6;

    zkPrimitive();
    // Copies the error record (an error of the source is an error of the copy) and the
    // format; a source without a record gives a copy without one.
    zkPrimitive(zkPrimitive const& other);
    zkPrimitive& operator=(zkPrimitive const& other) = delete;
    virtual ~zkPrimitive();

    virtual short getID() const = 0;
    virtual long getNumOfItems() const = 0;
    virtual std::wstring toString() const = 0;
    virtual short toShort() const = 0;
    virtual long toLong() const = 0;
    virtual float toFloat() const = 0;
    virtual double toDouble() const = 0;
    // Items that do not exist give an empty text or 0.
    virtual std::wstring toStringNth(long n) const = 0;
    virtual short toShortNth(long n) const = 0;
    virtual long toLongNth(long n) const = 0;
    virtual float toFloatNth(long n) const = 0;
    virtual double toDoubleNth(long n) const = 0;

    virtual bool hasFormat() const;
    // Null when no format is held; the value keeps ownership.
    virtual zkFormat const* getFormat() const;
    // Subclasses extend it (value 0, items removed) and call this first.
    virtual void setDefaults();
    // Takes over a copy of a number or date-time format; null runs setDefaults(); a format
    // of another kind changes nothing.
    virtual void setFormat(zkFormat const* format);
    virtual void setNumberFormat(zkFormatSettings const* settings, std::wstring const& text);
    virtual void setDateTimeFormat(zkFormatSettings const* settings, std::wstring const& text);

    // Null when the record could not be created.
    virtual zkError const* getError() const;
    // A value without a record reports an error.
    virtual bool isError() const;
    // A value without a record first tries to create one; the calls never reach a null record.
    virtual void setError(zkError const* error);
    virtual void setError(short code);
    virtual void setError(short code, std::wstring const& location);
    virtual void setError(short code, std::wstring const& location, std::wstring const& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, std::wstring const& location);
    virtual void setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& detail);
    virtual void resetError();

    virtual void dump(short level, std::wstring const& parentPath) const;

    // Replaces the record by a fresh one (made on first use; a failure to make it then leaves
    // the value without one).
    void createError();
    void deleteError();
    void deleteFormat();
    // Each deletes the held format first; a failure records kOutOfMemory and leaves none.
    void createNumberFormat(zkFormatSettings const* settings, std::wstring const& text);
    void createDateTimeFormat(zkFormatSettings const* settings, std::wstring const& text);
    void createNumberFormat(zkFormatNumber_OLD const* format);
    void createDateTimeFormat(zkFormatDateTime_OLD const* format);

protected:
    // The held format for producing texts (its toString is not const); null when none.
    zkFormat* getWritableFormat() const;

private:
    // A record for setError to write into; null only when it cannot be created.
    zkError* ensureError();
    // The bodies of the create...Format calls; `location` follows the class name in the
    // record of a failure.
    template <class Format>
    void makeFormat(zkFormatSettings const* settings, std::wstring const& text,
                    wchar_t const* location);
    template <class Format>
    void copyFormat(Format const* format, wchar_t const* location);

    std::unique_ptr<zkFormat> mFormat;
    // Made when something is first recorded in it or it is first handed out (the script
    // makes a value per argument, and nearly none records an error); without a record
    // (mHasErrorRecord false) the value reads as in error.
    zkErrorOnFirstUse mError;
    mutable bool mHasErrorRecord = true;
};

#endif
