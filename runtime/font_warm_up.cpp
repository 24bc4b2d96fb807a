#include "font_warm_up.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include "runtime.h"

namespace {

bool installed(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

FontWarmUp::FontWarmUp(const char* platformPlugin)
    : thread_([this] {
        FcInit();
        for (const char* family : layoutFaceAndSubstitutes()) {
          if (installed(family)) {
            face_ = family;
            break;
          }
        }
      }) {
  if (platformPlugin) {
    // Qt loads the same files again a moment later and then finds them there; the handles stay
    // open for the run, as Qt's do. After the plugin, what it loads next itself: the cursor
    // library and the compose input method.
    plugin_ = std::thread([platformPlugin] {
      for (const char* file : {platformPlugin, "libXcursor.so.1",
                               NUMBO_QT_PLUGIN_DIR "/platforminputcontexts/"
                                                   "libcomposeplatforminputcontextplugin.so"})
        (void)dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    });
  }
}

void FontWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
  if (plugin_.joinable()) plugin_.join();
}
