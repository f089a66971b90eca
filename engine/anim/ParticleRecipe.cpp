/*
 * Reads particle files, which are property lists, into recipes that are kept by file name. The top
 * dictionary is copied into a JSON value, so that the readers for bones and keyframes serve here
 * too. The recipe's look over a particle's life comes from the same object as its other settings,
 * under the track names.
 */
#include "engine/anim/ParticleRecipe.h"

#include "engine/anim/Bone.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <map>

namespace qen {
namespace {

using Owned = std::unique_ptr<void, void (*)(void*)>;

Json::Value valueOf(plist_t node)
{
    double real = 0;
    std::uint64_t integer = 0;
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
    case PLIST_BOOLEAN: return plist_bool_val_is_true(node) != 0;
    case PLIST_REAL: plist_get_real_val(node, &real); return real;
    case PLIST_UINT: plist_get_uint_val(node, &integer); return static_cast<Json::Int64>(integer);
    // Arrays and nested dictionaries become null, so pairs and colours have to be written as text,
    // such as "0 360".
    default: return {};
    }
}

/// The members of a property list's top dictionary; null if there is none.
Json::Value membersOf(const std::string& text)
{
    plist_t root = nullptr;
    plist_from_memory(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    // The root owns the values met below, so it alone is freed with plist_free; the iterator and
    // each key are separate allocations and are freed one by one.
    const Owned ownedRoot(root, plist_free);
    // The root stays null when the text cannot be parsed, and then its type is not a dictionary.
    if (plist_get_node_type(root) != PLIST_DICT)
        return {};

    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(root, &iterator);
    const Owned ownedIterator(iterator, std::free);
    Json::Value members;
    for (std::uint32_t left = plist_dict_get_size(root); left > 0; --left) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, iterator, &key, &value);
        const Owned ownedKey(key, std::free);
        memberOf(members, key) = valueOf(value);
    }
    return members;
}

} // namespace

const ParticleRecipe& ParticleRecipe::named(std::string_view file)
{
    static std::map<std::string, ParticleRecipe, std::less<>> recipes;
    if (const auto found = recipes.find(file); found != recipes.end())
        return found->second;
    const Json::Value members = membersOf(Files::read(Files::resourcePath(file)).value_or(""));
    if (members.isNull())
        Log::missing("particles", file);
    // A failed file is stored as well, so it is logged once and not at each use. References into
    // the map stay valid as it grows.
    return recipes.emplace(file, parse(members)).first->second;
}

ParticleRecipe ParticleRecipe::parse(JsonView object)
{
    const float rate = object["rate"].asFloat();
    return {.burst = object["burst"].asInt(),
            .rate = rate,
            .duration = rate > 0 ? object["duration"].asFloat(std::numeric_limits<float>::infinity()) : 0,
            .area = readPair(object["area"]),
            .direction = readPair(object["direction"], {0, 360}),
            .radius = readPair(object["radius"]),
            .speed = readPair(object["speed"]),
            .life = readPair(object["life"], {1, 1}),
            .size = readPair(object["size"], {1, 1}),
            .spin = readPair(object["spin"]),
            .gravity = readPair(object["gravity"]),
            .colors = readColors(object["colors"]),
            .trails = object["trails"].asBool(),
            .blend = readBlend(object["blend"]),
            .overLife = Keyframes::parse(object)};
}

} // namespace qen
