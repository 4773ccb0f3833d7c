/*
 * Plays a movie through a DirectShow filter graph whose picture is placed inside this child
 * window. play builds a new Graph and keeps it once it runs; destroying the Graph stops the movie
 * and detaches the picture. The graph notifies the window of waiting events, onAppMessage takes
 * them, and an end is passed on to the parent. A click after the skip delay reports an end in the
 * same way, and endSent_ keeps the two from reporting twice.
 */
#include "runtime/display/windows/movie_window.h"

#include <dshow.h>

#include <algorithm>
#include <optional>

#include "lib/core/system/os_version.h"
#include "lib/core/system/services.h"
#include "lib/core/text/encoding.h"

namespace {

// One message number serves both steps: the graph posts it to this window, and this window posts
// it to its parent.
constexpr UINT kGraphNotify = kMovieEndMessage;
constexpr int kSilence = 10000;

struct RenderFailure {
    HRESULT code;
    const char* reason;
    UxWmvWindow::Result result;
};

// Searched by code, and a code that is not listed falls back to kUnknownFailure.
constexpr RenderFailure kRenderFailures[] = {
    {E_POINTER, "NULL ポインタ引数", UxWmvWindow::OtherFailure},
    {E_ABORT, "操作が中止された", UxWmvWindow::OtherFailure},
    {VFW_E_NOT_FOUND, "オブジェクトまたは名前が見つからなかった", UxWmvWindow::CannotRender},
    {VFW_E_CANNOT_CONNECT, "接続を確立する中間フィルタの組み合わせが見つからなかった", UxWmvWindow::CannotRender},
    {VFW_E_CANNOT_RENDER, "ストリームをレンダリングするフィルタの組み合わせが見つからなかった",
     UxWmvWindow::CannotRender},
    {VFW_E_INVALID_FILE_FORMAT, "ファイル フォーマットが無効", UxWmvWindow::CannotRender},
    {VFW_E_UNKNOWN_FILE_TYPE, "このファイルのメディアタイプが認識されない", UxWmvWindow::CannotRender},
    {VFW_E_CANNOT_LOAD_SOURCE_FILTER, "このファイルのソースフィルタをロードできない", UxWmvWindow::CannotRender},
    {VFW_E_NOT_IN_GRAPH, "フィルタグラフに存在しないオブジェクトに要求された関数を実行できない",
     UxWmvWindow::OtherFailure},
    {VFW_E_UNSUPPORTED_STREAM, "未対応のフォーマットのため再生できません", UxWmvWindow::CannotRender},
    {E_OUTOFMEMORY, "メモリ不足", UxWmvWindow::OutOfMemory},
    {E_INVALIDARG, "引数が無効", UxWmvWindow::OtherFailure},
};
constexpr RenderFailure kUnknownFailure{E_FAIL, "原因不明なエラーが発生しました。", UxWmvWindow::OtherFailure};

UxWmvWindow::Result reportRenderFailure(HRESULT code) {
    const auto known = std::ranges::find(kRenderFailures, code, &RenderFailure::code);
    const RenderFailure& failure = known != std::end(kRenderFailures) ? *known : kUnknownFailure;
    OutputDebugStringA(FCString::format("RenderFile():%s\r\n", failure.reason).c_str());
    return failure.result;
}

bool succeeded(HRESULT code, const char* call) {
    if (FAILED(code))
        OutputDebugStringA(FCString::format("FAILED(hr=0x%x) in %s\n", static_cast<unsigned>(code), call).c_str());
    // Success codes other than S_OK pass too. Run needs this, as it returns S_FALSE while filters
    // are still getting ready.
    return SUCCEEDED(code);
}

// Looks at the renderer's first pin alone; ConnectedTo fails when that pin has no peer.
bool isConnected(IBaseFilter& renderer) {
    ComPtr<IEnumPins> pins;
    ComPtr<IPin> input;
    ComPtr<IPin> peer;
    return SUCCEEDED(renderer.EnumPins(pins.put())) && pins->Next(1, input.put(), nullptr) == S_OK &&
           SUCCEEDED(input->ConnectedTo(peer.put()));
}

}  // namespace

