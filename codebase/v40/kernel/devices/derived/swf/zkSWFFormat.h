#ifndef ZKSWFFORMAT_H
#define ZKSWFFORMAT_H

// Lengths of the movie format: twips, twenty to a point.

namespace zkGRAPH {

class zkSWFFormat {
public:
    // Rounded half away from zero. Lengths beyond the signed 32-bit range are held at its
    // ends (no field of the format takes them; its writers refuse them), not a number is 0.
    static long toTwips(double points);
};

} // namespace zkGRAPH

#endif
