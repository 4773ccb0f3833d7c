# Installs what the build needs and is not there yet: Debian packages, the cross-built libraries, a Wine prefix.
# Sourced by ./dev and scripts/desktop. Everything but the packages lives in one cache that all work trees share.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillet
export QUILLET_LIBRARIES=$cache/libraries-2  # a changed recipe takes a new number
pristine_prefix=$cache/wine-1
emulator=$cache/emulator-1

build_packages=(g++-mingw-w64-i686-posix libz-mingw-w64-dev cmake ninja-build ccache nasm googletest dpkg-dev)
run_packages=(wine wine32:i386 locales fonts-ipafont-gothic fonts-ipafont-mincho fonts-vlgothic
    xvfb xauth openbox xdotool imagemagick libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
    gstreamer1.0-plugins-{good,bad,ugly}:i386 gstreamer1.0-libav:i386 pulseaudio pulseaudio-utils libpulse0:i386)
fuzz_packages=(clang libclang-rt-14-dev cmake ninja-build libpng-dev libjpeg-dev)

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# The locks that apt and dpkg hold while they work, as the daily package jobs do just after a machine starts. Another
# apt fails at once on them, so we wait for them to be let go.
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
package_lock_limit=900

# Who holds one of the package locks, as "process 1234 (apt-get)", from the kernel's table of locks; nothing when all
# are free. The table names a file by its device and inode, as "fe:00:1234", and shows waiters after a "->".
package_lock_holder() {
    local lock major minor inode pid
    for lock in "${package_locks[@]}"; do
        read -r major minor inode < <(stat -L -c '%Hd %Ld %i' "$lock" 2>/dev/null) || continue
        pid=$(awk -v file="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
            '$2 != "->" && $6 == file { print $5; exit }' /proc/locks)
        [[ $pid ]] || continue
        if [[ -r /proc/$pid/comm ]]; then echo "process $pid ($(<"/proc/$pid/comm"))"; else echo "another program"; fi
        return
    done
}

wait_for_package_locks() {
    local holder told='' started=$SECONDS minutes=$((package_lock_limit / 60))
    while holder=$(package_lock_holder) && [[ $holder ]]; do
        if [[ ! $told ]]; then
            say "The package manager is in use by $holder: waiting for it, for at most $minutes minutes"
            told=yes
        fi
        if ((SECONDS - started >= package_lock_limit)); then
            say "The package manager is still in use by $holder after $minutes minutes: try again once it is done"
            exit 1
        fi
        sleep 1
    done
}

# package_manager COMMAND...: runs the command as root once no other apt or dpkg is at work.
package_manager() {
    wait_for_package_locks
    as_root "$@"
}

need_packages() {
    local installed package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Package}:${Architecture} \n' | grep '^installed')
    for package; do [[ $installed == *" $package "* ]] || missing+=("$package"); done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    package_manager dpkg --add-architecture i386
    package_manager apt-get update
    # apt itself waits for dpkg's lock too, should another apt take it between our look and its start.
    package_manager env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        -o "DPkg::Lock::Timeout=$package_lock_limit" "${missing[@]}"
}

# once FOLDER FUNCTION: fills the folder unless an earlier run, or one in another work tree, has finished it.
once() {
    [[ -e $1/.complete ]] && return
    mkdir -p "$cache"
    (
        flock 9
        [[ -e $1/.complete ]] && exit
        rm -rf "$1"
        mkdir "$1"
        "$2" 9>&-
        touch "$1/.complete"
    ) 9>"$1.lock"
}

