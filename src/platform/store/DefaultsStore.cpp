/*
 * Keeps defaults as one JSON object in memory and writes the whole of it out after a change. The
 * setters pass through set, which checks the value and calls save. While m_loaded is false the
 * file could not be read yet, and m_values holds just the changes made since; save then calls
 * catchUp to merge them over the file before it writes. m_unsaved stays true from a failed save
 * until a later one succeeds or reopen drops the changes. catchUp and save take no lock themselves
 * and rely on the caller holding m_mutex.
 */
#include <ruvo/platform/store/DefaultsStore.h>

#include "platform/store/FileReading.h"

#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruvo::store {

namespace {

// Bytes are kept as {"data": "<Base64>"} so that they never read back as a string.
constexpr const char* dataMember = "data";

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // A process can run without HOME, but the user database may still know the folder.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::filesystem::current_path();
}

bool writeAll(int descriptor, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take less than asked: if 4 of 10 bytes went out, the next round sends the 6
        // from offset 4. An interrupted call is repeated.
        ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Uses errno, so call it directly after the failed call, before another one can overwrite it.
std::string systemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

DefaultsStore& DefaultsStore::standard()
{
    static DefaultsStore* store = new DefaultsStore(standardFile());
    return *store;
}

std::filesystem::path DefaultsStore::standardFile()
{
    std::filesystem::path folder = settings::Settings::shared().string("store_folder");
    if (folder.empty()) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        // The base directory rules ignore a relative value.
        if (dataHome && *dataHome == '/')
            folder = std::filesystem::path(dataHome) / "ruvo";
        else
            folder = homeFolder() / ".local" / "share" / "ruvo";
    }
    return folder / "defaults.json";
}

