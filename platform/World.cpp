/*
 * Owns the objects, sequences and systems of a running game and drives them frame by frame. Step
 * advances the clock, loads a pending scene, runs starts, fixed steps, updates, late updates and
 * rendering, and then carries out queued destruction. Objects made in a build stay silent until
 * EndBuild activates them; from then on OnComponentEnabledChanged and Deactivate pair the enable
 * and disable hooks. Destruction first marks, then calls hooks, and CompactLists frees the memory
 * last, after pruning the raw pointers kept in the lists. Hooks can call back into the world at
 * many points, hence the copied lists, index loops and flags set before calls.
 */
#include "platform/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/CoroutineState.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace tp {
namespace {
World* g_current = nullptr;
// Live worlds in creation order; when the current one goes, the newest survivor takes over.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
// At 0.02 s a step, one frame catches up at most 0.16 s of game time.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void DontDestroyOnLoad(GameObject* go) {
    if (go && World::Current()) World::Current()->KeepAcrossLoads(go);
}

World::World() {
    LiveWorlds().push_back(this);
    g_current = this;
    // The build list names the scenes in order; a missing list only costs build indexes.
    std::string file = Resources::DataFile("scenes/build.json");
    std::ifstream in(file);
    if (in) {
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // test catches.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("scenes") && j["scenes"].is_array()) {
            for (auto& s : j["scenes"])
                if (s.is_string()) m_buildScenes.push_back(s.get<std::string>());
        } else {
            Log::Error("SCENES: " + file + " should hold {\"scenes\": [names]}");
        }
    }
}

World::~World() {
    // Tear down while this world is still current, so that OnDestroy hooks can look around.
    World* saved = g_current;
    g_current = this;
    m_coroutines.clear();
    // DestroyNow takes each object out of m_roots, so the loop needs its own copy.
    auto roots = m_roots;
    for (GameObject* r : roots) DestroyNow(r);
    m_coroutines.clear();
    m_objects.clear();
    // Services go last: objects' OnDestroy may still talk to them. Newest first.
    while (!m_extensions.empty()) m_extensions.pop_back();
    auto& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // If another world was current before the teardown, it becomes current again.
    g_current = (saved == this) ? (live.empty() ? nullptr : live.back()) : saved;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    // An object made during a build carries this mark, which holds back its hooks until EndBuild
    // clears it.
    raw->m_building = Building();
    m_objects.push_back(std::move(go));
    RegisterComponent(raw->GetTransform());
    if (parent) {
        // Linked directly and not through SetParent: a new object has no earlier parent, root
        // entry or world pose to carry over.
        raw->m_transform->m_parent = parent;
        parent->m_children.push_back(raw->m_transform);
        parent->OnTransformChildrenChanged();
    } else {
        m_roots.push_back(raw);
    }
    return raw;
}

// Returns the first root built, or nullptr when the description yielded none.
GameObject* World::Instantiate(const Template& tmpl, Transform* parent) {
    auto roots = BuildObjects(*this, tmpl.Data(), tmpl.Path(), parent);
    return roots.empty() ? nullptr : roots.front();
}

void World::RegisterComponent(Component* c) { m_components.push_back(c); }

void World::AddRoot(GameObject* go) {
    // An object already listed is not added twice, so it is not visited twice when roots are
    // walked.
    if (std::find(m_roots.begin(), m_roots.end(), go) == m_roots.end()) m_roots.push_back(go);
}

void World::RemoveRoot(GameObject* go) { m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), go), m_roots.end()); }

void World::KeepAcrossLoads(GameObject* go) {
    if (go->Parent()) {
        Log::Warning("WORLD: only root objects can be kept across scene loads: '" + go->Name() + "'");
        return;
    }
    // LoadSceneNow reads this mark on roots only; the children survive because their root does.
    go->m_keep = true;
}

