/*
 * Checks what a store keeps on disk and what it does when its file or folder fails it. Where
 * saving is at stake, a second store is opened on the same file, so that the answer comes from
 * disk and not from memory. A log capture has to exist before the step whose messages are checked.
 * The faults are real ones: broken content, a lowered descriptor or file-size limit, a plain file
 * in place of a folder, and a child process killed while it writes.
 */
#include "support/ProcessState.h"
#include "support/TempFolder.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ruvo::store::DefaultsStore;
using ruvo::test::TempFolder;

namespace {

// Reads in binary so that contents compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), {} };
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    // A directory iterator has no specified order, so the names are sorted before a test compares
    // them with a list.
    std::sort(files.begin(), files.end());
    return files;
}

// While it lives, the process cannot open another file: its open-file limit
// is lowered to the descriptors already in use.
class OutOfDescriptors {
public:
    OutOfDescriptors()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // open returns the lowest free descriptor, so every number below it is in use. With 0 to 5
        // taken it returns 6, and a limit of 6 then allows only 0 to 5.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limit = m_saved;
        // Only the soft limit drops. The hard limit stays as it was, which lets the destructor
        // raise the soft one again.
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~OutOfDescriptors() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would put the limit back when it was destroyed, while the first object still relied
    // on it.
    OutOfDescriptors(const OutOfDescriptors&) = delete;
    OutOfDescriptors& operator=(const OutOfDescriptors&) = delete;

private:
    rlimit m_saved {};
};

} // namespace

TEST(DefaultsStore, KeepsEveryTypeAcrossCloseAndReopen)
{
    TempFolder folder;
    // The folder "nested" does not exist yet, so the store has to create it.
    const auto file = folder / "nested" / "defaults.json";
    // A zero byte and bytes that are not UTF-8 show that data survives being saved in a text
    // format.
    const ruvo::crypto::Bytes image { 0, 1, 2, 0xfe, 0xff };
    {
        DefaultsStore store(file);
        store.setString("ext_userid", "user-7");
        store.setBool("referral_sent", true);
        store.setInteger("count", -42);
        store.setData("scratch_Img", image);
        store.setString("gone", "soon");
        store.remove("gone");
    }
    DefaultsStore store(file);
    EXPECT_EQ(store.string("ext_userid"), "user-7");
    EXPECT_TRUE(store.boolean("referral_sent"));
    EXPECT_EQ(store.integer("count"), -42);
    EXPECT_EQ(store.data("scratch_Img"), image);
    EXPECT_FALSE(store.string("gone"));
    // Only the owner may read what identifies the user.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file may stay behind beside the store's own.
    EXPECT_EQ(filesIn(file.parent_path()), std::vector<std::filesystem::path> { "defaults.json" });
}

TEST(DefaultsStore, AbsentOrOtherTypesGiveNothing)
{
    TempFolder folder;
    DefaultsStore store(folder / "defaults.json");
    // The values are ones a lenient conversion would accept, such as "true" or 1 for a boolean.
    // The store must not convert between types.
    store.setString("text", "true");
    store.setInteger("number", 1);
    store.setData("bytes", ruvo::crypto::asBytes("abc"));

    EXPECT_FALSE(store.string("absent"));
    EXPECT_FALSE(store.boolean("absent"));
    EXPECT_FALSE(store.integer("absent"));
    EXPECT_FALSE(store.data("absent"));
    EXPECT_FALSE(store.boolean("text"));
    EXPECT_FALSE(store.boolean("number"));
    EXPECT_FALSE(store.integer("text"));
    EXPECT_FALSE(store.string("number"));
    EXPECT_FALSE(store.string("bytes"));
    EXPECT_FALSE(store.data("text"));
    // Keys are case-sensitive: "text" exists, "Text" does not.
    EXPECT_EQ(store.string("Text"), std::nullopt);
}

TEST(DefaultsStore, CorruptFileIsSetAsideLoggedAndTheStoreStartsEmpty)
{
    // An object cut short, valid JSON that is not an object, and an empty file: all three count as
    // corrupt.
    for (const char* content : { "{\"ext_userid\": \"u\"", "[1, 2]", "" }) {
        SCOPED_TRACE(content);
        TempFolder folder;
        const auto file = folder / "defaults.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens the file.
        std::ofstream(file) << content;

        ruvo::log::Capture console;
        DefaultsStore store(file);
        EXPECT_FALSE(store.string("ext_userid"));
        EXPECT_TRUE(console.contains("set aside")) << testing::PrintToString(console.lines());

        auto files = filesIn(folder.path());
        ASSERT_EQ(files.size(), 1u);
        // A search limited to position 0 matches only at the start, so this tests the prefix and
        // leaves the rest of the name open.
        EXPECT_EQ(files[0].string().rfind("defaults.json.corrupt-", 0), 0u);
        EXPECT_EQ(readFile(folder / files[0]), content);

        // The old name is free again, and the first write puts a new file there.
        store.setString("ext_userid", "fresh");
        EXPECT_EQ(DefaultsStore(file).string("ext_userid"), "fresh");
    }
}

