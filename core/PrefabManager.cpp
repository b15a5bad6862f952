#include "core/PrefabManager.h"

#include <filesystem>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLoader.h"
#include "platform/render/Sprite.h"

namespace tp {

TP_REGISTER_COMPONENT(PrefabManager);

std::shared_ptr<Sprite> PrefabManager::GetSprite(const std::string& spName) {
    if (auto it = m_dictSprites.find(spName); it != m_dictSprites.end()) return it->second;
    auto sprite = Resources::Load<Sprite>(spName);
    // The engine stands a marked placeholder in for a missing picture; callers are told "none"
    // so that they keep the sprite they have.
    if (sprite && sprite->IsPlaceholder()) sprite = nullptr;
    m_dictSprites[spName] = sprite;
    return sprite;
}

GameObject* PrefabManager::GetGameObject(const std::string& path) {
    std::shared_ptr<Template> tmpl;
    if (auto it = m_dictTemplates.find(path); it != m_dictTemplates.end()) {
        tmpl = it->second;
    } else {
        tmpl = Resources::Load<Template>(path);
        m_dictTemplates[path] = tmpl;
    }
    World* w = World::Current();
    return tmpl && w ? w->Instantiate(*tmpl, nullptr) : nullptr;
}

std::shared_ptr<AudioClip> PrefabManager::GetAudioClip(const std::string& clippath) {
    if (auto it = m_dictAudioClips.find(clippath); it != m_dictAudioClips.end()) return it->second;
    auto clip = Resources::Load<AudioClip>(clippath);
    m_dictAudioClips[clippath] = clip;
    return clip;
}

std::shared_ptr<Template> PrefabManager::GetPrefab(const std::string& path) {
    if (auto it = m_dictTemplates.find(path); it != m_dictTemplates.end() && it->second) return it->second;
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl) {
        Log::Error("Не удалось загрузить \"" + path + "\"!");
        return nullptr;
    }
    m_dictTemplates[path] = tmpl;
    return tmpl;
}

std::string PrefabManager::GetSoundTrackPath(const std::string& clipname) const {
    std::string path = (std::filesystem::path(Resources::StreamingDir()) / "music" / (clipname + ".mp3")).string();
    Log::Info("SOUNDS HOLDER: sound track path: " + path);
    return path;
}

void PrefabManager::GetSoundTrack(const std::string& clipname, TrackCallback callback) {
    StartCoroutine(LoadTrackCoroutine(clipname, std::move(callback)));
}

namespace {
/// What the loader hands back to the waiting sequence.
struct TrackResult {
    bool done = false;
    std::shared_ptr<AudioClip> clip;
    std::string error;
};
/// Cancels the request when the sequence ends or is abandoned before the load completed.
struct RequestGuard {
    std::shared_ptr<AudioLoadRequest> request;
    ~RequestGuard() {
        if (request && !request->IsDone()) request->Cancel();
    }
};
}  // namespace

Task PrefabManager::LoadTrackCoroutine(std::string clipname, TrackCallback callback) {
    std::string path = GetSoundTrackPath(clipname);
    auto result = std::make_shared<TrackResult>();
    RequestGuard guard;
    guard.request = AudioLoader::LoadAsync(path, [result](std::shared_ptr<AudioClip> clip, const std::string& error) {
        result->clip = std::move(clip);
        result->error = error;
        result->done = true;
    });
    // A named awaiter: this compiler destroys a co_await temporary twice when a suspended
    // sequence is abandoned, which would release the shared result once too often.
    auto loaded = WaitUntil([result] { return result->done; });
    co_await loaded;
    if (result->clip) {
        result->clip->SetName(clipname);
        if (callback) callback(result->clip);
    } else {
        Log::Error(result->error.empty() ? "SOUNDS HOLDER: cannot read " + path : result->error);
        if (callback) callback(nullptr);
    }
}

}  // namespace tp
