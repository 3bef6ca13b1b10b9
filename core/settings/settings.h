#pragma once
// The options that survive a restart, kept in "KOVALINE.INI".

#include <array>
#include <map>
#include <string>

#include "core/settings/reset_method.h"

namespace talvero {

struct Settings {
    int comPort = 0;
    bool monitorVisible = false;
    bool openAtStart = false;
    std::string externalTalkerPath;
    bool externalTalkerActive = false;
    std::string lastDirectory;
    // Device paths standing in for COM1 to COM4 (a USB adapter, the simulator's terminal);
    // a port number without an entry keeps its usual name. Kept in [PORTS] when not empty.
    std::map<int, std::string> portMap;
    // [PROGRAMMATION] VERIFIEE=1: "Programmer mcu" writes through the verifying talker and
    // reads the memory back. Off unless the file or the configuration dialog says so.
    bool verifiedPath = false;
    // [PROGRAMMATION] EEPROM_EXTERNE=8k@E000,nosdp: the device of an external board, as
    // --external-eeprom names it; empty, it is derived from the file. Read, never written.
    std::string externalEeprom;
    // [PROGRAMMATION] RESET=dtr-rts and RESET_INVERSE=dtr: how every run resets the board
    // into bootstrap mode (--reset and --reset-invert say it for one command). None by
    // default: the user resets the board before the run. Read, never written.
    BoardReset reset;
    // [PROGRAMMATION] VITESSE_TALKER=125000: the verified path's line speed once its talker
    // runs (125000, 62500, 31250, 15625 or 9600). Read, never written.
    int talkerBaud = 9600;
    // [DIVERS] LANGUE=fr or en: the window's language; empty (the default), or any other
    // value, follows the user's locale. Read, never written.
    std::string windowLanguage;

    // Applied once the file has been read: an empty directory and port 0 get defaults.
    void applyDefaults()
    {
        if (lastDirectory.empty())
            lastDirectory = "c:\\windows";
        if (comPort == 0) {
            comPort = 2;
            comPortDefaulted = true;
        }
    }

    // Set when the file named no port and COM2 was taken by default, so a run can say
    // where its port came from. Never written to the file.
    bool comPortDefaulted = false;
};

} // namespace talvero
