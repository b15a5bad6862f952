// Frames as a player runs them, side by side in one run (targets and figures in the README):
//   BM_FishLevelFrame600Drops/0 settled, /1 awake: a fish level of 600 drops in the whole game
//     (boot scene, managers, interface, event system) on a 540 x 960 screen. Counters: the frame
//     without drawing, our physics step inside it, the bare Box2D step of the same bodies (built
//     directly from the level's numbers, not copied), the drawing of the frame, and the layer's own
//     cost over bare Box2D in microseconds beside each ratio.
//   BM_DrawFishLevelOursVsSdl: the shapes of that level's picture (rectangles and circles) drawn by
//     our rasteriser and by SDL2's software renderer (filled rectangles, SDL_RenderGeometry circles).
//   BM_IdleFrame/<scene>: an idle frame of each shipped level (settled, nothing touched, no drawing).
//   BM_LevelChange skips the wins that end on a panel waiting for the player's tap.
//   BM_LevelChange: a won level to the next one: the win's bookkeeping and the frame that loads it.
//   BM_PreferenceSetAndSaveWall: one preference set and saved, in wall time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/UserProgress.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "core/levels/LevelProcessorBase.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LiquidRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace tp;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kScreenW = 540, kScreenH = 960;
constexpr double kFrame = 1.0 / 50.0;  // one fixed physics step per frame

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

/// The game's data folder beside the benchmarks' own ("<source>/bench/data" -> "<source>/data").
std::string GameDataDir() {
    std::string dir = TP_BENCH_DATA_DIR;
    const std::string tail = "/bench/data";
    if (dir.size() >= tail.size() && dir.compare(dir.size() - tail.size(), tail.size(), tail) == 0)
        dir.resize(dir.size() - tail.size());
    return dir + "/data";
}

struct TempDir {
    TempDir() {
        // temp_directory_path follows TMPDIR.
        std::string pattern = (std::filesystem::temp_directory_path() / "tp-game-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = std::filesystem::path(path) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string path;
};

// --- The 600-drop level: its numbers, shared by the scene file and the bare Box2D world ----------

constexpr int kTanks = 3, kAcross = 7;  // rows of 7: 29 rows hold a tank's 200 drops
constexpr int kPerTank = 200;
constexpr float kTankX[kTanks] = {-3.0f, 0.0f, 3.0f};
constexpr float kFloorY = -7.0f, kSpacing = 0.38f, kDropRadius = 0.4f * 0.45f;
constexpr float kWallHalf = 1.45f;  // inner half width of a tank
/// Drop i of a tank at rest in a hexagonal pile (every other row shifted by half a drop).
Vec2 DropAt(int tank, int i, float lift) {
    int row = i / kAcross, col = i % kAcross;
    float shift = (row % 2) ? 0.5f * kSpacing : 0.0f;
    return {kTankX[tank] - 1.27f + shift + kSpacing * static_cast<float>(col),
            kFloorY + 0.15f + kDropRadius + 0.001f + lift + kSpacing * 0.866f * static_cast<float>(row)};
}
struct Box {
    const char* name;
    Vec2 pos, size;
};
std::vector<Box> Walls() {
    std::vector<Box> w;
    for (int t = 0; t < kTanks; ++t) {
        w.push_back({"TankFloor", {kTankX[t], kFloorY}, {2 * kWallHalf + 0.3f, 0.3f}});
        w.push_back({"TankLeft", {kTankX[t] - kWallHalf - 0.1f, kFloorY + 5.0f}, {0.2f, 10.0f}});
        w.push_back({"TankRight", {kTankX[t] + kWallHalf + 0.1f, kFloorY + 5.0f}, {0.2f, 10.0f}});
    }
    return w;
}
const Vec2 kHero{-2.0f, 5.0f}, kGirl{-3.2f, 5.0f};
const Box kGate{"Handle01", {-0.6f, 5.0f}, {0.3f, 2.0f}};

json Sprite(const char* shape, Vec2 size, const char* color, int order) {
    return {{"type", "SpriteRenderer"}, {"shape", shape}, {"size", {size.x, size.y}}, {"color", color}, {"sortingOrder", order}};
}
json Fish(const char* name, const char* id, Vec2 at, const char* cls, const char* color, const char* skeleton) {
    json path = {{"name", std::string(name) + "Path"}, {"id", std::string(id) + "path"},
                 {"components", {{{"type", "FreePointPathNavigation"},
                                  {"waypoints", {{{"ref", std::string(id) + "p0"}}, {{"ref", std::string(id) + "p1"}}}}}}},
                 {"children", {{{"name", "P0"}, {"id", std::string(id) + "p0"}, {"position", {at.x, at.y}}},
                               {{"name", "P1"}, {"id", std::string(id) + "p1"}, {"position", {6.0, at.y}}}}}};
    json fish = {{"name", name}, {"id", id}, {"tag", std::string(id) == "hero" ? "hero" : "Untagged"}, {"layer", "Fish"},
                 {"position", {at.x, at.y}},
                 {"components", {{{"type", "Rigidbody2D"}, {"bodyType", 1}},
                                 {{"type", "CircleCollider2D"}, {"radius", 0.45}, {"isTrigger", true}},
                                 {{"type", "DeathFishDetector"}, {"lifeCollider", {{"ref", id}}}, {"ashCollider", {{"ref", std::string(id) + "ash"}}}},
                                 {{"type", cls}, {"navigation", {{"ref", std::string(id) + "path"}}}}}},
                 {"children", {{{"name", "Ash"}, {"id", std::string(id) + "ash"}, {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.36}}}}},
                               {{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeletonData", skeleton}},
                                                                      Sprite("Circle", {1.2f, 0.8f}, color, 10)}}}}}};
    return json::array({path, fish});
}

