#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/programming/program_run.h"
#include "core/programming/talkers.h"
#include "tests/support/s19_builder.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

using namespace talvero;
using namespace talvero::test;
using talvero::testing::countingRecords;
namespace fs = std::filesystem;

namespace {

class TransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.startUp({});
    }

    // What the loader leaves for a file: name, byte count, mode, divisor.
    void loaded(const std::string& path, int count, TargetMode mode)
    {
        session.loaded.CurrentFileName = path;
        session.loaded.FileByteCount = count;
        session.loaded.Mode = mode;
        session.loaded.TalkerLength = mode == RamLoad || mode == ExternalTalker ? count : 256;
        std::ifstream file(path, std::ios::binary);
        session.loaded.Contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    RunResult run(TargetScript script = {}, TransferChecks checks = {})
    {
        links = std::make_unique<ScriptedLinks>(script);
        return TransferClick(session, *links, prompter, sink, {}, checks);
    }
    std::vector<std::uint8_t> bytesAt(int baud) const
    {
        std::vector<std::uint8_t> out;
        for (const SentByte& b : links->state.line)
            if (b.baud == baud)
                out.push_back(b.value);
        return out;
    }

    Session session;
    std::unique_ptr<ScriptedLinks> links;
    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
    talvero::testing::TempDir dir;
};

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> counting(int count, int pad)
{
    std::vector<std::uint8_t> out{0xFF};
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(i));
    out.insert(out.end(), pad, 0xFF);
    out.push_back('S');
    out.push_back('9');
    return out;
}

} // namespace

TEST_F(TransferTest, RamImagesGoOutAt1200BaudPaddedTo256)
{
    struct Case { int bytes; int sent; int padding; };
    for (const Case& c : {Case{100, 100, 156}, Case{255, 255, 1}, Case{300, 300, 1}, Case{1500, 1024, 1}}) {
        SCOPED_TRACE(c.bytes);
        sink = {};
        loaded(dir.write("ram.s19", countingRecords(c.bytes, 0) + "S9030000FC\r\n"), c.bytes, RamLoad);
        const RunResult result = run();
        EXPECT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_EQ(bytesAt(1200), counting(c.sent, c.padding));
        EXPECT_TRUE(bytesAt(9600).empty());
        EXPECT_EQ(sink.statusText, "Chargement du fichier dans la Ram terminé...");
        EXPECT_TRUE(sink.logged("Envois : S9030000FC"));  // every line is logged, the end record too
        EXPECT_EQ(session.loaded.FileByteCount, c.bytes);
        expectWholeStage(sink.ramBytes, static_cast<std::uint64_t>(c.sent + c.padding));
    }
}

// An assembler's header before the records is logged, not downloaded, and does not stop the download.
TEST_F(TransferTest, RamImageAfterAHeaderSendsItsRecords)
{
    loaded(dir.write("hdr.s19", "S00600004844521B\r\n" + countingRecords(64, 0)), 64, RamLoad);
    run();
    EXPECT_EQ(bytesAt(1200), counting(64, 192));
    expectWholeStage(sink.ramBytes, 256);
    EXPECT_TRUE(sink.logged("Envois : S00600004844521B"));
}

TEST_F(TransferTest, BuiltInTalkerThenRecordsBackToBackAt9600)
{
    const std::string records = countingRecords(40, 0xB600);
    loaded(dir.write("a1.s19", "S00600004844521B\r\n\r\n" + records + "\r\nS9030000FC\r\n"), 40, InternalEeprom);
    const RunResult result = run();
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;

    std::vector<std::uint8_t> download{0xFF};
    const auto image = talkerBytes(InternalEepromTalker);
    download.insert(download.end(), image.begin(), image.end());
    EXPECT_EQ(bytesAt(1200), download);  // 257 bytes, no padding

    std::string stream;
    for (std::size_t at = 0; (at = records.find("S1", at)) != std::string::npos;) {
        const std::size_t end = records.find('\r', at);
        stream += records.substr(at, end - at);
        at = end;
    }
    EXPECT_EQ(bytesAt(9600), bytesOf(stream + "S9"));
    EXPECT_EQ(session.loaded.FileByteCount, 40);
    EXPECT_FALSE(sink.logged("Envois : S00600004844521B"));
    EXPECT_TRUE(sink.logged("Programmation terminée..."));
    EXPECT_EQ(sink.statusText, "Chargement du fichier dans l'Eeprom terminé...");
    // In bytes: the talker's 256, then the records' 40 data bytes.
    expectWholeStage(sink.ramBytes, 256);
    expectWholeStage(sink.eepromBytes, 40);
}

