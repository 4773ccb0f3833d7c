// The notices of the libraries that the programs link, for the about box.
#include <algorithm>

#include "lib/core/ui/message_dialog.h"

namespace {

struct Notice {
    std::string_view key;
    const char* library;
    const char* site;
    const char* copyright;
};

constexpr Notice kNotices[] = {
    {"zlib", "zlib", "https://zlib.net/",
     "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler\n\n"
     "This software is provided 'as-is', without any express or implied warranty. In no event will the authors be held "
     "liable for any damages arising from the use of this software.\n\n"
     "Permission is granted to anyone to use this software for any purpose, including commercial applications, and to "
     "alter it and redistribute it freely, subject to the following restrictions:\n\n"
     "1. The origin of this software must not be misrepresented; you must not claim that you wrote the original "
     "software. If you use this software in a product, an acknowledgment in the product documentation would be "
     "appreciated but is not required.\n"
     "2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the original "
     "software.\n"
     "3. This notice may not be removed or altered from any source distribution."},
    {"libpng", "libpng", "http://www.libpng.org/pub/png/libpng.html",
     "Copyright (c) 1995-2022 The PNG Reference Library Authors.\n"
     "Copyright (c) 2018-2022 Cosmin Truta.\n"
     "Copyright (c) 2000-2002, 2004, 2006-2018 Glenn Randers-Pehrson.\n"
     "Copyright (c) 1996-1997 Andreas Dilger.\n"
     "Copyright (c) 1995-1996 Guy Eric Schalnat, Group 42, Inc.\n\n"
     "The software is supplied \"as is\", without warranty of any kind, express or implied, including, without "
     "limitation, the warranties of merchantability, fitness for a particular purpose, title, and non-infringement. In "
     "no event shall the Copyright owners, or anyone distributing the software, be liable for any damages or other "
     "liability, whether in contract, tort or otherwise, arising from, out of, or in connection with the software, or "
     "the use or other dealings in the software, even if advised of the possibility of such damage.\n\n"
     "Permission is hereby granted to use, copy, modify, and distribute this software, or portions hereof, for any "
     "purpose, without fee, subject to the following restrictions:\n\n"
     "1. The origin of this software must not be misrepresented; you must not claim that you wrote the original "
     "software. If you use this software in a product, an acknowledgment in the product documentation would be "
     "appreciated, but is not required.\n"
     "2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the original "
     "software.\n"
     "3. This Copyright notice may not be removed or altered from any source or altered source distribution."},
    {"libjpeg", "libjpeg", "https://libjpeg-turbo.org/",
     "Copyright (C) 1991-2020, Thomas G. Lane, Guido Vollbeding.\n"
     "Copyright (C) 2009-2023 D. R. Commander. All Rights Reserved.\n"
     "Copyright (C) 2015 Viktor Szathmary. All Rights Reserved.\n\n"
     "The authors make NO WARRANTY or representation, either express or implied, with respect to this software, its "
     "quality, accuracy, merchantability, or fitness for a particular purpose. This software is provided \"AS IS\", "
     "and you, its user, assume the entire risk as to its quality and accuracy.\n\n"
     "This software is based in part on the work of the Independent JPEG Group."},
    {"ogg", "ogg vorbis", "https://xiph.org/vorbis/", nullptr},
    {"mpg123", "mpg123", "https://www.mpg123.de/",
     "Copyright (c) 1995-2020 by Michael Hipp and others,\n"
     "free software under the terms of the GNU Lesser General Public License, version 2.1."},
};

FCString noticeFor(const char* name) {
    FCString key(name);
    key.toLower();
    const auto notice = std::ranges::find(kNotices, key.view(), &Notice::key);
    if (notice == std::end(kNotices))
        return FCString(name) + "のライセンスは不明です。調査して記載して下さい。";
    FCString text =
        FCString::format("\n本ソフトウェアには %s が使われています。\nSITE: %s\n", notice->library, notice->site);
    if (notice->copyright)
        text += FCString::format("\n---- COPYRIGHT --------------------------------\n%s\n", notice->copyright);
    return text;
}

}  // namespace

void UxMessageDialog::DIS_INFO_::setLicence(unsigned slot, const char* name, const char* text) {
    if (name && slot < licences.size())
        licences[slot].set(name, text ? FCString(text) : noticeFor(name));
}
