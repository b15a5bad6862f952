/*
 * Turns JSON into live game objects. Template reads and holds the parsed data; BuildObjects walks
 * it, sending each node through BuildObject, which either creates an object or hands a "prefab"
 * node to BuildFromTemplate, and that calls BuildObject again for the template's root. A
 * BuildContext per file collects ids and references on the way, and references are assigned only
 * once that file's objects exist. Errors are logged with the file and object name, and the rest of
 * the file is still built.
 */
#include "platform/Template.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace tp {

using nlohmann::json;

Template::Template(std::string path, std::shared_ptr<const json> data) : m_path(std::move(path)), m_data(std::move(data)) {}

std::shared_ptr<Template> Template::FromText(const std::string& text, const std::string& displayPath) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        // Parse again with exceptions only to get the position for the message.
        std::string why = "not valid JSON";
        try {
            json discarded = json::parse(text);
            (void)discarded;
        } catch (const json::exception& e) {  // parse errors and numbers out of range alike
            why = e.what();
        }
        Log::Error("SCENE: " + displayPath + ": " + why);
        return nullptr;
    }
    if (!j.is_object()) {
        Log::Error("SCENE: " + displayPath + ": expected an object at the top");
        return nullptr;
    }
    return std::make_shared<Template>(displayPath, std::make_shared<const json>(std::move(j)));
}

std::shared_ptr<Template> Template::FromFile(const std::string& file, const std::string& displayPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("SCENE: cannot read " + file);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromText(ss.str(), displayPath);
}

namespace {

// A reference whose target may come later in the file. It waits here until ResolveRefs, when
// assign writes the found object into the component's field, so the component must live until
// then.
struct PendingRef {
    std::string id;
    std::string where;
    std::function<void(GameObject*)> assign;
};

// State of one file's build. Ids are unique within a file only: a template gets a fresh context,
// so two instances can both use an inner id such as "eye" without a clash. depth counts how many
// templates enclose the current node.
struct BuildContext {
    World& world;
    std::string file;
    std::map<std::string, GameObject*> ids;
    std::vector<PendingRef> refs;
    int depth = 0;
};

void ResolveRefs(BuildContext& ctx) {
    for (auto& r : ctx.refs) {
        auto it = ctx.ids.find(r.id);
        if (it == ctx.ids.end()) {
            Log::Error(r.where + ": no object with id '" + r.id + "' in this file");
            continue;
        }
        r.assign(it->second);
    }
    ctx.refs.clear();
}

// Declared ahead because BuildFromTemplate and BuildObject call each other.
GameObject* BuildObject(BuildContext& ctx, const json& node, Transform* parent, const std::string& where);

// Starts each value from the object's current one, so a member the node lacks changes nothing. A
// template instance relies on this: it passes here twice, first with the template's root node and
// then with the instance node, and a template's scale survives an instance that gives only a
// position.
void ApplyObjectHeader(BuildContext& ctx, GameObject* go, const json& node, const std::string& where) {
    FieldReader f(&node, where);
    std::string tag = go->Tag();
    f("tag", tag);
    go->SetTag(tag);
    if (node.contains("layer")) {
        const json& l = node["layer"];
        if (l.is_string()) {
            int layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0)
                Log::Error(where + ": unknown layer '" + l.get<std::string>() + "'");
            else
                go->SetLayer(layer);
        } else {
            int layer = go->Layer();
            f("layer", layer, Range{0, 31});
            go->SetLayer(layer);
        }
    }
    bool active = go->ActiveSelf();
    f("active", active);
    go->SetActive(active);  // while building, this only records the flag
    Transform* t = go->GetTransform();
    Vec2 p = t->LocalPosition(), s = t->LocalScale();
    float r = t->LocalRotation();
    f("position", p, kPositionRange);
    f("rotation", r, kAngleRange);
    f("scale", s, kScaleRange);
    t->SetLocalPosition(p);
    t->SetLocalRotation(r);
    t->SetLocalScale(s);
    if (node.contains("id")) {
        if (!node["id"].is_string()) {
            Log::Error(where + ": \"id\" must be a text");
        } else {
            std::string id = node["id"].get<std::string>();
            // The first object keeps a duplicate id. For an instance node ctx is the outer file's,
            // so its id names the template's root within that file.
            if (ctx.ids.count(id))
                Log::Error(where + ": duplicate id '" + id + "'");
            else
                ctx.ids[id] = go;
        }
    }
}

void AddComponents(BuildContext& ctx, GameObject* go, const json& node, const std::string& where) {
    if (!node.contains("components")) return;
    const json& list = node["components"];
    if (!list.is_array()) {
        Log::Error(where + ": \"components\" must be a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Log::Error(where + ": components[" + std::to_string(i) + "] needs a \"type\"");
            continue;
        }
        std::string type = c["type"].get<std::string>();
        std::string cwhere = where + ": component " + type;
        Component* comp = nullptr;
        // An object already has its transform, so an entry of this type sets up the existing one
        // and adds no second.
        if (type == "Transform" || (type == "RectTransform" && dynamic_cast<Transform*>(go->GetTransform()) &&
                                    go->GetTransform()->TypeName() == "RectTransform")) {
            comp = go->GetTransform();
        } else {
            const ComponentRegistry::Entry* e = ComponentRegistry::Find(type);
            if (!e) {
                Log::Error(where + ": unknown component type '" + type + "'");
                continue;
            }
            comp = go->AddComponentByName(type);
        }
        if (!comp) continue;
        FieldReader f(&c, cwhere);
        // Members read through f, or ignored, count as known; without this line WarnUnknownMembers
        // would report "type" on each component.
        f.Ignore("type");
        bool enabled = comp->Enabled();
        f("enabled", enabled);
        comp->SetEnabled(enabled);
        // Objects further down the file do not exist yet, so the reader queues the reference in
        // ctx and leaves the field for ResolveRefs.
        f.resolveRef = [&ctx](const std::string& id, const std::string&, std::function<void(GameObject*)> assign,
                              const std::string& refWhere) { ctx.refs.push_back({id, refWhere, std::move(assign)}); };
        comp->Fields(f);
        f.WarnUnknownMembers();
    }
}