TEST_F(TransferTest, ProgressBarsFollowTheirArithmeticAndEndAtZero)
{
    loaded(dir.write("a1.s19", countingRecords(64, 0xB600) + "S9030000FC\r\n"), 64, InternalEeprom);
    run();
    ASSERT_GE(sink.ram.size(), 3u);
    EXPECT_EQ(sink.ram.front(), 0);                 // 2 * 100 / 256
    EXPECT_EQ(sink.ram[sink.ram.size() - 2], 100);  // 257 * 100 / 256
    EXPECT_TRUE(std::is_sorted(sink.ram.begin(), sink.ram.end() - 1));
    EXPECT_EQ(sink.ram.back(), 0);
    EXPECT_EQ(sink.eeprom, (std::vector<int>{50, 100, 0}));
}

TEST_F(TransferTest, ExternalTalkerIsPaddedAndUsedForEveryEepromMode)
{
    session.settings.externalTalkerActive = true;
    session.settings.externalTalkerPath = dir.write("talker.s19", countingRecords(200, 0) + "S9030000FC\r\n");
    loaded(dir.write("ext.s19", countingRecords(16, 0xE000)), 16, ExternalEeprom);
    const RunResult result = run();
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    auto expected = counting(200, 56);
    expected.resize(expected.size() - 2);  // "S9" goes out at 9600 after the records
    EXPECT_EQ(bytesAt(1200), expected);
    expectWholeStage(sink.ramBytes, 256);
    EXPECT_TRUE(sink.logged("Envois : S9030000FC"));
    EXPECT_EQ(session.loaded.Mode, ExternalEeprom);  // the run leaves what the loader found as it was
}

TEST_F(TransferTest, MissingExternalTalkerIsRefusedBeforeThePortOpens)
{
    session.settings.externalTalkerActive = true;
    session.settings.externalTalkerPath = (dir.path() / "absent.s19").string();
    loaded(dir.write("ext.s19", countingRecords(16, 0xE000)), 16, ExternalEeprom);
    const RunResult result = run();
    EXPECT_EQ(result.outcome, RunOutcome::FileError);
    EXPECT_EQ(links->lastPort, 0);  // never opened
    EXPECT_TRUE(links->state.line.empty());
    ASSERT_EQ(prompter.texts("error").size(), 1u);
    EXPECT_NE(prompter.texts("error")[0].find("Fichier introuvable"), std::string::npos);
    EXPECT_NE(result.message.find("absent.s19"), std::string::npos);
    EXPECT_TRUE(sink.logged(result.message));
    EXPECT_FALSE(sink.logged("Programmation terminée..."));
}

// Every record the run would send is checked before the port opens: a fault found only
// once the talker runs comes after the EEPROM has been bulk-erased.
TEST_F(TransferTest, BrokenRecordsAreRefusedBeforeThePortOpens)
{
    struct Case {
        const char* name;
        std::string record;
        const char* reason;
    };
    const Case faults[] = {
        {"count past the line", "S1130010AABB", "annonce 19 octets"},
        {"not a hex digit", "S105B6005X00", "caractère « X » en position 10"},
        {"NUL byte", std::string("S105B600\0" "000", 12), "caractère de code 0"},
        {"data past $FFFF", "S113FFF8000102030405060708090A0B0C0D0E0F00", "au-delà de $FFFF"},
        {"checksum", "S104B6005A00", "somme de contrôle $00 au lieu de $EB"},
    };
    struct Mode {
        const char* name;
        TargetMode mode;
        bool talkerFile;  // the broken record is in the external talker
    };
    const Mode modes[] = {{"RAM image", RamLoad, false}, {"EEPROM file", InternalEeprom, false},
                          {"external talker", ExternalEeprom, true}};
    for (const Mode& m : modes) {
        for (const Case& c : faults) {
            SCOPED_TRACE(std::string(m.name) + ", " + c.name);
            sink = {};
            prompter.boxes.clear();
            const std::string broken = countingRecords(64, m.mode == RamLoad ? 0 : 0xB600) + c.record + "\r\n";
            session.settings.externalTalkerActive = m.talkerFile;
            session.settings.externalTalkerPath = dir.write("talker.s19", m.talkerFile ? broken : countingRecords(64, 0));
            loaded(dir.write("file.s19", m.talkerFile ? countingRecords(16, 0xB600) : broken), 48, m.mode);

            const RunResult result = run();
            EXPECT_EQ(result.outcome, RunOutcome::FileError);
            EXPECT_EQ(links->lastPort, 0);
            EXPECT_TRUE(links->state.line.empty());
            EXPECT_NE(result.message.find(std::string(m.talkerFile ? "talker" : "fichier") + " refusé, ligne 3 de "),
                      std::string::npos) << result.message;
            EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
            EXPECT_TRUE(sink.logged(result.message));
            EXPECT_NE(sink.statusText.find("ligne 3"), std::string::npos) << sink.statusText;
            EXPECT_NE(sink.statusText.find(c.reason), std::string::npos) << sink.statusText;
            EXPECT_EQ(prompter.texts("error").size(), 1u);
        }
    }
}

