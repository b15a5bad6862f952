#pragma once
/// The running engine: every scene object, the frame loop, the scene manager and the clocks.
///
/// Frame order (each step only visits components that take part in it):
///   1. main-thread actions posted from other threads; pending scene load (old objects destroyed,
///      new ones created with Awake/OnEnable, then the scene-loaded notice);
///   2. Start of every enabled component that has not started (also those added during this pass);
///   3. fixed steps for the elapsed game time: FixedUpdate, then each registered fixed-step system
///      (physics), then sequences waiting for the fixed step;
///   4. Update; then sequences (game-time and real-time waits, next frame, conditions);
///   5. registered frame systems (tweens, animation), then LateUpdate;
///   6. render hooks; then end-of-frame sequences;
///   7. deferred destruction: OnDisable (if enabled), OnDestroy, then handles read empty.
/// Iteration lists stop at the last element present when the loop began, so objects created
/// during a pass wait for the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"

namespace tp {

struct CoroutineState;
class Template;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

class World {
public:
    /// Creates a world and makes it current (there is one at a time; tests make a fresh one).
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    static World* Current();

    // --- Objects -------------------------------------------------------------------------
    /// Creates an empty active object under `parent` (a root when null).
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    /// Builds a template's objects under `parent`; creation hooks run before it returns.
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    /// Marks an object or component for destruction at the end of the frame (or after `delay` game seconds).
    void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys at once (tests and scene unloading only).
    void DestroyImmediate(Object* obj);
    void KeepAcrossLoads(GameObject* root);

    const std::vector<GameObject*>& RootObjects() const { return m_roots; }

