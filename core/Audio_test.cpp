// Audio: the sound scheme's picks and its tool export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/SoundScheme.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// A small scheme whose oddities are the cases under test: "click" has two rows, "empty" has no
// files, and "splash" is both a misc and an event with different files. Each call builds a fresh
// copy, so a test may sort or change its own.
SoundScheme Scheme() {
    SoundScheme s;
    s.Miscs = {{"click", {"click_a"}}, {"splash", {"s1", "s2", "s3"}}, {"empty", {}}, {"click", {"second_row"}}};
    s.Events = {{"splash", {"drop"}}};
    s.Levels = {{"one", 1, "Aquarium"}, {"two", 2, "Danger"}};
    return s;
}

TEST(SoundSchemeTest, PicksAFileOfTheFirstRowOfThatExactName) {
    SoundScheme s = Scheme();
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {{"click", "click_a"}, {"Click", ""}, {"", ""}, {"empty", ""}, {"nothing", ""}};
    for (const Row& r : rows) EXPECT_EQ(s.GetFileNameForMiscs(r.name), r.file) << r.name;
    EXPECT_EQ(s.GetFileNameForEvent("splash"), "drop");
    EXPECT_EQ(s.GetFileNameForEvent("click"), "");
    // With the seed fixed, the 60 draws repeat from run to run. If the three files are equally
    // likely, the chance of missing one is about 3 * (2/3)^60, below one in a billion.
    Random::InitState(11);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(s.GetFileNameForMiscs("splash"));
    EXPECT_EQ(seen, (std::set<std::string>{"s1", "s2", "s3"}));
    // 1 is a position, not the level's number: the row at position 1 has number 2. A position past
    // the end gives an empty name.
    EXPECT_EQ(s.GetTrackNameOld(1), "Danger");
    EXPECT_EQ(s.GetTrackNameOld(5), "");
}

TEST(SoundSchemeTest, SortsByNameAndExportsTheXmlOfTheSoundTools) {
    SoundScheme s = Scheme();
    s.SortLists();
    EXPECT_EQ(s.Miscs.front().Name, "click");
    EXPECT_EQ(s.Miscs.back().Name, "splash");
    EXPECT_EQ(s.Miscs[1].FileNames.front(), "second_row");  // equal names keep their order
    test::TempDir dir;
    std::string old = Resources::DataDir();
    // SaveToXML writes beside the data directory, not inside it, so a "data" child of the
    // temporary directory keeps the export within that directory: dir/data leads to
    // dir/ForSoundMan/soundscheme.xml. The old directory is put back before the checks.
    Resources::SetDataDir(dir.Path() + "/data");
    std::string file = s.SaveToXML();
    Resources::SetDataDir(old);
    EXPECT_EQ(file, dir.Path() + "/ForSoundMan/soundscheme.xml");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<SoundScheme"), std::string::npos);
    EXPECT_NE(text.str().find("<LevelData>"), std::string::npos);
    EXPECT_NE(text.str().find("<FileNames>"), std::string::npos);
    EXPECT_NE(text.str().find("<string>s2</string>"), std::string::npos);
    EXPECT_NE(text.str().find("<Number>2</Number>"), std::string::npos);
}

}  // namespace
}  // namespace tp

// --- The audio manager over the game's own sound scheme, sounds and music -----------------------
#include "core/AnimationVibroController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/PrefabManager.h"
#include "core/SpineSoundAnimationController.h"
#include "core/SpineSoundCatcher.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLoader.h"
#include "platform/audio/Haptics.h"