DefaultsStore::DefaultsStore(std::filesystem::path file)
    : m_file(std::move(file))
    , m_values(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{
    m_loaded = load();
}

DefaultsStore::~DefaultsStore() = default;

void DefaultsStore::reopen(std::filesystem::path file)
{
    std::lock_guard lock(m_mutex);
    m_file = std::move(file);
    *m_values = nlohmann::json::object();
    // Changes that never reached the disk were dropped with the old values and must not go into
    // the new file.
    m_unsaved = false;
    m_loaded = load();
}

std::filesystem::path DefaultsStore::file() const
{
    std::lock_guard lock(m_mutex);
    return m_file;
}

std::optional<std::string> DefaultsStore::string(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    if (it == m_values->end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

bool DefaultsStore::boolean(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    return it != m_values->end() && it->is_boolean() && it->get<bool>();
}

std::optional<std::int64_t> DefaultsStore::integer(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    if (it == m_values->end() || !it->is_number_integer())
        return std::nullopt;
    // Non-negative numbers are parsed as unsigned. 9223372036854775808 is one above INT64_MAX and
    // does not fit the result, so it counts as absent; 9223372036854775807 still passes.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    return it->get<std::int64_t>();
}

std::optional<crypto::Bytes> DefaultsStore::data(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    if (it == m_values->end() || !it->is_object())
        return std::nullopt;
    auto encoded = it->find(dataMember);
    if (encoded == it->end() || !encoded->is_string())
        return std::nullopt;
    return crypto::Base64::decode(encoded->get_ref<const std::string&>());
}

bool DefaultsStore::setString(std::string_view key, std::string value)
{
    return set(key, std::move(value));
}

bool DefaultsStore::setBool(std::string_view key, bool value)
{
    return set(key, value);
}

bool DefaultsStore::setInteger(std::string_view key, std::int64_t value)
{
    return set(key, value);
}

bool DefaultsStore::setData(std::string_view key, crypto::ByteView value)
{
    // The nested braces are a list of one pair that starts with a string, which nlohmann::json
    // turns into an object with the single member "data".
    return set(key, { { dataMember, crypto::Base64::encode(value) } });
}

void DefaultsStore::remove(std::string_view key)
{
    std::lock_guard lock(m_mutex);
    // The keys in the file are not known yet, so the removal is noted as null, which the getters
    // treat as absent. catchUp later erases the key from what the file holds; returning early
    // would let the old value come back.
    if (!m_loaded) {
        (*m_values)[std::string(key)] = nullptr;
        save();
        return;
    }
    auto it = m_values->find(key);
    if (it == m_values->end())
        return;
    m_values->erase(it);
    save();
}

bool DefaultsStore::synchronize()
{
    std::lock_guard lock(m_mutex);
    return !m_unsaved || save();
}

bool DefaultsStore::set(std::string_view key, nlohmann::json value)
{
    std::lock_guard lock(m_mutex);
    // The file could never be written again with such a value in it.
    nlohmann::json name = std::string(key);
    // dump throws on invalid UTF-8. The key is tried as well, since it is written as text in the
    // same file.
    try {
        name.dump();
        value.dump();
    } catch (const nlohmann::json::exception&) {
        // The replace handler substitutes invalid bytes, so naming a bad key in the log cannot
        // throw again.
        log::debug("defaults store: refused a value for " + name.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            + ": text that is not UTF-8 cannot be written");
        return false;
    }
    (*m_values)[std::string(key)] = std::move(value);
    // The result of the write is not passed on: true means the value was accepted in memory. If
    // the write failed, m_unsaved stays set and synchronize tries again.
    save();
    return true;
}

// Reads the file into the store: true when it was read (or is absent, or did
// not parse and was set aside); false, leaving it where it is, when it cannot
// be read for now.
bool DefaultsStore::load()
{
    const auto text = readFile(m_file);
    // ENOTDIR means that part of the path is not a folder, so there is no file there either. Both
    // count as loaded, with the store left empty.
    if (!text && (errno == ENOENT || errno == ENOTDIR))
        return true;
    if (!text) {
        log::debug("defaults store: cannot read " + m_file.string() + " for now (" + systemError("read")
            + "); keeping changes in memory until it can be read");
        return false;
    }

    std::string why;
    auto values = json::parse(*text, &why);
    if (values && values->is_object()) {
        *m_values = std::move(*values);
        return true;
    }
    const std::string problem = values ? "is not a JSON object" : "is " + why;
    // The time in the name keeps files set aside at different moments apart.
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto aside = m_file;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(m_file, aside, error);
    log::debug("defaults store: " + m_file.string() + " " + problem + "; "
        + (error ? "could not set it aside (" + error.message() + ")" : "set aside as " + aside.filename().string())
        + ", starting empty");
    return true;
}

// Reads the file that could not be read before and lays the changes made
// since over what it holds.
bool DefaultsStore::catchUp()
{
    // load puts the file's contents into m_values, so the changes are moved out first and put back
    // if the file still cannot be read.
    auto changes = std::move(*m_values);
    *m_values = nlohmann::json::object();
    if (!load()) {
        *m_values = std::move(changes);
        return false;
    }
    // With {"a":1,"b":2} in the file and the changes {"b":null,"c":3}, the result is
    // {"a":1,"c":3}.
    for (auto& [key, value] : changes.items()) {
        if (value.is_null())
            m_values->erase(key);
        else
            (*m_values)[key] = std::move(value);
    }
    m_loaded = true;
    return true;
}

bool DefaultsStore::save()
{
    // Set before anything can fail, so every early return leaves the change marked for a later
    // try.
    m_unsaved = true;
    // Writing before the file was read would drop what it holds.
    if (!m_loaded && !catchUp())
        return false;
    const std::string text = m_values->dump();
    auto folder = m_file.parent_path();

    std::error_code folderError;
    // A folder that already exists keeps its permissions. If the folder cannot be created, opening
    // the temporary file fails below and is reported there.
    if (!folder.empty() && !std::filesystem::exists(folder, folderError)) {
        std::filesystem::create_directories(folder, folderError);
        // The store holds user identifiers: only its owner reads it.
        if (!folderError)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, folderError);
    }

    // A name of its own, so that two writers never share one temporary file.
    std::string temporary = m_file.string() + ".tmp-XXXXXX";
    std::string failure;
    // Replaces the six X in place with a unique ending and creates the file for its owner only. It
    // lies beside the target because a rename is atomic only within one file system.
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        failure = systemError("open");
    } else {
        // The data is flushed before the rename, or a crash could leave the final name on a file
        // whose contents never reached the disk.
        if (!writeAll(descriptor, text))
            failure = systemError("write");
        else if (::fsync(descriptor) != 0)
            failure = systemError("fsync");
        // Closes even after a failure, but keeps the first error as the one to report.
        if (::close(descriptor) != 0 && failure.empty())
            failure = systemError("close");
        if (failure.empty() && std::rename(temporary.c_str(), m_file.c_str()) != 0)
            failure = systemError("rename");
    }
    if (!failure.empty()) {
        log::debug("defaults store: cannot write " + m_file.string() + " (" + failure + ")");
        if (descriptor >= 0)
            ::unlink(temporary.c_str());
        return false;
    }

    // Makes the rename itself durable.
    int folderDescriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is ignored, as the new file is already in place under its name.
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    m_unsaved = false;
    return true;
}

} // namespace ruvo::store