/// Writes the level as a data folder over the shipped data: its scene, drop positions and a chapter list of one level.
void WriteBenchLevel(const TempDir& dir, float lift) {
    dir.Write("basedata.json", json{{"path", GameDataDir()}}.dump());
    dir.Write("resources/chapterlistsettings.json",
              json{{"LevelTransition", 3}, {"ChapterTransition", 3},
                   {"Chapters", {{{"Name", "Bench"}, {"Levels", {{{"Name", "bench_0"}, {"Number", 0}}}}}}}}.dump());
    dir.Write("resources/leveldesclistsettings.json",
              json{{"Levels", {{{"Name", "bench_0"}, {"Stages", {{{"SceneName", "level_bench600"}}}}}}}}.dump());
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"}, {"tag", "MainCamera"},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 8}, {"backgroundColor", "#14233A"}}}}});
    objects.push_back({{"name", "Level"}, {"components", {{{"type", "LevelSettings"}, {"LevelType", 3}}}}});
    json content = json::array();
    content.push_back({{"name", "Background"}, {"components", {Sprite("Rect", {9.2f, 24.0f}, "#1E3A5F", -10)}}});
    for (const Box& b : Walls())
        content.push_back({{"name", b.name}, {"position", {b.pos.x, b.pos.y}},
                           {"components", {{{"type", "BoxCollider2D"}, {"size", {b.size.x, b.size.y}}}, Sprite("Rect", b.size, "#3A3F4B", 1)}}});
    content.push_back({{"name", kGate.name}, {"id", "gate"}, {"layer", "UserCollider"}, {"position", {kGate.pos.x, kGate.pos.y}},
                       {"components", {{{"type", "BoxCollider2D"}, {"size", {kGate.size.x, kGate.size.y}}},
                                       Sprite("Rect", kGate.size, "#7A4E2D", 3), {{"type", "WaterColliderMover"}}}}});
    for (int t = 0; t < kTanks; ++t) {
        json positions = json::array();
        for (int i = 0; i < kPerTank; ++i) {
            Vec2 p = DropAt(t, i, lift);
            positions.push_back({p.x, p.y});
        }
        std::string asset = "fluids/bench_tank" + std::to_string(t);
        dir.Write("resources/" + asset + ".json", json{{"positions", positions}}.dump());
        content.push_back({{"name", t == 2 ? "Lava" : "Water" + std::to_string(t)}, {"position", {kTankX[t], 0.0}},
                           {"components", {{{"type", "Fluid2DSpawner"}, {"dropTemplate", t == 2 ? "fluids/lavadrop" : "fluids/waterdrop"},
                                            {"dropCount", kPerTank}, {"LifeTime", 0.0}, {"waterDropPositionData", asset}}}}});
    }
    for (auto& o : Fish("FishHero", "hero", kHero, "FishHero", "#FFD23F", "skeletons/fish_hero")) content.push_back(o);
    for (auto& o : Fish("FishGirl", "girl", kGirl, "FishGirl", "#FF7EB6", "skeletons/fish_girl")) content.push_back(o);
    content.push_back({{"name", "Baloon"}, {"position", {-2.0, 6.2}},
                       {"components", {{{"type", "SkeletonAnimation"}, {"skeletonData", "skeletons/baloon"}},
                                       Sprite("Circle", {1.1f, 0.8f}, "#FFFFFF", 12), {{"type", "FishBaloonAnimator"}}}}});
    objects.push_back({{"name", "LevelProcessor"},
                       {"components", {{{"type", "LevelProcessorFluidTutor"}, {"fishHero", {{"ref", "hero"}}}, {"fishGirl", {{"ref", "girl"}}}}}},
                       {"children", {{{"name", "Content"}, {"children", content}}}}});
    objects.push_back({{"name", "UserHandler"}, {"components", {{{"type", "UserFluidCollidersHandler"}, {"valves", {{{"ref", "gate"}}}}}}}});
    dir.Write("scenes/level_bench600.json", json{{"objects", objects}}.dump(1));
}