namespace tp {
namespace {

// A world with the three managers the sound depends on, running over the game's own data. Raw
// pointers such as gm and am are owned by world and are dead once TearDown has reset it.
class AudioTest : public ::testing::Test {
public:
    // The order matters. The settings must be in place before the audio manager is made, because
    // it copies IsSoundBuild at creation, and it is made last so that the game and prefab managers
    // already exist.
    void SetUp() override {
        oldDataDir = Resources::DataDir();
        Resources::ClearCache();
        Resources::SetDataDir(test::GameDataDir());
        Preferences::DeleteAll();
        auto gs = std::make_shared<GameSettings>();
        gs->IsSoundBuild = soundBuild;
        GameSettings::SetInstance(gs);
        world = std::make_unique<World>();
        gm = world->CreateObject("gm")->AddComponent<GameManager>();
        prefabs = world->CreateObject("prefabs")->AddComponent<PrefabManager>();
        am = world->CreateObject("audio")->AddComponent<AudioManager>();
        level.Music = "Aquarium";
        gm->CurrentLevelInfo = std::make_shared<ChapterListSettings::LevelInfo>();
        // The level is handed over by address, so a test can change level.Music afterwards and the
        // next scene load sees it. The fixture's level must outlive the game manager, which
        // TearDown ensures by resetting world first.
        gm->CurrentLevelInfo->ChapterLevelDesc = &level;
    }
    void TearDown() override {
        // Loads are finished before the world goes, and what they queued for the main thread is
        // run after it, so no queued result is left for the next test.
        AudioLoader::WaitIdle();
        world.reset();
        Application::RunMainThreadQueue();
        GameSettings::SetInstance(nullptr);
        Resources::ClearCache();
        Resources::SetDataDir(oldDataDir);
    }
    /// A scene of that name has loaded; waits for the music it asked for.
    void SceneLoaded(const std::string& name) {
        world->OnSceneLoaded.Invoke(SceneInfo{name, 1});
        Settle();
    }
    // Waiting for the loader is not enough: the two frames then let the world take up what was
    // loaded. A failing ASSERT leaves only this helper, and the test that called it goes on.
    void Settle() {
        ASSERT_TRUE(AudioLoader::WaitIdle());
        test::StepFrames(*world, 2);
    }
    AudioSource* Music() const { return am->Music() ? am->Music()->CurrentSource() : nullptr; }
    int Children(const std::string& name) const {
        int n = 0;
        for (Transform* t : am->GetTransform()->Children()) n += t->GetGameObject()->Name() == name;
        return n;
    }

    // Read by SetUp; a derived fixture has to set it before calling the base version.
    bool soundBuild = true;
    std::string oldDataDir;
    std::unique_ptr<World> world;
    GameManager* gm = nullptr;
    PrefabManager* prefabs = nullptr;
    AudioManager* am = nullptr;
    ChapterListSettings::ChapterLevel level;
};

TEST_F(AudioTest, TheSameTrackKeepsPlayingAndComesBackToFullVolumeAfterAJingle) {
    SceneLoaded("level_a");
    AudioSource* music = Music();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->Clip());
    std::shared_ptr<AudioClip> first = music->Clip();
    EXPECT_EQ(first->Name(), "Aquarium");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_GT(first->Length(), 5.0f);

    am->PlayWin();
    // The fade takes 0.2 s, so 0.3 s is enough for the volume to end at exactly 0.
    test::StepSeconds(*world, 0.3);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    float before = music->Time();
    SceneLoaded("level_b");  // same track
    EXPECT_EQ(music->Clip(), first);
    EXPECT_GE(music->Time(), before);  // not restarted
    test::StepSeconds(*world, 0.3);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);

    SceneLoaded("main");
    EXPECT_EQ(music->Clip()->Name(), "Main");
    EXPECT_EQ(Children("musicAS"), 1);
}

TEST_F(AudioTest, ATrackThatLoadsWhileTheGameIsAwayIsNotLeftMuted) {
    am->OnApplicationPause(true);
    SceneLoaded("level_a");
    ASSERT_NE(Music(), nullptr);
    // Pausing mutes the music without stopping it: a track that arrives during the pause starts at
    // once, but muted.
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_TRUE(Music()->Mute());
    am->OnApplicationPause(false);
    EXPECT_FALSE(Music()->Mute());

    // With the sound switch off it stays muted after the pause, as it should.
    gm->UserProgress().SetIsSoundEnabled(false);
    am->OnApplicationPause(true);
    SceneLoaded("main");
    am->OnApplicationPause(false);
    EXPECT_TRUE(Music()->Mute());
}

