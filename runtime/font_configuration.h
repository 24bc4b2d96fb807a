#pragma once

// The system's font configuration, loaded as fontconfig's own start-up loads it, without the
// part of that start-up no program uses: fontconfig also parses every configuration template it
// ships (conf.avail), only to describe them to its listing tool, three quarters of its start-up.

#include <fontconfig/fontconfig.h>

// A new configuration with its fonts built, the caller's to destroy; nullptr where fontconfig's
// own start-up has to decide (no configuration file, one that does not load, or one without a
// cache folder, for which fontconfig adds its defaults and warns).
[[nodiscard]] FcConfig* loadSystemFontConfiguration();

// Makes that configuration fontconfig's current one, so that every later user (Qt among them)
// finds fontconfig started; where it is nullptr, fontconfig starts itself (FcInit). Call it
// before anything else in the process has started fontconfig: a configuration made current
// replaces the one before, and a library that kept a pointer to that one would be left with a
// destroyed configuration.
void startFontConfiguration();
