/*
 * Builds the one shared kind registry on first use, so static registrations work in any start-up
 * order.
 */
#include "core/neighbours.h"

namespace zembo {

CoreNeighbours& core_neighbours() {
    static CoreNeighbours n;
    return n;
}

}  // namespace zembo
