/*
 * Passes static calls on to the one store pointer set by Use. Reads test the pointer themselves
 * and fall back to a default, while writes go through Writable, which logs a missing store and
 * returns null. A Batch brackets the writes made during its life.
 */
#include "platform/store/Prefs.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

namespace platform {

void Prefs::Use(PrefsStore* store) { store_ = store; }

int Prefs::GetInt(std::string_view key, int def) { return store_ ? store_->GetInt(key, def) : def; }

float Prefs::GetFloat(std::string_view key, float def) { return store_ ? store_->GetFloat(key, def) : def; }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return store_ ? store_->GetString(key, def) : std::string(def);
}

bool Prefs::HasKey(std::string_view key) { return store_ && store_->HasKey(key); }

void Prefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = Writable("SetInt", key)) store->SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (PrefsStore* store = Writable("SetFloat", key)) store->SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = Writable("SetString", key)) store->SetString(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = Writable("DeleteKey", key)) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (PrefsStore* store = Writable("DeleteAll", std::nullopt)) store->DeleteAll();
}

// Keeps its own copy of the pointer, so the end reaches the store that saw the beginning even if
// Use is called in between.
Prefs::Batch::Batch() : target_(store_), exceptions_(std::uncaught_exceptions()) {
    if (target_) target_->BeginBatch();
}

Prefs::Batch::~Batch() {
    // The counts are compared so that a Batch made during unwinding can still commit: 1 at both
    // ends keeps its writes, a further throw makes it 2 and undoes them.
    if (target_) target_->EndBatch(std::uncaught_exceptions() == exceptions_);
}

PrefsStore* Prefs::Writable(std::string_view call, std::optional<std::string_view> key) {
    if (!store_) {
        std::string line = "prefs: Prefs::";
        line.append(call).append("(");
        if (key) line.append("\"").append(*key).append("\"");
        line.append(") with no store installed; nothing written");
        Log::Error(line);
    }
    return store_;
}

}  // namespace platform
