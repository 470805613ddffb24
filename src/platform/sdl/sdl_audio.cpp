// Voice ids carry their channel in the low bits and a serial above it, so an id from a finished sound never
// matches the next sound on the same channel.
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace platform {

namespace {
constexpr int kChannelBits = 5;
// Play shifts the serial by kChannelBits and ChannelOf masks with kChannels - 1, so the two
// constants must describe the same power of two.
static_assert((1 << kChannelBits) == SdlAudioDevice::kChannels);
constexpr int kBufferFrames = 1024;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Least significant byte first on any host, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC
// 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Empty when the clip can be played; otherwise what is wrong with it.
std::string ClipProblem(const engine::AudioClip& clip) {
    // Tested first because the remainder below divides by the channel count, which is 1 or 2 once
    // this has passed.
    if (clip.channels != 1 && clip.channels != 2) return "channels " + std::to_string(clip.channels) + " (1 or 2)";
    if (clip.sampleRate < kMinRate || clip.sampleRate > kMaxRate) {
        return "sampleRate " + std::to_string(clip.sampleRate);
    }
    if (clip.samples.empty()) return "no samples";
    if (clip.samples.size() % clip.channels != 0) {
        return std::to_string(clip.samples.size()) + " samples for " + std::to_string(clip.channels) + " channels";
    }
    return {};
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and anything above 1 is held at 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log(std::string("Audio unavailable, playing silently: ") + SDL_GetError());
        return;
    }
    // Kept apart from open_ because the subsystem can start and the mixer still fail; the
    // destructor undoes just the steps that succeeded.
    audioStarted_ = true;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        engine::Log(std::string("Audio unavailable, playing silently: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: the flag ends the worker after its current clip, the join ensures it adds
    // nothing more, and adopting moves its leftover chunks into chunks_, where the loop below
    // frees them. Channels are halted before any chunk is freed.
    stopPreparing_ = true;
    FinishPreparing();
    AdoptPrepared();
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [id, cached] : chunks_) {
            if (cached.chunk) Mix_FreeChunk(cached.chunk);
        }
        for (int ch = 0; ch < kChannels; ++ch) ReleaseTransient(ch);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::VoiceId SdlAudioDevice::Play(const engine::AudioClip& clip, engine::ClipId id, float volume, bool loop) {
    if (!open_) {
        // Elapsed time is charged to the older voices before the new one starts, so it does not
        // begin partly played.
        CatchUpSilent();
        return silent_.Play(clip, id, volume, loop);
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) return 0;
    // The channel is idle but may still own the chunk of the last unregistered clip it played.
    ReleaseTransient(channel);
    Mix_Chunk* chunk = ChunkFor(clip, id);
    if (!chunk) return 0;
    // Such a chunk is not in the cache, so this slot is its only owner. It is stored before
    // playing starts, so a failed start does not leak it.
    if (id == engine::kNoClip) transient_[channel] = chunk;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // Serial 3 on channel 7 gives 3 * 32 + 7 = 103, and 103 & 31 gives back 7. The serial is
    // raised first, so no voice gets the failure value 0.
    const engine::VoiceId voice = (++serial_ << kChannelBits) | channel;
    channelVoice_[channel] = voice;
    channelChunk_[channel] = chunk;
    return voice;
}

void SdlAudioDevice::Stop(engine::VoiceId voice) {
    if (!open_) {
        silent_.Stop(voice);
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
    if (!open_) {
        silent_.SetVolume(voice, volume);
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId voice) const {
    if (!open_) {
        CatchUpSilent();
        return silent_.IsPlaying(voice);
    }
    return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

int SdlAudioDevice::ChannelOf(engine::VoiceId voice) const {
    if (voice <= 0) return -1;
    const int channel = static_cast<int>(voice & (kChannels - 1));
    // Two ways to have ended: the channel has since been given to a newer voice, or its sound has
    // run out and nothing has replaced it.
    if (channelVoice_[channel] != voice || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlAudioDevice::Prepare(const engine::ClipLibrary& clips) {
    // A finished thread stays joinable until it is joined, so a further call does nothing until
    // FinishPreparing has run.
    if (!open_ || preparer_.joinable()) return;
    preparer_ = std::thread([this, &clips] {
        for (engine::ClipId id = 1; id <= clips.Count() && !stopPreparing_; ++id) {
            const engine::AudioClip* clip = clips.Get(id);
            // Malformed clips are passed over silently here; ChunkFor reports them if they are
            // played.
            if (!clip || !ClipProblem(*clip).empty()) continue;
            CachedChunk converted = Convert(*clip);
            if (!converted.chunk) continue;
            // Taken after the conversion, so AdoptPrepared never waits for a long clip to be
            // converted.
            const std::lock_guard lock(preparedMutex_);
            prepared_.emplace_back(id, converted);
        }
    });
}

void SdlAudioDevice::FinishPreparing() {
    if (preparer_.joinable()) preparer_.join();
}

void SdlAudioDevice::AdoptPrepared() {
    std::vector<std::pair<engine::ClipId, CachedChunk>> ready;
    {
        // Only the swap needs the lock; the cache itself is not touched by the worker.
        const std::lock_guard lock(preparedMutex_);
        ready.swap(prepared_);
    }
    for (auto& [id, converted] : ready) {
        // A clip played before its conversion was done has been converted on the spot already.
        if (!chunks_.emplace(id, converted).second) Mix_FreeChunk(converted.chunk);
    }
}

SdlAudioDevice::CachedChunk SdlAudioDevice::Convert(const engine::AudioClip& clip) {
    const std::vector<uint8_t> wav = WavImage(clip);
    // SDL's sample conversion is not safe on two threads at once (its converters are chosen on first use,
    // without a lock), so a preparer and an early play take turns. SDL is one per process, so is the lock.
    static std::mutex convertMutex;
    const std::lock_guard lock(convertMutex);
    // `wav` has to live until this returns, as the reader points into it. The final 1 has
    // SDL_mixer close the reader; the chunk holds its own converted samples.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    return CachedChunk{chunk, clip.samples.data(), clip.samples.size(), clip.sampleRate, clip.channels};
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const engine::AudioClip& clip, engine::ClipId id) {
    // Taking in finished background work first saves converting the same clip twice.
    if (id != engine::kNoClip) AdoptPrepared();
    auto cached = chunks_.find(id);
    if (id != engine::kNoClip && cached != chunks_.end()) {
        const CachedChunk& c = cached->second;
        if (c.source == clip.samples.data() && c.sampleCount == clip.samples.size() &&
            c.sampleRate == clip.sampleRate && c.channels == clip.channels) {
            // May be null for a clip that failed before; the caller then gets no voice and nothing
            // is logged again.
            return c.chunk;
        }
        // `c` refers into the map entry, so the chunk is freed before the entry is erased.
        FreeChunk(c.chunk);
        chunks_.erase(cached);
    }
    Mix_Chunk* chunk = nullptr;
    if (const std::string problem = ClipProblem(clip); !problem.empty()) {
        engine::Log("Audio clip " + std::to_string(id) + " not played: " + problem);
    } else {
        chunk = Convert(clip).chunk;
        if (!chunk) engine::Log("Audio clip " + std::to_string(id) + " not converted: " + Mix_GetError());
    }
    // Malformed clips are remembered too, so they are reported once rather than on every play.
    if (id != engine::kNoClip) {
        chunks_[id] = CachedChunk{chunk, clip.samples.data(), clip.samples.size(), clip.sampleRate, clip.channels};
    }
    return chunk;
}

void SdlAudioDevice::FreeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        // One cached chunk can sound on several channels, and each must stop before its samples
        // go. Clearing the pointer keeps a later chunk at the same address from matching an old
        // channel.
        if (channelChunk_[ch] != chunk) continue;
        Mix_HaltChannel(ch);
        channelChunk_[ch] = nullptr;
    }
    Mix_FreeChunk(chunk);
}

void SdlAudioDevice::ReleaseTransient(int channel) {
    // A reference to the slot, so the null written at the end clears the array and the chunk
    // cannot be freed twice.
    Mix_Chunk*& chunk = transient_[channel];
    if (!chunk) return;
    if (channelChunk_[channel] == chunk) {
        Mix_HaltChannel(channel);
        channelChunk_[channel] = nullptr;
    }
    Mix_FreeChunk(chunk);
    chunk = nullptr;
}

void SdlAudioDevice::CatchUpSilent() const {
    const uint64_t now = SDL_GetTicks64();
    // The first call only notes the time. After that, 1250 ms between calls advances the silent
    // voices by 1.25 s.
    if (silentTicks_ != 0 && now > silentTicks_) silent_.Advance(static_cast<double>(now - silentTicks_) / 1000.0);
    silentTicks_ = now;
}

std::vector<uint8_t> SdlAudioDevice::WavImage(const engine::AudioClip& clip) {
    const auto channels = static_cast<uint16_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    // The header is 12 bytes of RIFF, 24 of format and 8 of data heading. The RIFF size leaves out
    // its own first 8 bytes, hence 36: four samples make 8 data bytes, a stored size of 44 and an
    // image of 52.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, with two bytes a sample: 44100 in stereo gives 176400, and the frame size
    // below is 4.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const int16_t s : clip.samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace platform
