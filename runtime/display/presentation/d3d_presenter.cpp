/*
 * Uploads the game surface into a texture, draws that as a quad of two triangles and presents the
 * result. Callers set the presentation parameters first, then create the device and after it the
 * resources, because the parameters go into the device and the texture and vertex buffer belong to
 * it. Those parameters, the monitor, the focus window and the behaviour flags are kept, so that a
 * lost device can be rebuilt from them in the middle of `present`. `lost_` and `textureFilled_`
 * carry the state from frame to frame: whether to rebuild first, and whether a partial upload is
 * enough. `stretch` stands apart and works on `stretchDevice` alone.
 */
#include "runtime/display/presentation/d3d_presenter.h"

#include <bit>
#include <cstring>

#include "lib/core/system/os_version.h"
#include "lib/media/surface/row_operations.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr const char* kLibraryName = "d3d9.dll";
/// The oldest version, so that every installed runtime will do.
constexpr UINT kSdkVersion = 31;
constexpr DWORD kVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
// The largest power of two that an int holds. `std::bit_ceil` has no defined result when the next
// power does not fit, so sizes are clamped to this first.
constexpr int kMaxTextureSide = 1 << 30;

struct DeviceAttempt {
    D3DDEVTYPE type;
    DWORD vertexProcessing;

    // Each departure from hardware needs its own permission. `None` admits only the first attempt
    // in the table, `SoftwareVertices` the first two, `ReferenceDevice` the first and third, and
    // `Any` all four.
    bool isAllowedBy(UxD3DPresenter::Fallback fallback) const {
        using enum UxD3DPresenter::Fallback;
        return (type == D3DDEVTYPE_HAL || fallback == Any || fallback == ReferenceDevice) &&
               (vertexProcessing == D3DCREATE_HARDWARE_VERTEXPROCESSING || fallback == Any ||
                fallback == SoftwareVertices);
    }
};

// In order of preference, since `openDevice` keeps the first one that succeeds.
constexpr DeviceAttempt kDeviceAttempts[] = {
    {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING},
    {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
};

// A number past the end of the table gives point filtering.
D3DTEXTUREFILTERTYPE filterType(unsigned number) {
    constexpr D3DTEXTUREFILTERTYPE kFilters[] = {D3DTEXF_POINT, D3DTEXF_LINEAR, D3DTEXF_ANISOTROPIC,
                                                 D3DTEXF_PYRAMIDALQUAD, D3DTEXF_GAUSSIANQUAD};
    return number < std::size(kFilters) ? kFilters[number] : D3DTEXF_POINT;
}

// Rounds up to a power of two: 800 becomes 1024, 1024 stays, and 0 or less becomes 1.
int textureSide(int pixels) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, 1, kMaxTextureSide))));
}

// The vertices are already in back buffer pixels, so no transformation applies. The quad spans the
// whole texture and not just the screen: for 800 by 600 it is 1024 by 1024, which keeps the
// picture at about one texel per pixel, and the rest falls outside the back buffer.
ScreenQuad quadFor(FCSize texture) {
    constexpr float kEdge = -0.5f;  // of the first pixel, whose centre is at 0
    constexpr D3DCOLOR kWhite = 0xFFFFFFFF;
    const auto right = static_cast<float>(texture.cx);
    const auto bottom = static_cast<float>(texture.cy);
    return {{{right, kEdge, 0, 1, kWhite, 1, 0},
             {right, bottom, 0, 1, kWhite, 1, 1},
             {kEdge, kEdge, 0, 1, kWhite, 0, 0},
             {kEdge, bottom, 0, 1, kWhite, 0, 1}}};
}