// Objects are searched in creation order, and inactive or destroyed ones are passed over.
GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : m_objects)
        if (o && !o->IsDestroyPending() && o->m_tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : m_objects)
        if (o && !o->IsDestroyPending() && o->m_tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        std::string head = nameOrPath.substr(0, slash);
        // Several roots may share the first name; the search goes on until one of them leads to an
        // active object at the rest of the path.
        for (GameObject* r : m_roots)
            if (r->Name() == head && r->ActiveInHierarchy() && !r->IsDestroyPending())
                if (Transform* t = r->GetTransform()->Find(nameOrPath.substr(slash + 1)))
                    if (t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
        return nullptr;
    }
    for (auto& o : m_objects)
        if (o && !o->IsDestroyPending() && o->Name() == nameOrPath && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

// Objects marked for destruction are left out even when inactive ones are asked for.
std::vector<GameObject*> World::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (auto& o : m_objects)
        if (o && !o->IsDestroyPending() && (includeInactive || o->ActiveInHierarchy())) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void World::BeginBuild() { ++m_buildDepth; }

// Must pair with BeginBuild. Builds can nest, as when a description is instantiated while another
// is being built, and only the end of the outermost one goes further.
void World::EndBuild(const std::vector<GameObject*>& roots) {
    --m_buildDepth;
    if (m_buildDepth > 0) return;  // the outermost build activates everything it made
    // The marks are cleared in all the trees before any hook runs, so an Awake in the first root
    // can already activate objects under the second.
    for (GameObject* r : roots) {
        std::vector<GameObject*> stack{r};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->m_building = false;
            for (Transform* c : g->GetTransform()->Children()) stack.push_back(c->GetGameObject());
        }
    }
    for (GameObject* r : roots)
        if (r->IsAlive() && r->ActiveInHierarchy()) Activate(r);
}

void World::OnActivated(GameObject* go) { Activate(go); }
void World::OnDeactivated(GameObject* go) { Deactivate(go); }

// Brings an object up before its children. Components already awake and enabled pass through
// unchanged, so a repeated call does not repeat their hooks.
void World::Activate(GameObject* go) {
    if (!go->m_activeSelf || go->m_building) return;
    // Index loop: hooks may add components to this object.
    for (size_t i = 0; i < go->m_components.size(); ++i) {
        Component* c = go->m_components[i].get();
        if (c->IsDestroyPending() || !c->IsAlive()) continue;
        if (!go->ActiveInHierarchy()) return;  // a hook deactivated us
        OnComponentEnabledChanged(c);
    }
    // Copied because the hooks of a child may reparent it and so change the original list.
    auto children = go->GetTransform()->Children();
    for (Transform* t : children)
        if (t->GetGameObject()->ActiveInHierarchy()) Activate(t->GetGameObject());
}

// The counterpart of Activate, also parent first. Sequences stop for every component, including
// those that are disabled.
void World::Deactivate(GameObject* go) {
    for (size_t i = 0; i < go->m_components.size(); ++i) {
        Component* c = go->m_components[i].get();
        StopCoroutines(c);
        if (c->m_enableCalled) {
            // Cleared before the hook, so that a nested call from OnDisable does not report the
            // same change again.
            c->m_enableCalled = false;
            c->OnDisable();
            ReportEnabled(c, false);
        }
    }
    auto children = go->GetTransform()->Children();
    // Asks for the child's own flag: the parent may already be inactive, which would make
    // ActiveInHierarchy false for the whole subtree and skip it.
    for (Transform* t : children)
        if (t->GetGameObject()->m_activeSelf) Deactivate(t->GetGameObject());
}

// Brings a component's hooks in line with its state: m_enabled is what is wanted, m_enableCalled
// what the component was last told. Equal values mean nothing to do, which makes repeated calls
// harmless. Awake comes once, even for a disabled component, as soon as its object is active.
void World::OnComponentEnabledChanged(Component* c) {
    GameObject* go = c->m_gameObject;
    if (!go || go->m_building || Building() || !go->ActiveInHierarchy() || c->IsDestroyPending()) return;
    if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
        // Awake itself may have deactivated or destroyed the object, and then OnEnable must not
        // follow.
        if (!go->ActiveInHierarchy() || c->IsDestroyPending()) return;
    }
    if (c->m_enabled && !c->m_enableCalled) {
        c->m_enableCalled = true;
        c->OnEnable();
        ReportEnabled(c, true);
        // Start comes once in a lifetime. The queued flag stops a second entry when a component is
        // switched off and on again before RunStarts.
        if (!c->m_started && !c->m_startQueued) {
            c->m_startQueued = true;
            m_startQueue.push_back(c);
        }
    } else if (!c->m_enabled && c->m_enableCalled) {
        c->m_enableCalled = false;
        c->OnDisable();
        ReportEnabled(c, false);
    }
}

