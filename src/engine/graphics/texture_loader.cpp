/*
 * Decodes image files on worker threads into premultiplied bitmaps, shrunk and with smaller levels
 * where asked. `Request` queues a job, a worker in `Work` gets it from `NextJob` when memory
 * allows, `Run` decodes it with the lock let go, and `Take` hands over the result. One mutex
 * guards the jobs, the queue and the byte counts. `changed` wakes the workers and those who wait
 * for a result, while `settled` wakes `AwaitIdle`.
 */
#include "engine/graphics/texture_loader.h"

#include <algorithm>

namespace engine {
namespace {

/// Returns whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    for (Pixel& pixel : bitmap.Data()) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        isOpaque = false;
    }
    return isOpaque;
}

/// Where each pixel of a line shrunk from `from` pixels to `to` takes its texels from: the first, how many, and where
/// their weights begin. A weight is the share of the pixel that a texel covers, in 1/65536, and a pixel's sum to one.
struct Taps {
    struct Span {
        int first = 0;
        int count = 0;
        std::size_t weights = 0;
    };

    Taps(int from, int to) : spans(static_cast<std::size_t>(to)) {
        for (int i = 0; i < to; ++i) {
            // In units of 1/(from * to) of the line, pixel i covers [i * from, (i + 1) * from) and texel j [j * to,
            // (j + 1) * to).
            const std::int64_t low = std::int64_t{i} * from, high = low + from;
            Span& span = spans[i];
            span.first = static_cast<int>(low / to);
            span.weights = weights.size();
            std::uint32_t total = 0;
            for (std::int64_t j = span.first; j * to < high; ++j) {
                // The overlap of the pixel and the texel. Shrinking 3 texels to 2 pixels, pixel 0
                // covers [0, 3) and the texels are 2 wide, so it takes 2 parts of texel 0 and 1
                // part of texel 1.
                const std::int64_t covered = std::min(high, (j + 1) * to) - std::max(low, j * to);
                total += weights.emplace_back(static_cast<std::uint32_t>(covered * ONE / from));
                ++span.count;
            }
            // Each share was rounded down, so the last takes what is missing: 43690 + 21845 is
            // 65535, and one more makes 65536. Without it a plain white line could come out
            // darker.
            weights.back() += ONE - total;
        }
    }

    static constexpr std::uint32_t ONE = 1 << 16;
    std::vector<Span> spans;
    std::vector<std::uint32_t> weights;
};

/// Shrinks every row, or every column, to that many pixels.
template <bool ALONG_ROWS>
Bitmap ShrinkLines(Bitmap source, int to) {
    const int from = ALONG_ROWS ? source.Width() : source.Height();
    if (to >= from) return source;
    const Taps taps(from, to);
    Bitmap result(ALONG_ROWS ? to : source.Width(), ALONG_ROWS ? source.Height() : to);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const Taps::Span& span = taps.spans[ALONG_ROWS ? x : y];
            // Begins at one half for rounding. As the weights add up to 65536, the sum is at most
            // 255 * 65536 + 32768, which fits in 32 bits and shifts down to 255.
            std::uint32_t sum[4] = {Taps::ONE / 2, Taps::ONE / 2, Taps::ONE / 2, Taps::ONE / 2};
            for (int k = 0; k < span.count; ++k) {
                const Pixel& texel = ALONG_ROWS ? source.At(span.first + k, y) : source.At(x, span.first + k);
                const std::uint32_t weight = taps.weights[span.weights + k];
                sum[0] += weight * texel.r;
                sum[1] += weight * texel.g;
                sum[2] += weight * texel.b;
                sum[3] += weight * texel.a;
            }
            const auto channel = [&sum](int i) { return static_cast<std::uint8_t>(sum[i] >> 16); };
            result.At(x, y) = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return result;
}

/// Finds the box of the texels that are not wholly clear.
void FindVisible(LoadedTexture& loaded) {
    const Bitmap& bitmap = loaded.bitmap;
    glm::ivec2 min(bitmap.Width(), bitmap.Height()), max(0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            min = glm::min(min, glm::ivec2(x, y));
            max = glm::max(max, glm::ivec2(x + 1, y + 1));
        }
    }
    // With no visible texel the maximum is still zero and the minimum is the full size; this turns
    // them into an empty box at zero.
    loaded.visibleMin = glm::min(min, max);
    loaded.visibleMax = max;
}

