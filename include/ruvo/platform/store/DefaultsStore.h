#pragma once

#include <ruvo/platform/crypto/Bytes.h>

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
// once, atomically (a temporary file of its own, flush, rename), so a crash
// leaves the old or the new file. A file that was read and does not parse is
// set aside under another name, logged, and the store starts empty. A file
// that cannot be opened for now is left where it is: the store works in
// memory, logs it, and at its next write reads the file again and lays what
// changed meanwhile over it. Nothing throws. Thread-safe.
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

    // False, with a console line, when the store refuses the value: a key or
    // text that is not UTF-8 cannot be written as JSON, so it is not kept
    // either. A value that is kept but has not reached the disk yet is true
    // (see synchronize()).
    bool setString(std::string_view key, std::string value);
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setData(std::string_view key, crypto::ByteView value);
    void remove(std::string_view key);

    // Writes a change that failed to reach the disk earlier; false when the
    // file still cannot be written.
    bool synchronize();

private:
    bool set(std::string_view key, nlohmann::json value);
    bool load();
    bool catchUp();
    bool save();

    mutable std::mutex m_mutex;
    std::filesystem::path m_file;
    // While the file is unread, a key removed meanwhile holds null here, so
    // that catching up removes it from what the file holds.
    std::unique_ptr<nlohmann::json> m_values;
    bool m_loaded = false;
    bool m_unsaved = false;
};

} // namespace ruvo::store
