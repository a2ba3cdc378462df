#include "support/full_disk.h"

#include <sqlite3.h>

#include <mutex>

namespace drophop {
namespace {

// A file of ours, followed in the same allocation by the file of the system's own layer.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;
sqlite3_io_methods shimMethods;
std::mutex roomMutex;
std::optional<size_t> room;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

template <class>
struct Forwarder;
template <class Result, class... Args>
struct Forwarder<Result (*)(sqlite3_file*, Args...)> {
  template <Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
  static Result Call(sqlite3_file* file, Args... args) {
    sqlite3_file* real = Real(file);
    return (real->pMethods->*Method)(real, args...);
  }
};
#define FORWARD(method) &Forwarder<decltype(sqlite3_io_methods::method)>::Call<&sqlite3_io_methods::method>

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  {
    const std::lock_guard lock(roomMutex);
    if (room && *room < static_cast<size_t>(count)) return SQLITE_FULL;
    if (room) *room -= static_cast<size_t>(count);
  }
  sqlite3_file* real = Real(file);
  return real->pMethods->xWrite(real, bytes, count, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int result = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
  if (shim->real->pMethods) shimMethods.iVersion = shim->real->pMethods->iVersion;
  shim->base.pMethods = shim->real->pMethods ? &shimMethods : nullptr;
  return result;
}

}  // namespace

void FullDisk::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *realVfs;
    shimVfs.zName = "full-disk";
    shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.xOpen = Open;
    shimMethods = {.iVersion = 3,
                   .xClose = FORWARD(xClose),
                   .xRead = FORWARD(xRead),
                   .xWrite = Write,
                   .xTruncate = FORWARD(xTruncate),
                   .xSync = FORWARD(xSync),
                   .xFileSize = FORWARD(xFileSize),
                   .xLock = FORWARD(xLock),
                   .xUnlock = FORWARD(xUnlock),
                   .xCheckReservedLock = FORWARD(xCheckReservedLock),
                   .xFileControl = FORWARD(xFileControl),
                   .xSectorSize = FORWARD(xSectorSize),
                   .xDeviceCharacteristics = FORWARD(xDeviceCharacteristics),
                   .xShmMap = FORWARD(xShmMap),
                   .xShmLock = FORWARD(xShmLock),
                   .xShmBarrier = FORWARD(xShmBarrier),
                   .xShmUnmap = FORWARD(xShmUnmap),
                   .xFetch = FORWARD(xFetch),
                   .xUnfetch = FORWARD(xUnfetch)};
    sqlite3_vfs_register(&shimVfs, 1);
  });
}

void FullDisk::SetRoom(std::optional<size_t> bytes) {
  const std::lock_guard lock(roomMutex);
  room = bytes;
}

}  // namespace drophop
