/*
 * Builds a zip archive in a string by giving minizip a set of callbacks that act on a memory
 * buffer instead of a file. Entries go in by the map's name order and with a fixed date, so
 * neither the time nor the order of adding affects the bytes.
 */
#include "tools/bake/Zip.h"

#include <minizip/zip.h>

#include <stdexcept>

namespace qen::bake {
namespace {

/// What minizip writes to in place of a file. It goes back to fill in each entry's sizes, hence the position.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;
};

// The callbacks get the buffer through a plain pointer, so `file` must outlive the archive.
zlib_filefunc_def accessTo(MemoryFile& file)
{
    zlib_filefunc_def access{};
    access.opaque = &file;
    // The buffer itself serves as the stream handle; the other callbacks receive it as their
    // second argument and use the first, which is the same pointer.
    access.zopen_file = [](void* self, const char*, int) { return self; };
    access.zclose_file = access.zerror_file = [](void*, void*) { return 0; };
    access.ztell_file = [](void* self, void*) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); };
    access.zseek_file = [](void* self, void*, uLong offset, int origin) {
        static_cast<MemoryFile*>(self)->position = offset;
        // Only offsets from the start are supported; other origins report failure.
        return origin == ZLIB_FILEFUNC_SEEK_SET ? 0L : -1L;
    };
    access.zwrite_file = [](void* self, void*, const void* data, uLong size) {
        auto& [bytes, position] = *static_cast<MemoryFile*>(self);
        // Overwrites and appends in one step, since replace() stops at the end: with 10 bytes,
        // position 8 and 4 new bytes, 2 are replaced and the string grows to 12.
        bytes.replace(position, size, static_cast<const char*>(data), size);
        position += size;
        return size;
    };
    return access;
}

bool addEntry(zipFile archive, const std::string& name, const std::string& content)
{
    // The current time here would change the package's hash on each bake.
    constexpr zip_fileinfo FixedDate{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
    return zipOpenNewFileInZip(archive, name.c_str(), &FixedDate, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

} // namespace

std::string zip(const std::map<std::string, std::string>& files)
{
    MemoryFile file;
    zlib_filefunc_def access = accessTo(file);
    zipFile archive = zipOpen2("", APPEND_STATUS_CREATE, nullptr, &access);
    bool packed = true;
    for (const auto& [name, content] : files)
        packed = packed && addEntry(archive, name, content);
    // zipClose() stands first so that it runs even after a failed entry. It also writes the
    // archive's directory, so the bytes are complete only after it.
    if (zipClose(archive, nullptr) != ZIP_OK || !packed)
        throw std::runtime_error("the zip package cannot be made");
    return std::move(file.bytes);
}

} // namespace qen::bake