# private_apt ENTRY: points "${apt[@]}" at a list of its own in the current folder, made from the Debian archives that
# this machine already uses. The machine's own lists stay as they are.
private_apt() {
    apt=(apt-get -qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/apt" -o "APT::Sandbox::User=$(id -un)")
    [[ $(apt-get indextargets) ]] || package_manager apt-get update
    mkdir -p lists/partial apt
    apt-get indextargets --format "$1" 'Created-By: Packages' 'Origin: Debian' | grep -v security | sort -u >sources.list
    "${apt[@]}" update
}

fetch_sources() {
    local piece
    private_apt 'deb-src $(REPO_URI) $(RELEASE) main'
    # Piece by piece, since some mirrors lack the detached upstream signatures. apt checks every file's hash.
    for piece in dsc tar diff; do "${apt[@]}" source "--$piece-only" "$@" >/dev/null; done
    for piece in *.dsc; do dpkg-source -q --no-check -x "$piece" >/dev/null; done
}

# build_library NAME FOLDER [CMAKE OPTIONS]. The libraries' own messages name their sources relative to the work
# folder, which is in the home folder of whoever built them.
build_library() {
    local mapped="-ffile-prefix-map=$PWD/="
    say "Building $1"
    {
        CFLAGS=$mapped CXXFLAGS=$mapped cmake -S "$2" -B "build-$1" -G Ninja --toolchain "$root/cmake/mingw32.cmake" \
            -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$QUILLET_LIBRARIES" -DCMAKE_INSTALL_LIBDIR:PATH=lib -DBUILD_SHARED_LIBS=OFF \
            -DBUILD_TESTING=OFF -DCMAKE_PROJECT_INCLUDE="$root/cmake/plain_dll_names.cmake" "${@:3}" &&
            cmake --build "build-$1" --target install
    } >build.log 2>&1 || { tail -n 40 build.log; exit 1; }
}

build_libraries() {
    local work=$QUILLET_LIBRARIES/work name
    mkdir "$work" "$QUILLET_LIBRARIES/licences"
    cd "$work"
    say "Fetching the libraries' sources"
    fetch_sources libpng1.6 libjpeg-turbo mpg123 libogg libvorbis benchmark
    sed -i '/^LIBRARY\s*$/d' libvorbis-*/win32/*.def  # GNU ld rejects the line without a name

    build_library libpng libpng1.6-*/ -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    build_library libjpeg-turbo libjpeg-turbo-*/ -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
    build_library mpg123 mpg123-*/ports/cmake -DBUILD_LIBOUT123=OFF -DBUILD_PROGRAMS=OFF -DBUILD_SHARED_LIBS=ON
    build_library libogg libogg-*/ -DBUILD_SHARED_LIBS=ON -DINSTALL_DOCS=OFF
    build_library libvorbis libvorbis-*/ -DBUILD_SHARED_LIBS=ON
    build_library googletest /usr/src/googletest
    build_library benchmark benchmark-*/ -DGIT_VERSION=1.7.1 -DHAVE_STD_REGEX=ON -DBENCHMARK_ENABLE_TESTING=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF

    for name in libpng1.6 libjpeg-turbo mpg123 libogg libvorbis; do
        cp "$name"-*/debian/copyright "../licences/$name.txt"
    done
    cp /usr/share/doc/libz-mingw-w64/copyright ../licences/zlib.txt
    cp /usr/share/doc/gcc-mingw-w64-base/copyright ../licences/gcc-runtime.txt
    cp /usr/share/doc/mingw-w64-common/copyright ../licences/mingw-w64.txt
    copy_licence_texts ../licences
    rm -rf "$work"
}

# The copyright files point at the full texts of the common licences in Debian's own folder, which a Windows user does
# not have: each text that they name goes beside them, as NAME.txt.
copy_licence_texts() {
    local common=/usr/share/common-licenses name
    for name in $(grep -oh "$common/[A-Za-z0-9.+-]*[A-Za-z0-9]" "$1"/*.txt | sort -u); do
        cp -L "$name" "$1/${name#"$common/"}.txt"
    done
}

runs_32_bit_code() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

# Some virtual machines' kernels refuse 32-bit programs. There the same 32-bit Wine runs under QEMU's user-mode
# emulator, with the native server. Wine starts each process through a "wine-preloader" beside its loader, so a copy of
# the loader with a script of that name is all it takes. QEMU comes from the backports: 7.2 maps memory wrongly for Wine.
create_emulator() {
    say "This kernel runs no 32-bit programs: setting Wine up under QEMU"
    mkdir -p "$emulator"/{work,bin,lib/wine}
    cd "$emulator/work"
    private_apt 'deb [arch=amd64] $(REPO_URI) bookworm-backports main'
    "${apt[@]}" download qemu-user/bookworm-backports
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x -C ../bin --strip-components=3 ./usr/bin/qemu-i386
    cd ..
    rm -rf work
    ln -s /usr/share .
    ln -s /usr/lib/i386-linux-gnu lib/
    ln -s /usr/lib/wine/wineserver lib/wine/
    cp /usr/lib/wine/wine lib/wine/
    printf '#!/bin/sh\nexec "%s/bin/qemu-i386" "$@"\n' "$PWD" >lib/wine/wine-preloader
    printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "%s/bin/qemu-i386" "%s/lib/wine/wine" "$@"\n' "$PWD" "$PWD" >bin/wine
    chmod +x lib/wine/wine-preloader bin/wine
}

use_wine() {
    runs_32_bit_code || export PATH=$emulator/bin:$PATH GST_REGISTRY_FORK=no
    export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    unset LC_ALL LC_CTYPE LC_MESSAGES
    export LOCPATH=$pristine_prefix/locale LANG=ja_JP.UTF-8
}

create_pristine_prefix() {
    say "Creating the Wine prefix"
    mkdir "$pristine_prefix/locale"
    localedef -i ja_JP -f UTF-8 "$pristine_prefix/locale/ja_JP.UTF-8"
    use_wine "$pristine_prefix/prefix"
    unset DISPLAY
    wine wineboot --init >/dev/null 2>&1
    { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$root/scripts/wine.reg"; } >"$pristine_prefix/settings.reg"
    wine reg import "Z:$pristine_prefix/settings.reg" >/dev/null
    wineserver -w
}

need_compiler() {
    need_packages "${build_packages[@]}"
    once "$QUILLET_LIBRARIES" build_libraries
}

need_wine() {
    need_packages "${run_packages[@]}"
    if ! runs_32_bit_code; then
        need_packages wine64
        once "$emulator" create_emulator
    fi
    once "$pristine_prefix" create_pristine_prefix
}

# Makes FOLDER a private Wine prefix. Hard links make that instant; only the registry is written in place.
copy_prefix() {
    cp -al "$pristine_prefix/prefix" "$1"
    cp --remove-destination "$pristine_prefix"/prefix/*.reg "$1"
}
