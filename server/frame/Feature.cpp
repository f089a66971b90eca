/*
 * Keeps the one list of features, which registrations fill before any lookup by service name can
 * find them; names are checked against all earlier registrations first, so a service name has at
 * most one owner.
 */
#include "server/frame/Feature.h"

#include <stdexcept>

namespace qen::server {
namespace {

std::map<std::string_view, Feature>& registry()
{
    // Built on first use, so registrations during static initialisation may come in any order
    // across source files.
    static std::map<std::string_view, Feature> features;
    return features;
}

} // namespace

Feature::Registration::Registration(Feature feature)
{
    const std::string_view name = feature.name;
    bool clash = registry().contains(name);
    for (const auto& service : feature.services)
        clash = clash || findService(service.first) != nullptr;
    if (clash)
        throw std::logic_error("the feature '" + std::string(name) + "' or one of its services exists twice");
    registry().emplace(name, std::move(feature));
}

const std::map<std::string_view, Feature>& features()
{
    return registry();
}

Service findService(std::string_view name)
{
    for (const auto& entry : registry()) {
        const auto& services = entry.second.services;
        if (const auto service = services.find(name); service != services.end())
            return service->second;
    }
    return nullptr;
}

} // namespace qen::server
