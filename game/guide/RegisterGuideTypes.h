#pragma once

// The pieces that guide a young child through any scene: the idle reminder and tap instead of drag.
void RegisterGuideTypes();