/// Calls `use` with the pixels of a part of a Direct3D surface. False when they cannot be had.
template <class Use>
bool withPixels(IDirect3DSurface9& target, const FCRect& part, Use use) {
    const RECT edges = part;
    D3DLOCKED_RECT locked;
    if (FAILED(target.LockRect(&locked, &edges, 0)))
        return false;
    // `pBits` points at the corner of the locked part, not of the surface. The pitch is in bytes
    // while the rows count in pixels: 4096 bytes make 1024 pixels of four bytes.
    use(PixelRows{static_cast<Pixel*>(locked.pBits), locked.Pitch / static_cast<int>(sizeof(Pixel)), part.width(),
                  part.height()});
    target.UnlockRect();
    return true;
}

template <class Surface>
auto rowsIn(Surface& surface, const FCRect& part) {
    return surface.rows().part(part.left, part.top, part.width(), part.height());
}

// Lockable, because the pixels are written or read through memory. The pointer is empty when
// creation fails, so callers must test it.
ComPtr<IDirect3DSurface9> createLockableTarget(IDirect3DDevice9& device, const FCRect& size) {
    ComPtr<IDirect3DSurface9> target;
    device.CreateRenderTarget(size.width(), size.height(), D3DFMT_X8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, target.put(),
                              nullptr);
    return target;
}

/// What `Present` does, by way of memory. Wine shows nothing that is presented into a child window, and a picture
/// presented into the top-level window would cover movies and entry fields.
bool copyBackBufferTo(HWND window, IDirect3DDevice9& device, D3DTEXTUREFILTERTYPE filter) {
    RECT client{};
    GetClientRect(window, &client);
    const FCRect whole(0, 0, client.right, client.bottom);
    ComPtr<IDirect3DSurface9> backBuffer;
    const auto scaled = createLockableTarget(device, whole);
    // `StretchRect` takes no filter beyond linear, so the higher numbers, such as anisotropic, are
    // lowered to it.
    if (!scaled || FAILED(device.GetRenderTarget(0, backBuffer.put())) ||
        FAILED(device.StretchRect(backBuffer.get(), nullptr, scaled.get(), nullptr, std::min(filter, D3DTEXF_LINEAR))))
        return false;
    return withPixels(*scaled.get(), whole, [&](PixelRows rows) {
        FCVSurface24 picture(whole.width(), whole.height());
        copyPixels(picture.rows(), rows);
        picture.drawToWindow(window);
    });
}

}  // namespace

UxD3DPresenter::UxD3DPresenter() {
    monitors.enumerate(false);
    // Needs the enumeration above, as it checks the number against the monitor count. If the
    // library or its entry point is missing, `direct3D_` stays empty and `createDevice` just
    // returns false.
    resetParameters(0);
    if (!library_.load(kLibraryName))
        return;
    if (const auto create = library_.getProc<decltype(&Direct3DCreate9)>("Direct3DCreate9"))
        direct3D_.reset(create(kSdkVersion));
}

// Direct3D puts the primary monitor at adapter 0 and the others after it. With monitor 2 as the
// primary one, monitors 1, 2 and 3 become adapters 1, 0 and 2.
UINT UxD3DPresenter::adapterOf(int monitor) const {
    if (monitor <= 0 || monitor == monitors.primary)
        return D3DADAPTER_DEFAULT;
    return monitor < monitors.primary ? monitor : monitor - 1;
}

bool UxD3DPresenter::deviceCaps(D3DCAPS9& caps, int monitor) const {
    return direct3D_ && SUCCEEDED(direct3D_->GetDeviceCaps(adapterOf(monitor), D3DDEVTYPE_HAL, &caps));
}

void UxD3DPresenter::resetParameters(int monitor) {
    monitor_ = monitor > 0 && monitor <= monitors.count ? monitor : monitors.primary;
    // This also clears the device window, the back buffer size and the refresh rate, so the other
    // setters have to come after it.
    parameters_ = {};
    parameters_.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters_.Windowed = TRUE;
    parameters_.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
}

void UxD3DPresenter::setBackBufferSize(int width, int height) {
    parameters_.BackBufferWidth = width;
    parameters_.BackBufferHeight = height;
}

