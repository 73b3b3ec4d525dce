// Any bytes as the preference file: the store opens it (moving it aside when it is no store), answers
// reads, takes writes and a batch, and opens again afterwards.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/FuzzScratch.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

namespace {

void RemoveAll(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path dir = file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().filename().string().starts_with(file.filename().string()))
            std::filesystem::remove(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    static const std::filesystem::path file = fuzz::ScratchPath("prefs.db");
    RemoveAll(file);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    int coins = 0;
    bool saved = false;
    {
        platform::PrefsStore store = platform::PrefsStore::OpenFile(file);
        coins = store.GetInt("CoinCount", 500);
        store.GetString("PlayDate", "");
        store.GetFloat("BGMVolume", 1.0f);
        store.BeginBatch();
        store.SetInt("CoinCount", coins);
        store.SetString("PlayDate", "2026-12-23T09:00:00");
        store.EndBatch(true);
        store.DeleteKey("DAILY_CLAIM_REWARD");
        saved = store.Saving();
    }
    {
        // What was written is there on the next start, unless the store said it could not save.
        const platform::PrefsStore again = platform::PrefsStore::OpenFile(file);
        if (saved && (again.GetInt("CoinCount", coins + 1) != coins ||
                      again.GetString("PlayDate", "") != "2026-12-23T09:00:00"))
            __builtin_trap();
    }
    RemoveAll(file);
    return 0;
}