TEST_F(AudioTest, TheSoundSwitchMutesNewAndPlayingSoundsAndTheAdsMuteOnlyWhileItIsOn) {
    SceneLoaded("level_a");
    gm->UserProgress().SetIsSoundEnabled(false);
    EXPECT_TRUE(Music()->Mute());
    // An effect asked for while the switch is off is still started, only muted; that is why
    // switching the sound on below makes this same effect audible.
    am->PlaySoundMisc("fish_flow");
    ASSERT_EQ(am->Sounds()->Sources().size(), 1u);
    AudioSource* effect = am->Sounds()->Sources()[0].Get();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->Mute());
    am->Mute(false);  // the switch is off: the ads' mute does nothing
    EXPECT_TRUE(Music()->Mute());
    gm->UserProgress().SetIsSoundEnabled(true);
    EXPECT_FALSE(Music()->Mute());
    EXPECT_FALSE(effect->Mute());
    am->Mute(true);
    EXPECT_TRUE(Music()->Mute());
    EXPECT_TRUE(effect->Mute());
    am->Mute(false);
    EXPECT_FALSE(Music()->Mute());
}

TEST_F(AudioTest, EffectsComeFromThePoolAndNamesPickTheirSchemeFiles) {
    EXPECT_EQ(Children("soundAS"), 0);
    am->FadeMusic(true);  // no music yet: nothing
    EXPECT_EQ(Children("musicAS"), 0);
    am->PlayClickButton();
    AudioSource* click = am->SoundList().at(0).Get();
    EXPECT_EQ(click->Clip()->Name(), "click");
    EXPECT_FALSE(click->Clip()->IsMissing());
    am->PlaySoundMisc("level_ok");  // the click still plays: a second source
    EXPECT_EQ(Children("soundAS"), 2);
    // Long enough for both effects to end, so both sources are idle and the search hands out the
    // first.
    test::StepSeconds(*world, 0.5);
    am->PlaySoundMisc("confetti");  // both idle again: the first is reused
    EXPECT_EQ(Children("soundAS"), 2);
    EXPECT_EQ(click->Clip()->Name(), "confetti");
    am->PlaySoundMisc("no_such_sound");
    am->PlaySoundMisc("");
    EXPECT_EQ(Children("soundAS"), 2);
    // Confetti still occupies the first source, so the fail jingle lands in the second one.
    am->PlayFail();
    EXPECT_EQ(am->SoundList().at(1)->Clip()->Name(), "fail");
    for (const char* name : {"click", "level_ok", "level_wrong", "timer", "confetti", "fish_flow", "move_damper",
                             "level_win_jingle", "fail", "tube_turn", "chat_message_in"})
        EXPECT_FALSE(am->GetSoundScheme()->GetFileNameForMiscs(name).empty()) << name;
}

// Two clips without events. "flow" runs 2.0 s so that it outlasts the 1.2 s the test waits for the
// sound to end.
const char* kSwimmer = R"({ "bones": [ { "name": "root" } ],
  "clips": [ { "name": "flow", "duration": 2.0 }, { "name": "rest", "duration": 1.0 } ],
  "events": [] })";

