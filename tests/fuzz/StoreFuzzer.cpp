// The defaults store's file as it may be found on disk: cut short by a crash,
// edited by hand or left by another version. Reading it never fails hard,
// and a change written over it keeps what could be read.

#include "fuzz/ScratchFolder.h"

#include <ruvo/platform/crypto/Bytes.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace ruvo;

namespace {

// The keys the SDK keeps.
constexpr const char* kKeys[] = { "ext_userid", "backgroundState", "scratch_Img", "referral_sent", "Ruvo_Fcm_Token",
    "Ruvo_User_Id", "Ruvo_User_Name", "ruvo_vendor_identifier" };

struct Reading {
    std::optional<std::string> text;
    bool flag;
    std::optional<std::int64_t> number;
    std::optional<crypto::Bytes> bytes;
    bool operator==(const Reading&) const = default;
};

Reading read(const store::DefaultsStore& store, const char* key)
{
    return { store.string(key), store.boolean(key), store.integer(key), store.data(key) };
}

std::filesystem::path g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    log::setSink([](std::string_view) { });
    g_folder = fuzz::scratchFolder("store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::filesystem::remove_all(g_folder);
    std::filesystem::create_directories(g_folder);
    const auto file = g_folder / "defaults.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    store::DefaultsStore store(file);
    Reading before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        before[i] = read(store, kKeys[i]);

    // A write goes through the whole file: what was read must survive it.
    if (!store.setString("fuzz_written", "yes") || !store.synchronize())
        std::abort();
    store::DefaultsStore reopened(file);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (!(read(reopened, kKeys[i]) == before[i]))
            std::abort();
    }
    if (reopened.string("fuzz_written") != "yes")
        std::abort();
    return 0;
}
