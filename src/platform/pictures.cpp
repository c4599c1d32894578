/*
 * Finds unused names for picture files and builds their paths, both in the one folder kept in
 * g_folder. The folder has to be set before the other calls, or they work on the current
 * directory. Only picture_path creates it; the name search just reads it.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace pc {

namespace fs = std::filesystem;

namespace {

std::string g_folder;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool taken(const std::string& name) {
    const std::string stem = lower(name.substr(0, 8));
    std::error_code error;
    // A folder that does not exist yet sets error and yields no entries, so the first name is
    // free.
    for (const auto& entry : fs::directory_iterator(g_folder.empty() ? "." : g_folder, error)) {
        const std::string other = lower(entry.path().filename().string());
        if (other == stem + ".pcx" || other == stem + ".png") return true;
    }
    return false;
}

}  // namespace

void set_picture_folder(const std::string& folder) { g_folder = folder; }

const std::string& picture_folder() { return g_folder; }

std::string picture_path(const std::string& name) {
    if (g_folder.empty()) return name;
    std::error_code error;
    fs::create_directories(g_folder, error);
    if (error) return {};
    return (fs::path(g_folder) / name).string();
}

std::string first_free_picture(std::string name) {
    while (taken(name)) {
        // The counter carries by hand: 09 becomes 10, and 99 overflows both digits and returns
        // empty.
        if (++name[7] > '9') {
            name[7] = '0';
            if (++name[6] > '9') return {};
        }
    }
    return name;
}

}  // namespace pc
