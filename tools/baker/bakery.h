// What every step of the bake shares: work that is skipped while its inputs are unchanged, spread over the processors,
// and an output folder from which whatever nobody makes any more is removed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

// These throw an error that names the file. Writing makes the folders on the way.
std::string ReadWhole(const fs::path& file);
void WriteWhole(const fs::path& file, std::string_view content);

/// A short digest of any content.
std::string Fingerprint(std::string_view content);

class Bakery {
public:
    /// Paths within the output folder.
    using Outputs = std::vector<std::string>;

    Bakery(fs::path sources, fs::path output);

    const fs::path& Sources() const { return sources; }
    const fs::path& Output() const { return output; }
    /// The files in or below a folder of the sources, relative to the sources and in name order.
    std::vector<fs::path> List(const fs::path& folder, std::string_view extension = {}) const;

    /// Runs `make`, which returns what it wrote, unless the job called `name` last ran on the same `inputs` and its
    /// outputs are still there. `inputs` is the content of all that the result depends on. Any thread may call this.
    /// What `make` throws is reported under `name` and fails the bake. Returns whether the outputs can be used.
    bool Make(const std::string& name, std::string_view inputs, const std::function<Outputs()>& make);
    void Copy(const fs::path& file, const std::string& to);

    /// Calls `work` with each index below `count`, on all processors. What it throws fails the bake.
    void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Removes stale output and remembers what was made. Returns the errors.
    std::vector<std::string> Finish();
    int JobsRun() const { return jobsRun; }

private:
    struct Job {
        std::string fingerprint;
        Outputs outputs;
    };

    void Fail(std::string message);
    void RemoveStaleOutput() const;

    fs::path sources, output;
    /// A changed baker makes everything again.
    std::string ownFingerprint;
    std::map<std::string, Job> earlierJobs;

    std::mutex mutex;
    std::map<std::string, Job> jobs;
    std::vector<std::string> errors;
    int jobsRun = 0;
};
