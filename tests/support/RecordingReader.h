#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldReader.h"

namespace support {

// A field reader for tests that read fields without a scene: it records each problem reported as
// "json/path: reason" and finds no object, sprite, clip or font unless a test's own reader says otherwise.
class RecordingReader : public platform::FieldReader {
public:
    void Report(const std::string& jsonPath, std::string_view reason) override {
        problems.push_back(jsonPath + ": " + std::string(reason));
    }
    platform::SceneObject* ResolveObject(std::string_view) override { return nullptr; }
    platform::Sprite FindSprite(std::string_view) override { return nullptr; }
    platform::AudioClip FindClip(std::string_view) override { return nullptr; }
    platform::Font FindFont(std::string_view) override { return nullptr; }
    std::vector<std::string> problems;
};

}  // namespace support