void UxD3DPresenter::setPresentation(bool vsync, int refreshRate) {
    if (refreshRate >= 0)
        parameters_.FullScreen_RefreshRateInHz = refreshRate;
    parameters_.PresentationInterval = vsync ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
}

// A monitor out of range leaves the present device alone. Otherwise the old device goes first, and
// the arguments are stored because `recoverDevice` opens the next one with them.
bool UxD3DPresenter::createDevice(int monitor, HWND focusWindow, DWORD behaviour) {
    if (!direct3D_ || monitor < 0 || monitor > monitors.count)
        return false;
    releaseDevice();
    monitor_ = monitor;
    focusWindow_ = focusWindow;
    behaviour_ = behaviour;
    return openDevice();
}

// Expects `device_` to be empty already. The vertex processing flag of each attempt is added to
// `behaviour_`, which should therefore hold none of its own.
bool UxD3DPresenter::openDevice() {
    for (const DeviceAttempt& attempt : kDeviceAttempts) {
        // The call fills in what was left to its choice, and the next device may need another.
        D3DPRESENT_PARAMETERS parameters = parameters_;
        // Wine would take a device's own window away from GDI, which `copyBackBufferTo` draws with.
        if (runsOnWine())
            parameters.hDeviceWindow = GetDesktopWindow();
        if (attempt.isAllowedBy(fallback) &&
            SUCCEEDED(direct3D_->CreateDevice(adapterOf(monitor_), attempt.type, focusWindow_,
                                              behaviour_ | attempt.vertexProcessing, &parameters, device_.put()))) {
            deviceType_ = attempt.type;
            return true;
        }
    }
    deviceType_ = 0;
    return false;
}

bool UxD3DPresenter::createResources(int width, int height) {
    if (!device_)
        return true;
    // Must precede the next two lines, because it sets the texture size back to 1 by 1.
    releaseResources();
    textureSize_ = {textureSide(width), textureSide(height)};
    quad_ = quadFor(textureSize_);
    if (createBuffers())
        return true;
    releaseResources();
    return false;
}

bool UxD3DPresenter::createBuffers() {
    // A new texture holds no picture, so the next `present` uploads the whole surface whatever
    // rectangle it is given.
    textureFilled_ = false;
    return SUCCEEDED(device_->CreateVertexBuffer(sizeof quad_, D3DUSAGE_WRITEONLY, kVertexFormat, D3DPOOL_MANAGED,
                                                 vertexBuffer_.put(), nullptr)) &&
           SUCCEEDED(device_->CreateTexture(textureSize_.cx, textureSize_.cy, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED,
                                            texture_.put(), nullptr));
}

void UxD3DPresenter::releaseResources() {
    texture_.reset();
    vertexBuffer_.reset();
    minFilter_ = magFilter_ = D3DTEXF_POINT;
    textureSize_ = {1, 1};
    lost_ = false;
}

void UxD3DPresenter::releaseDevice() {
    releaseResources();
    device_.reset();
    deviceType_ = 0;
}

// Nothing but the constructor makes the Direct3D object, so after this no device can be created
// again.
void UxD3DPresenter::releaseAll() {
    stretchDevice.reset();
    releaseDevice();
    direct3D_.reset();
}

void UxD3DPresenter::setFilters(unsigned minNumber, unsigned magNumber) {
    minFilter_ = filterType(minNumber);
    magFilter_ = filterType(magNumber);
}

bool UxD3DPresenter::present(const FCVSurface24& surface, const FCRect* rect) {
    // Without a rectangle, or with a texture not yet filled, the whole surface is uploaded.
    const auto attempt = [&] {
        return (!lost_ || recoverDevice()) && texture_ &&
               upload(surface, rect && textureFilled_ ? *rect : surface.bounds()) && drawQuad();
    };
    // The second attempt runs only if this call discovered the loss. It then goes through
    // `recoverDevice`, whose new texture gets a full upload. A device that was lost before gets
    // one attempt per call.
    const bool wasLost = lost_;
    // A loss shows only when presenting, and on a still screen no further frame may follow.
    return attempt() || (lost_ && !wasLost && attempt());
}