/// The same bodies straight in Box2D: walls, the gate, the drops and the two kinematic fish.
std::unique_ptr<b2World> BareLevel(float lift) {
    auto w = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    auto staticBox = [&](Vec2 pos, Vec2 size) {
        b2BodyDef bd;
        bd.position.Set(pos.x, pos.y);
        b2Body* b = w->CreateBody(&bd);
        b2PolygonShape s;
        s.SetAsBox(size.x * 0.5f, size.y * 0.5f);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    };
    for (const Box& b : Walls()) staticBox(b.pos, b.size);
    staticBox(kGate.pos, kGate.size);
    for (int t = 0; t < kTanks; ++t)
        for (int i = 0; i < kPerTank; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.fixedRotation = true;
            Vec2 p = DropAt(t, i, lift);
            bd.position.Set(p.x, p.y);
            bd.linearVelocity.Set(0.0f, 0.0f);
            bd.linearDamping = 0.8f;  // as the drop templates
            b2Body* b = w->CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = kDropRadius;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.density = 1.0f;
            fd.friction = t == 2 ? 0.02f : 0.0f;  // as the drop templates
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            md.mass = 0.1f;
            b->SetMassData(&md);
        }
    for (Vec2 at : {kHero, kGirl}) {
        b2BodyDef bd;
        bd.type = b2_kinematicBody;
        bd.position.Set(at.x, at.y);
        b2Body* b = w->CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 0.45f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.isSensor = true;
        b->CreateFixture(&fd);
    }
    return w;
}

/// Awake dynamic bodies, all or those of one tank.
int AwakeDynamic(b2World& w, int tank = -1) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled() &&
            (tank < 0 || std::fabs(b->GetPosition().x - kTankX[tank]) < kWallHalf + 0.2f))
            ++n;
    return n;
}

// --- The whole game over a data folder ----------------------------------------------------------

std::vector<std::pair<int, std::string>> ShippedLevels();
size_t ShippedLevelCount() { return ShippedLevels().size(); }

/// A first launch of the game (boot scene, managers, interface) over `dataDir`, played headless.
struct Game {
    TempDir save;
    std::unique_ptr<World> world;
    double physicsUs = 0;
    Clock::time_point physicsStart;
    int64_t physicsSteps = 0;

