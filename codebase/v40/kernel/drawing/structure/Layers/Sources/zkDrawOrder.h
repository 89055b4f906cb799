#ifndef ZKDRAWORDER_H
#define ZKDRAWORDER_H

#include <vector>

// The draw-order moves shared by layers (of their objects) and the layer manager (of its
// layers). An order lists positions, drawn first to last; k is such a position. An entry
// already at the back is not searched by the backward moves, one already at the front
// not by the forward moves.
class zkDrawOrder {
public:
    zkDrawOrder() = delete;

    static void sendBackward(std::vector<long>& order, long k);
    static void bringForward(std::vector<long>& order, long k);
    static void sendToBack(std::vector<long>& order, long k);
    static void bringToFront(std::vector<long>& order, long k);
    // Removes the first entry k; the object or layer itself stays.
    static void remove(std::vector<long>& order, long k);
    // Draws a just in front of b: 1 when a is not in the order, 2 when b is not, else 0.
    static short moveInFrontOf(std::vector<long>& order, long a, long b);
};

#endif
