#pragma once

#include "platform/crypto/Bytes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::store {

// Key-value defaults kept in one JSON file. Every change is written through at
// once, atomically (temporary file, flush, rename), so a crash leaves the old
// or the new file. A file that cannot be read is set aside under another name,
// logged, and the store starts empty. Thread-safe.
class DefaultsStore {
public:
    // The installation's store: `standardFile()`, opened on first use.
    static DefaultsStore& standard();
    // "defaults.json" in the folder of the setting "store_folder", else in
    // $XDG_DATA_HOME/ruvo, else in ~/.local/share/ruvo.
    static std::filesystem::path standardFile();

    explicit DefaultsStore(std::filesystem::path file);
    ~DefaultsStore();
    DefaultsStore(const DefaultsStore&) = delete;
    DefaultsStore& operator=(const DefaultsStore&) = delete;

    // Drops what the store holds and loads `file` instead (tests point the
    // standard store at a temporary folder).
    void reopen(std::filesystem::path file);
    std::filesystem::path file() const;

    // Nothing when the key is absent or holds another type; a Boolean reads false then.
    std::optional<std::string> string(std::string_view key) const;
    bool boolean(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<crypto::Bytes> data(std::string_view key) const;

    void setString(std::string_view key, std::string value);
    void setBool(std::string_view key, bool value);
    void setInteger(std::string_view key, std::int64_t value);
    void setData(std::string_view key, crypto::ByteView value);
    void remove(std::string_view key);

    // Writes a change that failed to reach the disk earlier; false when the
    // file still cannot be written.
    bool synchronize();

private:
    void set(std::string_view key, nlohmann::json value);
    void load();
    bool save();

    mutable std::mutex m_mutex;
    std::filesystem::path m_file;
    std::unique_ptr<nlohmann::json> m_values;
    bool m_unsaved = false;
};

} // namespace ruvo::store
