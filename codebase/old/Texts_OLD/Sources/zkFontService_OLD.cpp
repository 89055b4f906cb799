/*
 * Chooses the font service in use and keeps the answers of services that allow it. A caller asks
 * the find methods first and, on a miss, resolves the answer itself and hands it to the matching
 * keep method. Resolved fonts and family answers belong to one service object, while measured
 * widths live in the resolved font they were measured with. Each store has its own mutex, held
 * just for the map access, and a capacity limit.
 */
#include "zkFontService_OLD.h"

#include "zkFontServiceText_OLD.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// The kept answers are bounded: a store that is full starts afresh.
template <class Map, class Value>
void keepBounded(Map& map, const std::wstring& key, Value value, std::size_t capacity)
{
    // A key already present never triggers the clearing. With a capacity of 1024, replacing one of
    // 1024 entries keeps the others, while a new key empties the map and leaves 1 entry.
    if (map.size() >= capacity && map.find(key) == map.end())
        map.clear();
    map.insert_or_assign(key, std::move(value));
}

// Copies out the answer kept for a key; false when there is none.
template <class Map, class Key, class Value>
bool findKept(const Map& map, const Key& key, Value& value)
{
    auto const found = map.find(key);
    if (found == map.end())
        return false;
    value = found->second;
    return true;
}

// A text's hash whether it is held or only viewed: a kept width is looked up from the
// characters being measured, without a copy of them.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const
    {
        // Stored and viewed texts both arrive here as views, so equal characters give equal
        // hashes, which the lookup by view depends on.
        return std::hash<std::wstring_view>{}(text);
    }
};

} // namespace

namespace {

// Null stands for the platform's service. The pointer does not own, so an installed service must
// outlive its use here.
const zkFontService_OLD* installedService = nullptr;

const zkFontService_OLD& platformService()
{
    // Built on first use, and the language guarantees that this happens once even with several
    // threads.
    static const zkFontServiceText_OLD service;
    return service;
}

} // namespace

// Keyed by the name with the size's bits and the style bits after it; the key is built in a
// buffer each thread keeps, so a font found costs no allocation.
class zkFontService_OLD::ResolvedFonts {
public:
    static constexpr std::size_t kCapacity = 1024;

    std::shared_ptr<const ResolvedFont> find(const std::wstring& name, float size,
                                             short styleBits) const
    {
        // The key needs no lock, as its buffer belongs to the calling thread. The reference holds
        // until the next makeKey on that thread.
        std::wstring const& key = makeKey(name, size, styleBits);
        std::shared_ptr<const ResolvedFont> font;
        std::lock_guard<std::mutex> lock(mMutex);
        // The shared pointer is copied under the lock, so the font stays alive for the caller even
        // if another thread then clears the map.
        findKept(mFonts, key, font);
        return font;
    }

    void keep(const std::wstring& name, float size, short styleBits,
              std::shared_ptr<const ResolvedFont> font)
    {
        std::wstring const& key = makeKey(name, size, styleBits);
        std::lock_guard<std::mutex> lock(mMutex);
        keepBounded(mFonts, key, std::move(font), kCapacity);
    }

    // The result tells whether an answer is kept and exists what it was, so a kept "no such
    // family" differs from a miss.
    bool findFamily(const std::wstring& name, bool& exists) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return findKept(mFamilies, name, exists);
    }

    void keepFamily(const std::wstring& name, bool exists)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        keepBounded(mFamilies, name, exists, kCapacity);
    }

private:
    static const std::wstring& makeKey(const std::wstring& name, float size, short styleBits)
    {
        thread_local std::wstring key;
        std::uint32_t sizeBits = 0;
        // The size is compared by its bits, not its value: 12.0f is 0x41400000 and adds the units
        // 0x4140 and 0x0000. Two 16-bit halves also fit where wchar_t has 16 bits.
        std::memcpy(&sizeBits, &size, sizeof sizeBits);
        key.assign(name);
        key.push_back(L'\0');
        key.push_back(wchar_t(sizeBits >> 16));
        key.push_back(wchar_t(sizeBits & 0xFFFFu));
        // Four units follow the name in every key, so different names cannot run into each other:
        // a five-letter name gives nine units. The unsigned step keeps negative style bits from
        // being sign-extended.
        key.push_back(wchar_t(static_cast<unsigned short>(styleBits)));
        return key;
    }

    mutable std::mutex mMutex;
    std::unordered_map<std::wstring, std::shared_ptr<const ResolvedFont>> mFonts;
    std::unordered_map<std::wstring, bool> mFamilies;
};

