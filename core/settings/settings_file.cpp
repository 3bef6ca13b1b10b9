#include "core/settings/settings_file.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/i18n/texts.h"
#include "core/settings/profile_document.h"
#include "core/settings/whole_file.h"

namespace talvero {

namespace {

constexpr int kFirstMappedPort = 1;
constexpr int kLastMappedPort = 4;
// A settings file holds a few hundred bytes; one of megabytes is none of ours, and reading
// it would cost seconds and its size several times over in memory. It is read as
// unreadable (and so never written over).
constexpr std::uintmax_t kMaxSettingsBytes = 4u << 20;

// "0x" or "0X" and hexadecimal digits when longer than two characters, else decimal with
// an optional sign; nothing else, and nothing outside a 32-bit signed integer.
std::optional<int> parseInteger(std::string_view text)
{
    int base = 10;
    bool negative = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    if (magnitude > static_cast<std::uint64_t>(limit))
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(magnitude)
                                     : static_cast<std::int64_t>(magnitude));
}

int readInteger(const ProfileDocument& profile, const char* section, const char* key, int fallback)
{
    return parseInteger(profile.readString(section, key, "")).value_or(fallback);
}

bool readFlag(const ProfileDocument& profile, const char* section, const char* key, bool fallback)
{
    return readInteger(profile, section, key, fallback ? 1 : 0) != 0;
}

const char* flagText(bool value)
{
    return value ? "1" : "0";
}

// [PROGRAMMATION] RESET and RESET_INVERSE; a value that cannot be read leaves the method as
// it was and says so in `refusal`, which stops every run before it sends anything.
void readBoardReset(const ProfileDocument& profile, BoardReset& reset)
{
    const std::string method = profile.readString("PROGRAMMATION", "RESET", resetMethodName(reset.method));
    const std::string inverted = profile.readString("PROGRAMMATION", "RESET_INVERSE", invertedLinesText(reset));
    const auto known = resetMethodFromName(method);
    const auto lines = invertedLinesFromText(inverted);
    if (known)
        reset.method = *known;
    if (lines) {
        reset.invertDtr = lines->dtr;
        reset.invertRts = lines->rts;
    }
    if (!known)
        reset.refusal = i18n::format(i18n::translate("core", "ERREUR : réglage [PROGRAMMATION] RESET=%1 incorrect : "
                                                             "attendu %2."),
                                     method, i18n::translate("core", kResetMethodRule));
    else if (!lines)
        reset.refusal = i18n::format(i18n::translate("core", "ERREUR : réglage [PROGRAMMATION] RESET_INVERSE=%1 "
                                                             "incorrect : attendu %2, ou rien."),
                                     inverted, i18n::translate("core", kInvertedLinesRule));
}

std::string mappedPortKey(int number)
{
    return "COM" + std::to_string(number);
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

void SettingsFile::load(Settings& settings) const
{
    const WholeFile file = readWholeFile(path_, kMaxSettingsBytes);
    const ProfileDocument profile(file.state == FileState::Read ? file.contents : "");

    settings.comPort = readInteger(profile, "COMMUNICATION", "PORT", settings.comPort);
    settings.monitorVisible = readFlag(profile, "DIVERS", "MONITEUR", settings.monitorVisible);
    settings.openAtStart = readFlag(profile, "DIVERS", "OPENFILE", settings.openAtStart);
    settings.windowLanguage = profile.readString("DIVERS", "LANGUE", settings.windowLanguage);
    settings.externalTalkerPath = profile.readString("TALKER", "PATH", settings.externalTalkerPath);
    settings.externalTalkerActive = readFlag(profile, "TALKER", "ACTIVE", settings.externalTalkerActive);
    settings.lastDirectory = profile.readString("PATH", "PATH1", settings.lastDirectory);
    settings.verifiedPath = readFlag(profile, "PROGRAMMATION", "VERIFIEE", settings.verifiedPath);
    settings.externalEeprom = profile.readString("PROGRAMMATION", "EEPROM_EXTERNE", settings.externalEeprom);
    readBoardReset(profile, settings.reset);
    settings.talkerBaud = readInteger(profile, "PROGRAMMATION", "VITESSE_TALKER", settings.talkerBaud);

    for (int number = kFirstMappedPort; number <= kLastMappedPort; ++number) {
        const auto known = settings.portMap.find(number);
        const std::string device = profile.readString(
            "PORTS", mappedPortKey(number), known == settings.portMap.end() ? "" : known->second);
        if (device.empty())
            settings.portMap.erase(number);
        else
            settings.portMap[number] = device;
    }
}

bool SettingsFile::save(const Settings& settings, std::string& error) const
{
    const std::string message = i18n::format(i18n::translate("core", "Ne peut écrire dans %1"), path_.string());
    const WholeFile file = readWholeFile(path_, kMaxSettingsBytes);
    // What cannot be read cannot be kept: better no write than a file that lost its other keys.
    if (file.state == FileState::Unreadable) {
        error = message;
        return false;
    }
    ProfileDocument profile(file.contents);

    profile.writeString("COMMUNICATION", "PORT", std::to_string(settings.comPort));
    profile.writeString("PATH", "PATH1", settings.lastDirectory);
    profile.writeString("DIVERS", "MONITEUR", flagText(settings.monitorVisible));
    profile.writeString("DIVERS", "OPENFILE", flagText(settings.openAtStart));
    profile.writeString("TALKER", "PATH", settings.externalTalkerPath);
    profile.writeString("TALKER", "ACTIVE", flagText(settings.externalTalkerActive));
    profile.writeString("USER", "NAME", "");
    profile.writeString("USER", "ADRESS", "");

    // Written once chosen, so that a file that never had the key keeps exactly the keys above.
    if (settings.verifiedPath || profile.hasKey("PROGRAMMATION", "VERIFIEE"))
        profile.writeString("PROGRAMMATION", "VERIFIEE", flagText(settings.verifiedPath));

    // Written only when used, so that a file without mapped ports holds exactly the keys
    // above; a mapping removed since the read is emptied in the file.
    for (int number = kFirstMappedPort; number <= kLastMappedPort; ++number) {
        const std::string key = mappedPortKey(number);
        const auto mapped = settings.portMap.find(number);
        if (mapped != settings.portMap.end())
            profile.writeString("PORTS", key, mapped->second);
        else if (profile.hasKey("PORTS", key))
            profile.writeString("PORTS", key, "");
    }

    if (!replaceWholeFile(path_, profile.text())) {
        error = message;
        return false;
    }
    return true;
}

} // namespace talvero
