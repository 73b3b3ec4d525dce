#pragma once

namespace platform {

// The size of the screen (window or device) in pixels. The engine owns one; components read the current
// one. Cameras and canvases follow it, so after a resize the engine lays the canvases out again
// (Canvas::LayoutAll).
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // The newest screen becomes the current one.
    explicit Screen(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The current screen; a default-sized stand-in while none exists, so tools without an engine work.
    static const Screen& Current();

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // A minimised window reports 0; one pixel keeps every division defined.
    void Resize(int width, int height);
    // Whether the last frame drawn showed everything in it, every sprite and text from its own raster
    // (the front end that draws says so after each frame). True where nothing draws, as in headless
    // runs: there is nothing to wait for.
    bool pictureComplete() const { return pictureComplete_; }
    void SetPictureComplete(bool complete) { pictureComplete_ = complete; }

private:
    Screen(int width, int height, bool makeCurrent);

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool pictureComplete_ = true;
};

}  // namespace platform