// Safe to use from several threads, like the font they belong to.
class zkFontService_OLD::ResolvedFont::LineWidths {
public:
    static constexpr std::size_t kCapacity = 4096;

    bool find(const wchar_t* line, std::size_t length, float& width) const
    {
        // The length bounds the view, so the line needs no terminating zero.
        std::wstring_view const key(line, length);
        std::lock_guard<std::mutex> lock(mMutex);
        return findKept(mWidths, key, width);
    }

    void keep(const wchar_t* line, std::size_t length, float width)
    {
        std::wstring const& key = makeKey(line, length);
        std::lock_guard<std::mutex> lock(mMutex);
        keepBounded(mWidths, key, width, kCapacity);
    }

private:
    static const std::wstring& makeKey(const wchar_t* line, std::size_t length)
    {
        thread_local std::wstring key;
        key.assign(line, length);
        return key;
    }

    mutable std::mutex mMutex;
    std::unordered_map<std::wstring, float, TextHash, std::equal_to<>> mWidths;
};

zkFontService_OLD::ResolvedFont::ResolvedFont() : mWidths(std::make_unique<LineWidths>()) {}

// Defined here, where LineWidths is complete, because unique_ptr needs the full type to delete it.
zkFontService_OLD::ResolvedFont::~ResolvedFont() = default;

bool zkFontService_OLD::ResolvedFont::findWidth(const wchar_t* line, std::size_t length,
                                                float& width) const
{
    return mWidths->find(line, length, width);
}

// Const although it adds an entry: fonts are shared as pointers to const, and the widths behind
// mWidths may still change.
void zkFontService_OLD::ResolvedFont::keepWidth(const wchar_t* line, std::size_t length,
                                                float width) const
{
    mWidths->keep(line, length, width);
}

zkFontService_OLD::Style::~Style() = default;

zkFontService_OLD::zkFontService_OLD() : mResolvedFonts(std::make_unique<ResolvedFonts>()) {}

zkFontService_OLD::~zkFontService_OLD() = default;

bool zkFontService_OLD::keepsResolvedFonts() const { return false; }

std::shared_ptr<const zkFontService_OLD::ResolvedFont>
zkFontService_OLD::findResolvedFont(const std::wstring& name, float size, short styleBits) const
{
    // A service that keeps nothing reports a miss, so the caller resolves the font afresh.
    if (!keepsResolvedFonts())
        return nullptr;
    return mResolvedFonts->find(name, size, styleBits);
}

void zkFontService_OLD::keepResolvedFont(const std::wstring& name, float size, short styleBits,
                                         std::shared_ptr<const ResolvedFont> font) const
{
    // Null fonts are not stored, so null from findResolvedFont can only mean a miss.
    if (keepsResolvedFonts() && font)
        mResolvedFonts->keep(name, size, styleBits, std::move(font));
}

const zkFontService_OLD* zkFontService_OLD::getService()
{
    return installedService ? installedService : &platformService();
}

// The result is never null: with nothing installed it is the platform's service. Passing it back
// to setService restores the service that was in use.
const zkFontService_OLD* zkFontService_OLD::setService(const zkFontService_OLD* service)
{
    const zkFontService_OLD* previous = getService();
    installedService = service;
    return previous;
}

bool zkFontService_OLD::findFamilyAnswer(const std::wstring& name, bool& exists) const
{
    // On false, exists is left unwritten.
    return keepsResolvedFonts() && mResolvedFonts->findFamily(name, exists);
}

void zkFontService_OLD::keepFamilyAnswer(const std::wstring& name, bool exists) const
{
    if (keepsResolvedFonts())
        mResolvedFonts->keepFamily(name, exists);
}
