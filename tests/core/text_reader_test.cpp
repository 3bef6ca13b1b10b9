#include "core/s19/text_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

using testing::TempDir;

struct LineCase {
    const char* name;
    std::string contents;
    std::vector<std::string> lines;  // then every read gives ""
};

class TextReaderLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextReaderLines, SplitsAsTheRunTimeDoes)
{
    const LineCase& c = GetParam();
    S19TextReader reader;
    reader.openText(c.contents);
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& expected : c.lines) {
            EXPECT_FALSE(reader.atEnd());
            EXPECT_EQ(reader.readLine(), expected);
        }
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.readLine(), "");
        EXPECT_EQ(reader.readLine(), "");
        reader.rewind();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextReaderLines,
    ::testing::Values(
        LineCase{"CrOnly", "S1\rS9\r", {"S1", "S9"}},
        LineCase{"CrLf", "S1\r\nS9\r\n", {"S1", "S9"}},
        LineCase{"LfOnly", "S1\nS9\n", {"S1", "S9"}},
        LineCase{"LoneLineFeedEndsTheLine", "S1\nS2\rS9", {"S1", "S2", "S9"}},
        LineCase{"OnlyOneLineFeedGoesWithTheCr", "A\r\n\nB", {"A", "", "B"}},
        LineCase{"LfThenCrAreTwoLineEnds", "A\n\rB", {"A", "", "B"}},
        LineCase{"EmptyLinesBetweenLfs", "A\n\n\nB", {"A", "", "", "B"}},
        LineCase{"EmptyLinesBetweenCrs", "A\r\r\rB", {"A", "", "", "B"}},
        LineCase{"LastLineWithoutEnd", "A\rB", {"A", "B"}},
        LineCase{"CtrlZEndsTheInput", "A\rB\x1A" "C\rD\r", {"A", "B"}},
        LineCase{"CtrlZFirst", "\x1A" "A\r", {}},
        LineCase{"EmptyFile", "", {}},
        LineCase{"NulBytesAreText", std::string("A\0B\rC", 5), {std::string("A\0B", 3), "C"}}),
    [](const auto& info) { return info.param.name; });

std::string openError(const std::string& path)
{
    S19TextReader reader;
    std::string error;
    EXPECT_FALSE(reader.open(path, error));
    return error;
}

TEST(TextReaderOpen, ReadsAFileByteForByte)
{
    TempDir dir;
    const std::string contents("S1\r\n\x1A\xFF\0junk", 10);
    S19TextReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(dir.write("a.s19", contents), error)) << error;
    EXPECT_EQ(reader.readLine(), "S1");
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextReaderOpen, RefusesWhatIsNotARegularReadableFile)
{
    TempDir dir;
    EXPECT_EQ(openError((dir.path() / "none.s19").string()), "Le fichier n'existe pas.");
    EXPECT_EQ(openError(dir.path().string()), "C'est un répertoire, pas un fichier.");
    EXPECT_EQ(openError("/dev/null"), "Ce n'est pas un fichier ordinaire (périphérique, tube ou socket).");
}

TEST(TextReaderOpen, DoesNotWaitForAWriterOnAFifo)
{
    TempDir dir;
    const std::string fifo = (dir.path() / "pipe.s19").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto result = std::async(std::launch::async, [&] { return openError(fifo); });
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(result.get(), "Ce n'est pas un fichier ordinaire (périphérique, tube ou socket).");
}

TEST(TextReaderOpen, RefusesAFileWithoutReadPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.write("secret.s19", "S9030000FC\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(openError(path), "Accès refusé : vous n'avez pas le droit de lire ce fichier.");
}

TEST(TextReaderOpen, RefusesAFileAboveTheSizeLimit)
{
    TempDir dir;
    const std::string path = dir.write("huge.s19", "");
    std::filesystem::resize_file(path, S19TextReader::kMaxFileSize + 1);  // sparse, quick
    EXPECT_EQ(openError(path), "Fichier trop volumineux : la limite est de 16 Mio (16777216 octets).");

    std::filesystem::resize_file(path, S19TextReader::kMaxFileSize);
    S19TextReader reader;
    std::string error;
    EXPECT_TRUE(reader.open(path, error)) << error;
}

} // namespace
} // namespace talvero