void World::RunStarts() {
    // Starts may create components that need starting too; they run in the same pass.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        // Cleared before the checks: a component that is disabled now loses its turn but is queued
        // again by its next OnEnable.
        c->m_startQueued = false;
        if (!c->IsAlive() || c->IsDestroyPending() || c->m_started || !c->m_enableCalled) continue;
        c->m_started = true;
        // Joining the update lists here keeps Update from coming before Start, and m_started
        // ensures that each list gets the component once.
        if (c->m_tick.update) m_updates.push_back(c);
        if (c->m_tick.lateUpdate) m_lateUpdates.push_back(c);
        if (c->m_tick.fixedUpdate) m_fixedUpdates.push_back(c);
        c->Start();
    }
    m_startQueue.clear();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive() || obj->IsDestroyPending()) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Log::Error("WORLD: a Transform cannot be destroyed on its own ('" + t->Name() + "'); destroy its object");
        return;
    }
    if (delay > 0.0f) {
        // The due time is in game time: a delay of 2 at time 10 falls due at 12, and a time scale
        // of 0 holds it back. The token is kept beside the pointer so that a target that died
        // earlier is noticed without reading it.
        m_delayed.push_back({obj->Token(), obj, m_clock.gameTime + delay});
        return;
    }
    obj->m_destroyPending = true;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Children read as destroyed at once too, like the object itself.
        std::vector<Transform*> stack(go->GetTransform()->Children());
        for (auto& c : go->m_components) c->m_destroyPending = true;
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* g = t->GetGameObject();
            g->m_destroyPending = true;
            for (auto& c : g->m_components) c->m_destroyPending = true;
            for (Transform* k : t->Children()) stack.push_back(k);
        }
        // The object leaves its parent's children now, as far as anyone looking is concerned.
        if (Transform* p = go->GetTransform()->Parent()) p->OnTransformChildrenChanged();
    }
    m_destroyQueue.emplace_back(obj->Token(), obj);
}

// Runs the hooks and frees the object or component before returning, so the caller's pointer is no
// longer valid afterwards.
void World::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    DestroyNow(obj);
    CompactLists();
}

void World::DestroyNow(Object* obj) {
    if (!obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // The whole tree gets OnDisable before any part of it gets OnDestroy. An object still
        // being built has had no enable hooks, so there is nothing to undo.
        if (go->ActiveInHierarchy() && !go->m_building) Deactivate(go);
        // The link to the parent is cut only after this, so OnDestroy hooks can still reach the
        // parent.
        DestroyObjectTree(go);
        Transform* t = go->GetTransform();
        if (Transform* p = t->Parent()) {
            auto& s = p->m_children;
            s.erase(std::remove(s.begin(), s.end(), t), s.end());
            t->m_parent = nullptr;
            p->OnTransformChildrenChanged();
        } else {
            RemoveRoot(go);
        }
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

void World::DestroyObjectTree(GameObject* go) {
    for (size_t i = 0; i < go->m_components.size(); ++i) {
        Component* c = go->m_components[i].get();
        if (!c->IsAlive()) continue;
        StopCoroutines(c);
        // A component that never had Awake gets no OnDestroy either.
        if (c->m_awoken) c->OnDestroy();
    }
    auto children = go->GetTransform()->Children();
    // Children are finished before this object is marked dead, so their OnDestroy still finds a
    // living parent.
    for (Transform* t : children) DestroyObjectTree(t->GetGameObject());
    for (auto& c : go->m_components) c->MarkDead();
    go->MarkDead();
    go->m_destroyPending = true;
    // Counts one for a whole object here; CompactLists only asks whether the number is zero.
    ++m_deadComponents;
}

// Ends a single component while its object lives on. It stays in the object's list, marked dead,
// until CompactLists frees it.
void World::DestroyComponentNow(Component* c) {
    StopCoroutines(c);
    if (c->m_enableCalled) {
        c->m_enableCalled = false;
        c->OnDisable();
        ReportEnabled(c, false);
    }
    if (c->m_awoken) c->OnDestroy();
    c->MarkDead();
    c->m_destroyPending = true;
    ++m_deadComponents;
}

void World::FlushDestroyQueue() {
    if (!m_delayed.empty()) {
        // Taken out first, since entries not yet due are put back into m_delayed during the loop.
        auto delayed = std::move(m_delayed);
        m_delayed.clear();
        for (auto& d : delayed) {
            if (!d.token->alive) continue;  // died meanwhile
            if (m_clock.gameTime >= d.at)
                Destroy(d.target);
            else
                m_delayed.push_back(d);
        }
    }
    // OnDestroy hooks may queue further objects, which the next round handles. After 64 rounds the
    // rest waits for the next call, so hooks that keep destroying new objects cannot hang the
    // frame.
    for (int guard = 0; guard < 64 && !m_destroyQueue.empty(); ++guard) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& [token, o] : queue)
            if (token->alive) DestroyNow(o);
    }
    CompactLists();
}

