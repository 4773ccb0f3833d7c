// Shows the game screen through Direct3D 9, which is loaded at run time.
#pragma once

#include <d3d9.h>

#include <array>

#include "lib/core/system/com.h"
#include "lib/core/system/dll.h"
#include "lib/core/system/geometry.h"
#include "runtime/display/presentation/monitors.h"

class FCVSurface24;

struct ScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float u, v;
};

/// A triangle strip: top right, bottom right, top left, bottom left.
using ScreenQuad = std::array<ScreenVertex, 4>;

/// The screen goes into a texture, and that onto a back buffer which the device stretches over its window. Monitors
/// are numbered from 1, and 0 is the primary one. Not locked.
class UxD3DPresenter {
public:
    /// What `createDevice` tries when there is no hardware device with hardware vertex processing.
    enum class Fallback { Any, SoftwareVertices, ReferenceDevice, None };

    UxD3DPresenter();

    bool hasDirect3D() const { return static_cast<bool>(direct3D_); }
    bool deviceCaps(D3DCAPS9& caps, int monitor) const;
    UINT adapterOf(int monitor) const;

    // The presentation parameters, which outlast a device.

    void resetParameters(int monitor);
    void setDeviceWindow(HWND window) { parameters_.hDeviceWindow = window; }
    void setBackBufferSize(int width, int height);
    /// A negative rate keeps the current one.
    void setPresentation(bool vsync, int refreshRate);

    /// `behaviour` holds `D3DCREATE_` flags.
    bool createDevice(int monitor, HWND focusWindow, DWORD behaviour);
    /// For a screen of this size; resets the filters and the quad. True also when there is no device.
    bool createResources(int width, int height);
    void releaseResources();
    void releaseDevice();
    void releaseAll();

    /// Takes the filter numbers of the display settings.
    void setFilters(unsigned minNumber, unsigned magNumber);
    void setQuad(const ScreenQuad& vertices) { quad_ = vertices; }
    const ScreenQuad& quad() const { return quad_; }
    FCSize textureSize() const { return textureSize_; }
    /// 0 without a device.
    int deviceType() const { return deviceType_; }

    /// Uploads `rect` (null: everything) and shows the texture. A lost device is made anew as soon as it can be.
    bool present(const FCVSurface24& surface, const FCRect* rect);
    /// Scales on `stretchDevice`. False when that could not be done.
    bool stretch(const FCVSurface24& source, const FCRect& sourceRect, FCVSurface24& dest, const FCRect& destRect);

    UxMonitorManager monitors;
    Fallback fallback = Fallback::Any;

private:
    bool openDevice();
    bool createBuffers();
    bool recoverDevice();
    bool upload(const FCVSurface24& surface, const FCRect& rect);
    bool drawQuad();

    FCDll library_;
    ComPtr<IDirect3D9> direct3D_;
    ComPtr<IDirect3DDevice9> device_;
    ComPtr<IDirect3DTexture9> texture_;
    ComPtr<IDirect3DVertexBuffer9> vertexBuffer_;
    D3DPRESENT_PARAMETERS parameters_{};
    int monitor_ = 0;
    HWND focusWindow_ = nullptr;
    DWORD behaviour_ = 0;
    int deviceType_ = 0;
    bool lost_ = false;
    bool textureFilled_ = false;
    D3DTEXTUREFILTERTYPE minFilter_ = D3DTEXF_POINT;
    D3DTEXTUREFILTERTYPE magFilter_ = D3DTEXF_POINT;
    ScreenQuad quad_{};
    FCSize textureSize_{1, 1};

public:
    /// Given by the scenario side. It comes last so that it is released before the library.
    ComPtr<IDirect3DDevice9> stretchDevice;
};
