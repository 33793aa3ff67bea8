#pragma once
// Installs the poster that runs sound-device notices on the Qt event loop.
// Call once after the application object exists.
void InstallQtUiTaskPoster();