/// Whether every texel of the box is opaque.
bool IsOpaqueWithin(const Bitmap& bitmap, glm::ivec2 min, glm::ivec2 max) {
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (bitmap.At(x, y).a != 255) return false;
        }
    }
    return true;
}

/// The longest run of opaque texels through the middle, across and up, makes a box; while some texel in it is not
/// opaque, as at rounded corners, it shrinks by a step on every side.
void FindOpaqueBox(LoadedTexture& loaded) {
    constexpr int STEPS = 8;
    const Bitmap& bitmap = loaded.bitmap;
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    const glm::ivec2 middle = size / 2;
    // The box grows from the middle texel, so a figure that is clear there gets none.
    if (bitmap.At(middle.x, middle.y).a != 255) return;
    glm::ivec2 min = middle, max = middle + 1;
    while (min.x > 0 && bitmap.At(min.x - 1, middle.y).a == 255) --min.x;
    while (max.x < size.x && bitmap.At(max.x, middle.y).a == 255) ++max.x;
    while (min.y > 0 && bitmap.At(middle.x, min.y - 1).a == 255) --min.y;
    while (max.y < size.y && bitmap.At(middle.x, max.y).a == 255) ++max.y;
    // Runs of 160 texels give a step of 10, and the eighth try, 70 in from each side, still tests
    // a box of 20. A step of at least 1 keeps small boxes shrinking until the loop finds them
    // empty.
    const glm::ivec2 step = glm::max((max - min) / (2 * STEPS), 1);
    for (int tries = 0; tries < STEPS && glm::all(glm::lessThan(min, max)); ++tries) {
        if (IsOpaqueWithin(bitmap, min, max)) {
            loaded.opaqueMin = min;
            loaded.opaqueMax = max;
            return;
        }
        min += step;
        max -= step;
    }
}

}  // namespace

Bitmap Shrunk(Bitmap premultiplied, glm::ivec2 size) {
    // In two statements, so that the larger goes before the second pass.
    Bitmap rows = ShrinkLines<true>(std::move(premultiplied), size.x);
    // Averaging along one axis and then the other weighs texels by the area they cover, at far
    // fewer reads than both at once.
    return ShrinkLines<false>(std::move(rows), size.y);
}

// `Run` adds this to `waitingBytes`, and `Take` or `Drop` subtracts it again, so a waiting result
// must not change size in between.
std::size_t LoadedTexture::Bytes() const {
    std::size_t bytes = bitmap.Data().size_bytes();
    for (const Bitmap& level : smallerLevels) bytes += level.Data().size_bytes();
    return bytes;
}

LoadedTexture ReadyTexture(Bitmap bitmap, bool withLevels, glm::ivec2 largest) {
    LoadedTexture loaded;
    // Comes before any shrinking, so that the colour of clear texels has no weight in the
    // averages.
    loaded.isOpaque = Premultiply(bitmap);
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    // A zero size means no limit. Each side is limited by itself: 1000 by 500 within 400 by 600
    // becomes 400 by 500.
    const glm::ivec2 fitted = largest == glm::ivec2(0) ? size : glm::min(size, glm::max(largest, 1));
    loaded.isShrunk = fitted != size;
    loaded.bitmap = loaded.isShrunk ? Shrunk(std::move(bitmap), fitted) : std::move(bitmap);
    if (loaded.isOpaque) {
        loaded.visibleMax = loaded.opaqueMax = glm::ivec2(loaded.bitmap.Width(), loaded.bitmap.Height());
    } else if (loaded.bitmap.Width() > 0 && loaded.bitmap.Height() > 0) {
        FindVisible(loaded);
        FindOpaqueBox(loaded);
    }
    loaded.hasLevels = withLevels;
    if (withLevels) {
        // Halves down to a single texel: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1. The next level is
        // computed before the list grows, so `larger` is not read after the levels may have moved.
        for (const Bitmap* larger = &loaded.bitmap; larger->Width() > 1 || larger->Height() > 1;)
            larger = &loaded.smallerLevels.emplace_back(HalfSize(*larger));
    }
    return loaded;
}

