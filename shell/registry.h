// A read-only registry with the calling shape of the Windows one (open a key with an access mask, query a
// value into a caller's buffer, close the key), kept in memory and empty unless someone fills it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {

using RegKey = int32_t;

// Root keys.
constexpr RegKey HKEY_CLASSES_ROOT = int32_t(0x80000000u);
constexpr RegKey HKEY_CURRENT_USER = int32_t(0x80000001u);
constexpr RegKey HKEY_LOCAL_MACHINE = int32_t(0x80000002u);
constexpr RegKey HKEY_USERS = int32_t(0x80000003u);

// Return codes.
constexpr int32_t ERROR_SUCCESS = 0;
constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
constexpr int32_t ERROR_ACCESS_DENIED = 5;
constexpr int32_t ERROR_INVALID_HANDLE = 6;
constexpr int32_t ERROR_INVALID_PARAMETER = 87;
constexpr int32_t ERROR_MORE_DATA = 234;

// Value types.
constexpr int32_t REG_NONE = 0;
constexpr int32_t REG_SZ = 1;
constexpr int32_t REG_EXPAND_SZ = 2;
constexpr int32_t REG_BINARY = 3;
constexpr int32_t REG_DWORD = 4;

// Access rights.
constexpr int32_t READ_CONTROL = 0x20000;
constexpr int32_t KEY_QUERY_VALUE = 0x1;
constexpr int32_t KEY_SET_VALUE = 0x2;
constexpr int32_t KEY_CREATE_SUB_KEY = 0x4;
constexpr int32_t KEY_ENUMERATE_SUB_KEYS = 0x8;
constexpr int32_t KEY_NOTIFY = 0x10;
constexpr int32_t KEY_CREATE_LINK = 0x20;
constexpr int32_t KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
constexpr int32_t KEY_ALL_ACCESS = 0xF003F;

// An in-memory registry. Key paths and value names compare without regard to ASCII case, as on
// Windows; text data are stored as the bytes given.
class Registry {
public:
    // Filling the store. A key that does not exist yet is created; every right is granted on it.
    void SetValue(RegKey root, const std::string& key, const std::string& name, int32_t type,
                  std::vector<uint8_t> data);
    // A text value stored the usual way: its bytes followed by one zero byte.
    void SetText(RegKey root, const std::string& key, const std::string& name, const std::string& text);
    // Limits the rights with which the key can be opened (an account without write access, say).
    void SetAllowedAccess(RegKey root, const std::string& key, int32_t access);

    // The calls. Each returns ERROR_SUCCESS (0) or an error code.
    // Opens root\subKey with the rights asked for; options must be 0.
    int32_t OpenKeyEx(RegKey root, const std::string& subKey, int32_t options, int32_t access,
                      RegKey& result);
    // Reads a value: on entry size is the buffer's length in bytes; on success it is the length of
    // the data, copied into the buffer as stored (no zero byte added). Data longer than the buffer give
    // ERROR_MORE_DATA with size set to the length needed and the buffer untouched.
    int32_t QueryValueEx(RegKey key, const std::string& valueName, int32_t reserved, int32_t& type,
                         uint8_t* data, int32_t& size);
    int32_t CloseKey(RegKey key);

    // Keys opened and not closed yet.
    int OpenKeys() const { return int(handles_.size()); }
    // The rights asked for by the last OpenKeyEx.
    int32_t LastAccessAsked() const { return lastAccess_; }

private:
    struct Value {
        int32_t type;
        std::vector<uint8_t> data;
    };
    struct Key {
        int32_t allowed = -1;                 // every right
        std::map<std::string, Value> values;  // by lower-case name
    };
    using KeyId = std::pair<RegKey, std::string>;  // root, lower-case path
    Key& KeyAt(RegKey root, const std::string& key);

    std::map<KeyId, Key> keys_;
    std::map<RegKey, KeyId> handles_;
    RegKey nextHandle_ = 0x100;
    int32_t lastAccess_ = 0;
};

}  // namespace tolvane