    explicit Game(const std::string& dataDir, int startLevel = 0) {
        Application::Facts().screenWidth = kScreenW;
        Application::Facts().screenHeight = kScreenH;
        Random::InitState(5);
        Resources::SetDataDir(dataDir);
        GameSettings::SetInstance(nullptr);  // read again from this folder
        Layers::LoadProjectFile(Resources::DataFile("project.json"));
        Resources::SetPersistentDir(save.path);
        Preferences::Open(save.path);
        if (startLevel > 0) {
            // A player who has won the levels before it.
            UserProgress up;
            up.Setup(static_cast<int>(ShippedLevelCount()));
            for (int i = 0; i < startLevel; ++i) up.SetLevelState(i, UserProgress::eLevelState::Passed);
            up.SetLevelState(startLevel, UserProgress::eLevelState::Opened);
            up.SetLevelCurrent(startLevel);
            up.SetVersion(Application::Version());
        }
        world = std::make_unique<World>();
        // Brackets around the physics system, which registers itself between them.
        world->AddSystem(World::Phase::FixedStep, [this] { physicsStart = Clock::now(); });
        PhysicsWorld::Of(*world);
        world->AddSystem(World::Phase::FixedStep, [this] {
            physicsUs += Micros(Clock::now() - physicsStart);
            ++physicsSteps;
        });
        world->LoadSceneNow("preloader");
    }
    ~Game() {
        world.reset();
        Preferences::Close();
        Resources::ClearCache();
    }
    GameManager* Gm() { return GameManager::Instance(); }
    /// Runs frames until a level processor of `scene` (a new one when `after` is given) plays.
    bool UntilPlayable(const std::string& scene, uint64_t after = 0) {
        using S = GameManager::eGameState;
        for (int i = 0; i < 3000; ++i) {
            auto* p = world->FindObjectOfType<LevelProcessorBase>();
            // The mini-games that have a state of their own are playable in it.
            S s = Gm() ? Gm()->State() : S::None;
            bool playing = s == S::LevelLoaded || s == S::FlappyLoaded || s == S::PixelFlappyLoaded ||
                           s == S::ChatMasterLoaded || s == S::ScissorsLoaded;
            if (p && p->InstanceId() > after && Gm() && Gm()->SceneCurrent == scene && playing) return true;
            world->Step(kFrame);
        }
        return false;
    }
    void Seconds(double s) {
        for (double t = 0; t < s; t += kFrame) world->Step(kFrame);
    }
};

struct BenchLevel {
    TempDir data;
    std::unique_ptr<Game> game;
    std::unique_ptr<b2World> bare;
    explicit BenchLevel(float lift, int warmup) {
        WriteBenchLevel(data, lift);
        game = std::make_unique<Game>(data.path);
        if (!game->UntilPlayable("level_bench600")) Log::Error("GAME BENCH: the bench level never became playable");
        bare = BareLevel(lift);
        for (int i = 0; i < warmup; ++i) {
            game->world->Step(kFrame);
            bare->Step(static_cast<float>(kFrame), 8, 3);
        }
    }
};

