/*
 * Runs the jobs of a bake and skips those whose inputs and outputs are unchanged. The constructor
 * reads what the last bake recorded in `Ledger` and empties that file; `Make` then compares each
 * job with its earlier self, also from several threads. `Finish` comes last, when no job is
 * running: it deletes what no job claims and writes the new ledger. Until then an interrupted bake
 * leaves an empty ledger, so the next one makes everything again.
 */
#include "baker/bakery.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace {

constexpr const char* Ledger = ".baked.json";

} // namespace

// A file that turns out shorter than its reported size fails the read and throws.
std::string ReadWhole(const fs::path& file) {
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    std::string content(missing ? 0 : size, '\0');
    if (missing || !std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        throw std::runtime_error("can't read " + file.string());
    return content;
}

void WriteWhole(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // The flush brings out errors of buffered writing, which the stream's destructor would
    // swallow.
    if (!std::ofstream(file, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("can't write " + file.string());
}

std::string Fingerprint(std::string_view content) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()), content.size()),
        g_free);
    return digest.get();
}

// The program's own fingerprint goes into every job, so a changed baker makes everything anew.
Bakery::Bakery(fs::path sourceFolder, fs::path outputFolder)
    : sources(std::move(sourceFolder)), output(std::move(outputFolder)),
      ownFingerprint(Fingerprint(ReadWhole("/proc/self/exe"))) {
    if (!fs::is_directory(sources))
        throw std::runtime_error("there is no folder " + sources.string());
    // `Finish` deletes all that no job claims, so a folder with files but no ledger is refused
    // before anything is written to it.
    if (fs::exists(output) && !fs::is_empty(output) && !fs::exists(output / Ledger))
        throw std::runtime_error(output.string() + " holds files that were not baked");
    // A missing or damaged ledger isn't an error: it counts as empty, and every job runs.
    try {
        const auto ledger = nlohmann::json::parse(std::ifstream(output / Ledger));
        for (const auto& [name, job] : ledger.items())
            earlierJobs[name] = {job.at("Fingerprint"), job.at("Outputs")};
    } catch (const nlohmann::json::exception&) {
        earlierJobs.clear();
    }
    // A bake that is interrupted must not leave half-written files that pass for finished ones.
    WriteWhole(output / Ledger, "{}");
}

// The paths are relative to `sources`, and sorted because a folder is read in no fixed order. A
// missing folder gives an empty list, and an empty `extension` takes every file.
std::vector<fs::path> Bakery::List(const fs::path& folder, std::string_view extension) const {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(sources / folder, missing))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path().lexically_relative(sources));
    std::ranges::sort(files);
    return files;
}

// `inputs` must hold everything that the result depends on, or a change goes unnoticed. Each name
// should be used once, as a later job replaces an earlier one in `jobs`.
bool Bakery::Make(const std::string& name, std::string_view inputs, const std::function<Outputs()>& make) {
    Job job{ownFingerprint + Fingerprint(inputs)};
    const auto earlier = earlierJobs.find(name);
    const bool fresh =
        earlier != earlierJobs.end() && earlier->second.fingerprint == job.fingerprint &&
        std::ranges::all_of(earlier->second.outputs, [&](const auto& file) { return fs::exists(output / file); });
    try {
        // Runs without the lock, so that jobs can work side by side. A failed job isn't recorded:
        // `Finish` clears away its old outputs, and the next bake tries again.
        job.outputs = fresh ? earlier->second.outputs : make();
    } catch (const std::exception& error) {
        Fail(name + ": " + error.what());
        return false;
    }
    const std::lock_guard lock(mutex);
    jobsRun += !fresh;
    jobs[name] = std::move(job);
    return true;
}

// An unreadable file throws from here, before `Make` could report it.
void Bakery::Copy(const fs::path& file, const std::string& to) {
    const std::string content = ReadWhole(file);
    Make(to, content, [&] {
        WriteWhole(output / to, content);
        return Outputs{to};
    });
}

void Bakery::InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // No more threads than items, and at least one where the number of cores is unknown and given
    // as 0.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands each index to one worker. The threads join when `workers`
            // is destroyed, so the call returns only after all the work is done.
            for (std::size_t index = next++; index < count; index = next++) {
                try {
                    work(index);
                } catch (const std::exception& error) {
                    Fail(error.what());
                }
            }
        });
    }
}

std::vector<std::string> Bakery::Finish() {
    // The ledger is written after the clearing, so that it appears only once the folder matches
    // it.
    RemoveStaleOutput();
    auto ledger = nlohmann::json::object();
    for (const auto& [name, job] : jobs)
        ledger[name] = {{"Fingerprint", job.fingerprint}, {"Outputs", job.outputs}};
    WriteWhole(output / Ledger, ledger.dump());
    // Threads report in varying order; sorting makes the list repeatable.
    std::ranges::sort(errors);
    return errors;
}

void Bakery::Fail(std::string message) {
    const std::lock_guard lock(mutex);
    errors.push_back(std::move(message));
}

void Bakery::RemoveStaleOutput() const {
    // Folders on the way to an output are wanted too: `art/full/a.png` adds `art/full` and `art`.
    std::set<fs::path> wanted{Ledger};
    for (const auto& [name, job] : jobs)
        for (const std::string& file : job.outputs)
            for (fs::path path = file; path.has_filename(); path = path.parent_path())
                wanted.insert(path);

    // Collected first, since deleting would disturb the running iterator. Paths that went with
    // their folder are simply not found by `remove_all`.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output))
        if (!wanted.contains(entry.path().lexically_relative(output)))
            stale.push_back(entry.path());
    for (const fs::path& path : stale)
        fs::remove_all(path);
}