    /// First component of type T on an active object, in creation order of the components.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_components)
            if (c && !c->IsDestroyPending() && (includeInactive || c->GetGameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    /// Every component of type T (or implementing interface T), in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : m_components)
            if (c && !c->IsDestroyPending() && (includeInactive || c->GetGameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    /// First active object with this tag, in creation order.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    /// First active object with this name (or a '/' path from a root).
    GameObject* Find(const std::string& nameOrPath) const;
    std::vector<GameObject*> AllObjects(bool includeInactive = true) const;

    // --- Scenes --------------------------------------------------------------------------
    /// Asks to load a scene by name at the start of the next frame; objects not kept across
    /// loads are destroyed. Unknown names are logged and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads at once (the boot scene, tests).
    bool LoadSceneNow(const std::string& name);
    const SceneInfo& ActiveScene() const { return m_activeScene; }
    /// How many scenes this world has loaded so far (a reload of the same scene counts too).
    uint64_t SceneLoadCount() const { return m_sceneLoads; }
    /// Raised after the new scene's creation hooks, before any of its Start.
    Event<const SceneInfo&> OnSceneLoaded;
    /// Raised when a load asked for with LoadScene finds no usable scene file (missing, unreadable or
    /// broken; the log says why): the old scene stays, and the caller decides what comes next.
    Event<const std::string&> OnSceneLoadFailed;
    /// Scene names in build order, from "scenes/build.json" of the data folder.
    const std::vector<std::string>& BuildScenes() const { return m_buildScenes; }
    bool IsLoadPending() const { return !m_pendingScene.empty(); }

    // --- Frame loop ----------------------------------------------------------------------
    /// Runs one frame of `frameSeconds` of unscaled time.
    void Step(double frameSeconds);
    /// Sends the application to the background for `seconds` and back: OnApplicationPause(true),
    /// real time advances, OnApplicationPause(false).
    void Pause(double seconds);
    double LastPauseSeconds() const { return m_lastPause; }
    bool InsideFrame() const { return m_inFrame; }

    using SystemFn = std::function<void()>;
    /// Engine systems run at fixed points of the frame; order of registration within a point.
    enum class Phase { FixedStep, AfterUpdate, Render };
    int AddSystem(Phase phase, SystemFn fn);
    void RemoveSystem(int id);

    // --- Clocks (read through Time) --------------------------------------------------------
    struct Clock {
        float deltaTime = 0.0f, unscaledDeltaTime = 0.0f, timeScale = 1.0f;
        double gameTime = 0.0, unscaledTime = 0.0, realTime = 0.0, fixedTime = 0.0, levelLoadTime = 0.0;
        int64_t frameCount = 0;
        int targetFrameRate = -1;
    };
    Clock& GetClock() { return m_clock; }
    const Clock& GetClock() const { return m_clock; }

    // --- Per-world engine state ---------------------------------------------------------------
    /// Base of per-world engine services (physics, tweens, animation...).
    struct ExtensionBase {
        virtual ~ExtensionBase() = default;
    };
    /// The world's single T, created on first use; destroyed after the world's objects.
    template <class T>
    T& Extension() {
        for (auto& [type, ext] : m_extensions)
            if (type == &typeid(T)) return static_cast<T&>(*ext);
        auto ext = std::make_unique<T>();
        T& ref = *ext;
        m_extensions.emplace_back(&typeid(T), std::move(ext));
        return ref;
    }
    /// The world's T if it was created, else nullptr.
    template <class T>
    T* FindExtension() const {
        for (auto& [type, ext] : m_extensions)
            if (type == &typeid(T)) return static_cast<T*>(ext.get());
        return nullptr;
    }

    // --- Internal hooks used by the engine ------------------------------------------------
    void RegisterComponent(Component* c);
    void OnActivated(GameObject* go);
    void OnDeactivated(GameObject* go);
    void OnComponentEnabledChanged(Component* c);
    /// Called after OnEnable (true) or OnDisable (false) of components that asked for it with
    /// Component::ReportEnabledChanges; one listener per world (the interface layout), null for none.
    void SetEnableListener(std::function<void(Component*, bool)> fn) { m_enableListener = std::move(fn); }
    void BeginBuild();
    void EndBuild(const std::vector<GameObject*>& roots);
    bool Building() const { return m_buildDepth > 0; }
    std::shared_ptr<CoroutineState> StartCoroutine(Component* owner, Task task);
    void StopCoroutine(const std::shared_ptr<CoroutineState>& s);
    void StopCoroutines(Component* owner);
    void AddRoot(GameObject* go);
    void NoteDeadComponent() { ++m_deadComponents; }
    void RemoveRoot(GameObject* go);

private:
    void RunStarts();
    void RunFixedSteps();
    void ResumeCoroutines(int phaseMask);
    void FlushDestroyQueue();
    void PerformSceneLoad(const std::string& name);
    void DestroyNow(Object* obj);
    void DestroyObjectTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void RunSystems(Phase p);
    void CompactLists();
    void ReportEnabled(Component* c, bool enabled) {
        if (c->m_reportEnabled && m_enableListener) m_enableListener(c, enabled);
    }

    Clock m_clock;
    std::vector<std::unique_ptr<GameObject>> m_objects;   // owner of every object
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_components;                 // creation order, null once destroyed
    std::vector<Component*> m_updates, m_lateUpdates, m_fixedUpdates, m_startQueue;
    struct DelayedDestroy {
        std::shared_ptr<LifeToken> token;
        Object* target;
        double at;  // game time
    };
    std::vector<DelayedDestroy> m_delayed;
    // Each entry keeps its target's token: a scene load or DestroyImmediate may free the target first.
    std::vector<std::pair<std::shared_ptr<LifeToken>, Object*>> m_destroyQueue;
    std::vector<std::shared_ptr<CoroutineState>> m_coroutines;
    struct System {
        int id;
        Phase phase;
        SystemFn fn;
    };
    std::vector<System> m_systems;
    int m_nextSystem = 1;
    SceneInfo m_activeScene;
    uint64_t m_sceneLoads = 0;
    std::vector<std::string> m_buildScenes;
    std::string m_pendingScene;
    double m_lastPause = 0.0;
    bool m_inFrame = false;
    int m_buildDepth = 0;
    std::vector<GameObject*> m_builtRoots;
    size_t m_deadComponents = 0;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<ExtensionBase>>> m_extensions;
    std::function<void(Component*, bool)> m_enableListener;
};

/// Shorthands for the current world, as game code uses them everywhere.
inline void Destroy(Object* obj, float delay = 0.0f) { World::Current()->Destroy(obj, delay); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) { return World::Current()->FindObjectOfType<T>(includeInactive); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}
void DontDestroyOnLoad(GameObject* go);

}  // namespace tp
