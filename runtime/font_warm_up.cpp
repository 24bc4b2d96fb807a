#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

void FontWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
}