// Owns the DirectShow interfaces of one movie. openAndRun fills them step by step and may give up
// halfway, so the destructor tests the pointers it uses.
class UxWmvWindow::Graph {
public:
    ~Graph() {
        if (control_)
            control_->Stop();
        if (videoWindow_) {
            // Hidden before it loses its owner, or the picture could show up for a moment as a
            // window of its own on the desktop.
            videoWindow_->put_Visible(OAFALSE);
            videoWindow_->put_Owner(0);
        }
        // Ends the notifications, since the window they name may be gone soon.
        if (events_)
            events_->SetNotifyWindow(0, 0, 0);
    }

    Result openAndRun(TextView path, const FCChildWindow& window, int volume) {
        if (!succeeded(
                CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                 reinterpret_cast<void**>(builder_.put())),
                "CoCreateInstance(CLSID_FilterGraph, NULL, CLSCTX_INPROC_SERVER, IID_IGraphBuilder, (void **)&pGB)"))
            return NoFilterGraph;
        if (const HRESULT code = render(path); FAILED(code))
            return reportRenderFailure(code);
        const auto owner = reinterpret_cast<OAHWND>(window.handle);
        // The chain stops at the first step that fails. The interfaces come first because the
        // later steps use them, and Run comes last, so that the notifications and the owner are in
        // place before the movie starts. A graph without video skips the embedding.
        const bool runs = queryInterfaces() && setVolume(volume) &&
                          succeeded(events_->SetNotifyWindow(owner, kGraphNotify, 0),
                                    "pME->SetNotifyWindow((OAHWND)hwnd(), WM_GRAPHNOTIFY, 0)") &&
                          (!hasVideo() || embedVideo(owner, window.placement.size())) &&
                          succeeded(control_->Run(), "pMC->Run()");
        return runs ? Running : OtherFailure;
    }

    /// Takes events up to the first that ends the movie.
    std::optional<MovieEnd> takeEnd() {
        long code = 0;
        LONG_PTR first = 0;
        LONG_PTR second = 0;
        // One notification can stand for several events, so this reads on until an end turns up or
        // the queue is empty. With a timeout of 0, GetEvent fails at once on an empty queue
        // instead of blocking the window's thread.
        while (SUCCEEDED(events_->GetEvent(&code, &first, &second, 0))) {
            // Releases what the parameters may hold; code is a plain number and stays usable
            // afterwards.
            events_->FreeEventParams(code, first, second);
            if (code == EC_COMPLETE || code == EC_USERABORT)
                return code == EC_COMPLETE ? MovieEnd::Complete : MovieEnd::Skipped;
        }
        return std::nullopt;
    }

private:
    /// Wine's default renderer shows nothing once its window has become a child; its plain one does.
    HRESULT render(TextView path) {
        ComPtr<IBaseFilter> plain;
        if (runsOnWine() && SUCCEEDED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER,
                                                       IID_IBaseFilter, reinterpret_cast<void**>(plain.put()))))
            builder_->AddFilter(plain.get(), L"Video Renderer");
        // RenderFile tries filters that are already in the graph first, so the plain renderer must
        // be added before this call.
        const HRESULT code = builder_->RenderFile(toWide(path).c_str(), nullptr);
        // A movie with sound alone, for example, leaves the plain renderer idle, and it is taken
        // out again.
        if (plain && !isConnected(*plain.get()))
            builder_->RemoveFilter(plain.get());
        return code;
    }

    // id must be the identifier of Interface: the cast to void** hides a mismatch from the
    // compiler.
    template <class Interface>
    bool query(const IID& id, ComPtr<Interface>& out, const char* call) {
        return succeeded(builder_->QueryInterface(id, reinterpret_cast<void**>(out.put())), call);
    }

    bool queryInterfaces() {
        return query(IID_IMediaControl, control_, "pGB->QueryInterface(IID_IMediaControl, (void **)&pMC)") &&
               query(IID_IMediaEventEx, events_, "pGB->QueryInterface(IID_IMediaEventEx, (void **)&pME)") &&
               query(IID_IVideoWindow, videoWindow_, "pGB->QueryInterface(IID_IVideoWindow, (void **)&pVW)") &&
               query(IID_IBasicVideo, video_, "pGB->QueryInterface(IID_IBasicVideo, (void **)&pBV)") &&
               query(IID_IBasicAudio, audio_, "pGB->QueryInterface(IID_IBasicAudio, (void **)&pBA)");
    }

    /// A movie without sound has no volume to set, which graphs say in two ways.
    bool setVolume(int volume) {
        const HRESULT code = audio_->put_Volume(volume);
        return succeeded(code, "pBA->put_Volume(m_volume)") || code == E_NOTIMPL || code == E_NOINTERFACE;
    }

    bool hasVideo() {
        long visible = 0;
        // E_NOINTERFACE is taken to mean a graph without a picture. Another failure is logged but
        // still counts as video, so the embedding is tried.
        const HRESULT code = videoWindow_->get_Visible(&visible);
        if (FAILED(code) && code != E_NOINTERFACE)
            OutputDebugStringA(FCString::format("Failed(%08lx) : IVideoWindow::get_Visible()!\r\n", code).c_str());
        return code != E_NOINTERFACE;
    }

    bool embedVideo(OAHWND owner, FCSize size) {
        // The message drain passes mouse messages from the picture to this window; without it, a
        // click on the movie would not reach onLButtonDown.
        return succeeded(videoWindow_->put_Owner(owner), "pVW->put_Owner((OAHWND)hwnd())") &&
               succeeded(videoWindow_->put_MessageDrain(owner), "pVW->put_MessageDrain((OAHWND)hwnd())") &&
               succeeded(videoWindow_->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
                         "pVW->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN)") &&
               succeeded(placeVideo(size), "initVideoWindow(1, 1)");
    }

    HRESULT placeVideo(FCSize size) {
        long width = 0;
        long height = 0;
        // Serves as a test for a picture: a failure here skips the placement without failing the
        // start. The picture then gets the window's size, not its own.
        if (FAILED(video_->GetVideoSize(&width, &height)))
            return S_OK;
        const HRESULT code = videoWindow_->SetWindowPosition(0, 0, size.cx, size.cy);
        succeeded(code, "pVW->SetWindowPosition(0, 0, m_clipWidth, m_clipHeight)");
        return code;
    }

    ComPtr<IGraphBuilder> builder_;
    ComPtr<IMediaControl> control_;
    ComPtr<IMediaEventEx> events_;
    ComPtr<IVideoWindow> videoWindow_;
    ComPtr<IBasicVideo> video_;
    ComPtr<IBasicAudio> audio_;
};

