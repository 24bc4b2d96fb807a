/*
 * Builds a fontconfig configuration in steps, giving up at the first that fails, and then makes it
 * current; a failure at either stage falls back to FcInit.
 */
#include "font_configuration.h"

FcConfig* loadSystemFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  FcChar8* file = FcConfigGetFilename(config, nullptr);
  bool loaded = file && FcConfigParseAndLoad(config, nullptr, FcTrue);
  FcStrFree(file);
  if (loaded) {
    FcStrList* caches = FcConfigGetCacheDirs(config);
    loaded = caches && FcStrListNext(caches) != nullptr;
    if (caches) FcStrListDone(caches);
  }
  // Fonts are built only once the earlier checks pass, so a rejected configuration costs no font
  // scan.
  if (!loaded || !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

void startFontConfiguration() {
  FcConfig* config = loadSystemFontConfiguration();
  const bool current = config && FcConfigSetCurrent(config);
  if (config) FcConfigDestroy(config);  // the current configuration keeps its own reference
  if (!current) FcInit();
}
