// The armature files that have been read. An armature has the name of its file without folder and ending.
#pragma once

#include "engine/anim/Bone.h"
#include "engine/io/Singleton.h"

#include <map>
#include <string>

namespace qen {

struct FrameEvent {
    std::string name;
    float time = 0;
    /// Where it happens, in the armature's points.
    Vec2 position{};
};

struct Movement {
    std::string name;
    float length = 0;
    bool loops = false;
    /// In the order of their times.
    std::vector<FrameEvent> events;
    Bone root;
};

using MovementPtr = std::shared_ptr<const Movement>;

class ArmatureCache : public Singleton<ArmatureCache> {
public:
    /// "animations/NAME/NAME.ExportJson": the file that is read by itself when an armature is not loaded.
    static std::string usualFile(std::string_view armature);

    /// Reads the packaged file unless it is loaded already.
    void load(std::string_view file);
    /// Armatures that are playing one of its movements play on.
    void unload(std::string_view file);
    /// Loads an armature from what its file would hold.
    void add(const std::string& armature, JsonView content);

    const std::vector<MovementPtr>& movements(std::string_view armature);
    /// An empty name asks for the first. One that does not exist is logged, and given as a movement of no length.
    MovementPtr movement(std::string_view armature, std::string_view name);
    MovementPtr movement(std::string_view armature, int index);

private:
    std::map<std::string, std::vector<MovementPtr>, std::less<>> m_armatures;
};

} // namespace qen
