#ifndef ZK_DICTIONARY_H
#define ZK_DICTIONARY_H

#include <cstdint>
#include <map>
#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

// The engine's general property record: an identifier plus text properties, one set
// keyed by integer and one keyed by name. Every value is held as text.
class zkDictionary {
public:
    // Keys under which throwers store the details that error messages show.
    static constexpr int32_t kKeyErrorScriptLineIndex = 10000;
    static constexpr int32_t kKeyErrorScriptFnName = 10001;
    static constexpr int32_t kKeyErrorScriptArgIndex = 10002;
    static constexpr int32_t kKeyErrorScriptLineCode = 10003;
    static constexpr int32_t kKeyErrorAddlInfo = 10004;

    zkDictionary();
    zkDictionary(zkDictionary const& other);
    zkDictionary& operator=(zkDictionary const& other);
    ~zkDictionary();

    bool isEmpty() const;

    bool hasProperty(long key) const;
    bool hasProperty(zkString_v3 const& name) const;
    zkString_v3 const& getProperty(long key) const;
    zkString_v3 const& getProperty(zkString_v3 const& name) const;

    void addProperty(long key, zkString_v3 const& value);

    void addProperty(zkString_v3 const& name, zkString_v3 const& value);
    void addProperty(zkString_v3 const& name, long value);
    void addProperty(zkString_v3 const& name, unsigned long value);
    void addProperty(zkString_v3 const& name, double value);
    void addProperty(zkString_v3 const& name, unsigned char value);

    zkString_v3 toString() const;

private:
    std::wstring toString1() const;
    std::wstring toString2() const;

    zkString_v3 mID;
    std::map<int32_t, zkString_v3> mProperties1;
    // Keyed by the wide form: names order by their characters, not by a narrowing.
    std::map<std::wstring, zkString_v3> mProperties2;
};

} // namespace zkGRAPH

#endif
