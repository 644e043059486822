#include "shell/registry.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace tolvane {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

Registry::Key& Registry::KeyAt(RegKey root, const std::string& key) { return keys_[KeyId(root, Lower(key))]; }

void Registry::SetValue(RegKey root, const std::string& key, const std::string& name, int32_t type,
                        std::vector<uint8_t> data) {
    KeyAt(root, key).values[Lower(name)] = Value{type, std::move(data)};
}

void Registry::SetText(RegKey root, const std::string& key, const std::string& name,
                       const std::string& text) {
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    SetValue(root, key, name, REG_SZ, std::move(data));
}

void Registry::SetAllowedAccess(RegKey root, const std::string& key, int32_t access) {
    KeyAt(root, key).allowed = access;
}

int32_t Registry::OpenKeyEx(RegKey root, const std::string& subKey, int32_t options, int32_t access,
                            RegKey& result) {
    lastAccess_ = access;
    if (options != 0) return ERROR_INVALID_PARAMETER;
    auto it = keys_.find(KeyId(root, Lower(subKey)));
    if (it == keys_.end()) return ERROR_FILE_NOT_FOUND;
    if ((access & ~it->second.allowed) != 0) return ERROR_ACCESS_DENIED;
    result = nextHandle_++;
    handles_[result] = it->first;
    return ERROR_SUCCESS;
}

int32_t Registry::QueryValueEx(RegKey key, const std::string& valueName, int32_t reserved, int32_t& type,
                               uint8_t* data, int32_t& size) {
    auto handle = handles_.find(key);
    if (handle == handles_.end()) return ERROR_INVALID_HANDLE;
    if (reserved != 0 || size < 0) return ERROR_INVALID_PARAMETER;
    const Key& k = keys_.at(handle->second);
    auto it = k.values.find(Lower(valueName));
    if (it == k.values.end()) return ERROR_FILE_NOT_FOUND;
    const Value& value = it->second;
    type = value.type;
    const auto needed = int32_t(value.data.size());
    if (data == nullptr) {
        size = needed;
        return ERROR_SUCCESS;
    }
    if (needed > size) {
        size = needed;
        return ERROR_MORE_DATA;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    size = needed;
    return ERROR_SUCCESS;
}

int32_t Registry::CloseKey(RegKey key) {
    return handles_.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

std::string FileTest(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return "";
    const std::filesystem::path p(WithSlashes(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(p, error)) return "";
    return p.filename().string();
}

ProgramStarter::~ProgramStarter() { Reap(); }

void ProgramStarter::Reap() {
    // The started programs run on their own; collect those that have ended, never waiting.
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || done == -1;
    });
}

void ProgramStarter::Start(const std::string& path) {
    Reap();
    if (path.empty() || path.find('\0') != std::string::npos)
        throw std::invalid_argument("no program to start");
    std::string program = WithSlashes(path);
    char* argv[] = {program.data(), nullptr};
    // The program gets standard input, output and error and nothing else of this process: in the
    // child, before the program is loaded, every descriptor from 3 up is closed, close-on-exec or not.
    posix_spawn_file_actions_t actions;
    int rc = posix_spawn_file_actions_init(&actions);
    if (rc != 0) throw std::system_error(rc, std::generic_category(), program);
    rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    if (rc == 0) rc = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::system_error(rc, std::generic_category(), program);
    children_.push_back(child);
}

SystemServices::SystemServices()
    : fileTest(FileTest), startProgram([this](const std::string& path) { starter.Start(path); }) {}

}  // namespace tolvane