bool UxD3DPresenter::recoverDevice() {
    // While this state lasts no device can be made, so the old one is kept and the next `present`
    // asks again. Without a device, after a failed rebuild, opening is tried at once.
    if (device_ && device_->TestCooperativeLevel() == D3DERR_DEVICELOST)
        return false;
    // Not `releaseResources`, which would also forget the filters and the texture size that the
    // new device needs.
    texture_.reset();
    vertexBuffer_.reset();
    device_.reset();
    lost_ = !(openDevice() && createBuffers());
    return !lost_;
}

bool UxD3DPresenter::upload(const FCVSurface24& surface, const FCRect& rect) {
    ComPtr<IDirect3DSurface9> level;
    if (FAILED(texture_->GetSurfaceLevel(0, level.put()))) {
        // `present` returns false from here on, until `createResources` makes a new texture.
        releaseResources();
        return false;
    }
    FCRect part = rect;
    // Having nothing to upload is no failure: the texture keeps its picture, and the quad is still
    // drawn.
    if (!part.intersect(surface.bounds()))
        return true;
    // After a skipped frame, the next one uploads everything.
    textureFilled_ = withPixels(*level.get(), part, [&](PixelRows rows) { copyPixels(rows, rowsIn(surface, part)); });
    return textureFilled_;
}

bool UxD3DPresenter::drawQuad() {
    device_->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_BORDER);
    device_->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_BORDER);
    device_->SetSamplerState(0, D3DSAMP_MINFILTER, minFilter_);
    device_->SetSamplerState(0, D3DSAMP_MAGFILTER, magFilter_);
    device_->SetTexture(0, texture_.get());

    void* vertices = nullptr;
    if (FAILED(vertexBuffer_->Lock(0, 0, &vertices, 0)))
        return false;
    // Copied for every frame, so a quad given to `setQuad` shows without a new buffer.
    std::memcpy(vertices, quad_.data(), sizeof quad_);
    vertexBuffer_->Unlock();

    device_->BeginScene();
    device_->SetStreamSource(0, vertexBuffer_.get(), 0, sizeof(ScreenVertex));
    device_->SetFVF(kVertexFormat);
    device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    device_->EndScene();
    // Nothing is presented on this path, so it never sets `lost_`.
    if (runsOnWine())
        return copyBackBufferTo(parameters_.hDeviceWindow, *device_.get(), magFilter_);
    lost_ = device_->Present(nullptr, nullptr, nullptr, nullptr) == D3DERR_DEVICELOST;
    return !lost_;
}

// The source part goes into a target of its own size, is scaled on the device into a second one,
// and is copied from there. Both targets start at 0, so a part at (100, 50) of 320 by 240 is
// locked as (0, 0, 320, 240). `dest` is written only in the last step and stays as it was if an
// earlier one fails.
bool UxD3DPresenter::stretch(const FCVSurface24& source, const FCRect& sourceRect, FCVSurface24& dest,
                             const FCRect& destRect) {
    if (!direct3D_ || !stretchDevice || !source.bounds().contains(sourceRect) || !dest.bounds().contains(destRect))
        return false;
    const auto from = createLockableTarget(*stretchDevice.get(), sourceRect);
    const auto to = createLockableTarget(*stretchDevice.get(), destRect);
    return from && to &&
           withPixels(*from.get(), {0, 0, sourceRect.width(), sourceRect.height()},
                      [&](PixelRows rows) { copyPixels(rows, rowsIn(source, sourceRect)); }) &&
           SUCCEEDED(stretchDevice->StretchRect(from.get(), nullptr, to.get(), nullptr, D3DTEXF_NONE)) &&
           withPixels(*to.get(), {0, 0, destRect.width(), destRect.height()},
                      [&](PixelRows rows) { copyPixels(rowsIn(dest, destRect), rows); });
}