void World::CompactLists() {
    if (m_deadComponents == 0) return;
    m_deadComponents = 0;
    auto dead = [](Component* c) { return !c || !c->IsAlive(); };
    auto prune = [&](std::vector<Component*>& v) { v.erase(std::remove_if(v.begin(), v.end(), dead), v.end()); };
    // The lists hold plain pointers and the test reads the component, so they must be pruned
    // before the owners below free the memory.
    prune(m_components);
    prune(m_updates);
    prune(m_lateUpdates);
    prune(m_fixedUpdates);
    prune(m_startQueue);
    m_coroutines.erase(std::remove_if(m_coroutines.begin(), m_coroutines.end(),
                                      [](auto& s) { return s->done || !s->root; }),
                       m_coroutines.end());
    // Free components destroyed on their own, then dead objects.
    for (auto& o : m_objects) {
        // A dead object keeps its components here; they go with it when it is erased below.
        if (!o || !o->IsAlive()) continue;
        auto& cs = o->m_components;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return !c->IsAlive(); }), cs.end());
    }
    m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(), [](auto& o) { return !o || !o->IsAlive(); }),
                    m_objects.end());
}

// ---------------------------------------------------------------------------------------------
// Sequences

std::shared_ptr<CoroutineState> World::StartCoroutine(Component* owner, Task task) {
    if (!owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy() || owner->IsDestroyPending()) {
        Log::Warning("COROUTINE: '" + owner->Name() + "' is inactive; the sequence was not started");
        return nullptr;
    }
    auto s = std::make_shared<CoroutineState>();
    // The task gives up its handle, and from here on the frame is ended through the state's
    // DestroyFrame.
    Task::Handle h = task.Release();
    h.promise().rootState = s.get();
    s->root = h;
    s->leaf = h;
    s->owner = owner;
    s->ownerToken = owner->Token();
    // ResumeCoroutines compares this with the frame count, so that a wait for time or the next
    // frame does not end in the frame it began.
    s->frame = m_clock.frameCount;
    m_coroutines.push_back(s);
    // Runs at once up to its first wait.
    CoroutineState* prev = CurrentCoroutine();
    CurrentCoroutine() = s.get();
    s->running = true;
    s->leaf.resume();
    s->running = false;
    CurrentCoroutine() = prev;
    // The sequence may have reached its end, or asked to stop, before its first wait.
    if (s->done || s->stopRequested) {
        s->done = true;
        s->DestroyFrame();
    }
    return s;
}

void World::StopCoroutine(const std::shared_ptr<CoroutineState>& s) {
    if (!s || s->done) return;
    // A frame cannot be destroyed while its own code is executing. The flag leaves that to
    // StartCoroutine or ResumeCoroutines once resume() has returned.
    if (s->running) {
        s->stopRequested = true;  // it stops at its next wait
        return;
    }
    s->done = true;
    s->DestroyFrame();
}

void World::StopCoroutines(Component* owner) {
    for (size_t i = 0; i < m_coroutines.size(); ++i) {
        auto s = m_coroutines[i];
        if (s->owner == owner && !s->done) StopCoroutine(s);
    }
}

