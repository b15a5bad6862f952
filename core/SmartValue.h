#pragma once
/// A value that announces every write, also a write of the value it already holds.
#include "platform/Event.h"

namespace tp {

/// The handler type of `SmartValue<T>::OnValueChanged`: takes the new value.
template <class T>
using ActionOnNewValue = typename Event<T>::Function;

template <class T>
class SmartValue {
public:
    const T& Value() const { return _value; }
    /// Stores the value, then raises `OnValueChanged` (when it has subscribers) even if nothing changed.
    void SetValue(T newValue) {
        _value = std::move(newValue);
        if (OnValueChanged.HasSubscribers()) OnValueChanged.Invoke(_value);
    }
    /// Handlers added twice are called twice.
    Event<T> OnValueChanged;

private:
    T _value{};
};

}  // namespace tp
