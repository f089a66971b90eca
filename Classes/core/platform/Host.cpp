/*
 * Holds one pointer to the host in use, never null after install().
 */
#include "core/platform/Host.h"

namespace qen {
namespace {

Host idleHost;
Host* installed = &idleHost;

} // namespace

Host& Host::current()
{
    return *installed;
}

void Host::install(Host* host)
{
    installed = host ? host : &idleHost;
}

} // namespace qen
