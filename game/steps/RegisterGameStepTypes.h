#pragma once

// Makes the cooking steps' components known to scene files by type name.
void RegisterGameStepTypes();