// Arg 0: the fluids settled in their tanks (after 10 s); arg 1: the drops let fall into their tanks
// from a little above (all awake, piling up), built again every 100 frames.
void BM_FishLevelFrame600Drops(benchmark::State& state) {
    const bool settled = state.range(0) == 0;
    const float lift = settled ? 0.0f : 1.5f;
    const int warmup = settled ? 1500 : 2;
    LogCapture quiet;
    auto level = std::make_unique<BenchLevel>(lift, warmup);
    double frameUs = 0, physicsUs = 0, bareUs = 0, drawUs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        Game& g = *level->game;
        g.physicsUs = 0;
        auto t0 = Clock::now();
        g.world->Step(kFrame);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(Renderer::Get().RenderFrame().Data());
        auto t2 = Clock::now();
        level->bare->Step(static_cast<float>(kFrame), 8, 3);
        auto t3 = Clock::now();
        frameUs += Micros(t1 - t0);
        drawUs += Micros(t2 - t1);
        bareUs += Micros(t3 - t2);
        physicsUs += g.physicsUs;
        ++frames;
        if (!settled && frames % 100 == 0) {
            state.PauseTiming();
            level.reset();
            level = std::make_unique<BenchLevel>(lift, warmup);
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(frames);
    const double frame = frameUs / n, ours = physicsUs / n, bare = bareUs / n, draw = drawUs / n;
    state.counters["frame_us"] = frame;
    state.counters["draw_us"] = draw;
    state.counters["drawn_frame_us"] = frame + draw;
    state.counters["ours_us"] = ours;
    state.counters["bare_us"] = bare;
    state.counters["ours_vs_bare"] = bare > 0 ? ours / bare : 0.0;
    state.counters["ours_over_bare_us"] = ours - bare;
    state.counters["frame_vs_bare"] = bare > 0 ? frame / bare : 0.0;
    state.counters["frame_over_bare_us"] = frame - bare;
    state.counters["awake_ours"] = AwakeDynamic(PhysicsWorld::Of(*level->game->world).B2());
    state.counters["awake_bare"] = AwakeDynamic(*level->bare);
    state.counters["steps_x"] = static_cast<double>(level->game->physicsSteps);
    for (int t = 0; t < kTanks; ++t)
        state.counters["awake_ours_tank" + std::to_string(t)] = AwakeDynamic(PhysicsWorld::Of(*level->game->world).B2(), t);
    level.reset();
}
BENCHMARK(BM_FishLevelFrame600Drops)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- Our rasteriser against SDL2's software renderer on the same shapes --------------------------

struct Shape {
    bool circle;
    float x, y, w, h;  // pixels: a rectangle's corner and size, or a circle's centre and radius (w)
    SDL_Color color;
};

/// The picture of the settled bench level as plain shapes: sprites as rectangles and ellipses, each
/// liquid drop as a circle of its drawn size.
std::vector<Shape> ShapesOf(World& w) {
    std::vector<Shape> out;
    Camera* cam = Camera::Main();
    if (!cam) return out;
    const float ppu = cam->PixelsPerUnit();
    auto color = [](Color c) {
        Color32 k = Color32::From(c);
        return SDL_Color{k.r, k.g, k.b, k.a};
    };
    auto toPixel = [&](Vec2 p) {
        Vec2 s = cam->WorldToScreenPoint(p);
        return Vec2{s.x, static_cast<float>(kScreenH) - s.y};
    };
    for (SpriteRenderer* s : w.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->IsActiveAndEnabled() || s->GetSprite()) continue;
        Rect b = s->Bounds();
        Vec2 lo = toPixel({b.x, b.yMax()});
        if (s->Shape() == SpriteShape::Circle)
            out.push_back({true, lo.x + b.width * ppu * 0.5f, lo.y + b.height * ppu * 0.5f, b.width * ppu * 0.5f, 0, color(s->GetColor())});
        else
            out.push_back({false, lo.x, lo.y, b.width * ppu, b.height * ppu, color(s->GetColor())});
    }
    std::vector<Shape> drops;
    for (LiquidDrop* d : w.FindObjectsOfType<LiquidDrop>()) {
        Vec2 c = toPixel(d->GetTransform()->Position());
        drops.push_back({true, c.x, c.y, d->Radius() * d->GetTransform()->LossyScale().x * ppu, 0, color(d->FillColor())});
    }
    // Drops draw between the walls (order 1) and the fish (order 10): after the first four sprites.
    out.insert(out.begin() + std::min<size_t>(out.size(), 4), drops.begin(), drops.end());
    return out;
}

