#include "cli/gang/run_record.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <openssl/evp.h>

#include "cli/gang/board_outcome.h"
#include "cli/json_report.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::translate;
namespace {

std::string utcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    static std::mutex clock;  // std::gmtime shares one result
    {
        const std::lock_guard lock(clock);
        parts = *std::gmtime(&now);
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

bool RunRecord::open(const std::string& path, RecordFormat format, std::string& problem)
{
    if (format == RecordFormat::ByExtension) {
        const std::string extension = std::filesystem::path(path).extension().string();
        if (extension == ".csv")
            format = RecordFormat::Csv;
        else if (extension == ".jsonl" || extension == ".ndjson" || extension == ".json")
            format = RecordFormat::JsonLines;
        else {
            problem = i18n::format(
                translate("cli",
                          "Format du relevé inconnu pour « %1 » : extension .csv ou .jsonl, ou --record-format."),
                path);
            return false;
        }
    }
    format_ = format;
    std::error_code error;
    const bool fresh = !std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) == 0;
    file_.open(path, std::ios::binary | std::ios::app);
    if (!file_) {
        problem = i18n::format(translate("cli", "Impossible d'ouvrir le relevé : %1"), path);
        return false;
    }
    if (fresh && format_ == RecordFormat::Csv)
        file_ << "heure,port,fichier,sha256,numero_serie,resultat,code,duree_ms\n" << std::flush;
    return true;
}

void RunRecord::add(const std::string& port, const std::string& file, const std::string& sha256,
                    std::optional<std::uint32_t> number, const BoardRun& run, int code)
{
    const std::lock_guard lock(mutex_);
    const std::string time = utcNow();
    const auto milliseconds = static_cast<long long>(run.duration.count());
    if (format_ == RecordFormat::Csv) {
        file_ << time << ',' << csvField(port) << ',' << csvField(file) << ',' << sha256 << ','
              << (number ? std::to_string(*number) : "") << ',' << csvField(outcomeWord(run)) << ',' << code << ','
              << milliseconds << '\n';
    } else {
        Json line = {{"heure", time},          {"port", port},
                     {"fichier", file},        {"sha256", sha256},
                     {"numero_serie", nullptr}, {"resultat", outcomeWord(run)},
                     {"code", code},           {"duree_ms", milliseconds}};
        if (number)
            line["numero_serie"] = *number;
        file_ << line.dump() << '\n';
    }
    file_.flush();
    if (!file_)
        failed_ = true;
}

std::string sha256Hex(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    std::string text;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

} // namespace talvero::cli
