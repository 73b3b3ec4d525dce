/*
 * Builds a UI scene as JSON in memory, items into panels and panels into the canvas, then writes
 * it to a fixed name in the temp directory, replacing an earlier run's file.
 */
#include "BenchScenes.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace bench {

// A camera and a canvas of 20 panels holding 978 images with buttons: 1,000 objects.
std::filesystem::path WriteUiScene() {
    using nlohmann::json;
    json canvas = {{"name", "Canvas"}, {"rect", {{"size", {1280, 720}}}}, {"components", {{{"type", "Canvas"}}}}};
    json panels = json::array();
    // Counts the canvas and what hangs under it; the camera is left out.
    int made = 1;
    for (int p = 0; p < 20; ++p) {
        json panel = {{"name", "Panel" + std::to_string(p)}, {"rect", {{"anchoredPosition", {p * 10, 0}}}}};
        json items = json::array();
        // The second bound trims the last panel: 19 full panels leave made at 951, so i stops at
        // 47, made ends at 999 and the camera brings the scene to 1,000.
        for (int i = 0; i < 49 && made + 1 + i < 999; ++i) {
            items.push_back({{"name", std::to_string(i)},
                             {"rect", {{"anchoredPosition", {i * 5, i * 3}}, {"size", {96, 96}}}},
                             {"components",
                              {{{"type", "Image"}, {"fields", {{"color", "#FFCC33"}, {"fillAmount", 0.5}}}},
                               {{"type", "Button"},
                                {"fields",
                                 {{"onClick", {{{"target", "Canvas/Panel0"}, {"component", "AudioSource"},
                                                {"method", "Play"}}}}}}}}}});
        }
        made += 1 + static_cast<int>(items.size());
        // Panel0's AudioSource is what the onClick of every item's button names.
        panel["components"] = {{{"type", "CanvasGroup"}}, {{"type", "AudioSource"}}};
        panel["children"] = items;
        panels.push_back(panel);
    }
    canvas["children"] = panels;
    const json camera = {{"name", "Main Camera"},
                         {"tag", "MainCamera"},
                         {"transform", {{"position", {0, 0, -10}}}},
                         {"components", {{{"type", "Camera"}}}}};
    const json scene = {{"objects", {camera, canvas}}};
    const auto path = std::filesystem::temp_directory_path() / "kitchen-bench-1000.json";
    // The temporary stream closes at the end of this statement, so the text is flushed before the
    // path is returned.
    std::ofstream(path) << scene.dump(2);
    return path;
}

}  // namespace bench
