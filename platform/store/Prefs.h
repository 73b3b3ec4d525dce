#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore;

// The store as game code sees it: static calls forwarding to the store the engine installed. With none
// installed reads answer the default and writes log an error and do nothing.
class Prefs {
public:
    // nullptr uninstalls. The store must outlive its use here.
    static void Use(PrefsStore* store);

    static int GetInt(std::string_view key, int def);
    static float GetFloat(std::string_view key, float def);
    static std::string GetString(std::string_view key, std::string_view def);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // One game action that writes several keys: every write made while a Batch lives reaches the file in
    // one commit when it ends, so a kill leaves all of them or none. Batches nest; the outermost commits.
    // A Batch ended by an exception undoes the action's writes instead.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefsStore* target_;
        int exceptions_;
    };

private:
    static PrefsStore* Writable(std::string_view call, std::optional<std::string_view> key);

    static inline PrefsStore* store_ = nullptr;
};

}  // namespace platform