TEST_F(TransferTest, RecordsNoRunSendsAreNotChecked)
{
    // A download ends at the first line that is no S1 record.
    loaded(dir.write("ram.s19", countingRecords(32, 0) + "S9030000FC\r\nS1130010AABB\r\n"), 32, RamLoad);
    EXPECT_EQ(run().outcome, RunOutcome::Verified);
}

TEST_F(TransferTest, ChecksumErrorsAreSentOnlyWhenAcceptedOnRequest)
{
    loaded(dir.write("a1.s19", countingRecords(16, 0xB600) + "S104B6105A00\r\n"), 17, InternalEeprom);
    EXPECT_EQ(run({}, {.acceptChecksumErrors = true}).outcome, RunOutcome::Verified);
    EXPECT_TRUE(sink.logged("ATTENTION : ligne 2 de " + session.loaded.CurrentFileName
                            + " : somme de contrôle $00 au lieu de $DB. Envoyée quand même, comme demandé."));
    const std::string sent(reinterpret_cast<const char*>(bytesAt(9600).data()), bytesAt(9600).size());
    EXPECT_NE(sent.find("S104B6105A00"), std::string::npos);
}

TEST_F(TransferTest, WindowRefusesAFileChangedSinceItWasLoaded)
{
    const std::string path = dir.write("a1.s19", countingRecords(56, 0xB600));
    loaded(path, 56, InternalEeprom);
    dir.write("a1.s19", countingRecords(2048, 0xB600));  // replaced after the load
    links = std::make_unique<ScriptedLinks>(TargetScript{});
    EXPECT_FALSE(ProgramClick(session, *links, prompter, sink));
    EXPECT_TRUE(links->state.line.empty());
    EXPECT_TRUE(sink.logged("ERREUR : le fichier " + path + " a changé depuis son chargement. Chargez-le de nouveau"
                            " avant de programmer. Rien n'a été envoyé."));
    EXPECT_EQ(sink.statusText, "Échec : le fichier a changé depuis son chargement. Chargez-le de nouveau.");
}

TEST_F(TransferTest, ARunSendsTheBytesLoadedAndLeavesTheLoadedFileAsItWas)
{
    const std::string path = dir.write("a1.s19", countingRecords(56, 0xB600));
    loaded(path, 56, InternalEeprom);
    std::filesystem::remove(path);  // a run never reads the loaded file again
    const RunResult result = run();
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    const std::string sent(reinterpret_cast<const char*>(bytesAt(9600).data()), bytesAt(9600).size());
    std::string records = countingRecords(56, 0xB600);
    std::erase(records, '\r');
    std::erase(records, '\n');
    EXPECT_EQ(sent, records + "S9");
    EXPECT_EQ(session.loaded.FileByteCount, 56);
    EXPECT_EQ(session.loaded.Mode, InternalEeprom);
}