GameObject* BuildFromTemplate(BuildContext& ctx, const json& node, Transform* parent, const std::string& where) {
    if (!node["prefab"].is_string()) {
        Log::Error(where + ": \"prefab\" must be a resource path");
        return nullptr;
    }
    std::string path = node["prefab"].get<std::string>();
    // A scene has depth 0 and each template adds 1, so depths 0 to 16 may open a template and 17
    // is refused. A template that contains itself stops after 17 nested copies instead of
    // recursing without end.
    if (ctx.depth > 16) {
        Log::Error(where + ": templates nested too deep (a template that contains itself?): " + path);
        return nullptr;
    }
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl) {
        Log::Error(where + ": template '" + path + "' not found");
        return nullptr;
    }
    // A template has its own ids; the instance node may rename and move its root.
    BuildContext inner{ctx.world, tmpl->Path(), {}, {}, ctx.depth + 1};
    const json& data = tmpl->Data();
    const json* rootNode = &data;
    if (data.contains("objects") && data["objects"].is_array() && !data["objects"].empty())
        rootNode = &data["objects"][0];
    GameObject* go = BuildObject(inner, *rootNode, parent, tmpl->Path());
    // Must run before inner goes out of scope, since the outer file's ResolveRefs knows neither
    // these ids nor these references.
    ResolveRefs(inner);
    if (!go) return nullptr;
    if (node.contains("name") && node["name"].is_string()) go->SetName(node["name"].get<std::string>());
    // Applied after the template's root is built, so the instance's values win over the
    // template's.
    ApplyObjectHeader(ctx, go, node, where);
    AddComponents(ctx, go, node, where);
    // An instance may add children of its own; they belong to the file that holds the instance.
    if (node.contains("children")) {
        const json& kids = node["children"];
        if (!kids.is_array()) {
            Log::Error(where + ": \"children\" must be a list");
        } else {
            for (const json& k : kids) BuildObject(ctx, k, go->GetTransform(), ctx.file);
        }
    }
    return go;
}

GameObject* BuildObject(BuildContext& ctx, const json& node, Transform* parent, const std::string& file) {
    if (!node.is_object()) {
        Log::Error("SCENE: " + file + ": expected an object description, got " + node.dump().substr(0, 40));
        return nullptr;
    }
    std::string name = "GameObject";
    if (node.contains("name") && node["name"].is_string()) name = node["name"].get<std::string>();
    std::string where = "SCENE: " + file + ": object '" + name + "'";
    if (node.contains("prefab")) return BuildFromTemplate(ctx, node, parent, where);

    GameObject* go = ctx.world.CreateObject(name, parent);
    if (node.contains("rect")) {
        // Interface objects carry a rectangle transform in place of the plain one.
        const ComponentRegistry::Entry* e = ComponentRegistry::Find("RectTransform");
        if (!e) {
            Log::Error(where + ": \"rect\" needs the interface layer (RectTransform is not registered)");
        } else {
            // Swapped before the header, components and children are read, since these write to
            // the object's transform or attach to it.
            go->ReplaceTransform(e->create());
            FieldReader f(&node["rect"], where + ": rect");
            f.resolveRef = [&ctx](const std::string& id, const std::string&, std::function<void(GameObject*)> assign,
                                  const std::string& refWhere) { ctx.refs.push_back({id, refWhere, std::move(assign)}); };
            go->GetTransform()->Fields(f);
            f.WarnUnknownMembers();
        }
    }
    ApplyObjectHeader(ctx, go, node, where);
    AddComponents(ctx, go, node, where);
    if (node.contains("children")) {
        const json& kids = node["children"];
        if (!kids.is_array()) {
            Log::Error(where + ": \"children\" must be a list");
        } else {
            for (const json& k : kids) BuildObject(ctx, k, go->GetTransform(), file);
        }
    }
    return go;
}

}  // namespace

// Accepts either a scene with an "objects" list or one bare object description. Entries that could
// not be built are left out, so the result can be shorter than the list.
std::vector<GameObject*> BuildObjects(World& world, const json& data, const std::string& file, Transform* parent) {
    std::vector<GameObject*> roots;
    BuildContext ctx{world, file, {}, {}, 0};
    world.BeginBuild();
    if (data.contains("objects")) {
        const json& list = data["objects"];
        if (!list.is_array()) {
            Log::Error("SCENE: " + file + ": \"objects\" must be a list");
        } else {
            for (const json& o : list)
                if (GameObject* go = BuildObject(ctx, o, parent, file)) roots.push_back(go);
        }
    } else if (GameObject* go = BuildObject(ctx, data, parent, file)) {
        roots.push_back(go);
    }
    // Must come before EndBuild, since components wake with the end of the build and may already
    // use their references.
    ResolveRefs(ctx);
    world.EndBuild(roots);
    return roots;
}

}  // namespace tp
