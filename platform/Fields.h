#pragma once
/// Reading data fields from scene, template and data-asset files. Each type lists its fields
/// once, in `void Fields(FieldReader& f)`, as `f("name", member);` — the same list loads every
/// file that describes it. Bad values are logged with the file, object and field, and the field
/// keeps its default.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace tp {

class GameObject;
class FieldReader;

template <class T>
concept HasFields = requires(T& t, FieldReader& f) { t.Fields(f); };

/// Loads a resource of type T by path (see Resources.h); declared here so that fields can hold resources.
template <class T>
std::shared_ptr<T> LoadResourceForField(const std::string& path);

class FieldReader {
public:
    /// `json` points at an nlohmann::json object; `where` names the file and object for messages.
    FieldReader(const void* json, std::string where);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    /// Reads member `name` of the current node into `value`, when present.
    template <class T>
    void operator()(const char* name, T& value) {
        if (!Push(name)) return;
        ReadValue(value);
        Pop();
    }

    /// Members of the current node that are not fields (e.g. "type"), excluded from the unknown-key warning.
    void Ignore(const char* name);
    /// True when the current node has this member.
    bool Has(const char* name) const;
    /// Resolves `{"ref": "id"}` values; set by the scene loader. Unset: references are reported as unsupported.
    std::function<void(const std::string& id, const std::string& component,
                       std::function<void(GameObject*)> assign, const std::string& where)> resolveRef;

    int ErrorCount() const { return m_errors; }
    const std::string& Where() const { return m_where; }
    /// Logs "<where>: field '<path>': <message>" as an error.
    void Error(const std::string& message);
    /// Warns about members of the current object node that no field read; call after Fields().
    void WarnUnknownMembers();

    // Values of the current node.
    void ReadValue(bool& v);
    void ReadValue(int& v);
    void ReadValue(int64_t& v);
    void ReadValue(float& v);
    void ReadValue(double& v);
    void ReadValue(std::string& v);
    void ReadValue(Vec2& v);
    void ReadValue(Color& v);
    void ReadValue(Rect& v);

    template <class E>
        requires std::is_enum_v<E>
    void ReadValue(E& v) {
        int64_t raw = static_cast<int64_t>(v);
        ReadValue(raw);
        v = static_cast<E>(raw);
    }

    template <class T>
    void ReadValue(std::vector<T>& v) {
        size_t n = 0;
        if (!ArraySize(n)) return;
        std::vector<T> out(n);
        for (size_t i = 0; i < n; ++i) {
            PushIndex(i);
            ReadValue(out[i]);
            Pop();
        }
        v = std::move(out);
    }

    template <class T>
    void ReadValue(std::map<std::string, T>& v) {
        std::vector<std::string> keys;
        if (!ObjectKeys(keys)) return;
        for (auto& k : keys) {
            T item{};
            Push(k.c_str());
            ReadValue(item);
            Pop();
            v[k] = std::move(item);
        }
    }

    template <class T>
        requires HasFields<T>
    void ReadValue(T& v) {
        if (!IsObject()) {
            Error("expected an object");
            return;
        }
        v.Fields(*this);
        WarnUnknownMembers();
    }

    /// References to scene objects: `{"ref": "id"}` (optionally "component": "Type") or "@id".
    template <class T>
    void ReadValue(Ref<T>& v) {
        std::string id, component;
        if (!ReadRefId(id, component)) return;
        if (id.empty()) {
            v.Reset();
            return;
        }
        Ref<T>* target = &v;
        RequestRef(id, component, [target](GameObject* go) { AssignRef(*target, go); });
    }

    /// Resources by path: a text such as "audio/sounds/miscs/click".
    template <class T>
    void ReadValue(std::shared_ptr<T>& v) {
        std::string path;
        if (IsNull()) {
            v.reset();
            return;
        }
        ReadValue(path);
        if (path.empty()) {
            v.reset();
            return;
        }
        v = LoadResourceForField<T>(path);
        if (!v) Error("resource '" + path + "' not found");
    }

    /// Index of the current array element or name of the current member, for messages.
    std::string Path() const;

private:
    template <class T>
    static void AssignRef(Ref<T>& r, GameObject* go);

    bool Push(const char* name);
    void PushIndex(size_t i);
    void Pop();
    bool ArraySize(size_t& n);
    bool ObjectKeys(std::vector<std::string>& keys);
    bool IsObject() const;
    bool IsNull() const;
    bool ReadRefId(std::string& id, std::string& component);
    void RequestRef(const std::string& id, const std::string& component, std::function<void(GameObject*)> assign);

    struct Frame;
    std::vector<Frame>* m_stack;
    std::string m_where;
    int m_errors = 0;
};

}  // namespace tp

#include "platform/GameObject.h"

namespace tp {
template <class T>
void FieldReader::AssignRef(Ref<T>& r, GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject>) {
        r.Reset(go);
    } else if constexpr (std::is_same_v<T, Transform>) {
        r.Reset(go ? go->GetTransform() : nullptr);
    } else {
        r.Reset(go ? go->GetComponent<T>() : nullptr);
    }
}
}  // namespace tp
#include "platform/Resources.h"
