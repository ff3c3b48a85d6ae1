/*
 * Maps an errno value to a Polish phrase in one stateless switch; errno itself is not read, so
 * callers pass a value saved before later calls overwrite it.
 */
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace zv {

std::string SystemErrorText(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EISDIR: return "w miejscu pliku jest katalog";
    // open() with O_NOFOLLOW gives ELOOP when the last path component is a symbolic link.
    case ELOOP: return "w miejscu pliku jest dowiązanie symboliczne";
    case ENOENT: return "nie ma takiego pliku ani katalogu";
    case ENOTDIR: return "część ścieżki nie jest katalogiem";
    case EIO: return "błąd wejścia/wyjścia dysku";
    case ENOSPC: return "brak miejsca na dysku";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EROFS: return "dysk jest tylko do odczytu";
    case EMFILE:
    case ENFILE: return "zbyt wiele otwartych plików";
    case ENAMETOOLONG: return "zbyt długa nazwa pliku";
    case EBUSY:
    case ETXTBSY: return "plik jest zajęty";
    case EINVAL: return "to nie jest zwykły plik";
    case EFBIG: return "plik jest za duży";
    case ENOMEM: return "brak pamięci";
    // Without this case, strerror(0) would describe a failure as "Success".
    case 0: return "nieznany błąd";
    // On Linux, EPIPE gives "błąd systemu 32 (Broken pipe)" in the C locale.
    default: return "błąd systemu " + std::to_string(err) + " (" + std::strerror(err) + ")";
  }
}

}  // namespace zv
