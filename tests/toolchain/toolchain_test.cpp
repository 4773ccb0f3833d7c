#include <windows.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <stdexcept>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <mpg123.h>
#include <png.h>
#include <vorbis/codec.h>
#include <zlib.h>

TEST(Toolchain, TextIsShiftJis) {
    EXPECT_EQ(GetACP(), 932u);
    EXPECT_STREQ("表チ～", "\x95\x5C\x83\x60\x81\x60");
}

TEST(Toolchain, EveryLibraryAnswers) {
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(png_access_version_number(), png_uint_32{PNG_LIBPNG_VER});
    jpeg_error_mgr errors;
    EXPECT_NE(jpeg_std_error(&errors)->error_exit, nullptr);
    EXPECT_NE(mpg123_decoders()[0], nullptr);
    ogg_sync_state sync;
    EXPECT_EQ(ogg_sync_init(&sync), 0);
    EXPECT_NE(vorbis_version_string(), nullptr);
    EXPECT_NE(GetModuleHandleA("ogg.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("vorbis.dll"), nullptr);
}

TEST(Toolchain, ExceptionsCrossModules) {
    const FARPROC entry = GetProcAddress(LoadLibraryA("throwing.dll"), "throwFromDll");
    ASSERT_NE(entry, nullptr);
    EXPECT_THROW(reinterpret_cast<void (*)()>(entry)(), std::runtime_error);
}
