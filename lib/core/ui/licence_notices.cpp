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
     "Copyright (C) 1991-2020, Thomas G. Lane, Guido Vollbeding\n"
     "Copyright (C) 1999-2006, MIYASAKA Masaru\n"
     "Copyright (C) 2009-2023, D. R. Commander\n"
     "Copyright (C) 2009-2011, Nokia Corporation and/or its subsidiary(-ies)\n"
     "Copyright (C) 2009, 2012, Pierre Ossman for Cendio AB\n"
     "Copyright (C) 2011-2016, Siarhei Siamashka\n"
     "Copyright (C) 2013-2014, Linaro Limited\n"
     "Copyright (C) 2013-2014, MIPS Technologies, Inc.\n"
     "Copyright (C) 2015-2016, 2018 Matthieu Darbois\n"
     "Copyright (C) 2015, 2020, Google, Inc.\n"
     "Copyright (C) 2015, Intel Corporation\n"
     "Copyright (C) 2019-2020, Arm Limited\n\n"
     "This software is based in part on the work of the Independent JPEG Group.\n\n"
     "The authors make NO WARRANTY or representation, either express or implied, with respect to this software, its "
     "quality, accuracy, merchantability, or fitness for a particular purpose. This software is provided \"AS IS\", "
     "and you, its user, assume the entire risk as to its quality and accuracy.\n\n"
     "Permission is hereby granted to use, copy, modify, and distribute this software (or portions thereof) for any "
     "purpose, without fee, subject to these conditions:\n"
     "(1) If any part of the source code for this software is distributed, then this README file must be included, "
     "with this copyright and no-warranty notice unaltered; and any additions, deletions, or changes to the original "
     "files must be clearly indicated in accompanying documentation.\n"
     "(2) If only executable code is distributed, then the accompanying documentation must state that \"this software "
     "is based in part on the work of the Independent JPEG Group\".\n"
     "(3) Permission for use of this software is granted only if the user accepts full responsibility for any "
     "undesirable consequences; the authors accept NO LIABILITY for damages of any kind.\n\n"
     "These conditions apply to any software derived from or based on the IJG code, not just to the unmodified "
     "library. If you use our work, you ought to acknowledge us.\n\n"
     "Permission is NOT granted for the use of any IJG author's name or company name in advertising or publicity "
     "relating to this software or products derived from it. This software may be referred to only as \"the "
     "Independent JPEG Group's software\".\n\n"
     "We specifically permit and encourage the use of this software as the basis of commercial products, provided that"
     " all warranty or liability claims are assumed by the product vendor.\n\n"
     "Redistribution and use in source and binary forms, with or without modification, are permitted provided that the"
     " following conditions are met:\n\n"
     "- Redistributions of source code must retain the above copyright notice, this list of conditions and the "
     "following disclaimer.\n"
     "- Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
     "following disclaimer in the documentation and/or other materials provided with the distribution.\n"
     "- Neither the name of the libjpeg-turbo Project nor the names of its contributors may be used to endorse or "
     "promote products derived from this software without specific prior written permission.\n\n"
     "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\", AND ANY EXPRESS OR IMPLIED "
     "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
     "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDERS OR CONTRIBUTORS BE LIABLE FOR ANY "
     "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, "
     "PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER "
     "CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR "
     "OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH "
     "DAMAGE."},
    {"ogg", "ogg vorbis", "https://xiph.org/vorbis/", nullptr},
    {"mpg123", "mpg123", "https://www.mpg123.de/",
     "Copyright (C) 1995-2021 by the mpg123 project\n"
     "Copyright (C) 2008 Christian Weisgerber\n"
     "Copyright (C) 2006-2007 by Zuxy Meng\n"
     "Copyright (C) 2000-2002 David Olofson\n"
     "Copyright (C) 1998 Fabrice Bellard\n"
     "Copyright (C) 1997 Mikko Tommila\n\n"
     "This library is free software; you can redistribute it and/or modify it under the terms of the GNU Lesser "
     "General Public License version 2.1 as published by the Free Software Foundation.\n\n"
     "This library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the "
     "implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Lesser General Public "
     "License for more details.\n\n"
     "You should have received a copy of the GNU Lesser General Public License along with this library. If not, see "
     "<http://www.gnu.org/licenses/>."},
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

void setLinkedLicences(UxMessageDialog::DIS_INFO_& info, unsigned firstSlot) {
    for (const Notice& notice : kNotices)
        info.setLicence(firstSlot++, notice.key.data());  // each key is a whole literal
}