// Continues the sequences whose wait ends in the given phase. Step passes 1 after the updates and
// 2 at the end of the frame; RunFixedSteps passes 4 after each step.
void World::ResumeCoroutines(int phaseMask) {
    enum { kUpdate = 1, kEnd = 2, kFixed = 4 };
    // Sequences started during this pass have already run up to their first wait, so they are left
    // for a later pass.
    size_t count = m_coroutines.size();
    for (size_t i = 0; i < count && i < m_coroutines.size(); ++i) {
        std::shared_ptr<CoroutineState> s = m_coroutines[i];
        if (s->done || !s->root) continue;
        // The token is tested because the owner pointer may no longer be valid.
        if (!s->ownerToken->alive) {
            StopCoroutine(s);
            continue;
        }
        const WaitKind kind = s->waitKind;
        bool later = m_clock.frameCount > s->frame;
        bool ready = false;
        switch (kind) {
            case WaitKind::GameTime: ready = (phaseMask & kUpdate) && later && m_clock.gameTime >= s->until; break;
            // Real time includes pauses, so a 10 s wait is over in the first frame after 30 s in
            // the background.
            case WaitKind::RealTime: ready = (phaseMask & kUpdate) && later && m_clock.realTime >= s->until; break;
            case WaitKind::NextFrame: ready = (phaseMask & kUpdate) && later; break;
            case WaitKind::Until: ready = (phaseMask & kUpdate) && later && (!s->condition || (*s->condition)()); break;
            // Needs no later frame: a wait begun during Update ends at the end of the same frame.
            case WaitKind::EndOfFrame: ready = (phaseMask & kEnd) != 0; break;
            case WaitKind::FixedUpdate: ready = (phaseMask & kFixed) != 0; break;
            case WaitKind::None: ready = (phaseMask & kUpdate) != 0; break;
        }
        // The condition called above may itself have stopped this sequence, so its state is
        // checked again.
        if (!ready || s->done || !s->root) continue;
        CoroutineState* prev = CurrentCoroutine();
        CurrentCoroutine() = s.get();
        // Cleared before resuming, because the sequence sets its next wait while it runs; clearing
        // afterwards would wipe that out.
        s->waitKind = WaitKind::None;
        s->condition.reset();
        s->running = true;
        s->leaf.resume();
        s->running = false;
        CurrentCoroutine() = prev;
        if (s->done || s->stopRequested) {
            s->done = true;
            s->DestroyFrame();
        }
    }
    m_coroutines.erase(std::remove_if(m_coroutines.begin(), m_coroutines.end(), [](auto& s) { return s->done; }),
                       m_coroutines.end());
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::LoadScene(const std::string& name) {
    if (name.empty()) {
        Log::Error("SCENES: LoadScene called with an empty scene name");
        return;
    }
    // Only noted here and loaded at the start of the next Step, so the caller's objects stay until
    // then. A later call before that replaces the name.
    m_pendingScene = name;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildScenes.size())) {
        Log::Error("SCENES: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(m_buildScenes[static_cast<size_t>(buildIndex)]);
}

bool World::LoadSceneNow(const std::string& name) {
    std::string file = Resources::DataFile("scenes/" + name + ".json");
    // The file is checked and parsed before the old scene is touched, so a failure here leaves the
    // running scene as it was.
    if (name.empty() || !std::filesystem::exists(file)) {
        Log::Error("SCENES: scene '" + name + "' not found (" + file + ")");
        return false;
    }
    auto tmpl = Template::FromFile(file, "scenes/" + name + ".json");
    if (!tmpl) return false;
    // Everything of the old scene goes, except what was kept across loads.
    auto roots = m_roots;
    for (GameObject* r : roots)
        if (!r->m_keep && r->IsAlive()) DestroyNow(r);
    CompactLists();
    m_activeScene.name = name;
    auto it = std::find(m_buildScenes.begin(), m_buildScenes.end(), name);
    m_activeScene.buildIndex = it == m_buildScenes.end() ? -1 : static_cast<int>(it - m_buildScenes.begin());
    // Set before building, so hooks of the new objects read 0 from Time::TimeSinceLevelLoad.
    m_clock.levelLoadTime = m_clock.gameTime;
    BuildObjects(*this, tmpl->Data(), tmpl->Path(), nullptr);
    ++m_sceneLoads;
    OnSceneLoaded.Invoke(m_activeScene);
    return true;
}

void World::PerformSceneLoad(const std::string& name) {
    if (!LoadSceneNow(name)) OnSceneLoadFailed.Invoke(name);
}

// ---------------------------------------------------------------------------------------------
// Frame loop

int World::AddSystem(Phase phase, SystemFn fn) {
    int id = m_nextSystem++;
    m_systems.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemoveSystem(int id) {
    m_systems.erase(std::remove_if(m_systems.begin(), m_systems.end(), [id](auto& s) { return s.id == id; }),
                    m_systems.end());
}

void World::RunSystems(Phase p) {
    auto systems = m_systems;  // a system may remove itself
    for (auto& s : systems)
        if (s.phase == p) s.fn();
}

void World::RunFixedSteps() {
    int steps = 0;
    const double step = Time::FixedDeltaTime();
    float frameDelta = m_clock.deltaTime;
    // Whole steps only; the remainder carries over. From 0 to a game time of 0.05, steps end at
    // 0.02 and 0.04, and 0.01 is left. The small margin keeps rounding from delaying a step that
    // is exactly due.
    while (m_clock.fixedTime + step <= m_clock.gameTime + 1e-9) {
        // A one-second frame runs 8 steps, to 0.16, and then jumps to 1.0 without simulating the
        // other 0.84 s.
        if (++steps > kMaxFixedStepsPerFrame) {
            m_clock.fixedTime = m_clock.gameTime;  // too far behind: drop time rather than spiral
            break;
        }
        m_clock.fixedTime += step;
        // Code in FixedUpdate that asks for Time::DeltaTime gets the step length; the frame's own
        // value is put back after the loop.
        m_clock.deltaTime = static_cast<float>(step);
        size_t n = m_fixedUpdates.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = m_fixedUpdates[i];
            if (c->IsAlive() && !c->IsDestroyPending() && c->m_enableCalled) c->FixedUpdate();
        }
        RunSystems(Phase::FixedStep);
        ResumeCoroutines(4);
    }
    m_clock.deltaTime = frameDelta;
}

// Runs one frame of the given real length; a negative length counts as 0. The order of the calls
// is what scripts rely on: sequences continue after Update and before LateUpdate, and end-of-frame
// waits end after rendering.
void World::Step(double frameSeconds) {
    if (frameSeconds < 0) frameSeconds = 0;
    m_inFrame = true;
    Clock& c = m_clock;
    c.frameCount++;
    c.unscaledDeltaTime = static_cast<float>(frameSeconds);
    c.deltaTime = static_cast<float>(frameSeconds * c.timeScale);
    c.unscaledTime += frameSeconds;
    c.realTime += frameSeconds;
    c.gameTime += frameSeconds * c.timeScale;

    Application::RunMainThreadQueue();
    if (!m_pendingScene.empty()) {
        // Moved out before loading, so a LoadScene call from a hook of the new scene is kept for
        // the next frame.
        std::string name = std::move(m_pendingScene);
        m_pendingScene.clear();
        PerformSceneLoad(name);
    }
    // After the scene load and before the updates, so objects of a new scene are started and
    // updated in this same frame.
    RunStarts();
    RunFixedSteps();

    size_t n = m_updates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* comp = m_updates[i];
        if (comp->IsAlive() && !comp->IsDestroyPending() && comp->m_enableCalled) comp->Update();
    }
    ResumeCoroutines(1);
    RunSystems(Phase::AfterUpdate);
    n = m_lateUpdates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* comp = m_lateUpdates[i];
        if (comp->IsAlive() && !comp->IsDestroyPending() && comp->m_enableCalled) comp->LateUpdate();
    }
    RunSystems(Phase::Render);
    ResumeCoroutines(2);
    // Last in the frame, so what Destroy marked during the phases above stays in memory until they
    // are done.
    FlushDestroyQueue();
    m_inFrame = false;
}

// Stands for a stay in the background: components are told of the pause, only real time moves on,
// and then they are told of the return. Game time and unscaled time stand still, so delayed
// destruction and game-time waits do not advance.
void World::Pause(double seconds) {
    auto notify = [this](bool paused) {
        // Copied because a pause hook may create components and so grow the list.
        auto comps = m_components;
        for (Component* c : comps)
            if (c && c->IsAlive() && c->m_awoken && c->GetGameObject()->ActiveInHierarchy()) c->OnApplicationPause(paused);
    };
    notify(true);
    // In the background the game may be killed without notice: the store file alone must hold everything.
    Preferences::Checkpoint();
    // Added before the second notice, so resume hooks already read the new real time.
    m_clock.realTime += seconds;
    m_lastPause = seconds;
    notify(false);
}

}  // namespace tp
