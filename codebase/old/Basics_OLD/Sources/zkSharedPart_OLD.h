#ifndef ZKSHAREDPART_OLD_H
#define ZKSHAREDPART_OLD_H

#include <memory>
#include <utility>

// One holder of a paint or stroke that several appearances may hold at once (the count
// lives in the part). Readers see the part as it is shared; a writer first makes the part
// its own (zkGObjectAppearance_OLD does, copying it while others hold it too).
template <class Part>
class zkSharedPart_OLD {
public:
    zkSharedPart_OLD() = default;
    explicit zkSharedPart_OLD(std::unique_ptr<Part> part) : mPart(part.release())
    {
        if (mPart)
            mPart->addHolder();
    }
    // Joins the holders of a part that appearances already hold.
    static zkSharedPart_OLD joining(const Part* part)
    {
        zkSharedPart_OLD shared;
        shared.mPart = const_cast<Part*>(part);
        if (part)
            part->addHolder();
        return shared;
    }
    zkSharedPart_OLD(const zkSharedPart_OLD& other) : mPart(other.mPart)
    {
        if (mPart)
            mPart->addHolder();
    }
    zkSharedPart_OLD(zkSharedPart_OLD&& other) noexcept : mPart(std::exchange(other.mPart, nullptr)) {}
    zkSharedPart_OLD& operator=(zkSharedPart_OLD other) noexcept
    {
        std::swap(mPart, other.mPart);
        return *this;
    }
    ~zkSharedPart_OLD() { reset(); }

    void reset()
    {
        Part* part = std::exchange(mPart, nullptr);
        if (part && part->dropHolder())
            delete part;
    }
    const Part* get() const { return mPart; }
    const Part* operator->() const { return mPart; }
    const Part& operator*() const { return *mPart; }
    explicit operator bool() const { return mPart != nullptr; }
    bool isShared() const { return mPart && mPart->isShared(); }
    // The part for a holder that has it alone (isShared() false).
    Part* getOwn() const { return mPart; }

private:
    Part* mPart = nullptr;
};

#endif
