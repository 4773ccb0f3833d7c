/*
 * Builds a DirectShow graph around a sample grabber and hands its decoded frames to a
 * FrameHandler. open() connects the filters, reads the frame format and then the seeking
 * abilities; it gives null if connecting or reading the format fails. A fresh start goes through
 * connectCallback(), after which frames reach the handler on the streaming thread through BufferCB
 * until stop() takes the callback away. The control methods share the interfaces kept in com_.
 */
#include "lib/media/movie/movie_graph.h"

#include <dshow.h>
#include <qedit.h>

#include <atomic>
#include <utility>

#include "lib/core/system/com.h"

// The import library has these, but no header declares them.
extern "C" const CLSID CLSID_NullRenderer;
extern "C" const CLSID CLSID_SampleGrabber;

namespace {

constexpr LONG kStateTimeoutMs = 5000;
constexpr LONG kBufferCallback = 1;

/// Lives as long as the graph that holds it, so its reference count frees nothing.
class UxRenderMovieCB final : public ISampleGrabberCB {
public:
    explicit UxRenderMovieCB(MovieGraph::FrameHandler onFrame) : onFrame_(std::move(onFrame)) {}

    void restartCount() { frameCount_ = 0; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == IID_ISampleGrabberCB || id == IID_IUnknown ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SampleCB(double, IMediaSample*) override { return E_NOTIMPL; }

    // The first frame after restartCount() has index 0. The span covers the grabber's own buffer,
    // so the handler must copy what it wants to keep. An exception from the handler would end the
    // program, because this is noexcept.
    STDMETHODIMP BufferCB(double sampleTime, BYTE* buffer, LONG length) noexcept override {
        onFrame_(frameCount_++, sampleTime, {buffer, static_cast<std::size_t>(length)});
        return S_OK;
    }

private:
    MovieGraph::FrameHandler onFrame_;
    // Atomic because the streaming thread counts up while the controlling thread may set it back.
    std::atomic<int> frameCount_ = 0;
};

// Frees what the structure points to, not the structure itself; offersVideo() frees that
// separately because the enumerator allocates it.
void freeMediaType(AM_MEDIA_TYPE& type) {
    CoTaskMemFree(type.pbFormat);
    if (type.pUnk)
        type.pUnk->Release();
}

template <class Interface>
bool createObject(REFCLSID id, ComPtr<Interface>& object) {
    return SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.put())));
}

template <class Interface>
bool query(IUnknown& object, REFIID id, ComPtr<Interface>& result) {
    return SUCCEEDED(object.QueryInterface(id, reinterpret_cast<void**>(result.put())));
}

bool offersVideo(IPin& pin) {
    ComPtr<IEnumMediaTypes> types;
    if (FAILED(pin.EnumMediaTypes(types.put())))
        return false;
    bool isVideo = false;
    for (AM_MEDIA_TYPE* type = nullptr; !isVideo && types->Next(1, &type, nullptr) == S_OK;) {
        isVideo = type->majortype == MEDIATYPE_Video;
        freeMediaType(*type);
        CoTaskMemFree(type);
    }
    return isVideo;
}

// Gives the first pin in enumeration order that has the direction and passes `accepts`; no match
// gives a null pointer.
ComPtr<IPin> findPin(IBaseFilter& filter, PIN_DIRECTION wanted, bool (*accepts)(IPin&) = nullptr) {
    ComPtr<IEnumPins> pins;
    if (FAILED(filter.EnumPins(pins.put())))
        return {};
    for (ComPtr<IPin> pin; pins->Next(1, pin.put(), nullptr) == S_OK;) {
        PIN_DIRECTION direction;
        if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == wanted && (!accepts || accepts(*pin.get())))
            return pin;
    }
    return {};
}

// A null output simply fails, so a findPin() result can be passed in unchecked. Connect may put
// further filters, such as a splitter or a decoder, between the two pins.
bool connect(IGraphBuilder& graph, const ComPtr<IPin>& output, IBaseFilter& receiver) {
    const ComPtr<IPin> input = findPin(receiver, PINDIR_INPUT);
    return output && input && SUCCEEDED(graph.Connect(output.get(), input.get()));
}

}  // namespace

struct MovieGraph::Interfaces {
    explicit Interfaces(FrameHandler onFrame) : callback(std::move(onFrame)) {}

    // Declared first and so destroyed last: the grabber may still hold a pointer to it, which no
    // reference count protects.
    UxRenderMovieCB callback;
    ComPtr<IGraphBuilder> graph;
    ComPtr<IMediaControl> control;
    ComPtr<IMediaEvent> events;
    ComPtr<IMediaSeeking> seeking;
    ComPtr<ISampleGrabber> grabber;
};

MovieGraph::MovieGraph(FrameHandler onFrame) : com_(std::make_unique<Interfaces>(std::move(onFrame))) {}

MovieGraph::~MovieGraph() {
    // When build() fails early, open() destroys a graph without control or grabber, and stop()
    // uses both.
    if (com_->control && com_->grabber)
        stop();
}

std::unique_ptr<MovieGraph> MovieGraph::open(const wchar_t* path, FrameHandler onFrame) {
    std::unique_ptr<MovieGraph> movie(new MovieGraph(std::move(onFrame)));
    if (!movie->build(path) || !movie->readFrameFormat())
        return nullptr;
    movie->initFromSeeking();
    return movie;
}

