#pragma once
// Reads an S19 file as text, line by line: a carriage return, a line feed, or the pair
// CR LF (counted once) ends a line; Ctrl-Z or the end of the file ends the input, after
// which every read gives an empty line.

#include <cstddef>
#include <string>
#include <string_view>

namespace talvero {

class S19TextReader {
public:
    // Larger files are refused: no S19 file for a 64 KiB address space comes near it.
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    // Reads the whole file. False, with a reason for the user, when the path
    // cannot be read (missing, a directory, no permission, a device or FIFO, too large).
    bool open(const std::string& path, std::string& error);
    // The same read, giving the file's bytes as they are.
    static bool readFile(const std::string& path, std::string& contents, std::string& error);
    // Takes the given text as the file's contents.
    void openText(std::string contents);
    std::string readLine();
    // The same line as readLine(), without a copy; valid until the next open.
    std::string_view nextLine();
    bool atEnd() const;
    void rewind();

private:
    static std::string tooLargeReason();

    std::string data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;  // first Ctrl-Z, or the size
};

} // namespace talvero
