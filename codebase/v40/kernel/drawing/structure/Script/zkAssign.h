/*
 * Holds the arguments of one script statement between the code that evaluates them and the code
 * that acts on them. Evaluators append values in argument order with the add methods, and
 * receivers read them back by index through typed getters. The record carries its own error, so an
 * evaluator can look at it after an add call and take it over, as the text evaluators of
 * zkScript_OLD do.
 */
#ifndef ZKASSIGN_H
#define ZKASSIGN_H

#include <memory>
#include <string>
#include <vector>

// Names without definitions are enough here because the class holds these types through pointers.
// Code that creates or destroys one needs the full header.
class zkError;
class zkFontSettings;
class zkPrimitive;
class zkStyleSettings;
class zkUserSettings;

// The typed record of one script statement: the command index, one value per argument
// (an entry without value is an empty argument) and the argument cursor that receivers
// move past the arguments they read.
class zkAssign {
public:
    static inline const std::wstring kClassName = L"zkAssign";
    // Neither direction is 0, so a zero value matches neither constant.
    static constexpr long kScanDirectionXXYY = 1;
    static constexpr long kScanDirectionXYXY = 2;

    zkAssign(const zkUserSettings* settings, long fnIndex);
    // The arguments are held by unique_ptr, which cannot be copied, so a record is passed by
    // reference or pointer.
    zkAssign(const zkAssign&) = delete;
    zkAssign& operator=(const zkAssign&) = delete;
    virtual ~zkAssign();

    virtual void init(long fnIndex);
    virtual void addVoid();
    virtual void addString(const std::wstring& text);
    virtual void addShort(short value);
    virtual void addLong(long value);
    virtual void addFloat(float value);
    virtual void addDouble(double value);
    // In the array adders n is the number of values behind the pointer, which carries no length
    // itself. In the getNth methods n selects one item within argument i.
    virtual void addShortArray(long n, const short* values);
    virtual void addFloatArray(long n, const float* values);
    virtual long getArgumentOffset() const;
    virtual void setArgumentOffset(long offset);
    virtual void moveArgumentOffset(long delta);
    virtual long getFnIndex() const;
    virtual long getNumOfArguments() const;
    virtual bool isOutOfRange(long i) const;
    virtual bool isEmpty(long i) const;
    virtual bool isEmpty() const;
    virtual bool getBoolean(long i) const;
    virtual short getShort(long i) const;
    virtual long getLong(long i) const;
    virtual float getFloat(long i) const;
    virtual double getDouble(long i) const;
    virtual std::wstring getString(long i) const;
    virtual bool getBoolean(long i, bool def) const;
    virtual short getShort(long i, short def) const;
    virtual long getLong(long i, long def) const;
    virtual float getFloat(long i, float def) const;
    virtual double getDouble(long i, double def) const;
    // The result is returned by value, so a temporary passed as def may die after the call without
    // harming the caller.
    virtual std::wstring getString(long i, const std::wstring& def) const;
    virtual long getNumOfItems(long i) const;
    virtual bool getNthBoolean(long i, long n) const;
    virtual short getNthShort(long i, long n) const;
    virtual long getNthLong(long i, long n) const;
    virtual float getNthFloat(long i, long n) const;
    virtual double getNthDouble(long i, long n) const;
    virtual std::wstring getNthString(long i, long n) const;
    virtual const zkUserSettings* getUserSettings() const;
    virtual zkFontSettings* getFontSettings() const;
    virtual zkStyleSettings* getStyleSettings() const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(short code, const std::wstring& location);
    virtual void resetError();

    void deleteArguments();

private:
    // Taking the unique_ptr by value moves ownership of the primitive into the call; the caller's
    // pointer is null afterwards.
    void append(std::unique_ptr<zkPrimitive> value, const wchar_t* location);
    template <class Make>
    void appendNew(Make make, const wchar_t* location);
    // Lends a plain pointer to a primitive; it must not be deleted by the caller or kept beyond
    // the life of that argument.
    const zkPrimitive* at(long i) const;

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    const zkUserSettings* mUserSettings;
    long mArgumentOffset;
    long mFnIndex;
    std::vector<std::unique_ptr<zkPrimitive>> mArguments;
};

#endif
