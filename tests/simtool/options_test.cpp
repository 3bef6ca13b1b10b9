#include <gtest/gtest.h>

#include <sstream>

#include "simtool/exit_codes.h"
#include "simtool/board.h"
#include "simtool/options.h"
#include "simtool/summary.h"

using simtool::Options;

namespace {

Options parsed(const std::vector<std::string>& arguments)
{
    Options options;
    std::ostringstream out, err;
    const auto status = simtool::parseCommandLine(arguments, options, out, err);
    EXPECT_FALSE(status.has_value()) << err.str();
    return options;
}

TEST(Options, DefaultsAreAnA1WithTheModeLeftToTheFrontEnd)
{
    const Options options = parsed({});
    EXPECT_EQ(options.variant, talvero::McuVariant::MC68HC11A1);
    EXPECT_FALSE(options.bootstrapMode);
    EXPECT_FALSE(options.externalEeprom);
    EXPECT_TRUE(options.runFile.empty());
}

TEST(Options, ReadsEveryOption)
{
    const Options options = parsed({"--variant", "f1", "--mode=normal", "--external-eeprom", "32k@8000",
                                    "--write-cycle-us", "3000", "--eeprom-image", "e.bin",
                                    "--external-image=x.bin", "--strict-eeprom", "--trace=t.txt",
                                    "--dump", "B600,20", "--dump=$0000,0x100", "--vcd", "l.vcd",
                                    "--link", "/tmp/hc11", "--seconds", "2.5"});
    EXPECT_EQ(options.variant, talvero::McuVariant::MC68HC11F1);
    EXPECT_EQ(options.bootstrapMode, false);
    ASSERT_TRUE(options.externalEeprom);
    EXPECT_EQ(options.externalEeprom->size, 32768u);
    EXPECT_EQ(options.externalEeprom->base, 0x8000);
    EXPECT_EQ(options.writeCycleMicroseconds, 3000u);
    EXPECT_EQ(options.eepromImage, "e.bin");
    EXPECT_EQ(options.externalImage, "x.bin");
    EXPECT_TRUE(options.strictEeprom);
    EXPECT_TRUE(options.trace);
    EXPECT_EQ(options.traceFile, "t.txt");
    ASSERT_EQ(options.dumps.size(), 2u);
    EXPECT_EQ(options.dumps[0].address, 0xB600);
    EXPECT_EQ(options.dumps[0].length, 0x20u);
    EXPECT_EQ(options.dumps[1].address, 0x0000);
    EXPECT_EQ(options.dumps[1].length, 0x100u);
    EXPECT_EQ(options.vcdFile, "l.vcd");
    EXPECT_EQ(options.linkPath, "/tmp/hc11");
    EXPECT_EQ(options.seconds, 2.5);
}

TEST(Options, AnExternalEepromEndsAtFFFFUnlessGivenABaseAndIsProtectedUnlessTold)
{
    const struct {
        const char* text;
        std::uint32_t size;
        std::uint16_t base;
        bool sdp;
    } cases[] = {
        {"8k", 8192, 0xE000, true},          {"32K", 32768, 0x8000, true},      {"8k@$C000", 8192, 0xC000, true},
        {"32k@0", 32768, 0, true},           {"8k@E000,nosdp", 8192, 0xE000, false},
        {"8k@E000,sdp", 8192, 0xE000, true}, {"32k@9000", 32768, 0x9000, true}, {"8k@F000,NOSDP", 8192, 0xF000, false},
    };
    for (const auto& c : cases) {
        const Options options = parsed({"--external-eeprom", c.text});
        ASSERT_TRUE(options.externalEeprom) << c.text;
        EXPECT_EQ(options.externalEeprom->size, c.size) << c.text;
        EXPECT_EQ(options.externalEeprom->base, c.base) << c.text;
        EXPECT_EQ(options.externalEeprom->softwareProtected, c.sdp) << c.text;
    }
}

// A strict board's device takes the 10 ms its kind allows; --write-cycle-us still wins.
// The summary says what the device is and whether it is protected.
TEST(Options, StrictBoardsExternalDeviceTakesItsLongestWriteCycle)
{
    const struct {
        std::vector<std::string> arguments;
        double writeCycleMicros;
        const char* summary;
    } cases[] = {
        {{"--external-eeprom", "8k"}, 1000,
         "EEPROM externe : 8 Ko, $E000-$FFFF, avec protection logicielle, sans mode page, cycle d'écriture de 1,00 ms"},
        {{"--external-eeprom", "8k@C000,nosdp,page", "--strict-eeprom"}, 10000,
         "EEPROM externe : 8 Ko, $C000-$DFFF, sans protection logicielle, pages de 64 octets, cycle d'écriture de 10,00 ms"},
        {{"--external-eeprom", "32k", "--strict-eeprom", "--write-cycle-us", "30000"}, 30000,
         "EEPROM externe : 32 Ko, $8000-$FFFF, avec protection logicielle, pages de 64 octets, cycle d'écriture de 30,00 ms"},
    };
    for (const auto& c : cases) {
        const sim::McuConfig config = simtool::mcuConfigFor(parsed(c.arguments), true);
        ASSERT_TRUE(config.externalEeprom) << c.arguments[1];
        EXPECT_EQ(config.externalEeprom->writeCycleMicros, c.writeCycleMicros) << c.arguments[1];
        const sim::Mcu mcu(config);
        EXPECT_NE(simtool::formatSummary(mcu, {}, 0, nullptr).find(c.summary), std::string::npos) << c.arguments[1];
    }
}

TEST(Options, TraceGoesToStandardErrorOrToTheFileGiven)
{
    EXPECT_EQ(parsed({"--trace", "--dump", "0,1"}).traceFile, "");
    EXPECT_EQ(parsed({"--trace", "t.txt"}).traceFile, "t.txt");
    EXPECT_FALSE(parsed({}).trace);
}

TEST(Options, RunModeTakesStartAndCycleLimit)
{
    const Options options = parsed({"--run", "p.s19", "--start", "B600", "--max-cycles", "5000", "--trace"});
    EXPECT_EQ(options.runFile, "p.s19");
    EXPECT_EQ(options.start, 0xB600);
    EXPECT_EQ(options.maxCycles, 5000u);
    EXPECT_TRUE(options.trace);
    EXPECT_TRUE(options.traceFile.empty());
}

TEST(Options, LineNoiseTakesARateKindsASeedAndAStart)
{
    using simtool::LineFault;
    const std::vector<LineFault> all = {LineFault::Drop, LineFault::Flip, LineFault::Duplicate};
    const struct {
        std::vector<std::string> arguments;
        double rate;
        std::vector<LineFault> faults;
        std::uint64_t seed;
        std::optional<std::uint64_t> afterBytes;
    } cases[] = {
        {{"--line-noise", "1e-3"}, 1e-3, all, 1, std::nullopt},
        {{"--line-noise", "0.01,drop", "--seed", "99"}, 0.01, {LineFault::Drop}, 99, std::nullopt},
        {{"--line-noise=1,dup,flip", "--line-noise-after", "200"}, 1, {LineFault::Duplicate, LineFault::Flip}, 1, 200},
        {{"--line-noise", "0", "--line-noise-after=download", "--seed=0"}, 0, all, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const Options options = parsed(c.arguments);
        ASSERT_TRUE(options.lineNoise) << c.arguments[1];
        EXPECT_EQ(options.lineNoise->rate, c.rate) << c.arguments[1];
        EXPECT_EQ(options.lineNoise->faults, c.faults) << c.arguments[1];
        EXPECT_EQ(options.lineNoise->seed, c.seed) << c.arguments[1];
        EXPECT_EQ(options.lineNoise->afterBytes, c.afterBytes) << c.arguments[1];
    }
    EXPECT_FALSE(parsed({}).lineNoise);
}

TEST(Options, Rfc2217ListensOnLoopbackUnlessAHostIsGiven)
{
    const struct {
        const char* text;
        const char* host;
        std::uint16_t port;
    } cases[] = {{"4000", "127.0.0.1", 4000}, {"0", "127.0.0.1", 0}, {"0.0.0.0:2217", "0.0.0.0", 2217},
                 {"[::1]:4000", "::1", 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Options options = parsed({"--rfc2217", c.text});
        ASSERT_TRUE(options.rfc2217);
        EXPECT_EQ(options.rfc2217->host, c.host);
        EXPECT_EQ(options.rfc2217->port, c.port);
    }
    EXPECT_FALSE(parsed({}).rfc2217);
}

// The board the other end of a modem-line server resets: its wiring, and a board that
// starts running its own program.
TEST(Options, WiringNamesTheLinesOfResetAndTheModePins)
{
    const Options wired = parsed({"--wiring", "rts-reset-inverse,dtr-mode", "--running"});
    EXPECT_TRUE(wired.wiringGiven);
    EXPECT_EQ(wired.wiring.reset, sim::ModemLine::Rts);
    EXPECT_TRUE(wired.wiring.resetInverted);
    EXPECT_EQ(wired.wiring.mode, sim::ModemLine::Dtr);
    EXPECT_FALSE(wired.wiring.modeInverted);
    EXPECT_TRUE(wired.leftRunning);
    simtool::Board board;
    std::string error;
    ASSERT_TRUE(board.open(wired, false, error)) << error;
    EXPECT_EQ(board.mcu().mode(), sim::OperatingMode::SingleChip);
    board.wiring().setDtr(true);  // the mode pins low
    board.wiring().setRts(false);  // RESET held (inverted)
    EXPECT_TRUE(board.mcu().resetHeld());
    board.wiring().setRts(true);
    EXPECT_TRUE(board.mcu().inBootloader());

    const Options plain = parsed({});
    EXPECT_FALSE(plain.wiringGiven);
    EXPECT_FALSE(plain.wiring.reset);
    EXPECT_FALSE(plain.leftRunning);
}

TEST(Options, RefusesBadCommandLinesWithAReason)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--variant", "E9"},
        {"--variant"},
        {"--external-eeprom", "32k@0001"},
        {"--mode", "expanded"},
        {"--external-eeprom", "16k"},
        {"--external-eeprom", "32k@9800"},   // not on a 4 KB boundary
        {"--external-eeprom", "32k@B000"},   // protected, its unlock past $FFFF
        {"--external-eeprom", "8k,nosdp,"},
        {"--external-eeprom", "8k@10000"},
        {"--write-cycle-us", "-3", "--external-eeprom", "8k"},
        {"--write-cycle-us", "5000"},        // no external EEPROM to time
        {"--external-image", "x.bin"},
        {"--dump", "B600"},
        {"--dump", "FFF0,20"},               // runs past $FFFF
        {"--dump", "10,FFFFFFFFFFFFFFF0"},   // the sum would wrap to a small number
        {"--dump", "0,10001"},
        {"--dump", "B600,0"},
        {"--dump", "G600,10"},
        {"--seconds", "0"},
        {"--seconds", "abc"},
        {"--start", "B600"},                 // only with --run
        {"--run", "p.s19", "--max-cycles", "0"},
        {"--run", "p.s19", "--link", "/tmp/x"},
        {"--strict-eeprom=yes"},
        {"--frobnicate"},
        {"--line-noise", "1.5"},
        {"--line-noise", "-0.1"},
        {"--line-noise", "nan"},
        {"--line-noise", "0.01,"},
        {"--line-noise", "0.01,lose"},
        {"--line-noise", "0.01,drop,drop"},
        {"--line-noise", ",drop"},
        {"--line-noise", "0.01", "--seed", "-1"},
        {"--line-noise", "0.01", "--line-noise-after", "soon"},
        {"--seed", "3"},                     // no noise to seed
        {"--line-noise-after", "download"},
        {"--run", "p.s19", "--line-noise", "0.01"},
        {"--rfc2217", "65536"},
        {"--rfc2217", "127.0.0.1:"},
        {"--rfc2217", "a b:4000"},
        {"--rfc2217", "127.0.0.1:4000/x"},
        {"--rfc2217", "4000", "--link", "/tmp/x"},   // a pty's link, and no pty
        {"--rfc2217", "4000", "--run", "p.s19"},
        {"--wiring", "dtr"},
        {"--wiring", "dtr-reset,dtr-mode"},
        {"--run", "p.s19", "--wiring", "dtr-reset"},
        {"--run", "p.s19", "--running"},
    };
    for (const auto& arguments : cases) {
        Options options;
        std::ostringstream out, err;
        EXPECT_EQ(simtool::parseCommandLine(arguments, options, out, err), simtool::ExitUsage) << arguments[0];
        EXPECT_TRUE(err.str().starts_with("talvero-sim: ")) << arguments[0];
        EXPECT_NE(err.str().find("Voir « talvero-sim --help »."), std::string::npos) << arguments[0];
        EXPECT_EQ(out.str(), "") << arguments[0];
    }
}

} // namespace