TEST_F(TransferTest, WhatComesBackDecidesSuccess)
{
    struct Case {
        const char* name;
        TargetScript script;
        RunOutcome outcome;
        const char* logPart;
    };
    const Case cases[] = {
        {"silent target", {TargetScript::Silent}, RunOutcome::TargetSilent, "la cible ne répond pas"},
        {"garbled download echo", {TargetScript::Echo, 10}, RunOutcome::VerifyFailed, "octet 11 : envoyé $"},
        {"garbled record echo", {TargetScript::Echo, 300}, RunOutcome::VerifyFailed, "l'écriture en EEPROM"},
        {"talker stops echoing", {TargetScript::Echo, -1, 280}, RunOutcome::VerifyFailed, "l'écho s'est arrêté"},
        {"write refused", {TargetScript::Echo, -1, -1, 100}, RunOutcome::PortFailed, "écriture impossible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink = {};
        loaded(dir.write("a1.s19", countingRecords(64, 0xB600)), 64, InternalEeprom);
        const RunResult result = run(c.script);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_NE(result.message.find(c.logPart), std::string::npos) << result.message;
        EXPECT_TRUE(sink.logged(result.message));
        EXPECT_FALSE(sink.logged("Programmation terminée..."));
        EXPECT_FALSE(links->state.line.empty());
    }
}

TEST_F(TransferTest, LastDownloadEchoMayBeCutByTheProgramItStarts)
{
    loaded(dir.write("a1.s19", countingRecords(64, 0xB600)), 64, InternalEeprom);
    EXPECT_EQ(run({TargetScript::Echo, 255}).outcome, RunOutcome::Verified);
}

// A looped-back cable, a line with local echo or an unpowered board behind level shifters
// echoes every byte, the leading $FF too, which the bootstrap ROM never echoes.
TEST_F(TransferTest, ALineThatEchoesTheLeadingFFIsNoTarget)
{
    struct Case {
        const char* name;
        bool paced;     // the echo comes at the line's pace instead of at once
        bool ramImage;  // a RAM image whose first bytes are $FF themselves
    };
    const Case cases[] = {{"at once", false, false}, {"at the line's pace", true, false},
                          {"image starting with $FF", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink = {};
        if (c.ramImage)
            loaded(dir.write("ram.s19", countingRecords(64, 0, 0xFF)), 64, RamLoad);
        else
            loaded(dir.write("a1.s19", countingRecords(64, 0xB600)), 64, InternalEeprom);
        RunResult result;
        if (c.paced) {
            PacedLinks paced({.loopedLine = true});
            result = TransferClick(session, paced, prompter, sink);
        } else {
            result = run({TargetScript::Loop});
        }
        EXPECT_EQ(result.outcome, RunOutcome::TargetSilent);
        EXPECT_NE(result.message.find("la ligne renvoie tout ce qui est envoyé, même l'octet $FF"), std::string::npos)
            << result.message;
        EXPECT_EQ(sink.statusText,
                  "Échec : la ligne renvoie tout ce qui est envoyé (ligne rebouclée) : aucune cible ne répond.");
        EXPECT_FALSE(sink.logged("Programmation terminée..."));
    }
}

// Over a pty or a USB adapter the drain returns before the bytes have left, and on a busy
// machine the other end may hold its echo back for a while: none of that is a failure.
TEST_F(TransferTest, EchoHeldBackWithinTheLineTimeIsNoFailure)
{
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        long gapAfter;
        milliseconds gap;
    };
    const Case cases[] = {
        {"before the first echo", 0, milliseconds(600)},
        {"in the download", 146, milliseconds(600)},
        {"in the records", 256 + 400, milliseconds(900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink = {};
        loaded(dir.write("a1.s19", countingRecords(512, 0xB600)), 512, InternalEeprom);
        PacedLinks paced({.gapAfter = c.gapAfter, .gap = c.gap});
        const RunResult result = TransferClick(session, paced, prompter, sink);
        EXPECT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    }
}

// A target that really stops is reported once the line time of what it still owes, and a
// margin, have passed since its last echo: not before, and not much later.
TEST_F(TransferTest, ATargetThatStopsIsReportedSoonAfterTheLineTimeOfWhatIsStillDue)
{
    using std::chrono::milliseconds;
    const std::string records = countingRecords(512, 0xB600);
    std::size_t streamLength = 2;  // "S9"
    for (char ch : records)
        streamLength += ch != '\r' && ch != '\n';
    struct Case {
        const char* name;
        long stopAfter;
        std::size_t stillDue;
        int baud;
    };
    const Case cases[] = {
        {"in the download", 100, 255 - 100, 1200},
        {"in the records", 256 + 300, streamLength - 300, 9600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink = {};
        loaded(dir.write("a1.s19", records), 512, InternalEeprom);
        PacedLinks paced({.stopAfter = c.stopAfter});
        const RunResult result = TransferClick(session, paced, prompter, sink);
        EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
        EXPECT_NE(result.message.find("l'écho s'est arrêté"), std::string::npos) << result.message;
        const auto reportedAfter = std::chrono::duration_cast<milliseconds>(paced.state.clock - paced.state.lastDelivery);
        const milliseconds lineTime(static_cast<long>(c.stillDue * 10 * 1000 / c.baud));
        EXPECT_GE(reportedAfter, lineTime);
        EXPECT_LE(reportedAfter, lineTime + milliseconds(2000));
    }
}

// A write returns once the system has the bytes; the bars show what the target has echoed.
TEST_F(TransferTest, ProgressBarsFollowTheEchoNotTheWrites)
{
    const std::string records = countingRecords(512, 0xB600);
    loaded(dir.write("a1.s19", records), 512, InternalEeprom);
    PacedLinks paced;
    sink.echoedNow = [&](ProgressBar bar) { return paced.state.deliveredAt[bar == ProgressBar::Ram ? 1200 : 9600]; };
    ASSERT_EQ(TransferClick(session, paced, prompter, sink).outcome, RunOutcome::Verified);

    // RAM: from 2 * 100 / 256 up to 257 * 100 / 256, never ahead of the download's echo.
    ASSERT_GE(sink.ram.size(), 3u);
    EXPECT_EQ(sink.ram.front(), 0);
    EXPECT_EQ(sink.ram[sink.ram.size() - 2], 100);
    for (std::size_t i = 0; i + 1 < sink.ram.size(); ++i)
        EXPECT_LE(sink.ram[i], (2 + sink.ramEchoed[i]) * 100 / 256) << "step " << i;

    // EEPROM: a record counts once the echo of every record before it is in.
    const std::size_t recordLength = records.find('\r');  // 16 records of 32 bytes, 74 characters each
    ASSERT_GE(sink.eeprom.size(), 3u);
    EXPECT_EQ(sink.eeprom.front(), 32 * 100 / 512);
    EXPECT_EQ(sink.eeprom[sink.eeprom.size() - 2], 100);
    for (std::size_t i = 0; i + 1 < sink.eeprom.size(); ++i) {
        const long recordsEchoed = sink.eepromEchoed[i] / static_cast<long>(recordLength);
        EXPECT_LE(sink.eeprom[i], (recordsEchoed + 1) * 32 * 100 / 512) << "step " << i;
    }
    EXPECT_EQ(sink.ram.back(), 0);
    EXPECT_EQ(sink.eeprom.back(), 0);

    // The bytes too: never ahead of the echo.
    expectWholeStage(sink.ramBytes, 256);
    expectWholeStage(sink.eepromBytes, 512);
}

// The log keeps step with the bars: a stage's lines come once the echo before them is in.
TEST_F(TransferTest, LogLinesComeWithTheirEcho)
{
    const std::string records = countingRecords(512, 0xB600);
    loaded(dir.write("a1.s19", records), 512, InternalEeprom);
    PacedLinks paced;
    struct StepSink : RecordingSink {
        std::function<std::pair<long, long>()> echoed;  // at 1200 and at 9600 baud
        std::vector<std::pair<long, long>> echoedAtLine;
        void log(const std::string& line) override
        {
            RecordingSink::log(line);
            echoedAtLine.push_back(echoed());
        }
    } steps;
    steps.echoed = [&] { return std::pair<long, long>(paced.state.deliveredAt[1200], paced.state.deliveredAt[9600]); };
    ASSERT_EQ(TransferClick(session, paced, prompter, steps).outcome, RunOutcome::Verified);

    const long recordLength = static_cast<long>(records.find('\r'));  // 16 records of 74 characters
    long recordsLogged = 0;
    for (std::size_t i = 0; i < steps.lines.size(); ++i) {
        const std::string& line = steps.lines[i];
        if (line == "Chargement Terminé...") {
            EXPECT_GE(steps.echoedAtLine[i].first, BootstrapImageSize - 1);  // the download's echo is in
        }
        if (line.starts_with("Envois : ")) {
            // Each record once the ones before it have come back.
            EXPECT_GE(steps.echoedAtLine[i].second, recordsLogged * recordLength) << line;
            ++recordsLogged;
        }
        if (line == "Programmation terminée...") {
            EXPECT_GE(steps.echoedAtLine[i].second, 16 * recordLength + 2);  // every record and "S9"
        }
    }
    EXPECT_EQ(recordsLogged, 16);
}