LoadedTexture LoadTexture(const std::string& path, bool withLevels, glm::ivec2 largest) {
    // An exception leaving a worker's thread would end the program, so it travels in the result to
    // whoever takes it.
    try {
        return ReadyTexture(Bitmap::LoadPng(path), withLevels, largest);
    } catch (...) {
        LoadedTexture failed;
        failed.error = std::current_exception();
        return failed;
    }
}

Bitmap HalfSize(const Bitmap& bitmap) {
    // Rounds down, but not to zero: a width of 5 gives 2, made from the first four texels.
    Bitmap half(std::max(bitmap.Width() / 2, 1), std::max(bitmap.Height() / 2, 1));
    const int lastX = bitmap.Width() - 1;
    const int lastY = bitmap.Height() - 1;
    for (int y = 0; y < half.Height(); ++y) {
        // The limit matters for a bitmap one texel high, whose only row then counts twice.
        const int y0 = std::min(2 * y, lastY), y1 = std::min(2 * y + 1, lastY);
        for (int x = 0; x < half.Width(); ++x) {
            const int x0 = std::min(2 * x, lastX), x1 = std::min(2 * x + 1, lastX);
            const Pixel& a = bitmap.At(x0, y0);
            const Pixel& b = bitmap.At(x1, y0);
            const Pixel& c = bitmap.At(x0, y1);
            const Pixel& d = bitmap.At(x1, y1);
            const auto mean = [](int p, int q, int r, int s) {
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

std::size_t DecodingBytes(glm::ivec2 file, glm::ivec2 kept, bool withLevels) {
    const auto bytesOf = [](glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel); };
    // Shrinking holds a bitmap of the new width and old height, and then the final one. These are
    // added to the whole file as an upper estimate of the peak.
    const std::size_t shrunk = kept == file ? 0 : bytesOf({kept.x, file.y}) + bytesOf(kept);
    // Each level has about a quarter of the texels of the one before, and 1/4 + 1/16 + ... comes
    // to a third.
    return bytesOf(file) + shrunk + (withLevels ? bytesOf(kept) / 3 : 0);
}

TextureLoader::TextureLoader(unsigned threads, std::size_t aheadLimitBytes, std::size_t decodingLimitBytes)
    : idleSince(threads, BUSY), aheadLimit(aheadLimitBytes), decodingLimit(decodingLimitBytes) {
    // `idleSince` has its full size before the first thread starts, as each worker writes to its
    // own entry. Beginning as `BUSY`, a worker does not pass for idle before it has looked at the
    // queue.
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back([this, i](std::stop_token stop) { Work(stop, i); });
}

TextureLoader::~TextureLoader() {
    {
        const std::scoped_lock lock(mutex);
        // A worker's wait looks for a job once more after a stop, and must find none.
        queue.clear();
        // A worker held in `Run` waits for this alone and does not heed the stop, so joining it
        // would otherwise never end.
        isReadingHeld = false;
    }
    // All are told before any is joined, so that they finish their last files side by side.
    for (std::jthread& worker : workers) worker.request_stop();
    changed.notify_all();
    // Joins the threads while the mutex and the other members they use still exist.
    workers.clear();
}

// From 1 to 8: four cores give 3, and an unknown count, reported as 0, gives 1.
unsigned TextureLoader::DefaultThreads() {
    // One core is left to the frame itself.
    return std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
}

bool TextureLoader::IsFor(const Job& job, const TexturePtr& texture) {
    // Jobs are found by address, which a new texture may have inherited from a destroyed one;
    // comparing the owning pointers tells them apart.
    return job.texture.lock() == texture && job.revision == texture->Revision();
}

bool TextureLoader::IsStale(const Job& job) {
    const TexturePtr texture = job.texture.lock();
    return !texture || job.revision != texture->Revision();
}

void TextureLoader::Request(const TexturePtr& texture, Need need, bool withLevels, glm::ivec2 largest) {
    if (texture->File().empty()) return;
    {
        const std::scoped_lock lock(mutex);
        const auto found = jobs.find(texture.get());
        if (found != jobs.end()) {
            const JobPtr job = found->second;
            // A result with levels also serves a request without them, but not the reverse.
            if (IsFor(*job, texture) && (job->withLevels || !withLevels) && job->largest == largest) {
                // Hastened, if it is still waiting.
                if (need == Need::Now && job->need == Need::Ahead && !job->isStarted) {
                    job->need = Need::Now;
                    std::erase(queue, job);
                    queue.push_front(job);
                    // It may begin now where it could not before.
                    Changed();
                }
                return;
            }
            // Stale, or asked for again with levels or at another size: what is under way is left to finish, unseen.
            Drop(found);
        }
    }
    // The file's header is read with the lock let go; a file that cannot be read counts at its nominal size.
    const auto [fileWidth, fileHeight] = Bitmap::PngSize(texture->File());
    const glm::ivec2 file =
        fileWidth > 0 ? glm::ivec2(fileWidth, fileHeight) : glm::ivec2(texture->Width(), texture->Height());
    // The same rule as in `ReadyTexture`, so that the estimate fits the size that will be kept.
    const glm::ivec2 kept = largest == glm::ivec2(0) ? file : glm::min(file, glm::max(largest, 1));
    auto job = std::make_shared<Job>(Job{.texture = texture,
                                         .revision = texture->Revision(),
                                         .path = texture->File(),
                                         .need = need,
                                         .withLevels = withLevels,
                                         .largest = largest,
                                         .decodingBytes = DecodingBytes(file, kept, withLevels)});
    const std::scoped_lock lock(mutex);
    // Another thread may have asked for this texture while the lock was let go; the later request
    // wins.
    if (const auto found = jobs.find(texture.get()); found != jobs.end()) Drop(found);
    // Urgent jobs go first, the newest at the very front; the others keep the order they were
    // asked in.
    need == Need::Now ? queue.push_front(job) : queue.push_back(job);
    jobs.emplace(texture.get(), std::move(job));
    ++counts.requested;
    Changed();
}

std::optional<TextureLoader::Progress> TextureLoader::ProgressOf(const TexturePtr& texture) const {
    const std::scoped_lock lock(mutex);
    const auto found = jobs.find(texture.get());
    if (found == jobs.end() || !IsFor(*found->second, texture)) return std::nullopt;
    const Job& job = *found->second;
    return job.isDone ? Progress::Decoded : job.isStarted ? Progress::Decoding : Progress::Queued;
}

void TextureLoader::Forget(const TexturePtr& texture) {
    const std::scoped_lock lock(mutex);
    if (const auto found = jobs.find(texture.get()); found != jobs.end()) Drop(found);
}

std::optional<LoadedTexture> TextureLoader::Take(const TexturePtr& texture, Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(texture.get());
    if (found == jobs.end() || !IsFor(*found->second, texture)) return std::nullopt;
    const JobPtr job = found->second;
    // A caller that would wait without end decodes a queued file itself, past the memory limits
    // and any hold on reading.
    if (!job->isStarted && deadline == Clock::time_point::max()) {
        // Leaves the queue under the lock, so that no worker can take the same job.
        std::erase(queue, job);
        Changed();
        Run(job, lock, ON_CALLER);
    }
    const auto isDone = [&job] { return job->isDone; };
    if (deadline == Clock::time_point::max()) {
        changed.wait(lock, isDone);
    } else if (!Clock::WaitUntil(changed, lock, deadline, isDone)) {
        // The job stays, and a later call can still take it.
        return std::nullopt;
    }
    // It may have been asked for again with levels meanwhile, or dropped.
    const auto still = jobs.find(texture.get());
    if (still == jobs.end() || still->second != job) return std::nullopt;
    jobs.erase(still);
    // Gives back room that a job read ahead may be waiting for; it must be measured before the
    // result is moved out.
    waitingBytes -= job->loaded.Bytes();
    Changed();
    return std::move(job->loaded);
}

void TextureLoader::DropStale() {
    const std::scoped_lock lock(mutex);
    for (auto entry = jobs.begin(); entry != jobs.end();) {
        // Found first, because dropping an entry invalidates its iterator.
        const auto next = std::next(entry);
        if (IsStale(*entry->second)) Drop(entry);
        entry = next;
    }
}

// The caller holds the mutex. A job being decoded cannot be stopped, so it is only marked, and
// `Run` throws its result away.
void TextureLoader::Drop(std::unordered_map<const Texture*, JobPtr>::iterator entry) {
    Job& job = *entry->second;
    job.isDropped = true;
    if (job.isDone) waitingBytes -= job.loaded.Bytes();
    if (!job.isStarted) std::erase(queue, entry->second);
    ++counts.dropped;
    // Comes last of the uses of `job`, since the map may hold the last pointer to it.
    jobs.erase(entry);
    Changed();
}

void TextureLoader::Changed() {
    // Makes every worker's last look at the queue out of date. If one found nothing at count 7 and
    // this makes it 8, `AwaitIdle` does not see it as idle until it has looked again.
    ++changes;
    changed.notify_all();
}

void TextureLoader::HoldReading(bool hold) {
    const std::scoped_lock lock(mutex);
    // Files already being decoded are finished; a worker stops only before it begins its next one.
    isReadingHeld = hold;
    Changed();
}

bool TextureLoader::AwaitIdle(Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return Clock::WaitUntil(settled, lock, deadline, [this] {
        return std::ranges::all_of(idleSince,
                                   [this](std::uint64_t since) { return since == changes || since == HELD; });
    });
}

TextureLoader::Counts TextureLoader::Tally() const {
    const std::scoped_lock lock(mutex);
    return counts;
}

TextureLoader::JobPtr TextureLoader::NextJob() {
    if (queue.empty()) return nullptr;
    const Job& next = *queue.front();
    // One file alone always goes, however large.
    const std::size_t held = decodingBytes + (next.need == Need::Ahead ? waitingBytes : 0);
    const std::size_t limit = next.need == Need::Ahead ? std::min(aheadLimit, decodingLimit) : decodingLimit;
    // Only the front is considered, so a large job there also holds back smaller ones behind it.
    if (held > 0 && held + next.decodingBytes > limit) return nullptr;
    JobPtr job = std::move(queue.front());
    queue.pop_front();
    return job;
}

// Entered and left with the lock held.
void TextureLoader::Run(const JobPtr& job, std::unique_lock<std::mutex>& lock, std::size_t worker) {
    job->isStarted = true;
    // Counted before the lock is let go, so that other workers see the memory as spoken for.
    decodingBytes += job->decodingBytes;
    counts.mostDecodingBytes = std::max(counts.mostDecodingBytes, decodingBytes);
    if (worker != ON_CALLER && isReadingHeld) {
        idleSince[worker] = HELD;
        settled.notify_all();
        changed.wait(lock, [this] { return !isReadingHeld; });
        idleSince[worker] = BUSY;
    }
    lock.unlock();
    // Reads only fields that stay as they were when the job was made, so it needs no lock.
    LoadedTexture loaded = LoadTexture(job->path, job->withLevels, job->largest);
    lock.lock();
    decodingBytes -= job->decodingBytes;
    // Set for a dropped job too, or a `Take` waiting on it would not wake to find it gone.
    job->isDone = true;
    if (!job->isDropped) {
        // A file that failed counts as read as well, its error being part of the result.
        ++counts.read;
        job->loaded = std::move(loaded);
        waitingBytes += job->loaded.Bytes();
    }
    Changed();
}

void TextureLoader::Work(std::stop_token stop, std::size_t worker) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        JobPtr job;
        changed.wait(lock, stop, [&] {
            job = NextJob();
            // Noted under the lock together with the look at the queue, so no change can slip in
            // between the two.
            idleSince[worker] = job ? BUSY : changes;
            if (!job) settled.notify_all();
            return job != nullptr;
        });
        // There is no job when the wait was ended by a stop.
        if (job) Run(job, lock, worker);
    }
    idleSince[worker] = BUSY;
}

}  // namespace engine
