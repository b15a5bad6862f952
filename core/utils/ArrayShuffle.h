#pragma once
/// Shuffles any random-access sequence in place (Fisher-Yates over the game's random source).
#include <iterator>
#include <utility>

#include "platform/Random.h"

namespace tp {

class ArrayShuffle {
public:
    template <class Seq>
    static void Shuffle(Seq& items) {
        using std::begin;
        using std::end;
        auto first = begin(items);
        int n = static_cast<int>(std::distance(first, end(items)));
        for (; n > 1; --n) {
            int k = Random::Range(0, n);
            using std::swap;
            swap(first[n - 1], first[k]);
        }
    }
};

}  // namespace tp