void BM_DrawFishLevelOursVsSdl(benchmark::State& state) {
    LogCapture quiet;
    BenchLevel level(0.0f, 100);
    std::vector<Shape> shapes = ShapesOf(*level.game->world);
    Image ours(kScreenW, kScreenH);
    Raster raster(ours);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        state.SkipWithError("SDL2's software renderer is not available");
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    constexpr int kSegments = 24;
    std::vector<SDL_Vertex> fan;
    std::vector<int> indices;
    double oursUs = 0, sdlUs = 0, gameUs = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (const Shape& s : shapes) {
            Color c = Color32{s.color.r, s.color.g, s.color.b, s.color.a}.ToColor();
            if (s.circle)
                raster.FillCircle({s.x, s.y}, s.w, c);
            else
                raster.FillRect({s.x, s.y, s.w, s.h}, c);
        }
        benchmark::DoNotOptimize(ours.Data());
        auto t1 = Clock::now();
        for (const Shape& s : shapes) {
            if (!s.circle) {
                SDL_SetRenderDrawColor(sdl, s.color.r, s.color.g, s.color.b, s.color.a);
                SDL_FRect r{s.x, s.y, s.w, s.h};
                SDL_RenderFillRectF(sdl, &r);
                continue;
            }
            fan.clear();
            indices.clear();
            fan.push_back({{s.x, s.y}, s.color, {0, 0}});
            for (int i = 0; i < kSegments; ++i) {
                float a = 6.2831853f * static_cast<float>(i) / kSegments;
                fan.push_back({{s.x + s.w * std::cos(a), s.y + s.w * std::sin(a)}, s.color, {0, 0}});
                indices.insert(indices.end(), {0, i + 1, (i + 1) % kSegments + 1});
            }
            SDL_RenderGeometry(sdl, nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(), static_cast<int>(indices.size()));
        }
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(surface->pixels);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(Renderer::Get().RenderFrame().Data());
        auto t3 = Clock::now();
        oursUs += Micros(t1 - t0);
        sdlUs += Micros(t2 - t1);
        gameUs += Micros(t3 - t2);
        ++n;
    }
    state.counters["shapes"] = static_cast<double>(shapes.size());
    state.counters["ours_us"] = oursUs / static_cast<double>(n);
    state.counters["sdl_us"] = sdlUs / static_cast<double>(n);
    state.counters["ours_vs_sdl"] = sdlUs > 0 ? oursUs / sdlUs : 0.0;
    state.counters["game_frame_draw_us"] = gameUs / static_cast<double>(n);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawFishLevelOursVsSdl)->Unit(benchmark::kMicrosecond);

// --- Idle frames and level changes of the shipped levels -----------------------------------------

/// The shipped levels in play order, with the scene of each.
std::vector<std::pair<int, std::string>> ShippedLevels() {
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(GameDataDir() + "/resources/chapterlistsettings.json");
    std::ifstream descsIn(GameDataDir() + "/resources/leveldesclistsettings.json");
    json list = json::parse(in, nullptr, false), descs = json::parse(descsIn, nullptr, false);
    if (list.is_discarded() || descs.is_discarded()) return out;
    int index = 0;
    for (auto& chapter : list["Chapters"])
        for (auto& level : chapter["Levels"]) {
            for (auto& d : descs["Levels"])
                if (d["Name"] == level["Name"] && !d["Stages"].empty()) out.push_back({index, d["Stages"][0]["SceneName"]});
            ++index;
        }
    return out;
}

/// The chapter-list indices of the levels whose win ends on a panel that waits for the player (the
/// level-complete panel, the leaderboard) instead of going straight on to the next level.
std::vector<int> LevelsEndingOnAPanel() {
    std::vector<int> out;
    std::ifstream in(GameDataDir() + "/resources/chapterlistsettings.json");
    json list = json::parse(in, nullptr, false);
    if (list.is_discarded()) return out;
    int index = 0;
    for (auto& chapter : list["Chapters"])
        for (auto& level : chapter["Levels"]) {
            if (level.value("Transition", 0) != 0) out.push_back(index);
            ++index;
        }
    return out;
}