// The character keeps a pointer to a source that belongs to the pool. Once its sound has ended,
// the pool may lend the source to another sound, so when the character goes it may neither destroy
// the source nor stop that other sound.
TEST_F(AudioTest, ACharactersSoundNeverDestroysAPooledSourceAnotherSoundMayHave) {
    GameObject* fish = world->CreateObject("fish");
    auto* skeleton = fish->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonData::FromJson(kSwimmer, "fish"));
    auto* sounds = fish->AddComponent<SpineSoundAnimationController>();
    sounds->skeleton = skeleton;
    SpineSoundAnimationController::SpineSounds entry;
    entry.clip = Resources::Load<AudioClip>("audio/sounds/miscs/fish_flow");  // its name ends with "flow"
    sounds->sounds.push_back(entry);
    test::StepFrames(*world, 1);

    skeleton->SetAnimation("rest", false);  // no sound's name ends with "rest"
    EXPECT_EQ(sounds->CurrentAudio(), nullptr);
    skeleton->SetAnimation("flow", false);
    AudioSource* used = sounds->CurrentAudio();
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->IsPlaying());
    test::StepSeconds(*world, 1.2);  // the sound is over; the pool may hand the source on
    EXPECT_FALSE(used->IsPlaying());
    am->PlaySoundMisc("confetti");
    ASSERT_EQ(am->SoundList().size(), 1u);
    EXPECT_EQ(am->SoundList()[0].Get(), used);

    world->Destroy(fish);
    test::StepFrames(*world, 1);
    EXPECT_TRUE(am->SoundList()[0]);  // still alive
    EXPECT_TRUE(used->IsPlaying());   // and still playing the other sound
    // A scene load drops dead entries, so a size of 1 means that the source survived the
    // character.
    SceneLoaded("level_a");
    EXPECT_EQ(am->SoundList().size(), 1u);

    // A character whose own sound still plays stops it when it goes.
    GameObject* other = world->CreateObject("other");
    auto* s2 = other->AddComponent<SkeletonAnimation>();
    s2->SetSkeletonData(SkeletonData::FromJson(kSwimmer, "other"));
    auto* c2 = other->AddComponent<SpineSoundAnimationController>();
    c2->skeleton = s2;
    // Looping keeps the sound playing, so it is certain that the source is still in this
    // character's use when the character is destroyed.
    entry.loop = true;
    c2->sounds.push_back(entry);
    test::StepFrames(*world, 1);
    s2->SetAnimation("flow", true);
    AudioSource* looping = c2->CurrentAudio();
    ASSERT_NE(looping, nullptr);
    world->Destroy(other);
    test::StepFrames(*world, 1);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, SkeletonEventsPlayEventSoundsAndHaptics) {
    GameObject* actor = world->CreateObject("actor");
    // The skeleton sits on a child of the actor. The sound catcher goes on the skeleton's own
    // object, the vibration controller on the parent, so each is tested at its own place in the
    // hierarchy.
    auto* skeleton = world->CreateObject("body", actor->GetTransform())->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonData::FromJson(R"({ "bones": [ { "name": "root" } ],
        "clips": [ { "name": "jump", "duration": 1.0, "events": [
            { "time": 0.1, "name": "sfx/splash", "audio": "sfx/splash" },
            { "time": 0.2, "name": "splash" },
            { "time": 0.3, "name": "vibra_light" }, { "time": 0.4, "name": "vibra_medium" },
            { "time": 0.5, "name": "vibra_hard" }, { "time": 0.6, "name": "vibra_other" } ] } ] })", "actor"));
    auto* catcher = skeleton->GetGameObject()->AddComponent<SpineSoundCatcher>();
    actor->AddComponent<AnimationVibroController>();
    test::StepFrames(*world, 1);
    EXPECT_EQ(catcher->skeleton.Get(), skeleton);  // the skeleton on its own object
    Haptics::SetEnabled(true);
    Haptics::ClearRecord();
    skeleton->SetAnimation("jump", false);
    // 0.15 s has passed the event at 0.1 but not the one at 0.2; the further 0.6 s brings the clip
    // to 0.75, past the last event at 0.6.
    test::StepSeconds(*world, 0.15);
    ASSERT_EQ(am->SoundList().size(), 1u);
    EXPECT_EQ(am->SoundList()[0]->Clip()->Name(), "splash");
    test::StepSeconds(*world, 0.6);
    EXPECT_EQ(am->SoundList().size(), 1u);  // the event without a sound path played nothing
    EXPECT_EQ(Haptics::Felt(), (std::vector<HapticKind>{HapticKind::Light, HapticKind::Medium, HapticKind::Heavy}));
}

