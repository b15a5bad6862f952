#pragma once
/// The cache of read-only game resources by path: sprites, templates, sound clips, and the music
/// tracks read asynchronously from the streaming data ("music/<track>.mp3"). A path is read at
/// most once per run; a missing sprite, template or clip is remembered as missing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace tp {

class Template;
class Sprite;
class AudioClip;
class GameObject;

class PrefabManager : public Singleton<PrefabManager> {
public:
    using TrackCallback = std::function<void(std::shared_ptr<AudioClip>)>;

    /// The sprite at that resource path, or nullptr (and never tried again).
    std::shared_ptr<Sprite> GetSprite(const std::string& spName);
    /// A new scene object built from the template at that path (loaded once), or nullptr.
    GameObject* GetGameObject(const std::string& path);
    /// The clip at that resource path; a missing file gives a silent clip, remembered.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& clippath);
    /// The template at that path, not a copy (callers build it themselves); nullptr with the
    /// error line "Не удалось загрузить \"<path>\"!" on every call when nothing loads.
    std::shared_ptr<Template> GetPrefab(const std::string& path);

    /// Loads a music track on this manager; `callback` gets the clip named `clipname`, or null
    /// after an error line. It runs once, on the main thread, unless the manager goes away first.
    void GetSoundTrack(const std::string& clipname, TrackCallback callback);
    /// "<streaming data>/music/<clipname>.mp3"; logs "SOUNDS HOLDER: sound track path: <path>".
    std::string GetSoundTrackPath(const std::string& clipname) const;

private:
    Task LoadTrackCoroutine(std::string clipname, TrackCallback callback);

    std::map<std::string, std::shared_ptr<Sprite>> m_dictSprites;
    std::map<std::string, std::shared_ptr<Template>> m_dictTemplates;
    std::map<std::string, std::shared_ptr<AudioClip>> m_dictAudioClips;
};

}  // namespace tp
