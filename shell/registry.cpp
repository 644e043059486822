/*
 * Keeps an in-memory registry: keys are found by root and lower-cased path, and values by
 * lower-cased name. OpenKeyEx checks the options, the key's existence and the rights asked for,
 * then issues a handle from a counter that starts at 0x100 and maps it to the key. QueryValueEx
 * finds the key through that handle; a null buffer only asks for the size, and data that does not
 * fit gives ERROR_MORE_DATA. CloseKey forgets the handle.
 */
#include "shell/registry.h"

#include <algorithm>

namespace tolvane {

namespace {

// Only ASCII A to Z are folded; other bytes, including UTF-8, compare exactly.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

// operator[] creates a missing key, with allowed = -1, so every right is granted.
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
    // Recorded before any check, so LastAccessAsked also sees a failed open.
    lastAccess_ = access;
    if (options != 0) return ERROR_INVALID_PARAMETER;
    auto it = keys_.find(KeyId(root, Lower(subKey)));
    if (it == keys_.end()) return ERROR_FILE_NOT_FOUND;
    // For example, with allowed = KEY_READ, asking KEY_SET_VALUE (0x2) leaves a bit outside
    // KEY_READ, so access is denied.
    if ((access & ~it->second.allowed) != 0) return ERROR_ACCESS_DENIED;
    // Handles are never reused; once closed, a handle stays invalid.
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
    // A null buffer asks only for the size; type and size are set, and nothing is copied.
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
    // A second close of the same handle gives ERROR_INVALID_HANDLE.
    return handles_.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace tolvane
