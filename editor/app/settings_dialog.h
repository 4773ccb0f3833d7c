// The tree of a project's settings.
#pragma once

class ImageEdit;

/// Every edit is stored at once; OK also rewrites the runtime's ini file.
void openProjectSettings(ImageEdit& editor);