TEST_F(AudioTest, AMissingTrackIsReportedOnceAndThePreviousMusicGoesOn) {
    SceneLoaded("level_a");
    std::shared_ptr<AudioClip> playing = Music()->Clip();
    int calls = 0;
    // Starts as a real clip so that a null result can be told from a callback that never ran.
    std::shared_ptr<AudioClip> got = Music()->Clip();
    LogCapture log;
    prefabs->GetSoundTrack("NoSuchTrack", [&](std::shared_ptr<AudioClip> clip) {
        ++calls;
        got = clip;
    });
    Settle();
    test::StepFrames(*world, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains("SOUNDS HOLDER: sound track path: "));
    EXPECT_TRUE(log.Contains("music/NoSuchTrack.mp3"));
    level.Music = "NoSuchTrack";
    SceneLoaded("level_b");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MUSIC CONTROLLER: Load Audio Clip is null!"));
    EXPECT_EQ(Music()->Clip(), playing);
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(AudioTest, TheTemplateManagerReadsEachPathOnce) {
    test::TempDir dir;
    Resources::SetDataDir(dir.Path());
    dir.Write("resources/fx/puff.json", R"({ "name": "Puff", "components": [] })");
    GameObject* a = prefabs->GetGameObject("fx/puff");
    // With the file gone, the second copy can come only from the remembered template.
    std::filesystem::remove(dir.Path() + "/resources/fx/puff.json");
    GameObject* b = prefabs->GetGameObject("fx/puff");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);  // two copies of one cached template
    LogCapture log;
    EXPECT_EQ(prefabs->GetSprite("sprites/none"), nullptr);
    dir.Write("resources/sprites/none.png", "not a picture");
    EXPECT_EQ(prefabs->GetSprite("sprites/none"), nullptr);  // remembered as missing
    EXPECT_EQ(prefabs->GetPrefab("nothing/here"), nullptr);
    EXPECT_EQ(prefabs->GetPrefab("nothing/here"), nullptr);
    // A repeated lookup of a missing template is reported again: two calls, two lines.
    EXPECT_EQ(log.Count("Не удалось загрузить \"nothing/here\"!"), 2);
    // A missing sound differs from a missing sprite: the caller gets a clip object marked as
    // missing instead of nullptr, and the same object on the next call.
    auto clip = prefabs->GetAudioClip("audio/none");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsMissing());  // silence
    EXPECT_EQ(prefabs->GetAudioClip("audio/none"), clip);
}

class SilentBuildTest : public AudioTest {
public:
    void SetUp() override {
        soundBuild = false;
        AudioTest::SetUp();
    }
};

// Calls the play, fade and mute methods in a build without sound; the child counts show that they
// return without making a source.
TEST_F(SilentBuildTest, NothingPlaysAndNoSourceIsMade) {
    EXPECT_FALSE(am->IsSoundBuild());
    SceneLoaded("level_a");
    am->PlayClickButton();
    am->PlaySoundMisc("fish_flow");
    am->PlaySoundSpineEvent("splash");
    am->PlayWin();
    am->PlayFail();
    am->FadeMusic(false);
    am->Mute(true);
    am->PlayMainMenuAudio();
    am->PlayLevelAudio();
    Settle();
    EXPECT_EQ(Children("soundAS"), 0);
    EXPECT_EQ(Children("musicAS"), 0);
    EXPECT_EQ(am->GetSoundScheme(), nullptr);
}

}  // namespace
}  // namespace tp
