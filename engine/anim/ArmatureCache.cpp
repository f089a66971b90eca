/*
 * Turns armature files into lists of shared, constant movements and finds them by name or by
 * index. Asking for an armature that is not in the map reads its usual file first; loading or
 * adding it beforehand fills the same map. Reading a movement parses its bones, and a bone that
 * uses another movement asks this cache again, so reading can nest. Callers hold shared pointers,
 * which keep a movement alive after its armature is unloaded.
 */
#include "engine/anim/ArmatureCache.h"

#include "engine/io/Log.h"

#include <filesystem>
#include <sstream>

namespace qen {
namespace {

std::string armatureOf(std::string_view file)
{
    return std::filesystem::path(file).stem();
}

/// Reads "0.2: hit -80 40, 0.5: end". An event after the end of the movement happens at its end.
std::vector<FrameEvent> readEvents(const std::string& text, float length)
{
    std::vector<FrameEvent> events;
    std::istringstream list(text);
    for (std::string entry; std::getline(list, entry, ',');) {
        std::istringstream words(entry);
        FrameEvent event;
        if (char colon = 0; !(words >> event.time >> colon >> event.name) || colon != ':') {
            Log::missing("frame event", entry);
            continue;
        }
        words >> event.position.x >> event.position.y;
        // Clamped before the sort: with a length of 0.4, events at 0.5 and 0.45 both move to 0.4,
        // and the stable sort keeps them in their written order.
        event.time = std::min(event.time, length);
        events.push_back(event);
    }
    std::ranges::stable_sort(events, {}, &FrameEvent::time);
    return events;
}

MovementPtr readMovement(JsonView object)
{
    const float length = object["length"].asFloat();
    return std::make_shared<Movement>(Movement{object["name"].asString(), length, object["loop"].asBool(),
                                               readEvents(object["events"].asString(), length), Bone::parse(object)});
}

MovementPtr standIn(std::string_view armature, std::string_view name)
{
    Log::missing("movement", fmt::format("{}/{}", armature, name));
    // Its root has no copies, so it draws nothing. It is not entered in the map, so asking again
    // logs again.
    auto movement = std::make_shared<Movement>();
    movement->name = name;
    return movement;
}

} // namespace

std::string ArmatureCache::usualFile(std::string_view armature)
{
    return fmt::format("animations/{0}/{0}.ExportJson", armature);
}

void ArmatureCache::load(std::string_view file)
{
    // The stem alone is the key: once a/hero.json is loaded, b/hero.json is not read.
    if (const std::string armature = armatureOf(file); !m_armatures.contains(armature))
        add(armature, loadJsonResource(file, "armature"));
}

void ArmatureCache::unload(std::string_view file)
{
    m_armatures.erase(armatureOf(file));
}

void ArmatureCache::add(const std::string& armature, JsonView content)
{
    // Entered before it is read: a movement may use an earlier one, and files that use each other come to an end.
    std::vector<MovementPtr>& movements = m_armatures[armature] = {};
    // Nested reads may add other armatures during this loop. A std::map does not move its
    // elements, so the reference stays valid.
    for (const JsonView object : content["movements"])
        movements.push_back(readMovement(object));
}

const std::vector<MovementPtr>& ArmatureCache::movements(std::string_view armature)
{
    if (const auto found = m_armatures.find(armature); found != m_armatures.end())
        return found->second;
    load(usualFile(armature));
    return m_armatures[std::string(armature)];
}

MovementPtr ArmatureCache::movement(std::string_view armature, std::string_view name)
{
    for (const MovementPtr& movement : movements(armature))
        if (name.empty() || movement->name == name)
            return movement;
    return standIn(armature, name);
}

MovementPtr ArmatureCache::movement(std::string_view armature, int index)
{
    const std::vector<MovementPtr>& all = movements(armature);
    if (index < 0 || index >= std::ssize(all))
        return standIn(armature, std::to_string(index));
    return all[static_cast<std::size_t>(index)];
}

} // namespace qen
