#include "font_warm_up.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <atomic>

#include "font_configuration.h"
#include "relocation_tables.h"
#include "runtime.h"

namespace {

std::atomic<FontWarmUp*> running{nullptr};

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

// Runs inside the QApplication's construction, once its platform exists (a QGuiApplication
// creates it before it calls the start-up functions); the rest of the construction and the
// database's filling then go on side by side.
void platformCreated() {
  if (FontWarmUp* warmUp = running.load()) {
    if (QGuiApplication::platformName().isEmpty()) return;
    void* display = nullptr;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        display = x11->display();
    }
    warmUp->qtStarted(display);
  }
}

// libXcursor works out, once per X connection, the cursor size and theme and which picture
// formats the server has (two requests and a walk over every visual), then keeps them. Qt's
// first cursor, set while the first window is shown, would pay for that; asked here first, Qt
// finds it known. Xlib locks its connection, so the two threads may use it side by side.
void learnCursorSettings(void* display) {
  void* xcursor = dlopen("libXcursor.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!xcursor) return;
  using DefaultSize = int (*)(void*);
  if (auto defaultSize = reinterpret_cast<DefaultSize>(dlsym(xcursor, "XcursorGetDefaultSize")))
    (void)defaultSize(display);
  dlclose(xcursor);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(platformCreated)

FontWarmUp::FontWarmUp(const char* platformPlugin) {
  running.store(this);
  if (platformPlugin) {
    // Qt loads the same files a moment later and then finds them there; the handles stay open
    // for the run, as Qt's do. After the plugin, what it loads next itself: the cursor library
    // and the compose input method. Its own thread: loading waits on the disk and the loader's
    // lock, the font work does not. Once Qt is connected to the X server, the thread learns the
    // cursor settings for it.
    plugin_ = std::thread([this, platformPlugin] {
      for (const char* file :
           {platformPlugin, "libXcursor.so.1",
            NUMBO_QT_PLUGIN_DIR "/platforminputcontexts/libcomposeplatforminputcontextplugin.so"})
        (void)dlopen(file, RTLD_LAZY | RTLD_LOCAL);
      void* display = nullptr;
      if (waitForQt(display) && display) learnCursorSettings(display);
    });
  }
  fonts_ = std::thread([this] { warmUpFonts(); });
}

void FontWarmUp::warmUpFonts() {
  startFontConfiguration();
  {
    const std::lock_guard lock(mutex_);
    configured_ = true;
    changed_.notify_all();
  }
  std::string face;
  for (const char* family : layoutFaceAndSubstitutes()) {
    if (installed(family)) {
      face = family;
      break;
    }
  }
  {
    const std::lock_guard lock(mutex_);
    face_ = std::move(face);
    faceKnown_ = true;
    changed_.notify_all();
  }
  void* display = nullptr;
  if (!waitForQt(display)) return;
  // The first lookup of any font fills the whole database; done here, the main thread finds it
  // filled (or waits on the database's lock for the rest).
  (void)QFontDatabase::families();
  // With the platform created, the libraries of the start are loaded: what the loader read to
  // relocate them can go before the window is built and painted.
  (void)releaseRelocationTables();
}

void FontWarmUp::qtStarted(void* x11Display) {
  const std::lock_guard lock(mutex_);
  if (x11Display) x11Display_ = x11Display;
  qtStarted_ = true;
  changed_.notify_all();
}

bool FontWarmUp::waitForQt(void*& x11Display) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return qtStarted_ || finishing_; });
  x11Display = x11Display_;
  return qtStarted_;
}

void FontWarmUp::waitForFontConfiguration() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return configured_; });
}

const std::string& FontWarmUp::face() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return faceKnown_; });
  return face_;
}

void FontWarmUp::finish() {
  {
    const std::lock_guard lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
  }
  if (fonts_.joinable()) fonts_.join();
  if (plugin_.joinable()) plugin_.join();
  FontWarmUp* self = this;
  running.compare_exchange_strong(self, nullptr);
}
