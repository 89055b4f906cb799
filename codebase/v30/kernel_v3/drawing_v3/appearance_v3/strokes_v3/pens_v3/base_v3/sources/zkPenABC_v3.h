#ifndef ZK_PEN_ABC_V3_H
#define ZK_PEN_ABC_V3_H

#include "zkMetadata_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// The part every pen kind shares: its geometry and its metadata. Virtual only in what
// tells the kinds apart; callers switch on the class id.
class zkPenABC_v3 {
public:
    zkPenABC_v3(zkPenEssentials_v3 const& essentials, zkMetadata_v3 const& metadata);
    // Default essentials: thickness 1, centred, square caps, miter join, miter limit 10.
    explicit zkPenABC_v3(zkMetadata_v3 const& metadata);
    // Default essentials and empty metadata, then read from a pen element.
    explicit zkPenABC_v3(zkXMLNode const& node);
    zkPenABC_v3(zkPenABC_v3 const& other);
    zkPenABC_v3& operator=(zkPenABC_v3 const& other);
    virtual ~zkPenABC_v3();

    virtual zkPenABC_v3* clone() const = 0;
    virtual long getClassID() const = 0;

    zkPenEssentials_v3 const& getEssentials() const { return mEssentials; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    bool hasPen() const;

    // Only the "line_cap_start" and "line_cap_end" children are read (each makes that end's
    // cap custom; the later of two wins). The pen's attributes are not applied.
    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    static zkPenEssentials_v3 getDefaultEssentials();

protected:
    // The kinds' number and index failures: kIndexOutOfRange with "<value> <count>", both
    // as 32-bit unsigned numbers so the text is the same on every platform.
    [[noreturn]] static void throwIndexOutOfRange(unsigned long line, char const* function,
                                                  char const* file, unsigned long value,
                                                  unsigned long count);
    // The predefined pens' essentials: the defaults with the given thickness.
    static zkPenEssentials_v3 getEssentialsOfThickness(double thickness);

private:
    zkPenEssentials_v3 mEssentials;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
