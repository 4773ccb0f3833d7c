// The question with which the editor opens.
#pragma once

class ImageEdit;

/// Asks what to begin with, and does it.
void runStartupWizard(ImageEdit& editor);