void IdleFrame(benchmark::State& state, int levelIndex, const std::string& scene) {
    LogCapture quiet;
    Game game(GameDataDir(), levelIndex);
    if (!game.UntilPlayable(scene)) {
        state.SkipWithError(("the level " + scene + " never became playable").c_str());
        return;
    }
    game.Seconds(6.0);  // settled: liquids asleep, prologues and tutorials done
    for (auto _ : state) game.world->Step(1.0 / 60.0);
}

// The level change from every shipped level to the next: the win's bookkeeping (progress saved,
// the level file written once), then the frame that replaces the scene and sets the level up.
void BM_LevelChange(benchmark::State& state) {
    LogCapture quiet;
    auto levels = ShippedLevels();
    if (levels.size() < 2) {
        state.SkipWithError("fewer than two shipped levels");
        return;
    }
    // A win that ends on a panel waits for the player's tap: that is no level change, so the game
    // starts again at the level after it.
    const std::vector<int> panels = LevelsEndingOnAPanel();
    auto endsOnAPanel = [&](size_t i) { return std::find(panels.begin(), panels.end(), levels[i].first) != panels.end(); };
    std::unique_ptr<Game> game;
    size_t at = 0;
    double winUs = 0, loadUs = 0;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (game && endsOnAPanel(at)) {
            game.reset();
            ++at;
        }
        if (!game || at + 1 >= levels.size()) {
            game.reset();
            if (at + 1 >= levels.size()) at = 0;
            while (at + 1 < levels.size() && endsOnAPanel(at)) ++at;
            game = std::make_unique<Game>(GameDataDir(), levels[at].first);
            game->UntilPlayable(levels[at].second);
        }
        auto* playing = game->world->FindObjectOfType<LevelProcessorBase>();
        if (!playing) {
            state.SkipWithError("no level plays");
            return;
        }
        uint64_t loads = game->world->SceneLoadCount();
        uint64_t last = playing->InstanceId();
        state.ResumeTiming();
        auto t0 = Clock::now();
        game->Gm()->OnCompleteScene(true);
        auto t1 = Clock::now();
        double frameUs = 0;
        while (game->world->SceneLoadCount() == loads) {
            auto f0 = Clock::now();
            game->world->Step(1.0 / 60.0);
            frameUs = Micros(Clock::now() - f0);  // the last of these frames is the one that loads
        }
        state.PauseTiming();
        winUs += Micros(t1 - t0);
        loadUs += frameUs;
        ++n;
        ++at;
        game->UntilPlayable(levels[at].second, last);
        state.ResumeTiming();
    }
    state.counters["win_us"] = winUs / static_cast<double>(n);
    state.counters["load_frame_us"] = loadUs / static_cast<double>(n);
    state.counters["change_us"] = (winUs + loadUs) / static_cast<double>(n);
    game.reset();
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_PreferenceSetAndSaveWall(benchmark::State& state) {
    TempDir dir;
    if (dir.path.empty() || !Preferences::Open(dir.path)) {
        state.SkipWithError("cannot open a store in a temporary folder");
        return;
    }
    for (int i = 0; i < 200; ++i) Preferences::SetString("key_" + std::to_string(i), "value of key " + std::to_string(i));
    Preferences::Save();
    int value = 0;
    for (auto _ : state) {
        Preferences::SetInt("user_money", ++value);
        Preferences::Save();
    }
    Preferences::Close();
}
BENCHMARK(BM_PreferenceSetAndSaveWall)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// One idle-frame benchmark per shipped level, named after its scene (and its level number where two
/// levels share a scene).
const bool g_idleRegistered = [] {
    auto levels = ShippedLevels();
    for (auto& [index, scene] : levels) {
        int sharing = 0;
        for (auto& other : levels) sharing += other.second == scene ? 1 : 0;
        std::string name = "BM_IdleFrame/" + scene + (sharing > 1 ? "/" + std::to_string(index) : std::string());
        benchmark::RegisterBenchmark(name.c_str(),
                                     [index = index, scene = scene](benchmark::State& s) { IdleFrame(s, index, scene); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
