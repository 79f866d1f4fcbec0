// libqosimex.so loaded with dlopen as a host loads it, its exports looked up by name. Test support
// only.
#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace report {
class Report;
}

// The library loaded for one test, its exports looked up by name.
class LoadedLibrary {
 public:
  // RTLD_NOW resolves every symbol at load time, so a missing dependency fails dlopen here rather
  // than at a later call; RTLD_LOCAL keeps the library's symbols out of the process's global
  // lookup. A failed load leaves handle_ null.
  LoadedLibrary() : handle_(dlopen(QOSIMEX_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedLibrary() {
    if (handle_) dlclose(handle_);
  }
  // Copying is deleted so the handle is closed exactly once.
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool isLoaded() const { return handle_ != nullptr; }
  // dlsym gives null when the library exports no such name; the caller's type only tells how the
  // address is used.
  template <class T>
  T* symbol(const char* name) const {
    return reinterpret_cast<T*>(dlsym(handle_, name));
  }
  char* name(const char* variable) const { return symbol<char>(variable); }
  // Fills the exported variable's 255 characters with spaces, then copies at most 255 bytes of
  // value: "main.db" gives 7 characters followed by 248 spaces, with no terminator written.
  void setName(const char* variable, const std::string& value) const {
    char* target = name(variable);
    std::fill_n(target, 255, ' ');
    std::copy_n(value.data(), std::min<std::size_t>(value.size(), 255), target);
  }

  // Each string goes with its length, so neither needs a terminator.
  void start(const std::string& type, const std::string& design) const {
    symbol<void(const char*, size_t, const char*, size_t)>("RDREPORTSTART")(type.data(), type.size(),
                                                                            design.data(), design.size());
  }
  // The counter and the 32-character field name are written back through the pointers passed, the
  // name's size passed alongside.
  int16_t read(report::Report& r, int16_t action, int16_t detail, int32_t band, int32_t& counter,
               std::array<char, 32>& fieldName) const {
    return symbol<int16_t(void*, int16_t, int16_t, int32_t, int32_t*, char*, size_t)>("RDREADTOREPORT")(
        &r, action, detail, band, &counter, fieldName.data(), fieldName.size());
  }
  void end() const { symbol<void()>("RDREPORTEND")(); }
  void design() const { symbol<void()>("THEREPORTDESIGNER")(); }

 private:
  void* handle_;
};
