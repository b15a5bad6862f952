#pragma once
/// A curve of keyed values over time, read from data as `{"keys": [[time, value], ...]}`: linear
/// between keys, held before the first and after the last; an empty curve reads 0.
#include <vector>

namespace tp {

class FieldReader;

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::vector<Key> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> k);

    /// Keys in time order (the file's order is kept among equal times).
    void Fields(FieldReader& f);
    float Evaluate(float time) const;
};

}  // namespace tp