TEST(DefaultsStore, FileThatCannotBeOpenedForNowIsLeftAndReadAtTheNextWrite)
{
    TempFolder folder;
    const auto file = folder / "defaults.json";
    {
        DefaultsStore store(file);
        store.setString("vendor_id", "V-1");
        store.setString("ext_userid", "u-1");
        store.setBool("referral_sent", true);
    }

    ruvo::log::Capture console;
    // Held in an optional so that the store can be constructed under the descriptor limit and
    // still outlive it.
    std::optional<DefaultsStore> store;
    {
        OutOfDescriptors limit;
        store.emplace(file);
        // Changes made meanwhile are kept in memory.
        EXPECT_TRUE(store->setString("ext_userid", "u-2"));
        store->remove("referral_sent");
        EXPECT_FALSE(store->synchronize());
    }
    EXPECT_TRUE(console.contains("cannot read")) << testing::PrintToString(console.lines());
    // Listing the folder needs a descriptor too, so it waits until the limit is lifted. The single
    // name shows that an unreadable file is not set aside as a corrupt one is.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::filesystem::path> { "defaults.json" });
    EXPECT_EQ(store->string("ext_userid"), "u-2");
    EXPECT_FALSE(store->boolean("referral_sent"));

    // The next write reads the file and lays the changes over it.
    EXPECT_TRUE(store->setInteger("count", 3));
    // The file held V-1, u-1 and the flag. Over it go u-2, the removal of the flag and count 3,
    // while V-1, which was not touched meanwhile, comes from the file.
    EXPECT_EQ(store->string("vendor_id"), "V-1");
    DefaultsStore reopened(file);
    EXPECT_EQ(reopened.string("vendor_id"), "V-1");
    EXPECT_EQ(reopened.string("ext_userid"), "u-2");
    EXPECT_FALSE(reopened.boolean("referral_sent"));
    EXPECT_EQ(reopened.integer("count"), 3);
}

TEST(DefaultsStore, RefusesWhatItCannotWriteAndKeepsWorking)
{
    TempFolder folder;
    const auto file = folder / "defaults.json";
    DefaultsStore store(file);
    store.setString("ext_userid", "u-1");

    // Bytes that never occur in UTF-8, a sequence cut short at the end, and a malformed key with a
    // sound value: a bad key is refused just as a bad value is.
    const std::pair<std::string, std::string> refused[] = {
        { "ext_userid", "u\xff\xfe-2" },
        { "ext_userid", "caf\xc3" },
        { "user\xc3(", "value-7" },
    };
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(key + " " + value);
        ruvo::log::Capture console;
        // Starts as true so that a call that throws, and so assigns nothing, also fails the check
        // below.
        bool taken = true;
        EXPECT_NO_THROW(taken = store.setString(key, value));
        EXPECT_FALSE(taken);
        ASSERT_EQ(console.lines().size(), 1u);
        EXPECT_NE(console.lines()[0].find("refused"), std::string::npos) << console.lines()[0];
        EXPECT_EQ(console.lines()[0].find(value), std::string::npos) << "the value reached the console";
        // For the third pair nothing was stored under the key, so the read gives no value, which
        // is unequal to the refused one too.
        EXPECT_FALSE(store.string(key) == value);
    }
    EXPECT_EQ(store.string("ext_userid"), "u-1");
    // Later writes go through.
    EXPECT_TRUE(store.setBool("referral_sent", true));
    EXPECT_TRUE(store.synchronize());
    DefaultsStore reopened(file);
    EXPECT_EQ(reopened.string("ext_userid"), "u-1");
    EXPECT_TRUE(reopened.boolean("referral_sent"));
}

TEST(DefaultsStore, UnwritableFolderIsLoggedAndSynchronizeRetries)
{
    TempFolder folder;
    // A plain file where the store's folder should be.
    const auto blocked = folder / "store";
    std::ofstream(blocked) << "";
    // Opened before the capture begins, so that only messages from the write and later steps are
    // checked.
    DefaultsStore store(blocked / "defaults.json");

    ruvo::log::Capture console;
    store.setString("k", "v");
    EXPECT_EQ(store.string("k"), "v");
    EXPECT_TRUE(console.contains("cannot write"));
    EXPECT_FALSE(store.synchronize());

    // With the plain file gone the folder can be created, and synchronize writes the value that so
    // far was only in memory.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(store.synchronize());
    EXPECT_EQ(DefaultsStore(blocked / "defaults.json").string("k"), "v");
}

