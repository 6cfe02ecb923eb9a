/*
 * Runs parec as a child process on the test server's sink monitor, and a reader thread turns its
 * byte stream into chunks of 16-bit samples, each stamped with the steady-clock time it arrived.
 * Most queries walk those chunks under the mutex and date each frame back from its chunk's arrival
 * by one sample time per frame, so a test can compare what was heard with when it asked for sound.
 * The free functions ask the server itself: how many streams it plays, and, from its log, how
 * often a stream ran dry. FedTries uses that count to repeat a measurement taken while the server
 * was starved.
 */
#include "tests/qt/audio/monitor_recorder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quov::test {

namespace {
// One sample time is 1/44100 s, about 22.7 microseconds.
constexpr auto kSampleTime = std::chrono::duration<double>(1.0 / MonitorRecorder::kRate);
}

MonitorRecorder::MonitorRecorder(int channels) : channels_(channels) {
  const std::string channelsArgument = "--channels=" + std::to_string(channels);
  int pipeEnds[2];
  // If the pipe or the fork fails, pid_ stays negative, running() is false and no reader thread
  // starts.
  if (pipe(pipeEnds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, parec's output becomes the pipe's write end. Its format arguments must match
    // kRate and the little-endian 16-bit decoding in read.
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execlp("parec", "parec", "--device=quovtest.monitor", "--raw", "--format=s16le", "--rate=44100",
           channelsArgument.c_str(), "--latency-msec=10", static_cast<char*>(nullptr));
    // Reached only if the exec failed. _exit leaves the parent's copied exit handlers and buffers
    // alone.
    _exit(127);
  }
  // The parent drops its write end so that read sees end of file once parec exits.
  close(pipeEnds[1]);
  if (pid_ < 0) {
    close(pipeEnds[0]);
    return;
  }
  reader_ = std::thread([this, fd = pipeEnds[0]] { read(fd); });
}

MonitorRecorder::~MonitorRecorder() {
  if (pid_ > 0) {
    // Ending parec closes the pipe: the reader's read returns 0 and its thread ends, so the join
    // below returns.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (reader_.joinable()) reader_.join();
}

void MonitorRecorder::read(int fd) {
  // With two channels a frame is 4 bytes. A read that leaves 8190 bytes keeps 8188 as whole frames
  // and moves the other 2 to the front for the next read.
  const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels_);
  std::vector<std::uint8_t> bytes(8192);
  std::size_t have = 0;  // bytes of a frame not yet whole, left from the last read
  for (;;) {
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n <= 0) break;
    const auto arrived = Clock::now();
    have += static_cast<std::size_t>(n);
    const std::size_t whole = have - have % frameBytes;
    Chunk c{arrived, std::vector<std::int16_t>(whole / 2)};
    for (std::size_t i = 0; i < c.samples.size(); ++i)
      c.samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(whole),
              bytes.begin() + static_cast<std::ptrdiff_t>(have), bytes.begin());
    have -= whole;
    // The lock is held only to append, so a query never sees a half-built chunk.
    std::lock_guard lock(mutex_);
    chunks_.push_back(std::move(c));
  }
  close(fd);
}

template <typename F>
void MonitorRecorder::each(Clock::time_point from, Clock::time_point to, F&& f) const {
  const auto channels = static_cast<std::size_t>(channels_);
  std::lock_guard lock(mutex_);
  for (const Chunk& c : chunks_) {
    // The chunk's last frame arrived with it; the ones before it are
    // earlier by a sample time each.
    const auto n = c.samples.size() / channels;
    // A chunk of 441 frames arriving at time A starts 10 ms before A. Frame i is dated start plus
    // (i+1) sample times, so its last frame falls exactly on A.
    const auto start = c.arrived - std::chrono::duration_cast<Clock::duration>(kSampleTime * n);
    // Chunks lying wholly outside the range are skipped without looking at their frames.
    if (c.arrived < from || start >= to) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const auto t = start + std::chrono::duration_cast<Clock::duration>(kSampleTime * (i + 1));
      if (t < from || t >= to) continue;
      for (std::size_t k = 0; k < channels; ++k) f(t, c.samples[i * channels + k]);
    }
  }
}

std::vector<std::vector<float>> MonitorRecorder::samples(Clock::time_point from, Clock::time_point to) const {
  std::vector<std::vector<float>> out(static_cast<std::size_t>(channels_));
  std::size_t next = 0;  // the channel of the next sample
  each(from, to, [&](Clock::time_point, std::int16_t s) {
    // Frames are interleaved, so consecutive samples alternate channels and next cycles through
    // them.
    out[next].push_back(static_cast<float>(s) / 32768.0F);
    next = (next + 1) % out.size();
  });
  return out;
}

