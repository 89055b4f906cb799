#ifndef ZKSTRINGITERATOR_H
#define ZKSTRINGITERATOR_H

namespace zkGRAPH {

class zkString_v3;

// Walks the characters of an engine string forwards or backwards. The index
// wraps: one step back from 0 is the reverse end (all bits set) and one step
// forwards from there is 0 again. Only reading a character looks at the string.
class zkStringIterator {
public:
    static constexpr bool kGoBackwards = true;

    zkStringIterator();
    zkStringIterator(zkString_v3 const* string, unsigned long index, bool goBackwards);
    zkStringIterator(zkStringIterator const& other) = default;
    zkStringIterator& operator=(zkStringIterator const& other) = default;
    ~zkStringIterator();

    zkStringIterator& operator++();
    zkStringIterator& operator--();
    zkStringIterator operator++(int);
    zkStringIterator operator--(int);

    bool operator==(zkStringIterator const& other) const;
    bool operator!=(zkStringIterator const& other) const;

    // The character at the index; throws when there is no string or the index
    // is outside it.
    wchar_t operator*() const;

    zkString_v3 const* mString;
    unsigned long mIndex;
    bool mGoBackwards;
};

} // namespace zkGRAPH

#endif
