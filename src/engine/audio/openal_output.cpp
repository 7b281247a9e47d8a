/*
 * Plays voices as OpenAL streams that one Mixer owns. Calling play() queues a Request and returns
 * a StreamedVoice, whose later changes only write the request's atomics. The mixer's update()
 * turns queued requests into channels, passes the atomics on to their streams, and removes a
 * channel when its voice is gone and its stream is at rest. A sound card is updated by the mixer's
 * own thread; a loopback device has no thread, and render() calls update() before each block.
 */
#include "engine/audio/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/openal_stream.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLoopbackChannels = 2;

/// What the game wants of one voice: written on its thread, read on the mixer's.
struct Request {
  // Not atomic: it is written before the request is queued and not changed afterwards, and the
  // queue's mutex carries it over to the mixer's thread.
  std::string path;
  std::atomic<float> gain;
  std::atomic<bool> is_looping;
  std::atomic<bool> is_paused;
  std::atomic<bool> is_dropped;
};

class StreamedVoice : public Voice {
 public:
  explicit StreamedVoice(std::shared_ptr<Request> request) : request_(std::move(request)) {}
  // Only raises a flag. The mixer shares the request, so it can still fade the stream out after
  // the voice is gone.
  ~StreamedVoice() override { request_->is_dropped = true; }

  void set(const VoiceControls& controls) override {
    // The three are stored one by one, so an update may see some old and some new values; the next
    // update sees them all.
    request_->gain = controls.gain;
    request_->is_looping = controls.is_looping;
    request_->is_paused = controls.is_paused;
  }

 private:
  std::shared_ptr<Request> request_;
};

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

}  // namespace

// Only add() and suspend() are for the game's thread. Files and sources belong to whoever calls
// update().
class OpenAlOutput::Mixer {
 public:
  /// Null if the loopback device cannot be had.
  static std::unique_ptr<Mixer> open(Device kind) {
    auto mixer = std::make_unique<Mixer>();
    if (kind == Device::Loopback) return mixer->connect(kind) ? std::move(mixer) : nullptr;
    // Opening a sound card takes as long as reading a scene. So the mixer's thread does it, and
    // what the game asks for meanwhile waits for it.
    mixer->thread_ = std::jthread(std::bind_front(&Mixer::run, mixer.get()));
    return mixer;
  }

  ~Mixer() {
    // Assigning an empty thread asks the old one to stop and joins it, so nothing else touches the
    // channels from here on. They go while the context is still current, because deleting sources
    // and buffers needs it. The context is then released before its handle destroys it.
    thread_ = {};
    channels_.clear();
    alcMakeContextCurrent(nullptr);
  }

  void add(std::shared_ptr<Request> request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
  }

  void suspend(bool is_suspended) { is_suspended_ = is_suspended; }

  std::vector<float> render(float seconds) {
    // A block is 0.01 s, or 441 frames and 882 floats. The time is rounded to whole blocks: 1 s
    // gives 100 of them, 88,200 floats, and less than half a block gives none.
    const int block = static_cast<int>(std::lround(OpenAlStream::kUpdateTime * kLoopbackRate));
    const std::size_t stride = static_cast<std::size_t>(block) * kLoopbackChannels;
    std::vector<float> samples(stride * std::lround(seconds / OpenAlStream::kUpdateTime));
    for (std::size_t done = 0; done < samples.size(); done += stride) {
      update();
      alcRenderSamplesSOFT(device_.get(), &samples[done], block);
    }
    return samples;
  }

 private:
  struct Channel {
    // Opens the file, and throws if that fails or OpenAL has no source left.
    explicit Channel(const std::shared_ptr<Request>& request)
        : request(request), stream(request->path) {}

    std::shared_ptr<Request> request;
    OpenAlStream stream;
  };

  bool connect(Device kind) {
    // Six values are given for seven places. The last is therefore 0, which ends the attribute
    // list.
    static constexpr std::array<ALCint, 7> kLoopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    const bool is_loopback = kind == Device::Loopback;
    device_.reset(is_loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!device_) return false;
    context_.reset(alcCreateContext(device_.get(), is_loopback ? kLoopbackFormat.data() : nullptr));
    return context_ && alcMakeContextCurrent(context_.get());
  }

  void run(const std::stop_token& stop) {
    const bool is_connected = connect(Device::Default);
    if (!is_connected) log_info("There is no sound device: the game plays silently.");
    while (!stop.stop_requested()) {
      if (is_connected) {
        update();
      } else {
        // Taken only to be let go, or the queue would grow for as long as the game runs.
        take_requests();
      }
      std::this_thread::sleep_for(std::chrono::duration<float>(OpenAlStream::kUpdateTime));
    }
  }

  std::vector<std::shared_ptr<Request>> take_requests() {
    const std::scoped_lock lock(mutex_);
    // The queue is swapped out under the lock, so add() does not wait while update() opens files.
    return std::exchange(requests_, {});
  }

  void update() {
    for (const std::shared_ptr<Request>& request : take_requests()) {
      try {
        // A voice dropped before its first update never opens its file. A file that fails costs
        // only its own sound, and the loop goes on with the next request.
        if (!request->is_dropped) channels_.emplace_back(request);
      } catch (const std::runtime_error& error) {
        log_error("{}", error.what());
      }
    }
    for (auto& [request, stream] : channels_) {
      // A dropped voice is held like a paused one, which makes its stream fade out before it is
      // removed below.
      const bool is_held = is_suspended_ || request->is_paused || request->is_dropped;
      stream.update({request->gain, request->is_looping, is_held});
    }
    // A stream that has played to its end stays, at rest, for as long as its voice lives.
    channels_.remove_if([](const Channel& channel) {
      return channel.request->is_dropped && channel.stream.is_at_rest();
    });
  }

  // Declared before the context so that it is closed after it.
  DeviceHandle device_{nullptr, alcCloseDevice};
  ContextHandle context_{nullptr, alcDestroyContext};
  // A list, because an OpenAlStream can be neither copied nor moved, and a growing vector would
  // have to do one of them.
  std::list<Channel> channels_;
  std::mutex mutex_;  ///< Guards requests_.
  std::vector<std::shared_ptr<Request>> requests_;
  std::atomic<bool> is_suspended_ = false;
  std::jthread thread_;
};

OpenAlOutput::OpenAlOutput(Device device) : mixer_(Mixer::open(device)) {
  if (!mixer_) log_info("There is no loopback device: the game plays silently.");
}

// Defined here because the unique_ptr needs the complete Mixer to delete it.
OpenAlOutput::~OpenAlOutput() = default;

std::unique_ptr<Voice> OpenAlOutput::play(const std::string& path, const VoiceControls& controls) {
  if (!mixer_) return AudioOutput::play(path, controls);
  const auto request = std::make_shared<Request>();
  request->path = path;
  auto voice = std::make_unique<StreamedVoice>(request);
  voice->set(controls);
  // Queued last, so the mixer's first look finds the path and the controls already set.
  mixer_->add(request);
  return voice;
}

void OpenAlOutput::set_suspended(bool is_suspended) {
  if (mixer_) mixer_->suspend(is_suspended);
}

std::vector<float> OpenAlOutput::render(float seconds) {
  return mixer_ ? mixer_->render(seconds) : std::vector<float>();
}

}  // namespace engine
