#include <stdexcept>

extern "C" __declspec(dllexport) void throwFromDll() {
    throw std::runtime_error("from the DLL");
}