MonitorRecorder::Span MonitorRecorder::heard(Clock::time_point from, Clock::time_point to) const {
  Span span;
  each(from, to, [&span](Clock::time_point t, std::int16_t s) {
    if (std::abs(s) <= kSilence) return;
    if (!span.heard) span.first = t;
    span.heard = true;
    span.last = t;
  });
  return span;
}

std::optional<Clock::time_point> MonitorRecorder::firstArrival(Clock::time_point t) const {
  std::lock_guard lock(mutex_);
  for (const Chunk& c : chunks_)
    if (c.arrived > t &&
        std::any_of(c.samples.begin(), c.samples.end(), [](std::int16_t s) { return std::abs(s) > kSilence; }))
      return c.arrived;
  return std::nullopt;
}

double MonitorRecorder::energy(Clock::time_point from, Clock::time_point to) const {
  double sum = 0;
  each(from, to, [&](Clock::time_point, std::int16_t s) {
    const double v = static_cast<double>(s) / 32768.0;
    sum += v * v;
  });
  // Dividing by kRate gives seconds at full scale. Each channel adds its own share, so a
  // two-channel recording of the same signal measures twice a one-channel one.
  return sum / kRate;
}

double MonitorRecorder::soundingShare(Clock::time_point from, Clock::time_point to,
                                      std::chrono::milliseconds window) const {
  int slices = 0, sounding = 0;
  // Only whole windows count: a shorter tail is left out, and a range shorter than one window
  // returns 0.
  for (auto at = from; at + window <= to; at += window) {
    ++slices;
    if (heard(at, at + window).heard) ++sounding;
  }
  return slices ? static_cast<double>(sounding) / slices : 0.0;
}

int MonitorRecorder::bursts(Clock::time_point from, Clock::time_point to,
                            std::chrono::milliseconds gap) const {
  int count = 0;
  Clock::time_point lastSound{};
  each(from, to, [&](Clock::time_point t, std::int16_t s) {
    if (std::abs(s) <= kSilence) return;
    // A loud sample starts a new burst if it is the first, or if it comes at least gap after the
    // previous loud one.
    if (count == 0 || t - lastSound >= gap) ++count;
    lastSound = t;
  });
  return count;
}

bool MonitorRecorder::waitFor(Clock::time_point t, std::chrono::seconds limit) const {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    {
      std::lock_guard lock(mutex_);
      // Chunks are appended in arrival order, so the last one is the newest.
      if (!chunks_.empty() && chunks_.back().arrived > t) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool MonitorRecorder::waitForSilence(std::chrono::milliseconds quiet, std::chrono::seconds limit) const {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    const auto now = Clock::now();
    if (waitFor(now) && !heard(now - quiet, now).heard && waitFor(now - quiet)) {
      // Only trust a quiet stretch once recording covers all of it.
      std::lock_guard lock(mutex_);
      if (!chunks_.empty() && chunks_.front().arrived < now - quiet) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

int serverStreams() {
  // pactl's short listing prints one line per sink input; a failed command gives -1.
  FILE* list = popen("pactl list short sink-inputs", "r");
  if (!list) return -1;
  int lines = 0;
  for (int c; (c = std::fgetc(list)) != EOF;)
    if (c == '\n') ++lines;
  return pclose(list) == 0 ? lines : -1;
}

int serverRanDry() {
  const char* log = std::getenv("QUOV_AUDIO_SERVER_LOG");
  FILE* f = log ? std::fopen(log, "r") : nullptr;
  if (!f) return -1;
  // A stream found empty that then plays on ran dry; one found empty as it
  // closes (it is freed before it would play on) has only ended.
  int dry = 0;
  bool empty = false;
  for (char line[1024]; std::fgets(line, sizeof line, f);) {
    if (std::strstr(line, " underrun of '") || std::strstr(line, " drain of '")) {
      empty = true;
    } else if (std::strstr(line, "Freeing input")) {
      empty = false;
    } else if (empty && std::strstr(line, "end of underrun")) {
      ++dry;
      empty = false;
    }
  }
  std::fclose(f);
  return dry;
}

bool FedTries::another() {
  // Each call uses up a try and notes the dry count before it.
  if (left_ == 0) return false;
  --left_;
  dryBefore_ = serverRanDry();
  return true;
}

bool FedTries::judged() const {
  // The last try is always judged. Without the log, both counts are -1, so every try is judged.
  if (left_ == 0 || serverRanDry() == dryBefore_) return true;
  std::printf("The audio server's stream ran dry during this recording: it is made again.\n");
  return false;
}

}  // namespace quov::test
