#pragma once
// Reading a small file whole, and replacing it whole so that a reader, a crash or a full
// disk only ever sees the old contents or the new ones.

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvero {

enum class FileState { Missing, Read, Unreadable };

struct WholeFile {
    FileState state = FileState::Missing;
    std::string contents;  // when Read
};

// Only a regular file of at most `maxBytes` is read: anything else (a directory, a pipe, a
// device, a larger file) is Unreadable, and is found so before the file is opened.
WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes the contents to a new file beside the old one, flushes it to the disk and renames
// it over the old one; creates the directory when missing. False when any step fails, and
// then nothing on disk has changed (but for a directory created on the way).
bool replaceWholeFile(const std::filesystem::path& path, const std::string& contents);
// Whether replaceWholeFile may write `path` now without creating a directory: the file
// (through a link, the file it names) is missing in a directory the user may write in, or
// is a regular file the user may write.
bool mayReplaceWholeFile(const std::filesystem::path& path);

} // namespace talvero
