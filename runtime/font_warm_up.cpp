#include "font_warm_up.h"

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

FontWarmUp::FontWarmUp()
    : thread_([this] {
        FcInit();
        for (const char* family : layoutFaceAndSubstitutes()) {
          if (installed(family)) {
            face_ = family;
            break;
          }
        }
      }) {}

void FontWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
}