UxWmvWindow::UxWmvWindow(HWND parentWindow, int left, int top, int cx, int cy)
    : FCChildWindow(parentWindow, left, top, cx, cy) {}

UxWmvWindow::~UxWmvWindow() = default;

int UxWmvWindow::attenuation(int volume) {
    // Linear between the two ends: 128 gives (128 - 256) * 10000 / 256 = -5000. Values out of
    // range are clamped first, so 300 gives 0.
    return (std::clamp(volume, 0, kFullVolume) - kFullVolume) * kSilence / kFullVolume;
}

UxWmvWindow::Result UxWmvWindow::play(TextView path, int volume) {
    if (!com_.isJoined())
        return NoCom;
    // Closes the earlier movie before a new graph takes this window as its owner.
    stop();
    auto graph = std::make_unique<Graph>();
    const Result result = graph->openAndRun(path, *this, attenuation(volume));
    // On a failure the local graph is destroyed on return, which undoes what openAndRun had set
    // up.
    if (result == Running) {
        graph_ = std::move(graph);
        startTime_ = ClockService::current().ticks();
        // Early enough even for a very short movie: notifications are posted, so they wait until
        // this thread gets back to its message loop.
        endSent_ = false;
    }
    return result;
}

void UxWmvWindow::stop() {
    graph_.reset();
}

void UxWmvWindow::reportEnd(MovieEnd end) {
    // Stays false when postParent reports a failure, so a later click can try again.
    if (!endSent_)
        endSent_ = postParent(kMovieEndMessage, static_cast<WPARAM>(end));
}

LRESULT UxWmvWindow::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    if (message != kGraphNotify)
        return FCChildWindow::onAppMessage(message, w, l);
    // A notification may still be in the queue after stop; without a graph it is ignored.
    const std::optional<MovieEnd> end = graph_ ? graph_->takeEnd() : std::nullopt;
    // With a live parent the graph stays open after the end, until stop or the next play. Without
    // one there is nobody to tell, so the movie is closed here.
    if (end && parent.isLive())
        reportEnd(*end);
    else if (end)
        stop();
    return 0;
}

LRESULT UxWmvWindow::onLButtonDown(WPARAM w, LPARAM l) {
    // With a delay of 2000, a click 2000 ms after the start is ignored and one at 2001 ms skips
    // the movie.
    if (isRunning() && ClockService::current().ticks() - startTime_ > skipDelay_)
        reportEnd(MovieEnd::Skipped);
    return FCChildWindow::onLButtonDown(w, l);
}
