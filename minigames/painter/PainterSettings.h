#pragma once
/// The painter levels (resource "paintersettings", handed out by the game manager): per level the
/// story, the paint colour, one shape and one picture per easel and the whole picture behind them.
#include <memory>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Template.h"
#include "platform/render/Sprite.h"

namespace tp {

struct PainterSettings {
    struct PainterLevel {
        std::string name;
        bool m_foldout = false;
        /// Holds a skeleton with the clips "start" and, optionally, "bg" and "end".
        std::shared_ptr<Template> backgroundSkeleton;
        Color color = Color::White();
        /// One per easel, in play order: a sprite holder placed where the shape lies on the canvas.
        std::vector<std::shared_ptr<Template>> WhiteMasks;
        /// One per easel: the picture the finished shape turns into.
        std::vector<std::shared_ptr<Template>> ValvesPrefabs;
        std::shared_ptr<Sprite> FullLevel;
        /// Played before the background when set.
        std::shared_ptr<Template> prologueSkeleton;
        void Fields(FieldReader& f) {
            f("name", name);
            f("m_foldout", m_foldout);
            f("backgroundSkeleton", backgroundSkeleton);
            f("Color", color);
            f("WhiteMasks", WhiteMasks);
            f("ValvesPrefabs", ValvesPrefabs);
            f("FullLevel", FullLevel);
            f("prologueSkeleton", prologueSkeleton);
        }
    };
    std::vector<PainterLevel> Levels;

    /// The entry at idx; any other index logs "Painter SETTINGS: Wrong ID: <idx>" and gives entry 0
    /// (nullptr only for an empty list).
    const PainterLevel* GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("Levels", Levels); }
};

}  // namespace tp