bool MovieGraph::build(const wchar_t* path) {
    ComPtr<IGraphBuilder>& graph = com_->graph;
    if (!createObject(CLSID_FilterGraph, graph) || !query(*graph.get(), IID_IMediaControl, com_->control) ||
        !query(*graph.get(), IID_IMediaSeeking, com_->seeking) || !query(*graph.get(), IID_IMediaEvent, com_->events))
        return false;

    ComPtr<IBaseFilter> source;
    ComPtr<IBaseFilter> grabber;
    if (FAILED(graph->AddSourceFilter(path, L"Source", source.put())) || !createObject(CLSID_SampleGrabber, grabber) ||
        !query(*grabber.get(), IID_ISampleGrabber, com_->grabber) ||
        FAILED(graph->AddFilter(grabber.get(), L"Grabber")))
        return false;

    // Has to be set before connecting, since it decides which formats the grabber accepts.
    AM_MEDIA_TYPE wanted{};
    wanted.majortype = MEDIATYPE_Video;
    wanted.subtype = MEDIASUBTYPE_RGB24;
    wanted.formattype = FORMAT_VideoInfo;
    com_->grabber->SetMediaType(&wanted);
    // The first output may carry a multiplexed stream that Connect splits on the way. Only if that
    // fails is an output sought that itself offers video.
    if (!connect(*graph.get(), findPin(*source.get(), PINDIR_OUTPUT), *grabber.get()) &&
        !connect(*graph.get(), findPin(*source.get(), PINDIR_OUTPUT, offersVideo), *grabber.get()))
        return false;

    ComPtr<IBaseFilter> renderer;
    return createObject(CLSID_NullRenderer, renderer) && SUCCEEDED(graph->AddFilter(renderer.get(), L"Renderer")) &&
           connect(*graph.get(), findPin(*grabber.get(), PINDIR_OUTPUT), *renderer.get());
}

bool MovieGraph::readFrameFormat() {
    AM_MEDIA_TYPE type{};
    if (FAILED(com_->grabber->GetConnectedMediaType(&type)))
        return false;
    const bool isKnown = type.formattype == FORMAT_VideoInfo && type.cbFormat >= sizeof(VIDEOINFOHEADER);
    // Copied out because freeMediaType() frees the block that the header lies in; the size check
    // above keeps the read inside that block.
    if (isKnown)
        frameFormat_ = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat)->bmiHeader;
    freeMediaType(type);
    return isKnown;
}

void MovieGraph::initFromSeeking() {
    // Stays 0 if the query fails, so that the movie counts as not seekable.
    DWORD capabilities = 0;
    com_->seeking->GetCapabilities(&capabilities);
    canSeek_ = (capabilities & AM_SEEKING_CanSeekAbsolute) != 0;
    com_->seeking->SetTimeFormat(&TIME_FORMAT_MEDIA_TIME);
}

MediaTime MovieGraph::position() const {
    LONGLONG position = 0;
    com_->seeking->GetCurrentPosition(&position);
    return position;
}

MediaTime MovieGraph::stopPosition() const {
    LONGLONG position = 0;
    com_->seeking->GetStopPosition(&position);
    return position;
}

// Old events are emptied first, or an end left over from the last run would be taken for the new
// one's. The callback goes in last, when the count is already back at 0.
void MovieGraph::connectCallback() {
    takeEndOfStream();
    com_->callback.restartCount();
    com_->grabber->SetOneShot(FALSE);
    com_->grabber->SetBufferSamples(FALSE);
    com_->grabber->SetCallback(&com_->callback, kBufferCallback);
}

void MovieGraph::cue() {
    connectCallback();
    pause();
}

void MovieGraph::run() {
    // The clock is put back only after an unclocked run; the exchange clears the flag, so later
    // runs leave the clock alone.
    if (std::exchange(unclocked_, false))
        com_->graph->SetDefaultSyncSource();
    connectCallback();
    com_->control->Run();
}

void MovieGraph::runUnclocked() {
    ComPtr<IMediaFilter> filter;
    if (query(*com_->graph.get(), IID_IMediaFilter, filter))
        unclocked_ = SUCCEEDED(filter->SetSyncSource(nullptr));
    connectCallback();
    com_->control->Run();
}

void MovieGraph::pause() {
    com_->control->Pause();
    waitUntilSettled();
}

// Unlike run(), this keeps the frame count and the queued events, so the numbering goes on where
// pause() left it.
void MovieGraph::resume() {
    com_->control->Run();
}

void MovieGraph::stop() {
    com_->control->Stop();
    com_->grabber->SetCallback(nullptr, kBufferCallback);
}

bool MovieGraph::seekTo(MediaTime position) {
    // The seek flushes: frames still queued from before it would be taken for the new stretch's.
    LONGLONG target = position;
    // Leaves the stop position alone, so one given to setStopPosition() survives a seek.
    return canSeek_ && SUCCEEDED(com_->seeking->SetPositions(&target, AM_SEEKING_AbsolutePositioning, nullptr,
                                                             AM_SEEKING_NoPositioning));
}

void MovieGraph::setStopPosition(MediaTime position) {
    LONGLONG stop = position;
    com_->seeking->SetPositions(nullptr, AM_SEEKING_NoPositioning, &stop, AM_SEEKING_AbsolutePositioning);
}

bool MovieGraph::waitUntilSettled() {
    OAFilterState state = State_Stopped;
    // Compared with S_OK, not tested with SUCCEEDED: a change still under way when the time is up
    // is reported with a success code too.
    return com_->control->GetState(kStateTimeoutMs, &state) == S_OK;
}

bool MovieGraph::takeEndOfStream() {
    bool hasEnded = false;
    LONG code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    // The timeout of 0 makes GetEvent return at once when the queue is empty. The loop goes on
    // past EC_COMPLETE so that nothing stays queued, and each event's parameters have to be freed.
    while (com_->events->GetEvent(&code, &first, &second, 0) == S_OK) {
        hasEnded |= code == EC_COMPLETE;
        com_->events->FreeEventParams(code, first, second);
    }
    return hasEnded;
}
