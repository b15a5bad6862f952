// Template parts of UIManager.h.
#pragma once

#include <algorithm>
#include <cctype>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace tp {

namespace detail {
inline bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}
}  // namespace detail

template <class T>
T* UIManager::FindInChildren() const {
    return GetGameObject()->GetComponentInChildren<T>(true);
}

template <class T>
T* UIManager::SelectComponentInChildren(const std::string& id) {
    std::vector<T*> all = GetGameObject()->GetComponentsInChildren<T>(true);
    if (all.size() == 1) return all.front();
    const std::string mark = "_[" + id + "]";
    T* match = nullptr;
    T* fallback = nullptr;
    World* world = World::Current();
    for (T* c : all) {
        const std::string& name = c->GetGameObject()->Name();
        if (detail::ContainsIgnoringCase(name, mark)) {
            match = c;  // a later match wins; an earlier one stays untouched
            continue;
        }
        if (name.find("_[") != std::string::npos || fallback) {
            if (world) world->Destroy(c->GetGameObject());
            continue;
        }
        fallback = c;
    }
    if (match) {
        if (fallback && world) world->Destroy(fallback);
        return match;
    }
    return fallback;
}

}  // namespace tp
