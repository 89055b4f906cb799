#ifndef ZKASSIGN_H
#define ZKASSIGN_H

#include <map>
#include <memory>
#include <string>
#include <vector>

class zkDoubleArray;
class zkError;
class zkFloatArray;
class zkFontSettings;
class zkLongArray;
class zkPrimitive;
class zkShortArray;
class zkStringArray;
class zkStyleSettings;
class zkUserSettings;

// The typed record of one script statement: the command index, one value per argument
// (an entry without value is an empty argument), a text kept beside some arguments and the
// argument cursor that receivers move past the arguments they read. Receivers copy what
// they keep: the values are deleted at the next statement.
class zkAssign {
public:
    static inline const std::wstring kClassName = L"zkAssign";
    static constexpr long kScanDirectionXXYY = 1;
    static constexpr long kScanDirectionXYXY = 2;

    zkAssign(const zkUserSettings* settings, long fnIndex);
    zkAssign(const zkAssign&) = delete;
    zkAssign& operator=(const zkAssign&) = delete;
    virtual ~zkAssign();

    // Starts a statement: its values, cursor and aux texts of the previous one are gone.
    virtual void init(long fnIndex);
    virtual void addVoid();
    virtual void addString(const std::wstring& text);
    // Takes a text made for the statement over instead of copying it.
    virtual void addString(std::wstring&& text);
    virtual void addShort(short value);
    virtual void addLong(long value);
    virtual void addFloat(float value);
    virtual void addDouble(double value);
    virtual void addStringArray(const zkStringArray& values);
    virtual void addShortArray(const zkShortArray& values);
    virtual void addLongArray(const zkLongArray& values);
    virtual void addFloatArray(const zkFloatArray& values);
    virtual void addDoubleArray(const zkDoubleArray& values);
    virtual void addStringArray(long n, const std::wstring* values);
    virtual void addShortArray(long n, const short* values);
    virtual void addLongArray(long n, const long* values);
    virtual void addFloatArray(long n, const float* values);
    virtual void addDoubleArray(long n, const double* values);
    virtual long getArgumentOffset() const;
    virtual void setArgumentOffset(long offset);
    virtual void moveArgumentOffset(long delta);
    virtual long getFnIndex() const;
    virtual long getGroupIndex() const;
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
    virtual wchar_t getCharacter(long i) const;
    virtual bool getBoolean(long i, bool def) const;
    virtual short getShort(long i, short def) const;
    virtual long getLong(long i, long def) const;
    virtual float getFloat(long i, float def) const;
    virtual double getDouble(long i, double def) const;
    virtual std::wstring getString(long i, const std::wstring& def) const;
    virtual wchar_t getCharacter(long i, wchar_t def) const;
    virtual long getNumOfItems(long i) const;
    virtual bool getNthBoolean(long i, long n) const;
    virtual short getNthShort(long i, long n) const;
    virtual long getNthLong(long i, long n) const;
    virtual float getNthFloat(long i, long n) const;
    virtual double getNthDouble(long i, long n) const;
    virtual std::wstring getNthString(long i, long n) const;
    virtual wchar_t getNthCharacter(long i, long n) const;
    // The stored array itself; null when argument i is empty or holds another kind of value.
    virtual const zkShortArray* getShortArray(long i) const;
    virtual const zkLongArray* getLongArray(long i) const;
    virtual const zkFloatArray* getFloatArray(long i) const;
    virtual const zkDoubleArray* getDoubleArray(long i) const;
    virtual const zkUserSettings* getUserSettings() const;
    virtual zkFontSettings* getFontSettings() const;
    virtual zkStyleSettings* getStyleSettings() const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* other);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& addlInfo);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& addlInfo);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    // The argument text as written, kept for argument i (dates and times of a data item).
    void addAuxData(long i, const std::wstring& text);
    std::wstring getAuxData(long i) const;
    void deleteArguments();
    void createError();
    void deleteError();

private:
    void append(std::unique_ptr<zkPrimitive> value, const wchar_t* location);
    template <class Make>
    void appendNew(Make make, const wchar_t* location);
    const zkPrimitive* at(long i) const;
    template <class Array>
    const Array* arrayAt(long i, short id) const;

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    const zkUserSettings* mUserSettings;
    long mArgumentOffset;
    long mFnIndex;
    std::vector<std::unique_ptr<zkPrimitive>> mArguments;
    std::map<long, std::wstring> mAuxData;
};

#endif
