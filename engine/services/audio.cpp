/*
 * Keeps a list of what plays, counted in ticks, and lets a mixer follow that list when there is
 * one. `AudioSource::Play` puts an entry into the shared `Player`, and `Audio::EndTick` then moves
 * the entries forward, hands new ones to the device and drops those that are over. `IsPlaying`
 * asks the list and not the device, so a silent run gives the same answers. Clip lengths are read
 * from the files and remembered in the same `Player`.
 */
#include "engine/services/audio.h"

#include <fstream>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/services/mixer.h"
#include "engine/services/resources.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// The device is left alone until the first frames are on the screen.
constexpr int kTickOfOpening = 8;

std::string FileOf(const std::string& clip) { return "audio/" + clip + ".ogg"; }

// Goes from the last byte to the first, so the highest comes in first: the bytes 44 AC 00 00 give
// 0xAC44, which is 44100.
std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

/// The first packet of an Ogg Vorbis file holds the sample rate, and its last page the number of samples.
std::optional<float> ReadOggLength(const std::filesystem::path& path) {
  constexpr std::string_view kIdentification = "\1vorbis";
  // A page header of 27 bytes and one entry of its segment table come first. The rate follows 7
  // bytes of signature, 4 of version and 1 of channels, hence the 12 below.
  constexpr std::size_t kIdentificationAt = 28;
  constexpr std::size_t kRateAt = kIdentificationAt + 12;
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  constexpr std::string_view kPageStart{"OggS\0", 5};
  constexpr std::size_t kSamplesAt = 6;
  // 27 bytes of header, 255 of segment table and 255 * 255 of data: a tail of this size reaches
  // back to the start of the last page.
  constexpr std::streamoff kLargestPage = 65307;

  std::ifstream file(path, std::ios::binary);
  std::string head(kRateAt + 4, '\0');
  if (!file.read(head.data(), std::ssize(head))) return std::nullopt;
  std::string tail(std::min<std::streamoff>(file.seekg(0, std::ios::end).tellg(), kLargestPage), '\0');
  if (!file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail))) return std::nullopt;

  const std::uint64_t rate = LittleEndian(head.substr(kRateAt));
  // The head was read, so the tail has at least 44 bytes and the subtraction cannot wrap. The
  // limit leaves room for the 8 bytes of the sample count behind any match.
  const std::size_t page = tail.rfind(kPageStart, tail.size() - kSamplesAt - 8);
  if (!head.substr(kIdentificationAt).starts_with(kIdentification) || rate == 0 || page == std::string::npos) {
    return std::nullopt;
  }
  return static_cast<float>(LittleEndian(tail.substr(page + kSamplesAt, 8))) / static_cast<float>(rate);
}

/// What plays, counted in ticks. The device follows it at the end of each tick, so the order in which a source is
/// started and set up does not matter.
class Player {
 public:
  struct Playback {
    const AudioSource* source;
    std::string file;
    bool streamed;
    float length;
    float position = 0;
    /// Once the device has it: whether it was told to loop.
    std::optional<bool> deviceLoops{};
  };

  // Expects that the source has no entry yet, which `AudioSource::Play` ensures by stopping it
  // first.
  void Start(Playback playback) {
    if (playback.streamed) {
      const auto music = std::ranges::find_if(playing_, &Playback::streamed);
      if (music != playing_.end()) Stop(*music->source);
    }
    playing_.push_back(std::move(playback));
  }

  void Stop(const AudioSource& source) {
    std::erase_if(playing_, [&](const Playback& playback) { return playback.source == &source; });
    if (Mixer* device = Device()) device->Stop(&source);
  }

  bool IsPlaying(const AudioSource& source) const {
    return std::ranges::find(playing_, &source, &Playback::source) != playing_.end();
  }

  void EndTick() {
    // The equality makes this happen on one tick only; a simulated run never gets a mixer.
    if (Time::TickCount() == kTickOfOpening && !Engine::Current().IsSimulated()) mixer_.emplace();
    FollowPause();
    if (!IsHeld()) std::erase_if(playing_, [this](Playback& playback) { return !Advance(playback); });
  }

  void FollowPause() {
    if (Mixer* device = Device()) device->SetPaused(IsHeld());
  }

  // Null until the mixer exists and is ready, so each caller has to do without it.
  Mixer* Device() { return mixer_ && mixer_->IsReady() ? &*mixer_ : nullptr; }

  bool paused = false;
  std::map<std::string, float> lengths;

 private:
  bool IsHeld() const { return paused || Engine::Current().IsInBackground(); }

  /// False once it is over.
  bool Advance(Playback& playback) {
    const AudioSource& source = *playback.source;
    if (!source.IsLive()) return false;
    Mixer* device = Device();
    // An effect whose moment passed before the device was ready stays unheard.
    const bool worthStarting = playback.position == 0 || playback.streamed || source.IsLooping();
    // An empty `deviceLoops` means that the device does not have the clip yet, so it is handed
    // over once and not in every tick.
    if (device && !playback.deviceLoops && worthStarting) {
      device->Play(&source, playback.file, playback.streamed, source.IsLooping(), source.Volume());
      playback.deviceLoops = source.IsLooping();
    }
    playback.position += Time::kTick;
    if (playback.position < playback.length) return true;
    playback.position = 0;
    // The device still follows the loop setting it was started with. After a change it is stopped
    // here; if the source loops now, the emptied `deviceLoops` and the position of 0 make the next
    // tick start it afresh.
    if (device && playback.deviceLoops != source.IsLooping()) {
      device->Stop(&source);
      playback.deviceLoops.reset();
    }
    return source.IsLooping();
  }

  std::vector<Playback> playing_;
  std::optional<Mixer> mixer_;
};

}  // namespace

// The player holds bare pointers to sources, so the entry must go before the source does.
AudioSource::~AudioSource() {
  if (played_) Stop();
}

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  // `ClipLength` may throw. The old clip is cut by then, but nothing has been added and `played_`
  // is still false.
  Service<Player>().Start({this, FileOf(clip), kind_ == Kind::Music, Audio::ClipLength(clip)});
  played_ = true;
}

void AudioSource::Play(std::string clipName) {
  clip = std::move(clipName);
  Play();
}

void AudioSource::Stop() {
  if (std::exchange(played_, false)) Service<Player>().Stop(*this);
}

bool AudioSource::IsPlaying() const { return Service<Player>().IsPlaying(*this); }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // Without a device the stored volume is enough, since `Advance` passes it on when it starts the
  // clip.
  if (Mixer* device = Service<Player>().Device()) device->SetVolume(this, volume_);
}

void Audio::SetPaused(bool paused) {
  Service<Player>().paused = paused;
  FollowPause();
}

bool Audio::IsPaused() { return Service<Player>().paused; }

float Audio::ClipLength(const std::string& clip) {
  auto& lengths = Service<Player>().lengths;
  if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
  const auto file = Resources::Locate(FileOf(clip));
  const auto length = file ? ReadOggLength(*file) : std::nullopt;
  if (!length) throw InputError(FileOf(clip) + ": this resource is missing or is no Ogg Vorbis file");
  // Only a length that was found is remembered; a bad clip is looked up again, and throws again,
  // at each call.
  return lengths[clip] = *length;
}

void Audio::EndTick() { Service<Player>().EndTick(); }

void Audio::FollowPause() { Service<Player>().FollowPause(); }

}  // namespace engine