TEST(DefaultsStore, ProcessKilledAmidWritesLeavesALoadableFile)
{
    TempFolder folder;
    // The payload is large so that the kill tends to land inside a write.
    auto payload = [](std::int64_t n) { return std::to_string(n) + ":" + std::string(200000, static_cast<char>('a' + n % 26)); };

    for (int round = 0; round < 10; ++round) {
        const auto file = folder / ("defaults-" + std::to_string(round) + ".json");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DefaultsStore store(file);
            // The loop has no exit, so the child ends only by the signal and never runs on into
            // the test code of its parent.
            for (std::int64_t n = 0;;) {
                store.setInteger("counter", ++n);
                store.setString("payload", payload(n));
            }
        }
        auto started = std::chrono::steady_clock::now();
        // Killed before its first write, the child would leave no file and no counter to check.
        // The ten seconds keep a child that never writes from hanging the test.
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The delay grows from 5 ms in the first round to 68 ms in the last, so the kills land at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        ::kill(child, SIGKILL);
        // waitpid returns only once the child is gone, so nothing writes to the file while it is
        // checked.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // In place before the store opens, so a file set aside as corrupt would show up as a log
        // line.
        ruvo::log::Capture console;
        DefaultsStore store(file);
        EXPECT_TRUE(console.lines().empty()) << testing::PrintToString(console.lines());
        // A kill after counter 5 is saved but before its payload leaves 5 beside payload 4, which
        // is "4:" followed by 200000 times 'e'.
        auto counter = store.integer("counter");
        auto text = store.string("payload");
        ASSERT_TRUE(counter) << "round " << round;
        // Each write is whole: the payload is the counter's or the one before
        // (none yet when the first counter is all that was written).
        if (text)
            EXPECT_TRUE(*text == payload(*counter) || *text == payload(*counter - 1)) << "round " << round;
        else
            EXPECT_EQ(*counter, 1) << "round " << round;
    }
}

TEST(DefaultsStore, WriteThatFailsHalfwayLeavesTheOldFile)
{
    TempFolder folder;
    const auto file = folder / "defaults.json";
    // The temporary store is gone after this statement, so the child and the final check start
    // from a file that holds "old".
    DefaultsStore(file).setString("ext_userid", "old");

    // A child whose files may not grow past 64 KiB: the big write stops
    // partway, as when the disk fills or the process dies in it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // child, so the store gets to handle it. The limit applies to the child alone.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit { 64 * 1024, 64 * 1024 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        DefaultsStore store(file);
        // The value is 1 MiB, sixteen times the limit. The child exits with 0 if synchronize
        // admits the failure, and _exit skips the exit handlers it inherited from the test
        // process.
        store.setString("ext_userid", std::string(1 << 20, 'x'));
        ::_exit(store.synchronize() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as saved";

    ruvo::log::Capture console;
    EXPECT_EQ(DefaultsStore(file).string("ext_userid"), "old");
    EXPECT_TRUE(console.lines().empty()) << testing::PrintToString(console.lines());
    // The half-written file must be cleaned up as well.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::filesystem::path> { "defaults.json" });
}

TEST(DefaultsStore, StandardFileFollowsTheSettingThenXdgThenHome)
{
    ruvo::test::ProcessState restored;
    auto& settings = ruvo::settings::Settings::shared();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into strings because a later setenv may invalidate what getenv returned. The old
    // pointer serves only to tell whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedFolder = settings.string("store_folder");

    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    // The setting names the store's folder itself, whereas the two fallbacks add a "ruvo" folder
    // of their own. It wins although both variables are set.
    settings.set("store_folder", "/var/app/store");
    EXPECT_EQ(DefaultsStore::standardFile(), "/var/app/store/defaults.json");
    // An empty setting counts as none.
    settings.set("store_folder", "");
    EXPECT_EQ(DefaultsStore::standardFile(), "/data/ruvo/defaults.json");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative XDG_DATA_HOME is ignored, and the path comes out as if the variable were unset.
    EXPECT_EQ(DefaultsStore::standardFile(), "/home/someone/.local/share/ruvo/defaults.json");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultsStore::standardFile(), "/home/someone/.local/share/ruvo/defaults.json");

    // Tests point the standard store at a temporary folder.
    TempFolder folder;
    settings.set("store_folder", folder.path().string());
    // The shared store does not move when the setting changes. It has to be reopened on the new
    // path.
    DefaultsStore::standard().reopen(DefaultsStore::standardFile());
    DefaultsStore::standard().setBool("referral_sent", true);
    EXPECT_TRUE(DefaultsStore(folder / "defaults.json").boolean("referral_sent"));

    settings.set("store_folder", savedFolder);
    ::setenv("HOME", savedHome.c_str(), 1);
    // If the variable was not set at first, it stays unset, as the test has already removed it.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}
