#include "platform/quarnet/Angoli_scatola.h"

#include <algorithm>

namespace quarnet {

std::vector<int> AltriAngoliScatola(const std::array<bool, 3>& uguali)
{
    // Two corners are one where every part they take from different senses
    // is the same in both.
    auto stesso = [&](int x, int y) {
        for (int j = 0; j < 3; ++j)
            if (((x ^ y) >> j & 1) && !uguali[static_cast<std::size_t>(j)])
                return false;
        return true;
    };
    std::vector<int> maschere;
    for (int k = 1; k < 7; ++k) {
        if (stesso(k, 0) || stesso(k, 7) ||
            std::any_of(maschere.begin(), maschere.end(), [&](int m) { return stesso(k, m); }))
            continue;
        maschere.push_back(k);
    }
    return maschere;
}

} // namespace quarnet
